/*
 * Checks what the tile list shows for each tile and how it starts a tile, asks it to stop and
 * empties the log. Apart from the type words, the tests work in a DashboardDir, which a
 * DashboardPlace pairs with a family to give the file names. No tile program is run: running state
 * and stop requests are seen through files alone.
 */
#include "dashboards/tile_list.h"

#include <gtest/gtest.h>

#include "dashboard_test_support.h"

namespace q::dashboards {
namespace {

using test::DashboardDir;

TEST(TileList, RowsInCellOrderWithTheirState) {
    DashboardDir dir;
    dir.copyFixture("SapOrvs.Prf");
    const DashboardPlace place{dir.path(), &families()[0]};
    // This file is what makes tile 0102 count as running; tile 0000 has none, so its row shows it
    // as not running.
    dir.write("SapOrv0102.Prf", "4711\r\n");
    const auto rows = tileListRows(readDashboard(place.definitionFile()).dashboard, place);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].caption, "00/00");
    EXPECT_EQ(rows[0].typeWord, "Chart");
    EXPECT_FALSE(rows[0].running);
    EXPECT_EQ(rows[0].picture, 88);
    EXPECT_EQ(rows[1].caption, "01/02");
    EXPECT_EQ(rows[1].typeWord, "Flow");
    EXPECT_EQ(rows[1].flags, "Quick");
    EXPECT_TRUE(rows[1].running);
    EXPECT_EQ(rows[1].picture, 7);
}

TEST(TileList, TypeWords) {
    const std::vector<std::tuple<char, const char*, const char*, const char*>> cases{
        {'0', "01", "", "Chart"},     {'1', "01", "", "Flow"}, {'2', "01", "", "List"},
        {'3', "01", "", "Gaug"},      {'4', "01", "", "Imag"}, {'4', "93", "", "Frme"},
        {'4', "01", "A / B", "Logo"}, {'7', "01", "", "???"}};
    for (const auto& [type, object, header, word] : cases) {
        OrvTile tile;
        tile.tileType = type;
        tile.objectType = object;
        tile.header = header;
        EXPECT_EQ(tileTypeWord(tile), word) << type << object;
    }
}

TEST(TileList, StartArguments) {
    DashboardDir dir;
    const DashboardPlace place{dir.path(), &families()[2]};
    GridSettings settings;
    settings.smartLayouts = true;
    OrvTile tile;
    tile.key = "0503";
    tile.flags = "Fast    ";
    // Blanks in the base path become semicolons, so "/opt/my base" is passed as "/opt/my;base",
    // and the padding after "Fast" is removed.
    const auto start = tileStart(place, settings, tile, "/opt/my base");
    ASSERT_TRUE(start);
    EXPECT_EQ(start->program, dir / "SpsOrv2.Exe");
    EXPECT_EQ(start->args, (std::vector<std::string>{"/opt/my;base", "0503", "Fast", "/Smart"}));
    EXPECT_EQ(start->dir, dir.path());
    settings.smartLayouts = false;
    tile.flags.clear();
    // With this file present the program is named without ".Exe". Empty flags and smart layouts
    // switched off add no arguments, leaving just base and key.
    dir.write("SpsOrv1", "");
    const auto plain = tileStart(place, settings, tile, "/opt");
    EXPECT_EQ(plain->program, dir / "SpsOrv1");
    EXPECT_EQ(plain->args, (std::vector<std::string>{"/opt", "0503"}));
    tile.key = "0600";  // column 6 of a six-column grid
    EXPECT_FALSE(tileStart(place, settings, tile, "/opt"));
    // Rows count from 0 as well, and row 4 is already below the default grid.
    tile.key = "0004";
    EXPECT_FALSE(tileStart(place, settings, tile, "/opt"));
}

TEST(TileList, StopRequestAndLogReset) {
    DashboardDir dir;
    const DashboardPlace place{dir.path(), &families()[0]};
    dir.write("SapOrvs.Log", "old line\r\n");
    // The request is a file named after the tile's key, so it can be made whether or not the tile
    // runs.
    ASSERT_TRUE(requestStop(place, "0102"));
    EXPECT_EQ(dir.read("SapOrv0102.Vop"), "");
    ASSERT_TRUE(resetLog(place));
    EXPECT_EQ(dir.read("SapOrvs.Log"), "");
}

}  // namespace
}  // namespace q::dashboards
