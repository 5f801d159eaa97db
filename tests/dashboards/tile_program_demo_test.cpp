// The reference tile program on a copy of the demo dashboard: its tiles answered from the demo
// data, and its state mails sent through the family library to an SMTP sink on 127.0.0.1.
#include <gtest/gtest.h>

#include "demo_tiles.h"
#include "platform/text.h"

namespace q::dashboards {
namespace {

namespace fs = std::filesystem;
using test::Child;
using test::DemoCopy;
using test::eventually;
using test::firstEntry;
using test::hasToken;
using test::linesOf;
using test::tileBin;

constexpr const char* kCpuTile = "0000";   // "1: CPU Total" 23 > 20: Warning
constexpr const char* kDiskTile = "0001";  // "2: Utilization DM-1" 81 >= 80: Set Alert
constexpr const char* kUser = "mailer";
constexpr const char* kPassword = "Secret!42";

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(DemoTiles, AnswerFromTheDemoDataAndColourByTheirRules) {
    DemoCopy demo;
    demo.change(kCpuTile, [&](TileDefinition& tile) {
        tile.traces.traces[ValueTrace] = {true, true, demo.trace("Cpu.Trc").string()};
    });
    Child cpu(tileBin("SapOrv1"), demo.args(kCpuTile), demo.dir);
    Child disk(tileBin("SapOrv1"), demo.args(kDiskTile), demo.dir);
    const fs::path log = demo.place.logFile();

    ASSERT_TRUE(
        eventually([&] { return firstEntry(log, "Warn", kCpuTile) && firstEntry(log, "Alrt", kDiskTile); }));
    EXPECT_FALSE(hasToken(log, "Fail"));
    EXPECT_EQ(platform::trim(linesOf(demo.place.runningMarker(kCpuTile)).at(0)), std::to_string(cpu.pid()));

    // Every channel of the demo record, traced with its value and unit (six columns wide).
    ASSERT_TRUE(eventually([&] { return linesOf(demo.trace("Cpu.Trc")).size() >= 6; }));
    const std::vector<std::string> traced = linesOf(demo.trace("Cpu.Trc"));
    const std::vector<std::pair<std::string, std::string>> expected = {{"23", "PerCen"}, {"17", "PerCen"},
                                                                       {"6", "PerCen"},  {"77", "PerCen"},
                                                                       {"2", "PerCen"},  {"8", "Count"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const TraceEntry entry = readTraceLine(traced[i]);
        EXPECT_EQ(entry.kind, "ValTrc");
        EXPECT_EQ(entry.tileName, "CpuUsage  ");
        EXPECT_EQ(platform::trim(entry.profile), "SapDemo.P09");
        EXPECT_EQ(entry.value, expected[i].first) << i;
        EXPECT_EQ(platform::trim(entry.unit), expected[i].second) << i;
    }

    for (const char* key : {kCpuTile, kDiskTile}) platform::writeLineFile(demo.place.stopRequest(key), "");
    EXPECT_EQ(cpu.waitEnd(10), 0);
    EXPECT_EQ(disk.waitEnd(10), 0);
    EXPECT_FALSE(fs::exists(demo.place.runningMarker(kCpuTile)));
    EXPECT_TRUE(firstEntry(log, "Stop", kDiskTile));
}

// The S7 and SNMP demo dashboards: each tile answered from its family's demo data, coloured by
// its rule (the change logged between start and stop) or staying Ok (only start and stop); the
// values of the first run traced.
TEST(DemoTiles, TheOtherFamiliesAnswerFromTheirDemoData) {
    struct Case {
        const char* program;
        std::size_t family;  // in families()
        const char* key;
        std::vector<std::string> tokens;  // the tile's log entries from start to stop
    };
    const Case cases[] = {
        {"SpsOrv1", 2, "0000", {"Strt", "Warn", "Stop"}},   // LED "Maint" 2 > 1
        {"SpsOrv1", 2, "0100", {"Strt", "Stop"}},           // a Lime rule only
        {"SnmpOrv1", 3, "0000", {"Strt", "Warn", "Stop"}},  // "2: tcpAttemptFails" 41 > 20
        {"SnmpOrv1", 3, "0100", {"Strt", "Stop"}},          // "1: icmpInErrors" 0 is not > 0
    };
    DemoCopy demo;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.key);
        const Family& family = families()[c.family];
        const DashboardPlace place{demo.dir, &family};
        const fs::path values = demo.trace(family.word + c.key + ".Trc");
        demo.change(c.key, [&](TileDefinition& tile) { tile.traces.traces[ValueTrace] = {true, true, values.string()}; },
                    family);
        Child tile(tileBin(c.program), demo.args(c.key), demo.dir);
        ASSERT_TRUE(eventually([&] { return !linesOf(values).empty(); }));  // a sensor run is done
        EXPECT_EQ(readTraceLine(linesOf(values).front()).kind, "ValTrc");
        platform::writeLineFile(place.stopRequest(c.key), "");
        EXPECT_EQ(tile.waitEnd(10), 0);
        std::vector<std::string> tokens;
        for (const std::string& line : linesOf(place.logFile()))
            if (const LogEntry entry = readLogLine(line); entry.key == c.key) tokens.push_back(entry.token);
        EXPECT_EQ(tokens, c.tokens);
    }
}

TEST(DemoTiles, WithoutTheDemoDataTheTileFails) {
    DemoCopy demo;
    fs::remove(demo.dir / "SapDemo.Dat");
    Child cpu(tileBin("SapOrv1"), demo.args(kCpuTile), demo.dir);
    ASSERT_TRUE(eventually([&] { return firstEntry(demo.place.logFile(), "Fail", kCpuTile).has_value(); }));
    EXPECT_EQ(firstEntry(demo.place.logFile(), "Fail", kCpuTile)->fields.at(3),
              "File SapDemo.Dat missing...");
}

// An aiosmtpd sink on 127.0.0.1 with the login mailer / kPassword, and the demo copy whose disk
// tile mails its state changes to it.
class TileMail : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists("/usr/bin/python3")) << "install the Debian package python3";
        sink = std::make_unique<test::SmtpSink>(demo, kUser, kPassword);
    }

    // The disk tile mails on a change to alert with `password`, and traces its mails.
    void mailOnAlert(const std::string& password) {
        demo.change(kDiskTile, [&](TileDefinition& tile) {
            sink->sendVia(tile.stateMail, "State of %Sensor changed to %state", kUser, password);
            tile.stateMail.events[2] = true;  // red
            tile.traces.traces[MailTrace] = {true, true, demo.trace("Mail.Trc").string()};
        });
    }

    // The tile runs until its mail is logged; the entry of the "Mail" log line.
    LogEntry runUntilMailed() {
        Child disk(tileBin("SapOrv1"), demo.args(kDiskTile), demo.dir);
        EXPECT_TRUE(
            eventually([&] { return firstEntry(demo.place.logFile(), "Mail", kDiskTile).has_value(); }, 30));
        platform::writeLineFile(demo.place.stopRequest(kDiskTile), "");
        EXPECT_EQ(disk.waitEnd(10), 0);
        return firstEntry(demo.place.logFile(), "Mail", kDiskTile).value_or(LogEntry{});
    }

    std::string mail(int number) const { return sink->mail(number); }

    DemoCopy demo;
    std::unique_ptr<test::SmtpSink> sink;
};

TEST_F(TileMail, AnAlertIsMailedToTheRecipient) {
    mailOnAlert(kPassword);
    const LogEntry entry = runUntilMailed();
    ASSERT_EQ(entry.fields.size(), 4u);
    EXPECT_EQ(entry.fields[0], "Mail sent");
    EXPECT_EQ(entry.fields[3], "Smtp sent to ops@example.com");

    const std::string stored = mail(0);
    EXPECT_TRUE(has(stored, "\"from\": \"tiles@example.org\"")) << stored;
    EXPECT_TRUE(has(stored, "\"to\": [\"ops@example.com\"]")) << stored;
    EXPECT_TRUE(has(stored, "\"authenticated\": true")) << stored;
    EXPECT_TRUE(has(stored, "Subject: State of DMO/09 Disk Usage changed to Alert\\r\\n")) << stored;
    EXPECT_TRUE(has(stored, "DiskUsage (0001): SAP DiskUsage.Exe SapDemo.P09: Alert\\r\\n")) << stored;
    EXPECT_TRUE(has(stored, "2: Utilization DM-1: 81 PerCent\\r\\n")) << stored;
    // Only the change to alert was asked for: the stop sends nothing.
    EXPECT_EQ(mail(1), "");

    const std::vector<std::string> traced = linesOf(demo.trace("Mail.Trc"));
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(readTraceLine(traced[0]).kind, "S.Mail");
    // The work file is gone and the password is in no file of the dashboard directory.
    EXPECT_FALSE(fs::exists(demo.dir / "SapOrv0001.Wrk"));
    for (const auto& file : fs::directory_iterator(demo.dir))
        EXPECT_FALSE(has(platform::readBytes(file.path()).value_or(""), kPassword)) << file.path();
}

TEST_F(TileMail, ARefusedLoginIsLoggedAsAFailure) {
    mailOnAlert("Wrong!42");
    const LogEntry entry = runUntilMailed();
    ASSERT_EQ(entry.fields.size(), 4u);
    EXPECT_EQ(entry.fields[0], "Mail failed");
    EXPECT_TRUE(entry.fields[3].starts_with("Smtp failed... ! ")) << entry.fields[3];
    EXPECT_EQ(mail(0), "");
    EXPECT_EQ(sink->logins(), "mailer refused\n");
    EXPECT_TRUE(linesOf(demo.trace("Mail.Trc")).empty());
    EXPECT_FALSE(fs::exists(demo.dir / "SapOrv0001.Wrk"));
}

}  // namespace
}  // namespace q::dashboards
