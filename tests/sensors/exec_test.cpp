// Exec with real child processes: the probe sensor program is installed under sensor names
// (".Exe", mixed case, blanks) and run exactly as a user runs it.
#include "sensors/exec.h"

#include <gtest/gtest.h>

#include "platform/system_info.h"
#include "profiles/profile_state.h"
#include "run_support.h"
#include "sensors/call_stamp.h"
#include "sensors/run_state.h"
#include "sensors/selection.h"
#include "support/http_server.h"

namespace q::sensors::test {

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const std::vector<std::string> kRfcSwitches = {"/SapTarn", "/NoDll"};

// PRD.P00 open on the command screen, the range clicked and the sensor selected.
[[nodiscard]] testing::AssertionResult openRfcSensor(TempDir& dir, Headless& program, int range,
                                                     const std::string& sensor) {
    // Each step hands back its own failure at once, so the caller's ASSERT_TRUE shows whether
    // opening, range or row went wrong. The profile is written first because openProfile needs it
    // in the directory.
    dir.writeLines("PRD.P00", rfcProfile("Oracle"));
    if (auto done = openProfile(program, "PRD.P00"); !done) return done;
    if (auto done = clickRange(program, range); !done) return done;
    return selectRow(program, sensor);
}

// Label211 reads Done after a run, yet clicking it again after a new parameter or profile starts
// another run, which several tests below rely on.
[[nodiscard]] testing::AssertionResult clickExec(Headless& program) {
    return clicked(program, "Label211");
}

}  // namespace

TEST(Exec, SampleParameterPassesItsFirstWord) {
    TempDir dir;
    installProbe(dir, "SAP DiskUsage.Exe");
    Headless program(dir.path(), kRfcSwitches, wallClock());
    ASSERT_TRUE(openRfcSensor(dir, program, 1, "SAP DiskUsage"));
    // Entry 2 of the box is " Disk=DM-1 (Sample)"; the word in brackets must not reach the
    // program.
    ASSERT_TRUE(program.app->win.pickItem("Combo01", 2));
    ASSERT_TRUE(clickExec(program));

    const Lines log = probeLog(dir);
    // One run with a parameter gives eight lines: directory, three arguments, a profile line,
    // stamp, alias and sql. The count is asserted first because the fixed indexes below depend on
    // it.
    ASSERT_EQ(log.size(), 8u) << ::testing::PrintToString(log);
    EXPECT_EQ(log[0], "cwd=" + fs::canonical(dir.path()).string());
    EXPECT_EQ(log[1], "arg=Quandrel.Prf");
    EXPECT_EQ(log[2], "arg=Disk=DM-1");
    EXPECT_TRUE(log[3].starts_with("arg=#")) << log[3];
    EXPECT_EQ(log[4], "profile=File-Type..: SapTarn-Profile");  // written before the start
    EXPECT_EQ(log[5], "stamp=ok");
    EXPECT_EQ(log[6], "alias=PRD.P00");
    EXPECT_EQ(log[7], "sql=missing");
    EXPECT_FALSE(dir.exists("Quandrel.Prf"));  // wiped after the run
    EXPECT_FALSE(dir.exists("Quandrel.Wxx"));

    EXPECT_EQ(captions(program, "View07"), Lines{"Chn.01:"});
    EXPECT_EQ(program.control("View07").rows[0].subItems[0], "Probe");
    EXPECT_EQ(paneLines(program), Lines{" Probe"});
    EXPECT_EQ(sensors::runState(*program.app).resultTitle, "Probe");
    EXPECT_EQ(bar(program, 211), "Done maroon");
    EXPECT_EQ(bar(program, 221), "Apply maroon");
    // The 44 characters end right after the #: 19 for the quoted name, 12 for Quandrel.Prf, 9 for
    // Disk=DM-1, 3 blanks and the # itself. The stamp number that follows depends on the time and
    // is left out.
    EXPECT_EQ(program.control("Exec").hint.substr(0, 44), "\"SAP DiskUsage.Exe\" Quandrel.Prf Disk=DM-1 #");
    EXPECT_FALSE(program.app->win.busy());
    EXPECT_TRUE(program.control("Combo02").visible);
    EXPECT_FALSE(program.control("PnlEx").visible);
}

TEST(Exec, WithoutParametersOnlyTheProfileWordAndTheStamp) {
    TempDir dir;
    installProbe(dir, "SAP CpuUsage.Exe");
    Headless program(dir.path(), kRfcSwitches, wallClock());
    ASSERT_TRUE(openRfcSensor(dir, program, 1, "SAP CpuUsage"));
    ASSERT_TRUE(clickExec(program));
    const Lines arguments = probeArguments(dir);
    ASSERT_EQ(arguments.size(), 2u);
    EXPECT_EQ(arguments[0], "Quandrel.Prf");
    // The stamp depends on the program's file name, with its .Exe, and on the time, so the
    // expected number is worked out from the clock the program itself runs on.
    EXPECT_EQ(arguments[1], "#" + std::to_string(stampNumber("SAP CpuUsage.Exe", program.clock.now())));
}

TEST(Exec, ShellCharactersReachTheProgramAsOneArgument) {
    TempDir dir;
    installProbe(dir, "SAP DiskUsage.Exe");
    Headless program(dir.path(), kRfcSwitches, wallClock());
    ASSERT_TRUE(openRfcSensor(dir, program, 1, "SAP DiskUsage"));
    // The text holds command substitution, separator, pipe, redirection and quotes, with ${IFS}
    // where a shell would need blanks. It must not contain a real blank, because only the first
    // word of the box text is passed on and the test would then compare a shorter argument.
    const std::string parameter = "Disk=$(touch${IFS}pwned);x|y>z&w\"q'`touch${IFS}tick`";
    ASSERT_TRUE(program.app->win.typeText("Combo01", " " + parameter));
    ASSERT_TRUE(clickExec(program));
    const Lines arguments = probeArguments(dir);
    ASSERT_EQ(arguments.size(), 3u);
    EXPECT_EQ(arguments[1], parameter);
    // Had a shell read the call, such files could turn up in the working directory: pwned and tick
    // from touch, z from the redirection.
    for (const char* name : {"pwned", "z", "tick", "y"}) EXPECT_FALSE(dir.exists(name)) << name;
}

TEST(Exec, ControlProfileBuiltInWordWithItsOptions) {
    TempDir dir;
    installProbe(dir, "SAP SapCtrl.Exe");
    Headless program(dir.path(), kRfcSwitches, wallClock());
    // The program has to exist before this profile is written, since the text needs its scrambler;
    // openProfile comes after both.
    dir.writeLines("CTL.P00", controlProfile(program.app->scrambler(), {"Cntrl/Wins.: X"}));
    ASSERT_TRUE(openProfile(program, "CTL.P00"));
    ASSERT_TRUE(clickRange(program, 2));
    ASSERT_TRUE(selectRow(program, "Ctrl SystemLog"));
    ASSERT_TRUE(program.app->win.pickItem("Combo01", 1));
    ASSERT_EQ(parameterText(*program.app), " /Now-10 /Scan=Basis");
    ASSERT_TRUE(clickExec(program));
    const Lines arguments = probeArguments(dir);
    ASSERT_EQ(arguments.size(), 3u);
    EXPECT_EQ(arguments[0], "Quandrel.Prf");
    // Here the blanks do not cut the parameter short: the options " /Now-10 /Scan=Basis" follow
    // the word SystemLog and each blank becomes a comma. The result is one argument, so the total
    // stays at profile, parameter and stamp.
    EXPECT_EQ(arguments[1], "SystemLog,/Now-10,/Scan=Basis");
    EXPECT_EQ(bar(program, 241), "Sensor gray");  // a built-in word of the access kind
    EXPECT_EQ(bar(program, 221), "Apply maroon");
    EXPECT_EQ(bar(program, 251), "Trace maroon");  // always offered with an access kind
    EXPECT_EQ(program.app->ctx.traceFile.filename(), "Quandrel.Trc");
}

TEST(Exec, SnmpObjectIdentifierIsFilledIn) {
    TempDir dir;
    installProbe(dir, "Snmp SysEntries.Exe");
    Headless program(dir.path(), {"/SnmpTarn"}, wallClock());
    dir.writeLines("DEV.N01",
                   {"Hostname...: unix4", "Sysnr......: 01", "Device.....: Unix", "Object.....: 311"});
    ASSERT_TRUE(openProfile(program, "DEV.N01"));
    ASSERT_TRUE(clickRange(program, 1));
    ASSERT_TRUE(selectRow(program, "Snmp SysEntries"));
    ASSERT_TRUE(program.app->win.pickItem("Combo01", 1));
    ASSERT_TRUE(clickExec(program));
    const Lines arguments = probeArguments(dir);
    ASSERT_EQ(arguments.size(), 3u);
    // The 311 after 1.3.6.1.4.1 is the value of the profile's Object line.
    EXPECT_EQ(arguments[1], "Mib=1.3.6.1.4.1.311.1.1.0");
}

TEST(Exec, KeepLeavesTheRunProfileAndTheOutput) {
    TempDir dir;
    installProbe(dir, "SAP CpuUsage.Exe");
    Headless program(dir.path(), {"/SapTarn", "/NoDll", "/Keep"}, wallClock());
    ASSERT_TRUE(openRfcSensor(dir, program, 1, "SAP CpuUsage"));
    ASSERT_TRUE(clickExec(program));
    EXPECT_TRUE(dir.exists("Quandrel.Prf"));
    // Looking for the probe's channel shows that the kept file holds the answer of the run and is
    // not just an empty leftover.
    EXPECT_NE(dir.read("Quandrel.Wxx").find("<Channel>Probe</Channel>"), std::string::npos);
}

TEST(Exec, ProgramEndedBySignalIsReportedNotShown) {
    TempDir dir;
    installProbe(dir, "SAP CpuUsage.Exe");
    // The presence of this file, even empty, makes the probe end by the signal that the pane names
    // below.
    dir.write("Probe.Signal", "");
    Headless program(dir.path(), kRfcSwitches, wallClock());
    ASSERT_TRUE(openRfcSensor(dir, program, 1, "SAP CpuUsage"));
    // Reading shown() also empties it, so this call drops earlier messages and the comparison
    // after the click sees only those of the run.
    program.shown();
    ASSERT_TRUE(clickExec(program));
    EXPECT_EQ(program.shown(), Lines{"message: Error - Processing Error occured..."});
    EXPECT_EQ(paneLines(program), (Lines{" * Error - Processing Error occured...",
                                         " * Error - SAP CpuUsage.Exe was ended by signal 9"}));
    EXPECT_TRUE(program.control("MessagePane").visible);
    EXPECT_TRUE(program.control("View07").rows.empty());
    // A failed run has to release the window and wipe the profile just as a good one does.
    EXPECT_FALSE(program.app->win.busy());
    EXPECT_FALSE(dir.exists("Quandrel.Prf"));
}

TEST(Exec, ProgramThatCannotStartIsReported) {
    TempDir dir;
    dir.write("SAP CpuUsage.Exe", "not a program");  // no execute permission
    Headless program(dir.path(), kRfcSwitches, wallClock());
    ASSERT_TRUE(openRfcSensor(dir, program, 1, "SAP CpuUsage"));
    program.shown();
    ASSERT_TRUE(clickExec(program));
    EXPECT_EQ(program.shown(), Lines{"message: Error - Processing Error occured..."});
    ASSERT_EQ(paneLines(program).size(), 2u);
    EXPECT_TRUE(paneLines(program)[1].starts_with(" * Error - cannot start ")) << paneLines(program)[1];
    EXPECT_FALSE(dir.exists("Quandrel.Wxx"));
}

TEST(Exec, MissingProgramIsNamedAndTheRunProfileWiped) {
    TempDir dir;
    installProbe(dir, "SAP CpuUsage.Exe");
    Headless program(dir.path(), kRfcSwitches, wallClock());
    ASSERT_TRUE(openRfcSensor(dir, program, 1, "SAP CpuUsage"));
    // Row 0 of View03 supplies the program name for the call, and .Exe is added to it. The probe
    // stays installed under the selected sensor's name, so the empty log below shows that the run
    // did not fall back to it.
    ASSERT_TRUE(program.app->win.editRow("View03", 0, "SAP MyUsage"));
    program.shown();
    ASSERT_TRUE(clickExec(program));
    EXPECT_EQ(program.shown(), Lines{"message: File \"SAP MyUsage.Exe\" is missing !"});
    EXPECT_TRUE(probeLog(dir).empty());
    EXPECT_FALSE(dir.exists("Quandrel.Prf"));  // it holds the password: never left behind
}

TEST(Exec, ErrorAnswerShowsItsTextInRed) {
    TempDir dir;
    installProbe(dir, "SAP CpuUsage.Exe");
    // Probe.Answer takes the place of the probe's usual answer. The process itself ends normally
    // and only the Error element marks the failure, so the pane gets the answer's own text and not
    // the Processing Error lines.
    dir.writeLines("Probe.Answer", {"<Prtg>", "<Error>1</Error>",
                                    "<Text>Error RFC logon failed (user locked)</Text>", "</Prtg>"});
    Headless program(dir.path(), kRfcSwitches, wallClock());
    ASSERT_TRUE(openRfcSensor(dir, program, 1, "SAP CpuUsage"));
    ASSERT_TRUE(clickExec(program));
    EXPECT_EQ(paneLines(program), Lines{" Error RFC logon failed (user locked)"});
    EXPECT_EQ(program.control("MessagePane").colour, ui::Colour::Red);
    EXPECT_EQ(program.control("Exec").hint, " Error RFC logon failed (user locked)");
    EXPECT_EQ(bar(program, 221), " Srce maroon");  // the error scan offers the sources
    EXPECT_TRUE(sensors::runState(*program.app).errorAnswer);
}

TEST(Exec, ParametersThatGaveResultsJoinTheBox) {
    TempDir dir;
    installProbe(dir, "SAP DiskUsage.Exe");
    Headless program(dir.path(), kRfcSwitches, wallClock());
    ASSERT_TRUE(openRfcSensor(dir, program, 1, "SAP DiskUsage"));
    ASSERT_TRUE(program.app->win.typeText("Combo01", " Disk=C"));
    ASSERT_TRUE(clickExec(program));
    ASSERT_TRUE(program.app->win.typeText("Combo01", " Disk=D"));
    ASSERT_TRUE(clickExec(program));
    // The third run repeats the first parameter: three runs leave two new entries, in the order of
    // first use.
    ASSERT_TRUE(program.app->win.typeText("Combo01", " Disk=C"));
    ASSERT_TRUE(clickExec(program));
    EXPECT_EQ(program.control("Combo01").items,
              (Lines{" *", " Disk=", " Disk=DM-1 (Sample)", " *", " Disk=C", " Disk=D"}));
}

TEST(Exec, DoubleClickOnASensorRowRunsIt) {
    TempDir dir;
    installProbe(dir, "SAP CpuUsage.Exe");
    Headless program(dir.path(), kRfcSwitches, wallClock());
    dir.writeLines("PRD.P00", rfcProfile("Oracle"));
    ASSERT_TRUE(openProfile(program, "PRD.P00"));
    ASSERT_TRUE(clickRange(program, 1));
    // openRfcSensor is not used because it would select the row beforehand; the double click alone
    // has to choose the sensor and start the run.
    ASSERT_TRUE(program.app->win.doubleClick("View02", rowIndex(program, "SAP CpuUsage")));
    EXPECT_EQ(probeArguments(dir).size(), 2u);
    EXPECT_EQ(captions(program, "View07"), Lines{"Chn.01:"});
}

TEST(Exec, ExecSwitchShowsTheCallFirst) {
    TempDir dir;
    installProbe(dir, "SAP CpuUsage.Exe");
    Headless program(dir.path(), {"/SapTarn", "/NoDll", "/Exec"}, wallClock());
    ASSERT_TRUE(openRfcSensor(dir, program, 1, "SAP CpuUsage"));
    program.shown();
    ASSERT_TRUE(clickExec(program));
    const Lines shown = program.shown();
    ASSERT_EQ(shown.size(), 1u);
    // The text is checked from both ends because the stamp number in the middle depends on the
    // time.
    EXPECT_TRUE(shown[0].starts_with("message: Cmd=\"SAP CpuUsage.Exe\" Quandrel.Prf #")) << shown[0];
    EXPECT_TRUE(shown[0].ends_with(" > Quandrel.Wxx\r\nPath=" + program.app->ctx.baseDir.string()))
        << shown[0];
}

TEST(Exec, HtmlParameterFetchesThePage) {
    TempDir dir;
    q::test::HttpServer server;
    server.serve("/page", {200, "<html>\n<body>Hello</body>\n</html>\n"});
    Headless program(dir.path(), {"/SnmpTarn"}, wallClock());
    dir.writeLines("DEV.N01", {"Hostname...: unix4", "Sysnr......: 01", "Device.....: Unix"});
    installProbe(dir, "Snmp SysEntries.Exe");
    ASSERT_TRUE(openProfile(program, "DEV.N01"));
    ASSERT_TRUE(clickRange(program, 1));
    ASSERT_TRUE(selectRow(program, "Snmp SysEntries"));
    const std::string address = server.url("/page");
    ASSERT_TRUE(program.app->win.typeText("Combo01", " Html=" + address));
    program.shown();
    ASSERT_TRUE(clickExec(program));
    const fs::path file = dir / "Quandrel.Htx";
    EXPECT_EQ(program.shown(),
              Lines{"message: Html successfully!\r\n\r\n-> " + address + "\r\n\r\n-> File=" + file.string()});
    EXPECT_EQ(paneLines(program), (Lines{" <html>", " <body>Hello</body>", " </html>"}));
    // The message names this file, but it does not outlast the click; its lines live on in the
    // pane.
    EXPECT_FALSE(dir.exists("Quandrel.Htx"));
    EXPECT_EQ(bar(program, 211), "Done maroon");
    EXPECT_EQ(program.control("Label211").hint, "Close the Html-Sources...");
    // With Html= the click fetches the address instead of starting the sensor, so the installed
    // probe must have recorded nothing.
    EXPECT_TRUE(probeLog(dir).empty());

    // This path was never given to the server, so the same click now takes the failure branch.
    ASSERT_TRUE(program.app->win.typeText("Combo01", " Html=" + server.url("/missing")));
    ASSERT_TRUE(clickExec(program));
    EXPECT_EQ(program.shown(), Lines{"message: Sorry, no Access!"});
    EXPECT_TRUE(program.control("Panel01").visible);
}

TEST(Exec, DeveloperTestModeCopiesACannedAnswer) {
    TempDir dir;
    installProbe(dir, "SAP CpuUsage.Exe");
    // Developer mode is tied to a machine, so the test enters its own computer name and the
    // temporary directory. This file and the canned answer are both in place before the program is
    // created.
    dir.writeLines("Quandrel.Set",
                   {"DeveloperNames=" + platform::computerName(), "DeveloperDrive=" + dir.path().string()});
    dir.writeLines("TmeStmp.Txt", {"<Prtg>", "<Text>Canned (answer)</Text>",
                                   "<Result><Channel>Canned</Channel><Value>3</Value></Result>", "</Prtg>"});
    Headless program(dir.path(), kRfcSwitches, wallClock());
    ASSERT_TRUE(openRfcSensor(dir, program, 1, "SAP CpuUsage"));
    program.shown();
    ASSERT_TRUE(clickExec(program));
    EXPECT_EQ(program.shown(), Lines{"message: Copied \"TmeStmp.Txt\"  to Quandrel.Wxx"});
    EXPECT_TRUE(probeLog(dir).empty());
    EXPECT_EQ(program.control("View07").rows.at(0).subItems[0], "Canned");
    EXPECT_TRUE(dir.exists("Quandrel.Wxx"));  // a developer machine keeps it
}

TEST(Exec, EditedSqlStatementTravelsInItsFile) {
    TempDir dir;
    installProbe(dir, "SAP SapOdbc.Exe");
    Headless program(dir.path(), kRfcSwitches, wallClock());
    dir.writeLines("CTL.P00", controlProfile(program.app->scrambler(), {"Cntrl/Hana.: X", "Cntrl/Odbc.: X"}));
    ASSERT_TRUE(openProfile(program, "CTL.P00"));
    ASSERT_TRUE(clickRange(program, 4));
    ASSERT_TRUE(selectRow(program, "Odbc ShowData"));
    ASSERT_TRUE(program.app->win.pickItem("Combo01", 0));
    ASSERT_TRUE(program.app->win.click("Label231"));
    // The blanks typed at both ends check the trimming: the probe reports the statement without
    // them.
    ASSERT_TRUE(program.app->win.typeText("Sql01", " Select Host from Sys.M_System_Overview "));
    ASSERT_EQ(sqlState(*program.app), kSqlEdited);
    ASSERT_TRUE(clickExec(program));
    const Lines arguments = probeArguments(dir);
    ASSERT_EQ(arguments.size(), 3u);
    // The argument carries only a marker and the table name from the statement. The statement
    // itself has blanks and travels in a file, which the probe reports in its sql line; a run
    // without one reports "sql=missing".
    EXPECT_EQ(arguments[1], "ShowData,!SapSql!Sys.M_System_Overview");
    EXPECT_EQ(probeLog(dir).back(), "sql=Select Host from Sys.M_System_Overview");
}

TEST(Exec, ProfileChosenInTheDropDownIsRunAgainst) {
    TempDir dir;
    installProbe(dir, "SAP CpuUsage.Exe");
    dir.writeLines("QAS.P10", {"Alias-Name.: QAS.P10", "Destination: QAS", "Hostname...: sap02",
                               "Sysnr......: 10", "Cntrl/Rfcx.: X"});
    Headless program(dir.path(), kRfcSwitches, wallClock());
    ASSERT_TRUE(openRfcSensor(dir, program, 1, "SAP CpuUsage"));
    ASSERT_TRUE(clickExec(program));
    ASSERT_TRUE(program.control("Combo02").visible);
    EXPECT_EQ(program.control("Combo02").caption, " PRD.P00");
    const Lines& choices = program.control("Combo02").items;
    const auto qas = std::find(choices.begin(), choices.end(), " QAS.P10");
    // Without this check a missing entry would turn into an index one past the last item.
    ASSERT_NE(qas, choices.end());
    ASSERT_TRUE(program.app->win.pickItem("Combo02", static_cast<int>(qas - choices.begin())));
    ASSERT_TRUE(clickExec(program));
    const Lines log = probeLog(dir);
    EXPECT_EQ(std::count(log.begin(), log.end(), "alias=PRD.P00"), 1);
    // The log goes on over both runs and each ends with alias and sql, so the second run's alias
    // is the last line but one. Drop-down entries start with a blank, which the current profile's
    // name must not carry.
    EXPECT_EQ(log[log.size() - 2], "alias=QAS.P10");
    EXPECT_EQ(profiles::profileState(*program.app).currentProfile, "QAS.P10");
}

TEST(Exec, GlobalAllocationLinesBreakAfterEightyCharacters) {
    Lines names;
    for (int i = 0; i < 12; ++i) names.push_back("SYS" + std::to_string(i) + ".P0" + std::to_string(i % 10));
    // The head "# Gsng: Quandrel   #" takes 20 characters and each name up to SYS9 adds 9 with its
    // #. Six names give 74, so a seventh is still added and brings 83; only then does a new line
    // start, with the same head. The limit is a point to break after, not a maximum length.
    EXPECT_EQ(allocationLines("# Gsng: ", "Quandrel", names, 80),
              (Lines{"# Gsng: Quandrel   #SYS0.P00#SYS1.P01#SYS2.P02#SYS3.P03#SYS4.P04#SYS5.P05#SYS6.P06#",
                     "# Gsng: Quandrel   #SYS7.P07#SYS8.P08#SYS9.P09#SYS10.P00#SYS11.P01#"}));
    // An empty list still gives one line, the bare head, and not an empty result.
    EXPECT_EQ(allocationLines("# Gblg: ", "Quandrel", {}, 80), Lines{"# Gblg: Quandrel   #"});
}

}  // namespace q::sensors::test
