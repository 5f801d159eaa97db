// The demo dashboards laid out in the demo directory: its tiles read back as written, pass the
// editor's checks, and use the demo profile.
#include <gtest/gtest.h>

#include "dashboards/dashboard_file.h"
#include "platform/files.h"

namespace q::dashboards {
namespace {

namespace fs = std::filesystem;

// Each demo file is read, every tile is checked against the rules of its family and its profile
// file is looked up. The tile is then formatted again and compared with its line in the file, so a
// difference in spacing alone fails the test.
TEST(DemoDashboard, TilesReadBackAndPassTheChecks) {
    struct Case {
        const char* file;
        std::size_t family;  // in families()
        std::size_t tiles;
        std::size_t firstTileRules;
    };
    // The family index must fit the file, as validate() judges by it. The first row expects four
    // tiles in SapOrvs.Prf, the first of them with two rules.
    const Case cases[] = {{"SapOrvs.Prf", 0, 4, 2}, {"SpsOrvs.Prf", 2, 2, 1}, {"SnmpOrvs.Prf", 3, 2, 1}};
    const fs::path dir = QUANDREL_DEMO_DIR;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const DashboardRead read = readDashboard(dir / c.file);
        ASSERT_TRUE(read.ok()) << read.error;
        const std::vector<TileDefinition> tiles = read.dashboard.tiles();
        // Fatal, because tiles[0] is read after the loop and needs at least one tile.
        ASSERT_EQ(tiles.size(), c.tiles);
        for (const TileDefinition& tile : tiles) {
            EXPECT_EQ(validate(tile, families()[c.family]), std::nullopt) << tile.tile.key;
            EXPECT_TRUE(platform::fileExists(dir / tile.tile.profile)) << tile.tile.profile;
            // The original line is looked up by kind and key, since the parsed tile no longer
            // holds its text.
            const auto line = std::find_if(read.dashboard.lines.begin(), read.dashboard.lines.end(), [&](const std::string& l) {
                return lineKind(l) == LineKind::Tile && lineKey(l) == tile.tile.key;
            });
            ASSERT_NE(line, read.dashboard.lines.end());
            EXPECT_EQ(tileLine(tile.tile), *line);
        }
        EXPECT_EQ(tiles[0].rules.size(), c.firstTileRules);
    }
}

}  // namespace
}  // namespace q::dashboards
