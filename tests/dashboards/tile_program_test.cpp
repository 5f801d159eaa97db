// The reference tile program, started for real under its dashboard names.
#include <gtest/gtest.h>

#include "dashboard_test_support.h"
#include "dashboards/dashboard_file.h"
#include "dashboards/tile_log.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tile_program_support.h"

namespace q::dashboards {
namespace {

namespace fs = std::filesystem;
using test::Child;
using test::DashboardDir;
using test::eventually;
using test::hasToken;
using test::linesOf;
using test::tileBin;

// A dashboard directory with a blank in its name that is also the program directory, holding a
// probe sensor and one tile that runs it.
struct TileSetup {
    DashboardDir top;
    // The blank in the directory name is deliberate: it has to survive the command line, the
    // change of working directory and the probe's own report of where it ran.
    fs::path dir = top / "dash board";
    DashboardPlace place{dir, &families()[0]};

    TileSetup() {
        fs::create_directory(dir);
        // The probe is copied without an extension, while the tile below names its sensor "SAP
        // Probe.Exe". The run therefore also depends on the tile program finding the file under
        // the shorter name.
        fs::copy_file(fs::path(QUANDREL_HELPER_DIR) / "sensor_probe", dir / "SAP Probe");
        TileDefinition tile;
        tile.tile.key = "0102";
        tile.tile.name = "Probe";
        tile.tile.profile = "Probe.P01";
        tile.tile.sensor = "SAP Probe.Exe";
        tile.tile.parameters = "/Item=Cpu";
        tile.tile.header = "Probe answer";
        tile.tile.delay = 10;
        // A probe value of 1 meets both rules, ">= 1" and "= 1". The first test waits for the Warn
        // token in the log, so a change to these rules can leave it waiting in vain.
        tile.rules.push_back({"Probe", ">=", "1", "Warning"});
        tile.rules.push_back({"Probe", "=", "1", "Lime"});
        tile.traces.traces[ValueTrace] = {true, true, "Probe.Trc"};
        Dashboard dashboard{{"0604 SapOrvs... 0 X . . 02 02"}};
        // These are EXPECT checks because a fatal ASSERT returns from the function, which a
        // constructor does not allow. A failed write is reported, but the test body still runs.
        EXPECT_EQ(putTile(dashboard, families()[0], tile, ""), std::nullopt);
        EXPECT_EQ(writeDashboard(place.definitionFile(), dashboard), "");
    }
    // Builds the command line: directory, tile key, lifetime. Blanks in the directory are sent as
    // semicolons, so ".../dash board" becomes ".../dash;board". The replacement covers the whole
    // path, not just its last part.
    std::vector<std::string> args(const std::string& lifetime) const {
        std::string base = dir.string();
        std::replace(base.begin(), base.end(), ' ', ';');
        return {base, "0102", "--lifetime", lifetime};
    }
};

TEST(TileProgram, RunsItsTileUntilStopped) {
    TileSetup setup;
    const fs::path marker = setup.place.runningMarker("0102");
    const fs::path log = setup.place.logFile();
    // The offscreen platform lets the Qt window run on a machine without a display. The tests
    // further down pass --headless instead.
    Child tile(tileBin("SapOrv1"), setup.args("60"), setup.dir, {"QT_QPA_PLATFORM=offscreen"});

    // The marker must exist before its first line is read, and a fatal check is needed because
    // at(0) would throw on an empty list.
    ASSERT_TRUE(eventually([&] { return fs::exists(marker); }));
    EXPECT_EQ(platform::trim(linesOf(marker).at(0)), std::to_string(tile.pid()));
    // Waiting for the later Warn entry means the start entry can be checked straight away, without
    // a second wait.
    ASSERT_TRUE(eventually([&] { return hasToken(log, "Warn"); }));
    EXPECT_TRUE(hasToken(log, "Strt"));
    const LogEntry start = readLogLine(linesOf(log).front());
    EXPECT_EQ(start.key, "0102");
    EXPECT_EQ(start.fields.at(1), "SAP Probe.Exe");
    EXPECT_EQ(start.fields.at(2), "Probe.P01");

    // The trace is a separate file, so the log entry seen above does not prove that it has been
    // written. It needs its own wait before front() is used.
    ASSERT_TRUE(eventually([&] { return !linesOf(setup.dir / "Probe.Trc").empty(); }));
    const TraceEntry trace = readTraceLine(linesOf(setup.dir / "Probe.Trc").front());
    EXPECT_EQ(trace.kind, "ValTrc");
    // The name comes back padded with blanks to ten characters: "Probe" has five, so five blanks
    // follow.
    EXPECT_EQ(trace.tileName, "Probe     ");
    EXPECT_EQ(trace.value, "1");

    // The sensor ran in the program directory with the profile, the parameters and a stamp.
    const auto probe = linesOf(setup.dir / "Probe.Log");
    EXPECT_EQ(probe.at(0), "cwd=" + setup.dir.string());
    EXPECT_EQ(probe.at(1), "arg=Probe.P01");
    EXPECT_EQ(probe.at(2), "arg=/Item=Cpu");
    // Only the leading @ is compared, since the rest of the stamp argument is not fixed here. The
    // probe's own "stamp=ok" line tells whether it accepted the stamp.
    EXPECT_TRUE(probe.at(3).starts_with("arg=@"));
    EXPECT_EQ(probe.at(5), "stamp=ok");

    // A second copy for the same tile does not start while the first runs.
    Child second(tileBin("SapOrv1"), setup.args("60"), setup.dir, {"QT_QPA_PLATFORM=offscreen"});
    // The refused copy ends with exit code 1 well before its lifetime of 60, and the marker must
    // still hold the first process id, which shows that the copy did not overwrite it.
    EXPECT_EQ(second.waitEnd(10), 1);
    EXPECT_EQ(platform::trim(linesOf(marker).at(0)), std::to_string(tile.pid()));

    // The presence of the request file is the signal; its one line is empty. An orderly end gives
    // exit code 0, removes the marker, the request and the work file, and writes Stop as the last
    // log entry.
    platform::writeLineFile(setup.place.stopRequest("0102"), "");
    EXPECT_EQ(tile.waitEnd(10), 0);
    EXPECT_FALSE(fs::exists(marker));
    EXPECT_FALSE(fs::exists(setup.place.stopRequest("0102")));
    EXPECT_FALSE(fs::exists(setup.place.workFile("0102")));
    EXPECT_EQ(readLogLine(linesOf(log).back()).token, "Stop");
}

// No stop request is written here, so only the lifetime of 1 can end the program. Seeing the
// marker first matters: otherwise its absence at the end could also mean that it was never
// created.
TEST(TileProgram, EndsAfterItsLifetime) {
    TileSetup setup;
    std::vector<std::string> args = setup.args("1");
    args.push_back("--headless");
    Child tile(tileBin("SapOrv2"), args, setup.dir);
    ASSERT_TRUE(eventually([&] { return fs::exists(setup.place.runningMarker("0102")); }));
    EXPECT_EQ(tile.waitEnd(10), 0);
    EXPECT_FALSE(fs::exists(setup.place.runningMarker("0102")));
    EXPECT_TRUE(hasToken(setup.place.logFile(), "Stop"));
}

TEST(TileProgram, TakesOverTheMarkerOfADeadProcess) {
    TileSetup setup;
    // Process ids above the kernel's limit are never alive.
    platform::writeLineFile(setup.place.runningMarker("0102"), "99999999");
    std::vector<std::string> args = setup.args("1");
    args.push_back("--headless");
    Child tile(tileBin("SapOrv1"), args, setup.dir);
    // The stale marker exists from the start, so waiting for the file alone would prove nothing.
    // The poll compares its content with the new process id, and the check for an empty list
    // covers a read while the file is being rewritten.
    ASSERT_TRUE(eventually([&] {
        const auto lines = linesOf(setup.place.runningMarker("0102"));
        return !lines.empty() && platform::trim(lines[0]) == std::to_string(tile.pid());
    }));
    EXPECT_EQ(tile.waitEnd(10), 0);
}

TEST(TileProgram, UnknownTileEndsAtOnceWithoutMarker) {
    TileSetup setup;
    std::vector<std::string> args = setup.args("30");
    // Replaces the tile key with one the definition file lacks. With a lifetime of 30 and a wait
    // of 10, the exit code 1 cannot come from the lifetime running out.
    args[1] = "0909";
    args.push_back("--headless");
    Child tile(tileBin("SapOrv1"), args, setup.dir);
    EXPECT_EQ(tile.waitEnd(10), 1);
    EXPECT_FALSE(fs::exists(setup.place.runningMarker("0909")));
}

TEST(TileProgram, TagAndSwitchProgramsEndOnTheirStopRequests) {
    TileSetup setup;
    Child tag(tileBin("OrvTag"), {"01", "--lifetime", "30", "--headless"}, setup.dir);
    Child sw(tileBin("OrvSw3"), {"SWX", "--lifetime", "30", "--headless"}, setup.dir);
    // The tag program must still be running after a second without a request; otherwise its end
    // below would prove nothing about the request.
    EXPECT_FALSE(tag.waitEnd(1));
    platform::writeLineFile(setup.place.tagStopRequest(), "");
    EXPECT_EQ(tag.waitEnd(10), 0);
    // The switch program has to outlive the tag request, which shows that the two kinds listen to
    // separate request files. The wait of 0 only looks at the current state.
    EXPECT_FALSE(sw.waitEnd(0));
    platform::writeLineFile(setup.place.switchStopRequest(3), "");
    EXPECT_EQ(sw.waitEnd(10), 0);
    // The stop requests stay: they tell the dashboards that tags and switches are stopped.
    EXPECT_TRUE(fs::exists(setup.place.tagStopRequest()));
    EXPECT_TRUE(fs::exists(setup.place.switchStopRequest(3)));
}

}  // namespace
}  // namespace q::dashboards
