#pragma once
// The tile list of a family and the starting and stopping of tile processes through the files
// they share with this program.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dashboards/dashboard_file.h"

namespace q::dashboards {

// One row of the tile list, in cell order.
struct TileListRow {
    std::string key;
    std::string caption;  // "06/04"
    std::string name, profile, header, flags, typeWord;
    bool running = false;
    int picture = 0;  // 88 stopped; running: the tile's image index, 87 for PRTG tiles
};

// "Chart", "Flow", "List", "Gaug", "Imag"; "Frme" and "Logo" for the two special images; "???".
std::string tileTypeWord(const OrvTile& tile);

std::vector<TileListRow> tileListRows(const Dashboard& dashboard, const DashboardPlace& place);

// A tile runs while its running marker exists.
bool isRunning(const DashboardPlace& place, const std::string& key);

// How a tile program is started: in the dashboard directory, `BaseDir` with each blank written
// as ";", the cell key, the flags when there are any, "/Smart" with smart layouts.
struct TileStart {
    std::filesystem::path program;
    std::vector<std::string> args;
    std::filesystem::path dir;
};

// Nothing for a tile outside the grid.
std::optional<TileStart> tileStart(const DashboardPlace& place, const GridSettings& settings,
                                   const OrvTile& tile, const std::filesystem::path& baseDir);

// Writes the tile's empty stop request.
bool requestStop(const DashboardPlace& place, const std::string& key);

// Empties the family log in place ("RLogs").
bool resetLog(const DashboardPlace& place);

}  // namespace q::dashboards
