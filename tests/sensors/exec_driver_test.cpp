// Sensor runs through the script driver, run as a real process, with the probe sensor program.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/text.h"

#include "run_support.h"

namespace q::sensors::test {

namespace {

using Lines = std::vector<std::string>;
using q::test::runDriver;

// sensorIndex takes these same steps on the headless program: profile list, row 0 of View01,
// Label121. Both must stay in step, or the row number found there points at another sensor in the
// driver's list.
const std::string kOpenFirstProfile = "click menu1\nselect View01 0\nclick 121\n";

// The sensor row's index in the list the range shows, found with the program headless.
int sensorIndex(const TempDir& dir, const Lines& arguments, int range, const std::string& caption,
                int occurrence = 0) {
    // The driver selects rows by number, so callers pass the same directory and switches here as
    // for the later run; others could change the list. The steps use EXPECT because gtest's ASSERT
    // macros return without a value and cannot stand in a function that returns int.
    Headless program(dir.path(), arguments);
    app::showProfileList(*program.app);
    EXPECT_TRUE(program.app->win.selectRows("View01", {0}));
    EXPECT_TRUE(program.app->win.click("Label121"));
    EXPECT_TRUE(clickRange(program, range));
    return rowIndex(program, caption, occurrence);
}

// The steps are pasted in right before close, so they must end with a line break. The range is one
// digit: range 2 and row 5 give "click Radio02" and "select View02 5".
std::string script(const std::string& start, int range, int row, const std::string& steps) {
    return "start " + start + "\n" + kOpenFirstProfile + "click Radio0" + std::to_string(range) +
           "\nselect View02 " + std::to_string(row) + "\n" + steps + "close\n";
}

bool printed(const std::string& out, const std::string& text) {
    return out.find(text) != std::string::npos;
}

}  // namespace

TEST(ExecDriver, SampleParameterAndNoParameter) {
    TempDir dir;
    dir.writeLines("PRD.P00", rfcProfile("Oracle"));
    installProbe(dir, "SAP DiskUsage.Exe");
    installProbe(dir, "SAP CpuUsage.Exe");
    const int disk = sensorIndex(dir, {"/SapTarn", "/NoDll"}, 1, "SAP DiskUsage");
    const int cpu = sensorIndex(dir, {"/SapTarn", "/NoDll"}, 1, "SAP CpuUsage");
    // Both sensors run in one process, one after the other. Entry 2 of Combo01 is the sample
    // parameter; nothing is picked after the second select, so that sensor runs without one.
    const std::string out = runDriver(
        dir.path(),
        script("/SapTarn /NoDll", 1, disk,
               "pick Combo01 2\nclick 211\nrows View07\nlines MessagePane\nctx ResultTitle\nctx ResultUnit\n"
               "select View02 " +
                   std::to_string(cpu) + "\nclick 211\n"));
    const Lines arguments = probeArguments(dir);
    // The probe's record grows over both runs: profile, parameter and stamp from the first,
    // profile and stamp from the second, 3 + 2 = 5.
    ASSERT_EQ(arguments.size(), 5u) << out;
    EXPECT_EQ(arguments[0], "Quandrel.Prf");
    EXPECT_EQ(arguments[1], "Disk=DM-1");
    EXPECT_TRUE(arguments[2].starts_with("#"));
    EXPECT_EQ(arguments[3], "Quandrel.Prf");
    EXPECT_TRUE(arguments[4].starts_with("#"));
    const Lines log = probeLog(dir);
    EXPECT_EQ(std::count(log.begin(), log.end(), "stamp=ok"), 2);
    EXPECT_TRUE(printed(out, "0\t51\tChn.01:\tProbe\t1\t#\tclLime\tProbe\n")) << out;
    EXPECT_TRUE(printed(out, "\n Probe\nResultTitle=Probe\nResultUnit=#\n")) << out;
    EXPECT_FALSE(dir.exists("Quandrel.Prf"));
}

TEST(ExecDriver, ControlProfileSystemLog) {
    TempDir dir;
    {
        // This program only lends its scrambler for the profile text; the block ends it before the
        // driver works in the same directory.
        Headless program(dir.path());
        dir.writeLines("CTL.P00", controlProfile(program.app->scrambler(), {"Cntrl/Wins.: X"}));
    }
    installProbe(dir, "SAP SapCtrl.Exe");
    const int row = sensorIndex(dir, {"/SapTarn"}, 2, "Ctrl SystemLog");
    runDriver(dir.path(), script("/SapTarn", 2, row, "pick Combo01 1\nclick 211\n"));
    const Lines arguments = probeArguments(dir);
    ASSERT_EQ(arguments.size(), 3u);
    EXPECT_EQ(arguments[0], "Quandrel.Prf");
    EXPECT_EQ(arguments[1], "SystemLog,/Now-10,/Scan=Basis");
}

TEST(ExecDriver, SnmpObjectIdentifier) {
    TempDir dir;
    dir.writeLines("DEV.N01",
                   {"Hostname...: unix4", "Sysnr......: 01", "Device.....: Unix", "Object.....: 311"});
    installProbe(dir, "Snmp SysEntries.Exe");
    const int row = sensorIndex(dir, {"/SnmpTarn"}, 1, "Snmp SysEntries");
    runDriver(dir.path(), script("/SnmpTarn", 1, row, "pick Combo01 1\nclick 211\n"));
    const Lines arguments = probeArguments(dir);
    ASSERT_EQ(arguments.size(), 3u);
    EXPECT_EQ(arguments[1], "Mib=1.3.6.1.4.1.311.1.1.0");
}

TEST(ExecDriver, AfterARunTheDropDownListsTheProfilesAndRunsAgainstThePickedOne) {
    TempDir dir;
    dir.writeLines("PRD.P00", rfcProfile("Oracle"));
    dir.writeLines("QAS.P10", {"Alias-Name.: QAS.P10", "Destination: QAS", "Hostname...: sap02",
                               "Sysnr......: 10", "Cntrl/Rfcx.: X"});
    installProbe(dir, "SAP CpuUsage.Exe");
    const int row = sensorIndex(dir, {"/SapTarn", "/NoDll"}, 1, "SAP CpuUsage");
    // The first click 211 runs against PRD.P00, the profile opened from row 0. Entry 1 of the
    // drop-down is QAS.P10, counted from 0, and the second click must use it without going back to
    // the profile list.
    const std::string out =
        runDriver(dir.path(), script("/SapTarn /NoDll", 1, row, "click 211\nitems Combo02\npick Combo02 1\nclick 211\n"));
    EXPECT_TRUE(out.starts_with(" PRD.P00\n QAS.P10\n")) << out;
    const Lines log = probeLog(dir);
    // Two lines for PRD.P00 would mean that the pick had no effect on the second run.
    EXPECT_EQ(std::count(log.begin(), log.end(), "alias=PRD.P00"), 1) << out;
    EXPECT_EQ(std::count(log.begin(), log.end(), "alias=QAS.P10"), 1) << out;
}

TEST(ExecDriver, TheChartIsNamedChart01) {
    TempDir dir;
    dir.writeLines("PRD.P00", rfcProfile("Oracle"));
    installProbe(dir, "SAP CpuUsage.Exe");
    const int row = sensorIndex(dir, {"/SapTarn", "/NoDll"}, 1, "SAP CpuUsage");
    // Chart1 is asked for on purpose: the error it gives shows that the chart answers only to the
    // exact name Chart01.
    const std::string out = runDriver(dir.path(), script("/SapTarn /NoDll", 1, row,
                                                         "click 211\nclick 231\nchart Chart01\nget Chart1\n"));
    EXPECT_TRUE(out.starts_with("title\tProbe (#)\nseries\t\tbars\n\tProbe\t1\tlime\n")) << out;
    EXPECT_TRUE(printed(out, "error: no control Chart1")) << out;
}

// Running, sleeping or waiting; not when it is gone or only a zombie left for its parent to reap.
bool processAlive(const std::string& pid) {
    // On Linux this file starts with the pid, the command name in brackets and the state letter.
    // Splitting at blanks needs a name without any: a sleeping child reads as 4711, (sleep) and S.
    // Once the process is gone the file cannot be opened, the reads fail and the result is false.
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string number, name, state;
    return stat >> number >> name >> state && state != "Z" && state != "X";
}

TEST(ExecDriver, TheExitPictureStopsASensorThatNeverEndsAndItsChildren) {
    TempDir dir;
    dir.writeLines("PRD.P00", rfcProfile("Oracle"));
    installProbe(dir, "SAP CpuUsage.Exe");
    // The row is looked up while the probe is in place; only then is the program file replaced by
    // the script below, under the same name.
    const int row = sensorIndex(dir, {"/SapTarn", "/NoDll"}, 1, "SAP CpuUsage");
    // The sensor starts a child of its own and waits for it far longer than any test runs.
    dir.write("SAP CpuUsage.Exe", "#!/bin/sh\nsleep 600 &\necho $! > Sleeper.Pid\nwait\n");
    std::filesystem::permissions(dir / "SAP CpuUsage.Exe", std::filesystem::perms::owner_all);
    // The delayed click has to be set before click 211, because the run started there never ends
    // by itself and later lines would come too late to stop it.
    const std::string out = runDriver(
        dir.path(), script("/SapTarn /NoDll", 1, row, "after 500 click MenuPic5\nclick 211\nget Form\n"));
    EXPECT_TRUE(out.ends_with("closed\n")) << out;
    EXPECT_FALSE(printed(out, "Form kind=")) << out;  // nothing after the click that started the run
    const std::string sleeper = platform::trim(dir.read("Sleeper.Pid"));
    // An empty number would make processAlive read /proc//stat, a different file that does exist,
    // and the check below would say nothing about the child.
    ASSERT_FALSE(sleeper.empty());
    // Stopping the shell alone would leave its sleep running for up to 600 seconds, so the child
    // is checked by its own pid.
    EXPECT_FALSE(processAlive(sleeper)) << sleeper;
    EXPECT_FALSE(dir.exists("Quandrel.Prf"));
    EXPECT_FALSE(dir.exists("Quandrel.Wxx"));
}

TEST(ExecDriver, KeepLeavesProfileAndOutput) {
    TempDir dir;
    dir.writeLines("PRD.P00", rfcProfile("Oracle"));
    installProbe(dir, "SAP CpuUsage.Exe");
    const int row = sensorIndex(dir, {"/SapTarn", "/NoDll"}, 1, "SAP CpuUsage");
    // Closing the window wipes the working files, so they are looked at before.
    const std::string out = runDriver(dir.path(), "start /SapTarn /NoDll /Keep\n" + kOpenFirstProfile +
                                                      "click Radio01\nselect View02 " + std::to_string(row) +
                                                      "\nclick 211\nrows View07\n");
    EXPECT_TRUE(printed(out, "Chn.01:")) << out;
    EXPECT_TRUE(dir.exists("Quandrel.Prf"));
    EXPECT_TRUE(dir.exists("Quandrel.Wxx"));
}

TEST(ExecDriver, DemoClientUsageDialogAndMissingSnmpDemoData) {
    TempDir dir;
    {
        Headless program(dir.path());
        const Lines lines = {"# SAP ClntUsage",
                             "<Prtg>",
                             "<Text>SAP ClientUsage (All)</Text>",
                             "</Prtg>",
                             "# SAP ClntDialg",
                             "<Prtg>",
                             "<Text>SAP ClientUsage (Dialog)</Text>",
                             "<Result><Channel>Dialog Steps</Channel><Value>42</Value></Result>",
                             "</Prtg>"};
        Lines stored;
        for (const std::string& line : lines) stored.push_back(program.app->scrambler().scrambleBytes(line));
        dir.writeLines("SapDemo.Dat", stored);
    }
    dir.writeLines("SapDemo.P09", rfcProfile("Oracle"));
    // The caption alone does not settle the row: occurrence 1 instead of the default 0 leads to
    // the Dialog one, as the caption check below confirms.
    const int row = sensorIndex(dir, {"/SapTarn"}, 3, "SAP ClientUsage", 1);
    const std::string out = runDriver(
        dir.path(), script("/SapTarn", 3, row, "get Combo01\nclick 211\nrows View07\nctx ModeTag\n"));
    EXPECT_TRUE(printed(out, "caption=\" Dialog\"")) << out;
    // No probe is installed here, so the 42 comes from the second block of SapDemo.Dat, under "#
    // SAP ClntDialg"; the first block has no Result.
    EXPECT_TRUE(printed(out, "\tDialog Steps\t42\t")) << out;
    EXPECT_TRUE(printed(out, "ModeTag=SapDemo")) << out;

    TempDir snmp;
    snmp.writeLines("SnmpDemo.N00", {"Hostname...: demo", "Sysnr......: 00", "Device.....: Unix"});
    const int info = sensorIndex(snmp, {"/SnmpTarn"}, 1, "Snmp SysInfo");
    const std::string missing =
        runDriver(snmp.path(), script("/SnmpTarn", 1, info, "messages\nclick 211\nmessages\nget PnlEx\n"));
    // Message and panel state are matched as one text, so no other message may come between them.
    EXPECT_TRUE(printed(missing, "message: File SnmpDemo.Dat missing...\nPnlEx kind=Panel visible=0"))
        << missing;
}

}  // namespace q::sensors::test
