/*
 * Starts real child processes through SystemProcesses and checks how programs and helper folders
 * are looked up. Two of the run tests copy the echo helper into a TempDir and read back its output
 * file or the RunResult; the detached one uses a shell script. The results keep three outcomes
 * apart: not started, ended with an exit code, and ended by a signal. The lookup tests run nothing
 * and need just files with the right names.
 */
#include "platform/process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/test_support.h"

namespace q::platform {

using test::TempDir;
namespace fs = std::filesystem;

namespace {
// The echo program copied under a Windows-style name with blanks and mixed case.
fs::path installEcho(const TempDir& dir, const std::string& name) {
    // copy_file takes the permissions along with the content, so the copy can still be executed.
    fs::copy_file(test::helperProgram("echo_args"), dir / name);
    return dir / name;
}
}  // namespace

TEST(Processes, RunsWithArgumentVectorDirectoryAndOutputFile) {
    TempDir dir;
    const fs::path program = installEcho(dir, "SAP Disk Usage.Exe");
    SystemProcesses processes;
    // The second argument is full of characters a shell would act on, and the third is empty.
    // Joined into a shell command, the one would be split or expanded and the other lost.
    const std::vector<std::string> args = {"Quandrel.Prf", "Disk=a;b|c>d&e \"q\" $(x)", ""};
    const RunResult result = processes.runAndWait(program, args, dir.path(), dir / "Quandrel.Wxx");
    ASSERT_TRUE(result.started) << result.error;
    EXPECT_TRUE(result.endedNormally());
    EXPECT_EQ(result.exitCode, 0);
    // The helper prints its working directory and then one "arg=" line per argument, so the
    // closing bare "arg=" proves that the empty argument arrived.
    EXPECT_EQ(dir.lines("Quandrel.Wxx"),
              (std::vector<std::string>{"cwd=" + dir.path().string(), "arg=Quandrel.Prf",
                                        "arg=Disk=a;b|c>d&e \"q\" $(x)", "arg="}));
}

TEST(Processes, ReportsExitCodesSignalsAndMissingPrograms) {
    TempDir dir;
    const fs::path program = installEcho(dir, "echo");
    SystemProcesses processes;
    EXPECT_EQ(processes.runAndWait(program, {"exit=3"}, dir.path(), dir / "out").exitCode, 3);

    const RunResult killed = processes.runAndWait(program, {"signal"}, dir.path(), dir / "out");
    // A killed program did start, so `started` alone does not tell success; endedNormally() has to
    // be asked as well.
    EXPECT_TRUE(killed.started);
    EXPECT_FALSE(killed.endedNormally());
    EXPECT_NE(killed.signal, 0);

    const RunResult missing = processes.runAndWait(dir / "nothing.Exe", {}, dir.path(), dir / "out");
    EXPECT_FALSE(missing.started);
    EXPECT_FALSE(missing.error.empty());

    // The file exists but may not be executed. That has to show as "not started", not as an exit
    // code.
    dir.write("not-executable", "text");
    EXPECT_FALSE(processes.runAndWait(dir / "not-executable", {}, dir.path(), dir / "out").started);
}

TEST(Processes, StartsDetachedWithoutWaiting) {
    TempDir dir;
    // The sleep before the write leaves 0.2 seconds in which a start that does not wait finds no
    // marker.
    dir.write("marker.sh", "#!/bin/sh\nsleep 0.2\necho done > \"$1\"\n");
    fs::permissions(dir / "marker.sh", fs::perms::owner_all);
    SystemProcesses processes;
    const RunResult result =
        processes.startDetached(dir / "marker.sh", {(dir / "marker").string()}, dir.path());
    ASSERT_TRUE(result.started) << result.error;
    EXPECT_FALSE(dir.exists("marker"));  // it is still sleeping: we did not wait for it
    // Polls for up to 100 x 50 ms = 5 seconds and stops once the marker appears, so a slow machine
    // does not fail the test.
    for (int i = 0; i < 100 && !dir.exists("marker"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(dir.exists("marker"));
}

TEST(Processes, FindsProgramsWithOrWithoutTheExeExtension) {
    TempDir dir;
    dir.write("SAP SysInfo.exe", "");
    dir.write("Snmp Walking", "");
    EXPECT_EQ(findProgram(dir.path(), "SAP SysInfo.Exe").filename(), "SAP SysInfo.exe");
    EXPECT_EQ(findProgram(dir.path(), "Snmp Walking.Exe").filename(), "Snmp Walking");
    // Without a match the path keeps the name as asked, extension included, instead of coming back
    // empty.
    EXPECT_EQ(findProgram(dir.path(), "SPS SysInfo.Exe").filename(), "SPS SysInfo.Exe");
}

// An installed program: its helpers lie in <prefix>/lib/quandrel beside <prefix>/bin.
TEST(Processes, FindsHelpersInstalledBesideTheProgram) {
    TempDir prefix;
    prefix.write("bin/quandrel", "");
    prefix.write("lib/quandrel/Snmp SysInfo", "");
    prefix.write("lib/quandrel/libSapOrvs.so", "");
    prefix.write("work/Snmp SysInfo.exe", "");
    prefix.write("build/tree/quandrel", "");
    const auto helpers = helperDirOf(prefix / "bin/quandrel");
    ASSERT_FALSE(helpers.empty());
    // equivalent() compares the folders themselves, so helperDirOf may spell the path differently.
    EXPECT_TRUE(std::filesystem::equivalent(helpers, prefix / "lib/quandrel"));
    EXPECT_EQ(helperDirOf(prefix / "build/tree/quandrel"), "");  // a build tree has no helper folder

    // The program directory comes first; the helper folder fills in what it lacks.
    EXPECT_EQ(findProgram(prefix / "work", "Snmp SysInfo.Exe", helpers), prefix / "work/Snmp SysInfo.exe");
    EXPECT_EQ(findProgram(prefix / "bin", "Snmp SysInfo.Exe", helpers), helpers / "Snmp SysInfo");
    EXPECT_EQ(findProgram(prefix / "bin", "Snmp Walking.Exe", helpers), prefix / "bin/Snmp Walking.Exe");
    // An empty helper folder means there is none: the copy in lib/quandrel is not found, and the
    // asked name in the program directory comes back.
    EXPECT_EQ(findProgram(prefix / "bin", "Snmp SysInfo.Exe", {}), prefix / "bin/Snmp SysInfo.Exe");
}

}  // namespace q::platform
