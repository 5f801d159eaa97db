// The script driver run as a real process, as outside tests use it.
#include <gtest/gtest.h>

#include "platform/instance_lock.h"
#include "support/test_support.h"

namespace q::test {

// Runs one script with both switch orders and expects identical output, so the place on the
// command line can't decide the mode: SapDemo wins each time. The last "ctx ModeTag" comes after
// "close" and prints nothing, since the expected text ends at "closed".
TEST(Driver, ModeFollowsTableOrderNotArgumentOrder) {
    TempDir dir;
    for (const char* args : {"/SapTarn /SapDemo", "/SapDemo /SapTarn"}) {
        const std::string out =
            runDriver(dir.path(), std::string("start ") + args +
                                      "\nctx ModeTag\nget Form\nctx ChartDelay\nclose\nctx ModeTag\n");
        EXPECT_EQ(out,
                  "ModeTag=SapDemo\n"
                  "Form kind=Form visible=1 enabled=1 caption=\" SAP-Quandrel for Monitoring...\" hint=\"\" "
                  "colour=default tag=0\n"
                  "ChartDelay=60000\n"
                  "closed\n")
            << args;
    }
}

// Values out of range come out smaller instead of failing. /Delay=90 gives 90000 in a later test,
// yet 1200 gives 120000, not 1200000; 150 items become 99.
TEST(Driver, SwitchNumbersQuotedWordsAndErrors) {
    TempDir dir;
    // An error doesn't stop the script: the first ctx fails because nothing is started, and the
    // start after it still runs. Quotes group a word and are dropped, and the bare number 999 is
    // looked up as Label999.
    const std::string out = runDriver(dir.path(),
                                      "# a comment\n"
                                      "ctx ModeTag\n"
                                      "start /Delay=1200 \"/Items=150\" \"a b\"\n"
                                      "ctx ChartDelay\nctx ChartItems\nctx SwitchLine\n"
                                      "ctx NoSuchValue\nfrobnicate\nclick NoSuchControl\nget 999\n");
    EXPECT_EQ(out,
              "error: the program has not been started (use: start ARG...)\n"
              "ChartDelay=120000\nChartItems=99\nSwitchLine=/Delay=1200 /Items=150 a b\n"
              "error: no run-context value NoSuchValue\n"
              "error: unknown command frobnicate\n"
              "error: no control NoSuchControl\n"
              "error: no control Label999\n");
}

// The two runs share one folder on purpose: the second, without /Test!, has to remove the two
// files the first one left.
TEST(Driver, CloseWipesWorkingFilesButTestKeepsTheRunsErrorFiles) {
    TempDir dir;
    for (const char* name : {"Quandrel.Prf", "Quandrel.Wxx", "Quandrel.Erf", "Quandrel.Rrf", "Quandrel.Sql"})
        dir.write(name, "x");
    EXPECT_EQ(runDriver(dir.path(), "start /Test!\nclose\n"), "closed\n");
    EXPECT_FALSE(dir.exists("Quandrel.Prf"));
    EXPECT_FALSE(dir.exists("Quandrel.Wxx"));
    EXPECT_FALSE(dir.exists("Quandrel.Sql"));
    EXPECT_TRUE(dir.exists("Quandrel.Erf"));
    EXPECT_TRUE(dir.exists("Quandrel.Rrf"));
    EXPECT_EQ(runDriver(dir.path(), "start\nclose\n"), "closed\n");
    EXPECT_FALSE(dir.exists("Quandrel.Erf"));
    EXPECT_FALSE(dir.exists("Quandrel.Rrf"));
}

TEST(Driver, EscapesPrintedTextAndSpeaksUtf8) {
    TempDir dir;
    dir.writeLines("SapOrvs.Pth", {"C:\\Orvs\\"});
    const std::string out =
        runDriver(dir.path(), "start /SapTarn\nctx DashboardDir\ntype View03 \"x\xC2\xA7y\"\n");
    EXPECT_EQ(out, "DashboardDir=C:\\\\Orvs\nerror: cannot type into View03\n");
}

TEST(Driver, ASecondCopyIsRefused) {
    TempDir dir;
    TempDir lockDir;
    // Set in this process for the lock taken below; the child gets the same folder through the
    // last argument of runDriver. Both must name one folder, or they wouldn't meet.
    setenv("QUANDREL_LOCK_DIR", lockDir.path().c_str(), 1);
    platform::InstanceLock running("Quandrel");
    // If this process didn't hold the lock, the child would start normally and the comparison
    // below would test nothing.
    ASSERT_TRUE(running.acquire());
    const std::string out = runDriver(dir.path(), "start /SapOrvs\nctx ModeTag\n",
                                      {"QUANDREL_LOCK_DIR=" + lockDir.path().string()});
    unsetenv("QUANDREL_LOCK_DIR");
    EXPECT_EQ(out, "message: Quandrel is already running !!!\nclosed\n");
    // The refusal comes before any dashboard file is written.
    EXPECT_FALSE(dir.exists("SapOrvs.Prf"));
}

TEST(Driver, AlterStartUpFromTheProfileList) {
    TempDir dir;
    dir.writeLines("SapDemo.Dmo", {"# SAP CpuUsage", "<Value>1</Value>"});
    // Each answer stands before the click that opens the input box. Cancel keeps the line, a typed
    // text replaces it, and ok accepts the text on offer. The new delay shows in ChartDelay after
    // the last step: 90 becomes 90000.
    const std::string out = runDriver(dir.path(),
                                      "start /SapTarn /Delay=30\nclick menu1\nget 151\n"
                                      "answer cancel\nclick 151\nmessages\nctx SwitchLine\n"
                                      "answer \"/SapTarn /Delay=90\"\nclick 151\nmessages\n"
                                      "answer ok\nclick 151\nmessages\nctx ChartDelay\nctx ModeTag\n");
    EXPECT_EQ(out,
              "Label151 kind=BarButton visible=1 enabled=1 caption=\"Parm\" hint=\"Modifies the StartUp-Parameters...\" "
              "colour=maroon tag=0\n"
              "input:  Alter StartUp | Enter Parameter(s) | /SapTarn /Delay=30 /Items=20 /NoDll\n"
              "SwitchLine=/SapTarn /Delay=30 /Items=20 /NoDll\n"
              "input:  Alter StartUp | Enter Parameter(s) | /SapTarn /Delay=30 /Items=20 /NoDll\n"
              "message: Parameters changed !\n"
              "input:  Alter StartUp | Enter Parameter(s) | /SapTarn /Delay=90\n"
              "message: Convert is done...\n"
              "ChartDelay=90000\nModeTag=SapTarn\n");
    EXPECT_EQ(dir.lines("SapDemo.Dat").size(), 2u);
}

TEST(Driver, DashboardFileWithPathFilePresent) {
    TempDir dir;
    // The folder named in SapOrvs.Pth also serves a run started with /SpsOrvs.
    dir.writeLines("SapOrvs.Pth", {(dir / "elsewhere").string()});
    fs::create_directories(dir / "elsewhere");
    EXPECT_EQ(runDriver(dir.path(), "start /SpsOrvs\nctx DashboardDir\n"),
              "DashboardDir=" + (dir / "elsewhere").string() + "\n");
    // Created where the dashboards read it.
    EXPECT_EQ(dir.lines("elsewhere/SpsOrvs.Prf"), (std::vector<std::string>{"0604 SpsOrvs... 0 X . . 02 02"}));
    EXPECT_FALSE(dir.exists("SpsOrvs.Prf"));
}

}  // namespace q::test
