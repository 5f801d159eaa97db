/*
 * Drives the start-up parameter dialogue, the demo data conversion and the library check through a
 * Headless program in a temporary directory. Answers are queued before the call that opens the
 * dialogs, and shown() is then compared with the expected texts. It returns what was shown since
 * its last call, so each block sees its own dialogs.
 */
#include "app/alter_startup.h"

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/library_check.h"
#include "support/test_support.h"

namespace q::app {

using test::Headless;
using test::TempDir;
namespace fs = std::filesystem;

TEST(AlterStartUp, RebuildsOnceThenEditsTheSwitchLine) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn", "/Delay=30", "/Hide", "/Items=5"});
    // Cancel still leaves the rebuilt line behind: /Hide has moved ahead of /Delay=30 and /NoDll
    // has been appended.
    program.dialogs.queueAnswer("cancel");
    alterStartUp(*program.app);
    EXPECT_EQ(program.shown(),
              (std::vector<std::string>{
                  "input:  Alter StartUp | Enter Parameter(s) | /SapTarn /Hide /Delay=30 /Items=5 /NoDll"}));
    EXPECT_EQ(program.app->ctx.switchLine, "/SapTarn /Hide /Delay=30 /Items=5 /NoDll");

    // This answer drops /Items and /NoDll; the line is taken as typed, and neither comes back in
    // the next prompt.
    program.dialogs.queueAnswer("/SapTarn /Hide /Delay=90 /NCo");
    alterStartUp(*program.app);
    EXPECT_EQ(program.shown(),
              (std::vector<std::string>{
                  "input:  Alter StartUp | Enter Parameter(s) | /SapTarn /Hide /Delay=30 /Items=5 /NoDll",
                  "message: Parameters changed !"}));
    EXPECT_EQ(program.app->ctx.switchLine, "/SapTarn /Hide /Delay=90 /NCo");
    EXPECT_TRUE(program.app->ctx.hasSwitch("/NCo"));
    // chartDelay is the switch value times 1000: it still stands for 30 here, although the line
    // already says 90.
    EXPECT_EQ(program.app->ctx.chartDelay, 30000);  // applied only when confirmed unchanged
    EXPECT_EQ(program.app->ctx.modeTag, "SapTarn");

    // Not rebuilt a second time; unchanged OK applies the chart switches.
    program.dialogs.queueAnswer("ok");
    alterStartUp(*program.app);
    EXPECT_EQ(program.shown(),
              (std::vector<std::string>{
                  "input:  Alter StartUp | Enter Parameter(s) | /SapTarn /Hide /Delay=90 /NCo"}));
    EXPECT_EQ(program.app->ctx.chartDelay, 90000);
}

TEST(AlterStartUp, NoDllIsNotAddedTwice) {
    TempDir dir;
    Headless program(dir.path(), {"/NoDll", "/SpsTarn"});
    // /NoDll keeps its first place, and the missing /Delay and /Items are filled in as 60 and 20.
    EXPECT_EQ(rebuildSwitchLine(*program.app), "/NoDll /SpsTarn /Delay=60 /Items=20");
}

TEST(DemoData, ConversionSkipsMarkedLinesAndDecodesLineByLine) {
    TempDir dir;
    // Four of the eight lines survive: the blank one, "skip DMP me" and the two with NoDump go.
    // "DMP" by itself does not decide, since "kept DMP now" stays.
    const std::vector<std::string> source = {
        "# SAP CpuUsage",   "   ",          "<Value>12</Value>", "skip DMP me",
        "BlockInfo NoDump", "kept DMP now", "gone NoDump",       std::string(300, 'z')};
    dir.writeLines("sapdemo.dmo", source);
    Headless program(dir.path(), {"/SapTarn"});
    program.dialogs.queueAnswer("ok");
    alterStartUp(*program.app);
    EXPECT_EQ(program.shown().back(), "message: Convert is done...");

    const auto scrambled = dir.lines("SapDemo.Dat");
    const app::Scrambler scrambler = program.app->scrambler();
    std::vector<std::string> decoded;
    for (const auto& line : scrambled) {
        // The length 3 is needed because the string would otherwise end before its NUL. A line
        // break inside a scrambled line would split it when the file is read back.
        EXPECT_EQ(line.find_first_of(std::string("\r\n\0", 3)), std::string::npos);
        decoded.push_back(scrambler.scrambleBytes(line));
    }
    // Kept lines carry a suffix; the 300-character line is cut to 255, which leaves no room for
    // it.
    EXPECT_EQ(decoded, (std::vector<std::string>{"# SAP CpuUsage || VEXO ", "<Value>12</Value> || VEXO ",
                                                 "kept DMP now || VEXO ", std::string(255, 'z')}));
}

TEST(DemoData, FamilyChoosesTheSourceAndAMissingSourceDoesNothing) {
    TempDir dir;
    dir.writeLines("SnmpDemo.Dmo", {"# Snmp Uptime"});
    Headless sap(dir.path(), {"/SapDemo"});
    convertDemoData(*sap.app);
    EXPECT_FALSE(dir.exists("SapDemo.Dat"));
    EXPECT_TRUE(sap.shown().empty());
    Headless snmp(dir.path(), {"/SnmpTarn"});
    convertDemoData(*snmp.app);
    EXPECT_TRUE(dir.exists("SnmpDemo.Dat"));
    EXPECT_EQ(demoDataName(*Headless(dir.path(), {"/SpsOrvs"}).app), "SpsDemo");
}

TEST(DemoData, OnlyNamedDeveloperMachinesAreAskedFirst) {
    TempDir dir;
    dir.writeLines("SapDemo.Dmo", {"# SAP CpuUsage"});
    // The first program serves just to learn this machine's name, which goes into Quandrel.Set
    // before the second one starts.
    const std::string name = Headless(dir.path()).app->ctx.computerName;
    dir.writeLines("Quandrel.Set", {"DeveloperNames=" + name});
    Headless program(dir.path());
    // Answers are used up in order: "ok" closes the parameter input, "no" answers the question
    // about the demo data.
    program.dialogs.queueAnswer("ok");
    program.dialogs.queueAnswer("no");
    alterStartUp(*program.app);
    EXPECT_EQ(program.shown().back(), "ask: Transform the Demo-Data ?");
    EXPECT_FALSE(dir.exists("SapDemo.Dat"));
}

TEST(LibraryCheck, DecidesInItsOrder) {
    TempDir dir;
    Headless sap(dir.path(), {"/SapTarn"});
    EXPECT_FALSE(libraryCheck(*sap.app, true));
    EXPECT_EQ(libraryMissingMessage(*sap.app), "\"LibRfc32.Dll\" is missing or failed !");
    EXPECT_TRUE(libraryCheck(*sap.app, false));
    sap.app->ctx.demoActive = true;
    EXPECT_TRUE(libraryCheck(*sap.app, true));

    // No library file has been put in the directory yet, so the switch alone brings about the true
    // result.
    EXPECT_TRUE(libraryCheck(*Headless(dir.path(), {"/NoCheck"}).app, true));
    EXPECT_TRUE(libraryCheck(*Headless(dir.path(), {"/NoDll"}).app, true));

    Headless nco(dir.path(), {"/NCo"});
    EXPECT_FALSE(libraryCheck(*nco.app, true));
    EXPECT_EQ(libraryMissingMessage(*nco.app), "SapNCo.Dll/SapNCo_Utils.Dll is missing or failed !");
    // One of the two files is not enough, and their names are matched regardless of case.
    dir.write("sapnco.dll", "");
    EXPECT_FALSE(libraryCheck(*nco.app, true));
    dir.write("SapNco_Utils.Dll", "");
    EXPECT_TRUE(libraryCheck(*nco.app, true));

    Headless s7(dir.path(), {"/SpsTarn"});
    EXPECT_EQ(libraryMissingMessage(*s7.app), "SPS Dll-Library is missing or failed !");
    EXPECT_FALSE(libraryCheck(*s7.app, true));
    // The check that just failed passes once a shared library lies there under the expected name.
    fs::copy_file(test::helperProgram("libProbeSnsr.so"), dir / "SpsSnsr.Dll");
    EXPECT_TRUE(libraryCheck(*s7.app, true));
    EXPECT_EQ(libraryMissingMessage(*Headless(dir.path(), {"/SnmpTarn"}).app),
              "Snmp Dll-Library is missing or failed !");
}

}  // namespace q::app
