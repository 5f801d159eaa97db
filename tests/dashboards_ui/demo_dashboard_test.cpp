// The demo dashboard laid out in the demo directory: its tiles read back as written, pass the
// editor's checks, and use the demo profile.
#include <gtest/gtest.h>

#include "dashboards/dashboard_file.h"
#include "platform/files.h"

namespace q::dashboards {
namespace {

namespace fs = std::filesystem;

TEST(DemoDashboard, TilesReadBackAndPassTheChecks) {
    const fs::path dir = QUANDREL_DEMO_DIR;
    const DashboardRead read = readDashboard(dir / "SapOrvs.Prf");
    ASSERT_TRUE(read.ok()) << read.error;
    const std::vector<TileDefinition> tiles = read.dashboard.tiles();
    ASSERT_EQ(tiles.size(), 4u);
    for (const TileDefinition& tile : tiles) {
        EXPECT_EQ(validate(tile, families()[0]), std::nullopt) << tile.tile.key;
        EXPECT_TRUE(platform::fileExists(dir / tile.tile.profile)) << tile.tile.profile;
        const auto line = std::find_if(read.dashboard.lines.begin(), read.dashboard.lines.end(),
                                       [&](const std::string& l) { return lineKind(l) == LineKind::Tile && lineKey(l) == tile.tile.key; });
        ASSERT_NE(line, read.dashboard.lines.end());
        EXPECT_EQ(tileLine(tile.tile), *line);
    }
    EXPECT_EQ(tiles[0].rules.size(), 2u);
}

}  // namespace
}  // namespace q::dashboards
