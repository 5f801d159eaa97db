#pragma once
// The dashboard definition file of one family: read whole, changed in memory, written whole.
// The lines keep their file order; a rewrite touches only the lines of the tile or header it
// changes and carries every other line along unchanged.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dashboards/family.h"
#include "dashboards/tile_lines.h"

namespace q::app {
class Scrambler;
}

namespace q::dashboards {

struct Dashboard {
    std::vector<std::string> lines;  // in file order

    // The settings of the last header line (the defaults of a short header when there is none).
    GridSettings settings() const;
    bool hasHeader() const;
    // Every tile in the order of its tile line, each with all lines of its key.
    std::vector<TileDefinition> tiles() const;
    std::optional<TileDefinition> tile(const std::string& key) const;
};

struct DashboardRead {
    Dashboard dashboard;
    std::string error;  // empty when the file was read
    bool ok() const { return error.empty(); }
};

// A missing or unreadable file gives "Error loading " + the file name + " !".
DashboardRead readDashboard(const std::filesystem::path& path);

// Writes a temporary file beside `path` (mode 0600: the file holds recoverable SMTP passwords)
// and renames it over `path`. Returns the message of a failure, empty on success.
std::string writeDashboard(const std::filesystem::path& path, const Dashboard& dashboard);

// ---- Checks ----

// The first reason the tile cannot be saved, in the order the tile editor reports them, or
// nothing. Besides the editor's checks: the name must not begin with a sub-line character, the
// delay is a whole number 10..99999, and no text field may hold ";" or a line break (it would
// split a field or a line when read back).
std::optional<std::string> validate(const TileDefinition& definition, const Family& family);

// Sets the mail set's password, refusing one whose scrambled form would hold ";", CR or LF.
std::optional<std::string> setMailPassword(OrvMailSet& set, const std::string& password,
                                           const app::Scrambler& scrambler);
std::string mailPassword(const OrvMailSet& set, const app::Scrambler& scrambler);

// ---- Changes in memory ----

// Writes a tile: with `oldKey` its old lines are removed first (an empty `oldKey` adds a new tile).
// Refuses, changing nothing, an invalid tile or one whose cell another tile holds.
std::optional<std::string> putTile(Dashboard& dashboard, const Family& family,
                                   const TileDefinition& definition, const std::string& oldKey);
// Moves a tile and all its lines to another cell.
std::optional<std::string> moveTile(Dashboard& dashboard, const Family& family, const std::string& oldKey,
                                    const std::string& newKey);
// Removes every line of the key; the number removed.
std::size_t deleteTile(Dashboard& dashboard, const std::string& key);
// Replaces the last header line by one built from `settings`, placed last.
void putSettings(Dashboard& dashboard, const Family& family, const GridSettings& settings);

// ---- Whole operations on the family file in its dashboard directory ----

struct Outcome {
    bool ok = false;
    std::string message;  // what to show: the failure, or the confirmation
};

// Family word + " on " + column + "/" + row + " now saved...".
std::string savedMessage(const Family& family, const std::string& key);

Outcome saveTile(const DashboardPlace& place, const TileDefinition& definition, const std::string& oldKey);
Outcome moveTileInFile(const DashboardPlace& place, const std::string& oldKey, const std::string& newKey);
// "Error loading " + file base + ".Prf !" when the file cannot be read.
Outcome deleteTileInFile(const DashboardPlace& place, const std::string& key);
// Also creates the empty family log when detailed logging is on and the log is missing.
Outcome saveSettings(const DashboardPlace& place, const GridSettings& settings);
// Creates the family file with its initial header when it is missing; false when it cannot.
bool ensureDashboardFile(const DashboardPlace& place);

}  // namespace q::dashboards
