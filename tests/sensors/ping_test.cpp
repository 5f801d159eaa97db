// The ping of the open profile. Real pings go only to loopback addresses (127.0.0.0/8) and to a
// malformed name (an empty label) that the resolver refuses before asking any name server; every
// other router is tested by its target alone, without sending anything.
#include "sensors/ping.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "answered_run.h"
#include "app/bars.h"
#include "sensors/run_state.h"
#include "profiles/profile_state.h"

namespace q::sensors::test {

namespace {

using Lines = std::vector<std::string>;

// As a host, this name tells two outcomes apart: a ping sent to it has to fail, so a success in a
// test that uses it means that the router's first hop was pinged instead.
constexpr const char* kNowhere = "quandrel..invalid";

// PRD.P00 open in the editor with this host and router.
[[nodiscard]] testing::AssertionResult openWith(const TempDir& dir, Headless& program,
                                                const std::string& host, const std::string& router) {
    // The file has to exist before the profile can be opened, and opening comes before typing
    // because the two typed fields stand for edits to the opened profile. The first step that
    // fails is handed back, so the caller's ASSERT_TRUE names that step.
    dir.writeLines("PRD.P00", rfcProfile("Oracle"));
    if (auto done = openProfile(program, "PRD.P00"); !done) return done;
    if (auto done = typed(program, "Edit00", host); !done) return done;
    return typed(program, "Edit06", router);
}

// With a row count other than one, the count goes into the text and no row is indexed. An empty
// list therefore gives "<0 rows>", which shows up as a readable mismatch.
std::string verdict(Headless& program) {
    const auto& rows = program.control("View03").rows;
    return rows.size() == 1 ? rows[0].caption + " | " + std::to_string(rows[0].image)
                            : "<" + std::to_string(rows.size()) + " rows>";
}

}  // namespace

TEST(PingTarget, FirstRouterHopOrTheHost) {
    struct Case {
        const char* router;
        const char* host;
        bool sap;
        const char* target;
    };
    const Case cases[] = {
        {"/H/127.0.0.2/S/3299/H/sapsrv", "sap01", true, "127.0.0.2"},
        {"/H/10.1.1.1/S/3299/H/sapsrv", "sap01", true, "10.1.1.1"},
        {"/H/gate.example.com/W/secret/H/10.2.2.2/S/3299/H/", "sap01", true, "gate.example.com"},
        {"/H/saprouter", "sap01", true, "saprouter"},
        {"", "sap01", true, "sap01"},
        {"   ", " sap01 ", true, "sap01"},
        {"saprouter:3299", "sap01", true, "sap01"},  // no hop to ping: the host
        {"/H//S/3299", "sap01", true, "sap01"},
        {"/H/10.1.1.1/S/3299", "plc7", false, "plc7"},  // S7 and SNMP always ping the host
    };
    // EXPECT rather than ASSERT lets the remaining cases run after a mismatch, and the streamed
    // router tells which case it was.
    for (const Case& c : cases) EXPECT_EQ(pingTarget(c.router, c.host, c.sap), c.target) << c.router;
}

// The "--" ends the options of ping, so a host typed as "-f" is looked up as a name and not obeyed
// as a switch. One request with a two-second wait keeps the click from blocking for long.
TEST(PingTarget, TheTargetNeverBecomesAnOption) {
    EXPECT_EQ(pingArguments("-f"), (Lines{"-c", "1", "-W", "2", "--", "-f"}));
}

// The decision rests on the number before "received", not on the presence of output: a complete
// summary with 0 received is still a failure.
TEST(PingAnswer, SummaryLineCountsReplies) {
    EXPECT_TRUE(pingAnswered({"PING 127.0.0.1 (127.0.0.1) 56(84) bytes of data.",
                              "64 bytes from 127.0.0.1: icmp_seq=1 ttl=64 time=0.05 ms", "",
                              "--- 127.0.0.1 ping statistics ---",
                              "1 packets transmitted, 1 received, 0% packet loss, time 0ms"}));
    EXPECT_FALSE(pingAnswered({"1 packets transmitted, 0 received, 100% packet loss, time 0ms"}));
    EXPECT_FALSE(pingAnswered({"1 packets transmitted, 0 received, +1 errors, 100% packet loss, time 0ms"}));
    // The other summary style, "Received = 1", is not recognised even though it reports a reply.
    EXPECT_FALSE(pingAnswered({"    Packets: Sent = 1, Received = 1, Lost = 0 (0% loss),", "Lost = 0"}));
    EXPECT_FALSE(pingAnswered({}));
}

// The host cannot resolve, so success is possible here only through 127.0.0.2. The test then
// follows the whole life of a result: old trace removed, output moved into the pane, editor
// hidden, and everything back after the second click.
TEST(Ping, FirstRouterHopAnswers) {
    TempDir dir;
    // The old trace is planted so that its absence after the click shows that the ping removed it.
    dir.writeLines("Dev_Rfc.Trc", {"10:00:00 TRC old failure"});
    Headless program(dir.path(), kRfcSwitches);
    ASSERT_TRUE(openWith(dir, program, kNowhere, "/H/127.0.0.2/S/3299/H/sapsrv"));
    // Set to true beforehand, since the later check for false would otherwise pass without the
    // ping resetting anything.
    sensors::runState(*program.app).loginConfirmed = true;
    ASSERT_TRUE(clickBar(program, 221));

    EXPECT_EQ(verdict(program), "Ping was successfully... | 21");
    // The hint of Exec holds the command line. Searching from " -- " up to the redirection checks
    // that the target is exactly the hop, with nothing before or after it.
    EXPECT_NE(program.control("Exec").hint.find(" -- 127.0.0.2 > Quandrel.Wrk"), std::string::npos)
        << program.control("Exec").hint;
    const Lines pane = paneLines(program);
    // front() on an empty vector is undefined, so the test has to stop here if the pane has no
    // lines.
    ASSERT_FALSE(pane.empty());
    EXPECT_TRUE(pane.front().starts_with(" PING 127.0.0.2")) << pane.front();
    EXPECT_TRUE(program.control("MessagePane").visible);
    // The work file that received the output is gone once its lines are in the pane.
    EXPECT_FALSE(dir.exists("Quandrel.Wrk"));
    EXPECT_FALSE(dir.exists("Dev_Rfc.Trc"));
    EXPECT_FALSE(sensors::runState(*program.app).loginConfirmed);
    EXPECT_TRUE(profiles::profileState(*program.app).saveMark);
    const ui::Control& commands = program.control("View03");
    EXPECT_EQ(commands.width, 368);
    EXPECT_EQ(commands.hint, "Shows the Resulting");
    EXPECT_FALSE(program.control("Combo02").visible);
    EXPECT_FALSE(program.control("Panel034").visible);
    EXPECT_EQ(barWithHint(program, 221), "Done maroon Close the Resulting/Messages...");
    EXPECT_EQ(bar(program, 251), "Trace gray");
    // The editor's fields became the record's, and 211 offers to save the listed profile.
    EXPECT_EQ(profiles::profileState(*program.app).record.host, kNowhere);
    EXPECT_EQ(profiles::profileState(*program.app).record.router, "/H/127.0.0.2/S/3299/H/sapsrv");
    EXPECT_EQ(profiles::profileState(*program.app).record.client, "100");
    EXPECT_EQ(program.control("Label003").caption, "PRD / 00 / IP=");
    EXPECT_EQ(program.control("Label211").caption, "Save");

    // The same button now reads "Done", so this click closes the result and does not ping again:
    // the editor panel returns, the pane hides and the caption goes back to " Ping".
    ASSERT_TRUE(clickBar(program, 221));
    EXPECT_TRUE(program.control("Panel034").visible);
    EXPECT_FALSE(program.control("MessagePane").visible);
    EXPECT_EQ(bar(program, 221), " Ping maroon");
}

TEST(Ping, UnderHideTheRealRouterIsPingedWhileTheFieldShowsTheMask) {
    TempDir dir;
    Lines profile = rfcProfile("Oracle");
    profile.push_back("Gwhost.....: /H/127.0.0.3/S/3299/H/sap01");
    dir.writeLines("PRD.P00", profile);
    std::vector<std::string> switches = kRfcSwitches;
    // The switch goes in second place, behind the first of kRfcSwitches, which therefore must not
    // be empty.
    switches.insert(switches.begin() + 1, "/Hide");
    Headless program(dir.path(), switches);
    // openWith is not used here because it types into Edit06 and would replace the mask that this
    // test depends on.
    ASSERT_TRUE(openProfile(program, "PRD.P00"));
    ASSERT_EQ(program.control("Edit06").caption, profiles::kHiddenRouter);
    ASSERT_TRUE(clickBar(program, 221));
    EXPECT_EQ(verdict(program), "Ping was successfully... | 21");
    EXPECT_NE(program.control("Exec").hint.find(" -- 127.0.0.3 > "), std::string::npos)
        << program.control("Exec").hint;
}

TEST(Ping, WithoutRouterTheHostIsPinged) {
    TempDir dir;
    Headless program(dir.path(), kRfcSwitches);
    ASSERT_TRUE(openWith(dir, program, "127.0.0.1", ""));
    ASSERT_TRUE(clickBar(program, 221));
    EXPECT_EQ(verdict(program), "Ping was successfully... | 21");
    EXPECT_NE(program.control("Exec").hint.find(" -- 127.0.0.1 > "), std::string::npos);
}

// Picture 49 marks the failure, against 21 for success. The button still turns to "Done", because
// a failed ping also leaves a result to close.
TEST(Ping, ANameThatDoesNotResolveFails) {
    TempDir dir;
    Headless program(dir.path(), kRfcSwitches);
    ASSERT_TRUE(openWith(dir, program, kNowhere, ""));
    ASSERT_TRUE(clickBar(program, 221));
    EXPECT_EQ(verdict(program), "Ping failed... (Please check resulting, perhaps it may be OK) | 49");
    EXPECT_EQ(bar(program, 221), "Done maroon");
}

// "%Host" stands for ctx.computerName. That is set to a loopback address, so the expanded target
// can be recognised in the command line and still answers on this machine.
TEST(Ping, PlaceholdersInTheHostAreExpanded) {
    TempDir dir;
    Headless program(dir.path(), kRfcSwitches);
    program.app->ctx.computerName = "127.0.0.3";
    ASSERT_TRUE(openWith(dir, program, "%Host", ""));
    ASSERT_TRUE(clickBar(program, 221));
    EXPECT_NE(program.control("Exec").hint.find(" -- 127.0.0.3 > "), std::string::npos);
    EXPECT_EQ(verdict(program), "Ping was successfully... | 21");
}

TEST(Ping, WithoutThePingProgramNoResultIsReported) {
    TempDir dir;
    // A fresh directory as the whole PATH holds no programs, so ping cannot be found.
    TempDir emptyPath;
    Headless program(dir.path(), kRfcSwitches);
    ASSERT_TRUE(openWith(dir, program, "127.0.0.1", ""));
    // The value is copied because the setenv below may invalidate the pointer from getenv. The
    // null check is needed since a std::string must not be built from a null pointer.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", emptyPath.path().c_str(), 1);
    ASSERT_TRUE(clickBar(program, 221));
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(program.shown(), Lines{"message: Error - Processing Error occured..."});
    EXPECT_EQ(paneLines(program),
              (Lines{" * Error - Processing Error occured...", " * Warning - No Resulting available...",
                     " * Please check whether the Quandrel is allowed to write a file on Disk...",
                     " * The directory is attach to '" + program.app->ctx.baseDir.string() + "'"}));
    // This wording differs from that of a ping that ran without a reply, so the two failures can
    // be told apart although both use picture 49.
    EXPECT_EQ(verdict(program), "Ping failed...... | 49");
}

}  // namespace q::sensors::test
