// The tile list and the log list on the window, with the reference tile program started for real.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/bars.h"
#include "app/screens.h"
#include "dashboards/dashboard_file.h"
#include "dashboards/family.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/steps.h"
#include "support/test_support.h"

namespace q::dashboards {
namespace {

namespace fs = std::filesystem;
using test::clicked;
using test::Headless;
using test::selected;
using test::TempDir;

// Index 0 is taken to be the SAP family, and both the header line and the tiles are written with
// it, so a new order in families() would change what every dashboard here contains.
const Family& sap() {
    return families()[0];
}

// The key is the cell, column digits before row digits: "0203" is listed as "02/03" and gives the
// name "Tile0203" and the header "Header 0203". The image index 42 differs from the 88 that a
// stopped tile's row shows, so a test can tell from the row's image whether the tile counts as
// running.
TileDefinition tileAt(const std::string& key, const std::string& profile, const std::string& flags = "") {
    TileDefinition tile;
    tile.tile.key = key;
    tile.tile.name = "Tile" + key;
    tile.tile.profile = profile;
    tile.tile.sensor = "SAP Probe.Exe";
    tile.tile.header = "Header " + key;
    tile.tile.delay = 10;
    tile.tile.imageIndex = "42";
    tile.tile.flags = flags;
    return tile;
}

// Start is offered only where the tile program lies; it is a Qt program, built with the window.
bool tileProgramBuilt() {
    return fs::exists(fs::path(QUANDREL_TILE_BIN) / "SapOrv1");
}

// A SAP dashboard of 6 x 4 cells in `dir` with the given tiles, and the reference tile program
// laid out there as "SapOrv1".
void writeDashboardWith(const fs::path& dir, const std::vector<TileDefinition>& tiles) {
    // The default column count decides how each tile gets into the file: "0102" goes through
    // putTile, while "0701" has its definition lines appended unchecked.
    GridSettings settings;
    settings.smartLayouts = false;
    Dashboard dashboard{{headerLine(settings, sap())}};
    // Tiles outside the grid cannot be saved through the editor; such lines come from older files.
    for (const TileDefinition& tile : tiles)
        if (keyColumn(tile.tile.key) < settings.columns)
            ASSERT_EQ(putTile(dashboard, sap(), tile, ""), std::nullopt) << tile.tile.key;
        else
            for (const std::string& line : tileDefinitionLines(tile)) dashboard.lines.push_back(line);
    ASSERT_EQ(writeDashboard(dir / "SapOrvs.Prf", dashboard), "");
    // create_symlink throws when the name is already there, so call this once per directory. It
    // does not need its target to exist, which lets a test that starts no tile use this helper
    // without the tile program being built.
    fs::create_symlink(fs::path(QUANDREL_TILE_BIN) / "SapOrv1", dir / "SapOrv1");
}

// Empty sub-items stay visible as a gap between two bars: a tile without flags reads "Header 0102
// |  | Chart".
std::vector<std::string> tileRows(Headless& program) {
    std::vector<std::string> rows;
    for (const ui::ListRow& row : program.control("View50").rows) {
        std::string text = row.caption + " " + std::to_string(row.image);
        for (const std::string& item : row.subItems) text += " | " + item;
        rows.push_back(text);
    }
    return rows;
}

// "caption colour hint" of a bar button.
std::string barWithHint(Headless& program, int number) {
    const ui::Control& button = program.control("Label" + std::to_string(number));
    return button.caption + " " + ui::colourName(button.colour) + " " + button.hint;
}

// Ends a tile program the test left running: its pid is in its running marker.
void killTileOf(const fs::path& marker) {
    const auto lines = platform::readTextLines(marker);
    long pid = 0;
    // A missing or empty marker, or one that holds no number, is passed over. The pid must be
    // above 0 because kill() takes 0 and negative values as process groups, which could hit the
    // test run itself. SIGKILL gives the tile no chance to remove its marker, so a check for the
    // marker afterwards still fails.
    if (lines && !lines->empty() && platform::parseInt(platform::trim(lines->front()), pid) && pid > 0)
        kill(static_cast<pid_t>(pid), SIGKILL);
}

// The variable is set in the test's own environment, which child processes inherit, so a started
// tile program needs no display.
struct TileScreen : testing::Test {
    void SetUp() override { setenv("QT_QPA_PLATFORM", "offscreen", 1); }
};

// The tiles are handed over as 0203, then 0102, so the expected order has to come from the cells.
TEST_F(TileScreen, OrvsListsTheTilesInCellOrderWithTheirState) {
    if (!tileProgramBuilt()) GTEST_SKIP() << "the tile program is not built";
    TempDir dir;
    writeDashboardWith(dir.path(), {tileAt("0203", "B.P01", "Quick"), tileAt("0102", "A.P01")});
    // No tile process is started in this test; the marker is enough for the row to show its own
    // image 42 and for Stop to be offered.
    dir.write("SapOrv0203.Prf", "1\r\n");  // a running marker: that tile runs
    Headless program(dir.path(), {"/SapOrvs"});
    app::showProfileList(*program.app);
    ASSERT_TRUE(clicked(program, "Label111"));

    EXPECT_TRUE(program.control("View50").visible);
    EXPECT_EQ(tileRows(program), (std::vector<std::string>{
                                     "01/02 88 | Tile0102 | A.P01 | Header 0102 |  | Chart",
                                     "02/03 42 | Tile0203 | B.P01 | Header 0203 | Quick | Chart",
                                 }));
    // With no row selected, button 151 leads to the logs. The selections below turn the same
    // button into Start or Stop.
    EXPECT_EQ(barWithHint(program, 151), "Logs maroon Shows the actual Loggings(s)...");
    EXPECT_EQ(barWithHint(program, 141), "Select maroon Select active/inactive Orv(s)...");

    // Row numbers follow the list, not the order of the definitions: row 0 is the stopped 0102,
    // row 1 the running 0203.
    const struct {
        std::vector<int> rows;
        std::string offered;
    } selections[] = {
        {{0}, "Start maroon Start(s) the selected SapOrv(s)..."},
        {{1}, "Stop maroon Stop(s) the selected SapOrv(s)..."},
        {{0, 1}, "Stop gray Stop(s) the selected SapOrv(s)..."},  // one stopped, one running: neither
    };
    for (const auto& c : selections) {
        ASSERT_TRUE(selected(program, "View50", c.rows));
        EXPECT_EQ(barWithHint(program, 151), c.offered) << testing::PrintToString(c.rows);
    }
}

// Rows 0 and 2 are stopped and have profile A.P01, row 1 runs and has B.P01. The state groups and
// the profile groups therefore pick the same rows, and the fifth click shows that the cycle wraps
// round.
TEST_F(TileScreen, SelectCyclesStoppedRunningAndEachProfile) {
    if (!tileProgramBuilt()) GTEST_SKIP() << "the tile program is not built";
    TempDir dir;
    writeDashboardWith(dir.path(), {tileAt("0101", "A.P01"), tileAt("0201", "B.P01"), tileAt("0301", "A.P01")});
    dir.write("SapOrv0201.Prf", "1\r\n");
    Headless program(dir.path(), {"/SapOrvs"});
    app::showProfileList(*program.app);
    ASSERT_TRUE(clicked(program, "Label111"));

    // All steps run on one window and each click moves on from the one before, so their order is
    // part of the test.
    const struct {
        std::vector<int> rows;
        std::string offered;
        std::string hint;
    } steps[] = {
        {{0, 2}, "Start", "2 Sensor(s) selected..."},  // the stopped tiles
        {{1}, "Stop", "1 Sensor(s) selected..."},      // the running tiles
        {{0, 2}, "Start", "2 Sensor(s) selected..."},  // profile A.P01
        {{1}, "Stop", "1 Sensor(s) selected..."},      // profile B.P01
        {{0, 2}, "Start", "2 Sensor(s) selected..."},  // from the start again
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(clicked(program, "Label141"));
        EXPECT_EQ(program.control("View50").selectedRows(), step.rows);
        EXPECT_EQ(program.control("Label151").caption, step.offered);
        EXPECT_EQ(program.control("Label141").hint, step.hint);
    }
}

TEST_F(TileScreen, StartRunsTheTileProgramAndStopEndsItThroughTheMarkers) {
    // The tile program is a Qt program: a build without the window has none to start.
    if (!tileProgramBuilt()) GTEST_SKIP() << "the tile program is not built";
    TempDir dir;
    // 0701 lies beyond the six columns of the grid: it is not started.
    writeDashboardWith(dir.path(), {tileAt("0102", "A.P01"), tileAt("0701", "A.P01")});
    // Starting the tile has to clear this file away, which is checked after the click.
    dir.write("SapOrv0102.Vop", "");  // left from an earlier run
    const fs::path marker = dir / "SapOrv0102.Prf";
    Headless program(dir.path(), {"/SapOrvs"});
    app::showProfileList(*program.app);
    ASSERT_TRUE(clicked(program, "Label111"));
    // Both tiles are stopped, so Start is offered for the pair even though only 0102 can run.
    // Afterwards row 0 shows 42 and row 1 stays at 88.
    ASSERT_TRUE(selected(program, "View50", {0, 1}));
    ASSERT_EQ(program.control("Label151").caption, "Start");

    ASSERT_TRUE(clicked(program, "Label151"));
    // There is no wait here: the marker must exist by the time the click has returned.
    const bool started = fs::exists(marker);
    EXPECT_TRUE(started) << "the tile program did not create its running marker";
    EXPECT_FALSE(dir.exists("SapOrv0701.Prf"));
    EXPECT_FALSE(dir.exists("SapOrv0102.Vop"));
    EXPECT_EQ(program.control("View50").rows.at(0).image, 42);
    EXPECT_EQ(program.control("View50").rows.at(1).image, 88);

    ASSERT_TRUE(selected(program, "View50", {0}));
    ASSERT_EQ(program.control("Label151").caption, "Stop");
    ASSERT_TRUE(clicked(program, "Label151"));
    // A tile that ignored the stop would outlive the test, so it is killed before the expectation
    // reports the marker still lying there.
    if (fs::exists(marker)) killTileOf(marker);
    EXPECT_FALSE(fs::exists(marker)) << "the tile program did not see its stop request";
    EXPECT_EQ(program.control("View50").rows.at(0).image, 88);

    // This relies on no row being selected after the stop; with the stopped tile selected the
    // button would offer Start.
    ASSERT_TRUE(clicked(program, "Label151"));  // "Logs"
    const auto& logRows = program.control("View51").rows;
    // Guards front() and back() below. Other entries may lie between the start and the stop, so
    // the count is a lower bound.
    ASSERT_GE(logRows.size(), 2u);
    EXPECT_EQ(logRows.front().subItems.at(3), "<Stop>");  // newest first
    EXPECT_EQ(logRows.back().subItems.at(3), "<Start>");
    EXPECT_EQ(logRows.back().subItems.at(0), "01/02");
    EXPECT_EQ(barWithHint(program, 141), "RLogs maroon Reset the Loggings...");
    // Cut to the caption and colour: "Orv(s) maroon" is 13 characters, and the hint is left out.
    EXPECT_EQ(barWithHint(program, 111).substr(0, 13), "Orv(s) maroon");
}

TEST_F(TileScreen, StartIsRefusedForABaseDirWithASemicolon) {
    if (!tileProgramBuilt()) GTEST_SKIP() << "the tile program is not built";
    TempDir outer;
    const fs::path dir = outer / "a;b";
    fs::create_directories(dir);
    writeDashboardWith(dir, {tileAt("0102", "A.P01")});
    Headless program(dir, {"/SapOrvs"});
    app::showProfileList(*program.app);
    ASSERT_TRUE(clicked(program, "Label111"));
    ASSERT_TRUE(selected(program, "View50", {0}));
    // The result is dropped so that the comparison below sees only what the click on Start brings
    // up.
    program.shown();
    ASSERT_TRUE(clicked(program, "Label151"));

    EXPECT_EQ(program.shown(), (std::vector<std::string>{"message: The directory " + dir.string() +
                                                         " holds a \";\": no tile can be started from it!"}));
    EXPECT_FALSE(fs::exists(dir / "SapOrv0102.Prf"));
}

// No tile is started here, so the test also runs where the tile program is not built.
TEST_F(TileScreen, LogsReadsTheNewestLinesOfALargeLogAndRLogsEmptiesItInPlace) {
    TempDir dir;
    writeDashboardWith(dir.path(), {tileAt("0102", "A.P01")});
    // Far more than the log list reads: only the tail is shown, newest first.
    std::string log;
    // Each line is 258 bytes with its line end, so 5000 of them make about 1.29 MB ahead of the
    // two lines that must come out on top.
    const std::string filler = "15.12.26 10:00:00 Warn 0102 Running;SAP Probe.Exe;A.P01;" + std::string(200, 'x') + "\r\n";
    for (int i = 0; i < 5000; ++i) log += filler;
    log += "15.12.26 11:00:00 Rset 0102 Running;SAP Probe.Exe;A.P01;cleared\r\n";
    log += "15.12.26 11:00:01 Rsme 0102 Running;SAP Probe.Exe;A.P01;again\r\n";
    dir.write("SapOrvs.Log", log);
    // Taken before the window opens the log, to compare the inode after the reset.
    struct stat before {};
    ASSERT_EQ(stat((dir / "SapOrvs.Log").c_str(), &before), 0);
    Headless program(dir.path(), {"/SapOrvs"});
    app::showProfileList(*program.app);
    ASSERT_TRUE(clicked(program, "Label111"));
    ASSERT_TRUE(clicked(program, "Label151"));

    const auto& rows = program.control("View51").rows;
    ASSERT_GT(rows.size(), 2u);
    // The file holds 5002 lines, so fewer than 5000 rows shows that the list did not read it
    // whole.
    EXPECT_LT(rows.size(), 5000u);
    // The log's short codes are listed under other names: Rsme as <Resme>, Rset as <ReSet>, Warn
    // as <Warng>. The caption is the time without the date.
    EXPECT_EQ(rows[0].caption + " " + rows[0].subItems.at(3) + " " + std::to_string(rows[0].image), "11:00:01 <Resme> 102");
    EXPECT_EQ(rows[1].caption + " " + rows[1].subItems.at(3) + " " + std::to_string(rows[1].image), "11:00:00 <ReSet> 102");
    EXPECT_EQ(rows.back().subItems.at(3), "<Warng>");  // a whole line, not the cut one

    // The answer must be queued before the click that asks. "no" has to leave the log at its full
    // size, and the second round with "yes" empties it.
    program.dialogs.queueAnswer("no");
    ASSERT_TRUE(clicked(program, "Label141"));
    EXPECT_EQ(fs::file_size(dir / "SapOrvs.Log"), log.size());
    program.dialogs.queueAnswer("yes");
    ASSERT_TRUE(clicked(program, "Label141"));
    EXPECT_EQ(program.shown(), (std::vector<std::string>{"ask: Really Reset the Loggings ?", "ask: Really Reset the Loggings ?"}));
    struct stat after {};
    ASSERT_EQ(stat((dir / "SapOrvs.Log").c_str(), &after), 0);
    EXPECT_EQ(after.st_size, 0);
    // An equal inode means the log was truncated, not deleted and created anew, so a process that
    // still has it open goes on writing to the file the list reads.
    EXPECT_EQ(after.st_ino, before.st_ino);  // the same file, emptied
    EXPECT_TRUE(program.control("View50").visible);
}

}  // namespace
}  // namespace q::dashboards
