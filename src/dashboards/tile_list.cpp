/*
 * Builds the rows of the tile list and handles tile processes through files: a marker file shows
 * that a tile runs, and a written file asks it to stop. tileStart only describes the program call
 * and leaves the starting to its caller. No state is kept between calls, so each list reflects the
 * marker files at the moment it is built.
 */
#include "dashboards/tile_list.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "platform/files.h"
#include "platform/text.h"

namespace q::dashboards {

namespace {
constexpr int kStoppedPicture = 88;
constexpr int kRunningPrtgPicture = 87;
constexpr std::array<const char*, 5> kTypeWords{"Chart", "Flow", "List", "Gaug", "Imag"};

bool writeEmpty(const std::filesystem::path& path) {
    return platform::replaceFileAtomically(path, {});
}
}  // namespace

std::string tileTypeWord(const OrvTile& tile) {
    // Tested before the title, so an image tile whose object type starts with 9 is "Frme" even
    // when its title contains " / ".
    if (tile.tileType == '4' && platform::startsWith(tile.objectType, "9")) return "Frme";
    if (tile.tileType == '4' && platform::contains(tile.header, " / ")) return "Logo";
    if (tile.tileType >= '0' && tile.tileType <= '4')
        return kTypeWords[static_cast<std::size_t>(tile.tileType - '0')];
    return "???";
}

bool isRunning(const DashboardPlace& place, const std::string& key) {
    std::error_code ec;
    // With the error_code overload a file system error does not throw but counts as not running.
    return std::filesystem::exists(place.runningMarker(key), ec);
}

std::vector<TileListRow> tileListRows(const Dashboard& dashboard, const DashboardPlace& place) {
    std::vector<TileListRow> rows;
    const bool prtg = place.family->prefix == "Prtg";
    for (const TileDefinition& d : dashboard.tiles()) {
        const OrvTile& t = d.tile;
        // The values are matched by position, so their order must follow the members of
        // TileListRow.
        TileListRow row{t.key,          platform::cols(t.key, 1, 2) + "/" + platform::cols(t.key, 3, 4),
                        t.name,         t.profile,
                        t.header,       platform::trim(t.flags),
                        tileTypeWord(t)};
        row.running = isRunning(place, t.key);
        long index = 0;
        row.picture = !row.running ? kStoppedPicture
                      : prtg       ? kRunningPrtgPicture
                                   : (platform::parseInt(t.imageIndex, index) ? static_cast<int>(index) : 0);
        rows.push_back(std::move(row));
    }
    // Captions are zero-padded, so text order equals cell order, column before row: "02/01"
    // precedes "10/00". Rows with equal captions keep their order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TileListRow& a, const TileListRow& b) { return a.caption < b.caption; });
    return rows;
}

std::optional<TileStart> tileStart(const DashboardPlace& place, const GridSettings& settings,
                                   const OrvTile& tile, const std::filesystem::path& baseDir) {
    // Columns and rows count from 0: in a grid of 6 by 4 the last cell is "0503", and "0600" is
    // outside.
    if (keyColumn(tile.key) >= settings.columns || keyRow(tile.key) >= settings.rows) return std::nullopt;
    std::string base = baseDir.string();
    std::replace(base.begin(), base.end(), ' ', ';');
    TileStart start{place.tileProgram(settings.smartLayouts), {base, tile.key}, place.dir};
    // The flags are passed as one argument, even if they contain blanks.
    if (!platform::trim(tile.flags).empty()) start.args.push_back(platform::trim(tile.flags));
    if (settings.smartLayouts) start.args.emplace_back("/Smart");
    return start;
}

bool requestStop(const DashboardPlace& place, const std::string& key) {
    // True means only that the request was written; isRunning stays true until the marker is gone.
    return writeEmpty(place.stopRequest(key));
}

bool resetLog(const DashboardPlace& place) {
    // Emptied in place: a running tile program keeps the log open and goes on appending to
    // the same file, which a replacement by rename would leave behind.
    std::ofstream log(place.logFile(), std::ios::binary | std::ios::trunc);
    // Opening with trunc has already emptied the log, or created it if absent; false means it
    // could not be opened.
    return static_cast<bool>(log);
}

}  // namespace q::dashboards
