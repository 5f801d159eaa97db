// The build's demo data tool as a real process: it must write what "Alter StartUp" writes, with
// the keys of the directory the program will run in.
#include <gtest/gtest.h>

#include "app/alter_startup.h"
#include "platform/process.h"
#include "support/test_support.h"

namespace q::test {
namespace {

platform::RunResult runTool(const TempDir& source, const TempDir& target) {
    platform::SystemProcesses processes;
    return processes.runAndWait(QUANDREL_DEMO_DATA_TOOL, {source.path().string(), target.path().string()},
                                target.path(), {});
}

TEST(DemoDataTool, WritesWhatAlterStartUpWritesWithTheTargetsKey) {
    TempDir source;
    TempDir target;
    const std::vector<std::string> lines = {"; DMP note", "# SAP CpuUsage", "<Value>12</Value>", "",
                                            "# SAP MemUsage"};
    for (const char* name : {"SapDemo.Dmo", "SpsDemo.Dmo", "SnmpDemo.Dmo"}) source.writeLines(name, lines);
    target.writeLines("Quandrel.Set", {"ByteKey=15"});

    const platform::RunResult result = runTool(source, target);
    ASSERT_TRUE(result.endedNormally());
    EXPECT_EQ(result.exitCode, 0);

    // The program itself, converting in the target directory with the same settings.
    TempDir program;
    program.writeLines("Quandrel.Set", {"ByteKey=15"});
    program.writeLines("SapDemo.Dmo", lines);
    Headless sap(program.path(), {"/SapDemo"});
    app::convertDemoData(*sap.app);
    EXPECT_EQ(target.read("SapDemo.Dat"), program.read("SapDemo.Dat"));
    EXPECT_EQ(target.read("SpsDemo.Dat"), program.read("SapDemo.Dat"));
    EXPECT_EQ(target.lines("SnmpDemo.Dat").size(), 3u);
}

TEST(DemoDataTool, AMissingSourceFailsAndTheOthersAreStillWritten) {
    TempDir source;
    TempDir target;
    source.writeLines("SapDemo.Dmo", {"# SAP CpuUsage"});
    source.writeLines("SnmpDemo.Dmo", {"# Snmp SysInfo"});

    const platform::RunResult result = runTool(source, target);
    ASSERT_TRUE(result.endedNormally());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(target.exists("SapDemo.Dat"));
    EXPECT_FALSE(target.exists("SpsDemo.Dat"));
    EXPECT_TRUE(target.exists("SnmpDemo.Dat"));
}

}  // namespace
}  // namespace q::test
