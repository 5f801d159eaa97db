// The reference tile program's notifications on a copy of the demo dashboard: value mails to an
// SMTP sink on 127.0.0.1 and program starts of real scripts, released by the tile's rules and by
// its changes of state.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "demo_tiles.h"

namespace q::dashboards {
namespace {

namespace fs = std::filesystem;
using test::Child;
using test::DemoCopy;
using test::entries;
using test::eventually;
using test::linesOf;
using test::tileBin;

constexpr const char* kCpuTile = "0000";   // channels 23, 17, 6, 77, 2 PerCent and 8 Count
constexpr const char* kDiskTile = "0001";  // "2: Utilization DM-1" 81 >= 80: Set Alert
constexpr const char* kUser = "mailer";
constexpr const char* kPassword = "Secret!42";
constexpr int kRedEvent = 2;

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

void writeScript(const fs::path& file, const std::string& body) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
    ::chmod(file.c_str(), 0755);
}

std::vector<std::string> traceKinds(const fs::path& file) {
    std::vector<std::string> kinds;
    for (const std::string& line : linesOf(file)) kinds.push_back(readTraceLine(line).kind);
    return kinds;
}

// Runs the tile until `done` holds, then stops it through its stop request.
void runTileUntil(const DemoCopy& demo, const std::string& key, const std::function<bool()>& done,
                  int seconds) {
    Child tile(tileBin("SapOrv1"), demo.args(key), demo.dir);
    EXPECT_TRUE(eventually(done, seconds));
    platform::writeLineFile(demo.place.stopRequest(key), "");
    EXPECT_EQ(tile.waitEnd(10), 0);
}

// "<Mail>" and "<Exec>" rules release the value sets for each channel they hold for, once: the
// second run of the tile, with the same values, sends and starts nothing more.
TEST(TileNotifications, ValueRulesReleaseTheValueSetsOncePerChannel) {
    ASSERT_TRUE(fs::exists("/usr/bin/python3")) << "install the Debian package python3";
    DemoCopy demo;
    const test::SmtpSink sink(demo, kUser, kPassword);
    const fs::path execDir = demo.top / "exec";
    writeScript(execDir / "append", "IFS='|'; printf '%s\\n' \"$*\" >> runs.txt");
    demo.change(kCpuTile, [&](TileDefinition& tile) {
        tile.tile.delay = 10;
        tile.rules.push_back({"<All Items>", ">=", "17", "<Mail>"});
        tile.rules.push_back({"<All Items>", ">=", "17", "<Exec>"});
        sink.sendVia(tile.valueMail, "%Sensor: %Channel: %Value %Unit", kUser, kPassword);
        OrvExecSet& exec = tile.valueExec;
        exec.program = "append";
        exec.parameters = "'%Channel' %Value %Unit";
        exec.directory = execDir.string();
        exec.waitUntilDone = exec.activated = exec.available = true;
        tile.traces.traces[MailTrace] = {true, true, demo.trace("Mail.Trc").string()};
        tile.traces.traces[ExecTrace] = {true, true, demo.trace("Exec.Trc").string()};
        tile.traces.traces[ValueTrace] = {true, true, demo.trace("Val.Trc").string()};
    });
    // Six values traced per run: twelve lines mean the second run is through.
    runTileUntil(
        demo, kCpuTile, [&] { return linesOf(demo.trace("Val.Trc")).size() >= 12; }, 40);

    const struct {
        const char *subject, *body;
    } mails[] = {
        {"DMO/09 Cpu Usage: 1: CPU Total: 23 PerCent", "1: CPU Total: 23 PerCent"},
        {"DMO/09 Cpu Usage: 1: CPU User: 17 PerCent", "1: CPU User: 17 PerCent"},
        {"DMO/09 Cpu Usage: 0: CPU Idle: 77 PerCent", "0: CPU Idle: 77 PerCent"},
    };
    for (int i = 0; i < 3; ++i) {
        const std::string stored = sink.mail(i);
        EXPECT_TRUE(has(stored, "\"to\": [\"ops@example.com\"]")) << stored;
        EXPECT_TRUE(has(stored, std::string("Subject: ") + mails[i].subject + "\\r\\n")) << stored;
        EXPECT_TRUE(has(stored, "CpuUsage (0000): SAP CpuUsage.Exe SapDemo.P09\\r\\n")) << stored;
        EXPECT_TRUE(has(stored, std::string(mails[i].body) + "\\r\\n")) << stored;
    }
    EXPECT_EQ(sink.mail(3), "");
    EXPECT_EQ(linesOf(execDir / "runs.txt"),
              (std::vector<std::string>{"1: CPU Total|23|PerCent", "1: CPU User|17|PerCent",
                                        "0: CPU Idle|77|PerCent"}));
    EXPECT_EQ(traceKinds(demo.trace("Mail.Trc")), std::vector<std::string>(3, "V.Mail"));
    EXPECT_EQ(traceKinds(demo.trace("Exec.Trc")), std::vector<std::string>(3, "V.Exec"));
    const auto execLog = entries(demo.place.logFile(), "Exec", kCpuTile);
    ASSERT_EQ(execLog.size(), 3u);
    EXPECT_EQ(execLog[0].fields.at(0), "Exec started");
    EXPECT_EQ(execLog[0].fields.at(3), "append ended with exit code 0.");
}

// The disk tile turns to alert and starts its state set's program: without a shell its
// parameters are its arguments, with "UseShell" they are part of the shell's line; a program
// that cannot be started is logged as a failure.
TEST(TileNotifications, AChangeOfStateStartsTheStateProgram) {
    struct Case {
        const char *program, *parameters;
        bool wait, shell;
        const char *logged, *message;   // the message starts with this
        std::vector<std::string> args;  // recorded by the script, none when it never ran
    };
    const std::string stateLine = "State of DMO/09 Disk Usage changed to Alert";
    const Case cases[] = {
        {"record",
         "'State of %Sensor changed to %State' x",
         false,
         false,
         "Exec started",
         "record started.",
         {stateLine, "x"}},
        {"record",
         "'State of %Sensor changed to %State' x",
         true,
         false,
         "Exec started",
         "record ended with exit code 0.",
         {stateLine, "x"}},
        {"./record",
         "'%Sensor' %State",
         false,
         true,
         "Exec started",
         "./record ended with exit code 0.",
         {"DMO/09 Disk Usage", "Alert"}},
        {"no-such-program", "x", true, false, "Exec failed", "Error - Processing Error occured...", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + (c.wait ? " waited" : "") + (c.shell ? " shell" : ""));
        DemoCopy demo;
        const fs::path execDir = demo.top / "exec";
        writeScript(execDir / "record", "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > args.txt");
        demo.change(kDiskTile, [&](TileDefinition& tile) {
            OrvExecSet& exec = tile.stateExec;
            exec.program = c.program;
            exec.parameters = c.parameters;
            exec.directory = execDir.string();
            exec.waitUntilDone = c.wait;
            exec.useShell = c.shell;
            exec.activated = exec.available = true;
            exec.events[kRedEvent] = true;
            tile.traces.traces[ExecTrace] = {true, true, demo.trace("Exec.Trc").string()};
        });
        const fs::path log = demo.place.logFile();
        runTileUntil(
            demo, kDiskTile, [&] { return !entries(log, "Exec", kDiskTile).empty(); }, 20);

        const auto logged = entries(log, "Exec", kDiskTile);
        ASSERT_EQ(logged.size(), 1u);  // the alert only, not the start or the stop
        ASSERT_EQ(logged[0].fields.size(), 4u);
        EXPECT_EQ(logged[0].fields[0], c.logged);
        EXPECT_TRUE(logged[0].fields[3].starts_with(c.message)) << logged[0].fields[3];
        if (c.args.empty()) {
            EXPECT_FALSE(fs::exists(execDir / "args.txt"));
            EXPECT_TRUE(linesOf(demo.trace("Exec.Trc")).empty());
            continue;
        }
        EXPECT_TRUE(eventually([&] { return linesOf(execDir / "args.txt") == c.args; }))
            << platform::readBytes(execDir / "args.txt").value_or("(none)");
        EXPECT_EQ(traceKinds(demo.trace("Exec.Trc")), std::vector<std::string>{"S.Exec"});
    }
}

}  // namespace
}  // namespace q::dashboards
