// The alert tree and its requests on the demo data, through the script driver.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_support.h"

namespace q::test {

namespace {

bool has(const std::string& out, const std::string& part) { return out.find(part) != std::string::npos; }

// The demo directory, with the demo profile reached through SapControl.
void copyDemoWithControlAccess(const TempDir& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(QUANDREL_DEMO_DIR))
        std::filesystem::copy_file(entry.path(), dir / entry.path().filename());
    std::vector<std::string> profile = dir.lines("SapDemo.P09");
    for (std::string& line : profile)
        if (line.starts_with("Cntrl/Rfcx.: ")) line = "Cntrl/Wins.: X";
    dir.writeLines("SapDemo.P09", profile);
}

}  // namespace

TEST(AlertTreeDemo, TreeGroupRequestAndBackWithoutGrayNodes) {
    TempDir dir;
    copyDemoWithControlAccess(dir);
    const std::string out = runDriver(dir.path(),
                                      "start /SapDemo\nclick menu1\nselect View01 0\nclick 121\nctx AccessKind\n"
                                      "click Radio03\nselect View02 7\ntype Combo01 \" Show AlertTree,NoGray\"\nclick 211\n"
                                      "tree Tree02\nselect Tree02 3\nget 221\nget 231\nclick 221\nrows View07\n"
                                      "click 211\nget Panel046\nget 211\nselect Tree02 18\nclick 241\nrows View07\nclose\n");
    EXPECT_TRUE(has(out, "AccessKind=Ctrl")) << out;
    EXPECT_TRUE(has(out, "0\t75\tDMO\n")) << out;
    EXPECT_TRUE(has(out, "3\t111\tCPU\n")) << out;
    EXPECT_TRUE(has(out, "4\t62\tCPU_Utilization\n")) << out;
    EXPECT_TRUE(has(out, "4\t106\t5minLoadAverage\n")) << out;
    EXPECT_FALSE(has(out, "Spool")) << out;
    EXPECT_TRUE(has(out, "caption=\"Values\" hint=\"Display the Group Value(s)...\" colour=maroon")) << out;
    EXPECT_TRUE(has(out, "caption=\"Entries\" hint=\"Display the Group Entries...\" colour=maroon")) << out;
    EXPECT_TRUE(has(out, "0\t62\tChn.01:\tCPU_Utilization\t23\t%")) << out;
    EXPECT_TRUE(has(out, "1\t69\tChn.02:\tDatabase DeadlockDetected\t1\tMsgs")) << out;
    EXPECT_TRUE(has(out, "Panel046 kind=Panel visible=1")) << out;
    EXPECT_TRUE(has(out, "caption=\"Done\" hint=\"Close the AlertTree...\"")) << out;
}

}  // namespace q::test
