// The alert tree and its requests on the demo data, through the script driver.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_support.h"

namespace q::test {

namespace {

bool has(const std::string& out, const std::string& part) { return out.find(part) != std::string::npos; }

// The demo directory, with the demo profile reached through SapControl or ODBC: its access lines
// replaced by these.
void copyDemoWithAccess(const TempDir& dir, const std::vector<std::string>& access) {
    // The demo files are copied flat into the test's own directory, so rewriting the profile below
    // leaves the demo directory as it was. copy_file throws when the target exists, so the
    // directory has to be free of these names.
    for (const auto& entry : std::filesystem::directory_iterator(QUANDREL_DEMO_DIR))
        std::filesystem::copy_file(entry.path(), dir / entry.path().filename());
    std::vector<std::string> profile;
    // Drops the demo's own access lines, so that the lines given by the test alone decide which
    // access kind the program reports.
    for (const std::string& line : dir.lines("SapDemo.P09"))
        if (!line.starts_with("Cntrl/")) profile.push_back(line);
    profile.insert(profile.end(), access.begin(), access.end());
    dir.writeLines("SapDemo.P09", profile);
}

}  // namespace

// The script opens the tree, requests the values of node 3, goes back with 211 and then requests
// the entries of node 18. Node and row numbers count from 0 in the demo data, so a change there
// shifts them.
TEST(AlertTreeDemo, TreeGroupRequestAndBackWithoutGrayNodes) {
    TempDir dir;
    copyDemoWithAccess(dir, {"Cntrl/Wins.: X"});
    const std::string out = runDriver(dir.path(),
                                      "start /SapDemo\nclick menu1\nselect View01 0\nclick 121\nctx AccessKind\n"
                                      "click Radio03\nselect View02 7\ntype Combo01 \" Show AlertTree,NoGray\"\nclick 211\n"
                                      "tree Tree02\nselect Tree02 3\nget 221\nget 231\nclick 221\nrows View07\n"
                                      "click 211\nget Panel046\nget 211\nselect Tree02 18\nclick 241\nrows View07\nclose\n");
    EXPECT_TRUE(has(out, "AccessKind=Ctrl")) << out;
    // Tree lines are depth, picture and text: 75 is yellow without a value, 111 a green group, 62
    // a green percentage and 106 a green plain number.
    EXPECT_TRUE(has(out, "0\t75\tDMO\n")) << out;
    EXPECT_TRUE(has(out, "3\t111\tCPU\n")) << out;
    EXPECT_TRUE(has(out, "4\t62\tCPU_Utilization\n")) << out;
    EXPECT_TRUE(has(out, "4\t106\t5minLoadAverage\n")) << out;
    // The search covers the output of the whole script, so a gray Spool branch would be caught in
    // the tree as well as in the later rows.
    EXPECT_FALSE(has(out, "Spool")) << out;
    EXPECT_TRUE(has(out, "caption=\"Values\" hint=\"Display the Group Value(s)...\" colour=maroon")) << out;
    EXPECT_TRUE(has(out, "caption=\"Entries\" hint=\"Display the Group Entries...\" colour=maroon")) << out;
    EXPECT_TRUE(has(out, "0\t62\tChn.01:\tCPU_Utilization\t23\t%")) << out;
    EXPECT_TRUE(has(out, "1\t69\tChn.02:\tDatabase DeadlockDetected\t1\tMsgs")) << out;
    // The script reads Panel046 once, after the first result was closed, so this line proves that
    // the tree came back.
    EXPECT_TRUE(has(out, "Panel046 kind=Panel visible=1")) << out;
    EXPECT_TRUE(has(out, "caption=\"Done\" hint=\"Close the AlertTree...\"")) << out;
}

TEST(AlertTreeDemo, TableListWithAFieldsRequestAndBack) {
    TempDir dir;
    copyDemoWithAccess(dir, {"Cntrl/Hana.: X", "Cntrl/Odbc.: X"});
    const std::string out = runDriver(dir.path(),
                                      "start /SapDemo\nclick menu1\nselect View01 0\nclick 121\nctx AccessKind\n"
                                      "click Radio04\nselect View02 1\npick Combo01 0\nclick 211\ntree Tree02\n"
                                      "select Tree02 1\nget 211\nclick 221\nrows View07\nget Combo01\nclick 211\n"
                                      "get Panel046\nget Combo01\nget 241\nclick 241\nget Panel046\nclose\n");
    EXPECT_TRUE(has(out, "AccessKind=Odbc")) << out;
    // Matching the three lines as one text also checks their order and that they are siblings at
    // depth 0 with nothing between them.
    EXPECT_TRUE(has(out, "0\t7\tSYS.M_CS_TABLES\n0\t7\tSYS.M_SERVICES\n0\t7\tSYS.M_VOLUMES\n")) << out;
    EXPECT_TRUE(has(out, "caption=\"Check\" hint=\"Chedck for the Table...\" colour=maroon")) << out;
    EXPECT_TRUE(has(out, "0\t7\tChn.01:\tFields\t5\t#")) << out;
    // Combo01 is read twice. While the result is shown it holds the request, with the search text
    // " Sys.M" kept in its hint; after going back the search text is the caption again and the
    // hint is empty.
    EXPECT_TRUE(has(out, "caption=\" SYS.M_SERVICES /Fields /Tbl\" hint=\" Sys.M\"")) << out;
    EXPECT_TRUE(has(out, "Panel046 kind=Panel visible=1")) << out;
    EXPECT_TRUE(has(out, "caption=\" Sys.M\" hint=\"\"")) << out;
    EXPECT_TRUE(has(out, "caption=\"Done\" hint=\"Close then Table-Views...\" colour=maroon")) << out;
    // Panel046 is read before and after the click on 241, which is "Done" for the table list, so
    // both visible=1 and visible=0 have to occur in the output.
    EXPECT_TRUE(has(out, "Panel046 kind=Panel visible=0")) << out;
}

}  // namespace q::test
