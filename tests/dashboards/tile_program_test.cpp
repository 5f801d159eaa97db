// The reference tile program, started for real under its dashboard names.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "dashboard_test_support.h"
#include "dashboards/dashboard_file.h"
#include "dashboards/tile_log.h"
#include "platform/files.h"
#include "platform/text.h"

namespace q::dashboards {
namespace {

namespace fs = std::filesystem;
using test::DashboardDir;

// A started program, killed when the test leaves it behind.
class Child {
  public:
    Child(const fs::path& program, const std::vector<std::string>& args, const fs::path& cwd,
          const std::vector<std::string>& env = {}) {
        pid_ = fork();
        if (pid_ == 0) {
            if (chdir(cwd.c_str()) != 0) _exit(126);
            for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
            const int devNull = open("/dev/null", O_WRONLY);
            dup2(devNull, STDERR_FILENO);
            std::vector<std::string> store{program.string()};
            store.insert(store.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (auto& a : store) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
    }
    ~Child() {
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    pid_t pid() const { return pid_; }
    // The exit status once the program ended within `seconds`, else nothing.
    std::optional<int> waitEnd(int seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                ended_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return std::nullopt;
    }

  private:
    pid_t pid_ = -1;
    bool ended_ = false;
};

bool eventually(const std::function<bool()>& condition, int seconds = 10) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return condition();
}

std::vector<std::string> linesOf(const fs::path& file) {
    return platform::readTextLines(file).value_or(std::vector<std::string>{});
}

bool hasToken(const fs::path& log, const std::string& token) {
    for (const std::string& line : linesOf(log))
        if (readLogLine(line).token == token) return true;
    return false;
}

fs::path tileBin(const std::string& name) {
    return fs::path(QUANDREL_TILE_BIN) / name;
}

// A dashboard directory with a blank in its name that is also the program directory, holding a
// probe sensor and one tile that runs it.
struct TileSetup {
    DashboardDir top;
    fs::path dir = top / "dash board";
    DashboardPlace place{dir, &families()[0]};

    TileSetup() {
        fs::create_directory(dir);
        fs::copy_file(fs::path(QUANDREL_HELPER_DIR) / "sensor_probe", dir / "SAP Probe");
        TileDefinition tile;
        tile.tile.key = "0102";
        tile.tile.name = "Probe";
        tile.tile.profile = "Probe.P01";
        tile.tile.sensor = "SAP Probe.Exe";
        tile.tile.parameters = "/Item=Cpu";
        tile.tile.header = "Probe answer";
        tile.tile.delay = 10;
        tile.rules.push_back({"Probe", ">=", "1", "Warning"});
        tile.rules.push_back({"Probe", "=", "1", "Lime"});
        tile.traces.traces[ValueTrace] = {true, true, "Probe.Trc"};
        Dashboard dashboard{{"0604 SapOrvs... 0 X . . 02 02"}};
        EXPECT_EQ(putTile(dashboard, families()[0], tile, ""), std::nullopt);
        EXPECT_EQ(writeDashboard(place.definitionFile(), dashboard), "");
    }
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
    Child tile(tileBin("SapOrv1"), setup.args("60"), setup.dir, {"QT_QPA_PLATFORM=offscreen"});

    ASSERT_TRUE(eventually([&] { return fs::exists(marker); }));
    EXPECT_EQ(platform::trim(linesOf(marker).at(0)), std::to_string(tile.pid()));
    ASSERT_TRUE(eventually([&] { return hasToken(log, "Warn"); }));
    EXPECT_TRUE(hasToken(log, "Strt"));
    const LogEntry start = readLogLine(linesOf(log).front());
    EXPECT_EQ(start.key, "0102");
    EXPECT_EQ(start.fields.at(1), "SAP Probe.Exe");
    EXPECT_EQ(start.fields.at(2), "Probe.P01");

    ASSERT_TRUE(eventually([&] { return !linesOf(setup.dir / "Probe.Trc").empty(); }));
    const TraceEntry trace = readTraceLine(linesOf(setup.dir / "Probe.Trc").front());
    EXPECT_EQ(trace.kind, "ValTrc");
    EXPECT_EQ(trace.tileName, "Probe     ");
    EXPECT_EQ(trace.value, "1");

    // The sensor ran in the program directory with the profile, the parameters and a stamp.
    const auto probe = linesOf(setup.dir / "Probe.Log");
    EXPECT_EQ(probe.at(0), "cwd=" + setup.dir.string());
    EXPECT_EQ(probe.at(1), "arg=Probe.P01");
    EXPECT_EQ(probe.at(2), "arg=/Item=Cpu");
    EXPECT_TRUE(probe.at(3).starts_with("arg=@"));
    EXPECT_EQ(probe.at(5), "stamp=ok");

    // A second copy for the same tile does not start while the first runs.
    Child second(tileBin("SapOrv1"), setup.args("60"), setup.dir, {"QT_QPA_PLATFORM=offscreen"});
    EXPECT_EQ(second.waitEnd(10), 1);
    EXPECT_EQ(platform::trim(linesOf(marker).at(0)), std::to_string(tile.pid()));

    platform::writeLineFile(setup.place.stopRequest("0102"), "");
    EXPECT_EQ(tile.waitEnd(10), 0);
    EXPECT_FALSE(fs::exists(marker));
    EXPECT_FALSE(fs::exists(setup.place.stopRequest("0102")));
    EXPECT_FALSE(fs::exists(setup.place.workFile("0102")));
    EXPECT_EQ(readLogLine(linesOf(log).back()).token, "Stop");
}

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
    ASSERT_TRUE(eventually([&] {
        const auto lines = linesOf(setup.place.runningMarker("0102"));
        return !lines.empty() && platform::trim(lines[0]) == std::to_string(tile.pid());
    }));
    EXPECT_EQ(tile.waitEnd(10), 0);
}

TEST(TileProgram, UnknownTileEndsAtOnceWithoutMarker) {
    TileSetup setup;
    std::vector<std::string> args = setup.args("30");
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
    EXPECT_FALSE(tag.waitEnd(1));
    platform::writeLineFile(setup.place.tagStopRequest(), "");
    EXPECT_EQ(tag.waitEnd(10), 0);
    EXPECT_FALSE(sw.waitEnd(0));
    platform::writeLineFile(setup.place.switchStopRequest(3), "");
    EXPECT_EQ(sw.waitEnd(10), 0);
    // The stop requests stay: they tell the dashboards that tags and switches are stopped.
    EXPECT_TRUE(fs::exists(setup.place.tagStopRequest()));
    EXPECT_TRUE(fs::exists(setup.place.switchStopRequest(3)));
}

}  // namespace
}  // namespace q::dashboards
