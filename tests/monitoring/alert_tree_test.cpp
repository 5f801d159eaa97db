// The SapControl alert tree and the ODBC table tree: reading the answers, the pictures, the
// requests a node leads to and the way back to the tree.
#include <gtest/gtest.h>

#include "monitoring/alert_tree.h"
#include "sensors/answered_run.h"

namespace q::monitoring::test {

namespace {

using sensors::test::bar;
using sensors::test::clickBar;
using sensors::test::Headless;
using sensors::test::TempDir;
using Lines = std::vector<std::string>;

// "depth image text [level]" of every node in tree order.
void flatten(const std::vector<ui::TreeNode>& nodes, int depth, Lines& out) {
    // A node is written before its children, so the depth numbers together with the order of the
    // lines describe the shape of the tree completely.
    for (const ui::TreeNode& node : nodes) {
        out.push_back(std::to_string(depth) + " " + std::to_string(node.image) + " " + node.text + " [" +
                      std::to_string(node.stateIndex) + "]");
        flatten(node.children, depth + 1, out);
    }
}

Lines flat(const std::vector<ui::TreeNode>& nodes) {
    Lines out;
    flatten(nodes, 0, out);
    return out;
}

// The first line is a title, the others are name, level, colour and value. Enqueue, Spool and CPU
// each hold one entry with a value (text, number and percentage), and the Spool branch is all
// gray, so leaving out gray lines removes exactly two nodes.
const Lines kAnswer = {" SapControl AlertTree of PRD/00",
                       " Node PRD, 0, YELLOW, ",
                       " Node sap09_PRD_00, 1, YELLOW, ",
                       " Node Enqueue, 2, RED, ",
                       " Node Enqueue Errors, 3, RED, LockTableOverflow",
                       " Node Spool, 2, GRAY, ",
                       " Node SpoolService, 3, GRAY, 12",
                       " Node sap10_PRD_01, 1, GREEN, ",
                       " Node CPU, 2, GREEN, ",
                       " Node CPU_Utilization, 3, GREEN, 23 %"};

}  // namespace

// A level that is no number, is negative or is too large for an int becomes 0, and an empty name
// becomes "No_Info". Colour and value are trimmed and put in upper case, while the name keeps its
// spelling: "red, LockTableOverflow " gives "RED" and "LOCKTABLEOVERFLOW".
TEST(AlertTree, LinesAreReadIntoNameLevelColourAndValue) {
    struct Case {
        std::string line, name;
        int level;
        std::string colour, value;
    };
    const Case cases[] = {
        {" Node PRD, 0, YELLOW, ", "PRD", 0, "YELLOW", ""},
        {" Node Enqueue Errors, 4, red, LockTableOverflow ", "Enqueue Errors", 4, "RED", "LOCKTABLEOVERFLOW"},
        {" Node , 2, GREEN, 23 %", "No_Info", 2, "GREEN", "23 %"},
        {" Node CPU, x, GREEN, ", "CPU", 0, "GREEN", ""},
        {" Node CPU, 99999999999999999999999, GREEN, ", "CPU", 0, "GREEN", ""},
        {" Node CPU, -3, GREEN, ", "CPU", 0, "GREEN", ""},
        {" Node", "No_Info", 0, "", ""},
    };
    for (const Case& c : cases) {
        const AlertLine line = parseAlertLine(c.line);
        EXPECT_EQ(line.name, c.name) << c.line;
        EXPECT_EQ(line.level, c.level) << c.line;
        EXPECT_EQ(line.colour, c.colour) << c.line;
        EXPECT_EQ(line.value, c.value) << c.line;
    }
}

TEST(AlertTree, PicturesByColourAndValue) {
    struct Case {
        const char* colour;
        const char* value;
        int image;
    };
    // Each of the first four rows runs through gray, green, yellow and red for one sort of value:
    // none, a number with a unit, a plain number, and text. An unknown or empty colour gives 39,
    // whatever the value. Values are in upper case here, as parseAlertLine delivers them.
    const Case cases[] = {
        {"GRAY", "", 77},        {"GREEN", "", 74},        {"YELLOW", "", 75},      {"RED", "", 76},
        {"GRAY", "23 %", 65},    {"GREEN", "23 %", 62},    {"YELLOW", "84 %", 63},  {"RED", "1 MSEC", 64},
        {"GRAY", "12", 104},     {"GREEN", "0.71", 106},   {"YELLOW", "3", 107},    {"RED", "9", 108},
        {"GRAY", "NOALERTS", 72}, {"GREEN", "OK", 68},     {"YELLOW", "LOW", 69},   {"RED", "LOCK", 70},
        {"BLUE", "", 39},        {"", "23 %", 39},
    };
    for (const Case& c : cases) EXPECT_EQ(alertImage(c.colour, c.value), c.image) << c.colour << "/" << c.value;
}

TEST(AlertTree, NodesHangUnderTheLastNodeOneLevelUpAndGroupsAreRecoloured) {
    // The title line yields no node. The number in brackets is the level from the answer and
    // equals the depth here. Enqueue, Spool and CPU have entries with values directly below them
    // and get group pictures (113, 109, 111), whereas sap09_PRD_00, whose children are groups,
    // keeps the plain yellow 75.
    EXPECT_EQ(flat(alertTree(kAnswer, false)),
              (Lines{"0 75 PRD [0]", "1 75 sap09_PRD_00 [1]", "2 113 Enqueue [2]", "3 70 Enqueue Errors [3]",
                     "2 109 Spool [2]", "3 104 SpoolService [3]", "1 74 sap10_PRD_01 [1]", "2 111 CPU [2]",
                     "3 62 CPU_Utilization [3]"}));
    // Without gray lines; a child of a dropped node hangs under the last node one level up that was kept.
    const Lines grayParent = {" head", " Node PRD, 0, GREEN, ", " Node A, 1, GRAY, ", " Node B, 1, GREEN, ",
                              " Node C, 2, GRAY, ", " Node D, 3, GREEN, 5", " Node E, 2, RED, OFF"};
    // A and C are dropped. D has level 3, but no node of level 2 was kept before it, so it becomes
    // a root: depth 0 with level 3 still in brackets. B is left with the entry E as its one child
    // and takes the group picture 111.
    EXPECT_EQ(flat(alertTree(grayParent, true)),
              (Lines{"0 74 PRD [0]", "1 111 B [1]", "2 70 E [2]", "0 106 D [3]"}));
    // With gray lines kept, D finds C and hangs under it. B now has the group C beside the entry E
    // and keeps its plain picture 74 instead of 111.
    EXPECT_EQ(flat(alertTree(grayParent, false)),
              (Lines{"0 74 PRD [0]", "1 77 A [1]", "1 74 B [1]", "2 109 C [2]", "3 106 D [3]", "2 70 E [2]"}));
}

TEST(AlertTree, RequestTexts) {
    struct Case {
        AlertRequest request;
        std::string node, hint, text;
    };
    // An empty node asks for the whole group, a named one adds /Entry, and the hint goes last.
    // Blanks in names become colons, so "CPU Load" is sent as 'CPU:Load'. Notes is the one request
    // whose word changes with a node: /Notes for the group, /Note for a single entry.
    const Case cases[] = {
        {AlertRequest::Values, "", "", " GetAlertTree /Fields=1/4 /Group='CPU' /Values"},
        {AlertRequest::Values, "CPU Load", "/All",
         " GetAlertTree /Fields=1/4 /Group='CPU' /Values /Entry='CPU:Load' /All"},
        {AlertRequest::Entries, "", "", " GetAlertTree /Fields=1/4 /Group='CPU' /Entries"},
        {AlertRequest::Entries, "Paging_in", "", " GetAlertTree /Fields=1/4 /Group='CPU' /Entries /Entry='Paging_in'"},
        {AlertRequest::Notes, "", "/All", " GetAlertTree /Fields=1/4 /Group='CPU' /Notes /All"},
        {AlertRequest::Notes, "Enqueue Errors", "",
         " GetAlertTree /Fields=1/4 /Group='CPU' /Note /Entry='Enqueue:Errors'"},
        {AlertRequest::States, "", "", " GetAlertTree /Fields=1/4 /Group='CPU' /States"},
        {AlertRequest::States, "Swap", "", " GetAlertTree /Fields=1/4 /Group='CPU' /States /Entry='Swap'"},
    };
    for (const Case& c : cases) EXPECT_EQ(alertRequestText(c.request, "CPU", c.node, c.hint), c.text);
    // The group name gets the same colon for its blank as the entry name.
    EXPECT_EQ(alertRequestText(AlertRequest::Values, "R3 Syslog", "", ""),
              " GetAlertTree /Fields=1/4 /Group='R3:Syslog' /Values");
}

// The third line has to report OK and a "Tables" section has to follow. The names after it are
// trimmed and empty lines skipped. An answer without the section gives nullopt rather than an
// empty list, so a caller can tell the two apart.
TEST(AlertTree, TableNamesOnlyFromAnOkList) {
    EXPECT_EQ(tableNames({"SapOdbc FindTable", "Sys.M", " OK", "Tables", " SYS.M_CS_TABLES ", "SYS.M_SERVICES", ""}),
              (Lines{"SYS.M_CS_TABLES", "SYS.M_SERVICES"}));
    EXPECT_EQ(tableNames({"SapOdbc FindTable", "Sys.M", " OK"}), std::nullopt);
    EXPECT_EQ(tableNames({"SapOdbc FindTable", "Sys.M", " Error", "Tables", "SYS.X"}), std::nullopt);
}

TEST(AlertTreeScreen, TreeWithoutGrayNodesAndARequestForANameWithBlanks) {
    TempDir dir;
    sensors::test::installProbe(dir, "SAP SapCtrl.Exe");
    Headless program(dir.path(), sensors::test::kRfcSwitches, sensors::test::wallClock());
    // The probe prints this file as its answer, so it has to be in place before the click on 211
    // starts the sensor.
    dir.writeLines("Probe.Answer", Lines(kAnswer.begin(), kAnswer.end()));
    dir.writeLines("CTL.P00", sensors::test::controlProfile(program.app->scrambler(), {"Cntrl/Wins.: X"}));
    ASSERT_TRUE(sensors::test::openProfile(program, "CTL.P00"));
    ASSERT_TRUE(sensors::test::clickRange(program, 3));
    ASSERT_TRUE(sensors::test::selectRow(program, "SAP SapCtrl"));
    // The two options take different ways: NoGray filters the tree when it is built, while /All is
    // kept in the tree's hint and is added to the requests made from its nodes.
    ASSERT_TRUE(q::test::typed(program, "Combo01", " Show AlertTree /All,NoGray"));
    ASSERT_TRUE(clickBar(program, 211));
    EXPECT_TRUE(program.control("Panel046").visible);
    EXPECT_EQ(program.control("Tree02").hint, "/All");
    EXPECT_EQ(flat(program.control("Tree02").nodes),
              (Lines{"0 75 PRD [0]", "1 75 sap09_PRD_00 [1]", "2 113 Enqueue [2]", "3 70 Enqueue Errors [3]",
                     "1 74 sap10_PRD_01 [1]", "2 111 CPU [2]", "3 62 CPU_Utilization [3]"}));
    EXPECT_EQ(bar(program, 211), "Done maroon");
    EXPECT_EQ(bar(program, 221), "Values gray");
    EXPECT_EQ(bar(program, 241), "Notes gray");

    // A group with a note below offers the group's notes; the note itself its one entry.
    ASSERT_TRUE(q::test::selected(program, "Tree02", {2}));
    EXPECT_EQ(bar(program, 241), "Notes maroon");
    EXPECT_EQ(bar(program, 221), "Values gray");
    EXPECT_EQ(bar(program, 251), "States maroon");
    ASSERT_TRUE(q::test::selected(program, "Tree02", {3}));
    EXPECT_EQ(bar(program, 241), "Note maroon");
    EXPECT_EQ(bar(program, 251), "State maroon");
    ASSERT_TRUE(clickBar(program, 241));
    const Lines arguments = sensors::test::probeArguments(dir);
    // The program's last argument is the call stamp that the probe checks, so the request stands
    // one before the end. The size check keeps that index valid.
    ASSERT_GE(arguments.size(), 2u);
    // The node's parent supplies the group, the blank in "Enqueue Errors" became a colon, and /All
    // comes from the tree's hint.
    EXPECT_EQ(arguments[arguments.size() - 2],
              "GetAlertTree,/Fields=1/4,/Group='Enqueue',/Note,/Entry='Enqueue:Errors',/All");
    EXPECT_FALSE(program.control("Panel046").visible);

    // Closing the request's result brings the tree back with the node still chosen.
    ASSERT_EQ(program.control("Label211").caption, "Done");
    ASSERT_TRUE(clickBar(program, 211));
    EXPECT_TRUE(program.control("Panel046").visible);
    EXPECT_EQ(program.control("Label211").hint, "Close the AlertTree...");
    EXPECT_EQ(bar(program, 241), "Note maroon");
    // And "Done" on the tree closes it.
    ASSERT_TRUE(clickBar(program, 211));
    EXPECT_FALSE(program.control("Panel046").visible);
}

TEST(AlertTreeScreen, AnOldTableListIsWipedBeforeTheTablesAreSearched) {
    TempDir dir;
    sensors::test::installProbe(dir, "SAP SapOdbc.Exe");
    Headless program(dir.path(), sensors::test::kRfcSwitches, sensors::test::wallClock());
    dir.writeLines("CTL.P00", sensors::test::controlProfile(program.app->scrambler(),
                                                            {"Cntrl/Hana.: X", "Cntrl/Odbc.: X"}));
    // This old list has the layout of a valid OK answer, so OLD.TABLE could appear in the tree if
    // the file were still there. The probe doesn't write Quandrel.Xrf itself, which is why the
    // file must be missing after the run.
    dir.writeLines("Quandrel.Xrf", {"FindTable", "Old", " OK", "Tables", "OLD.TABLE"});
    ASSERT_TRUE(sensors::test::openProfile(program, "CTL.P00"));
    ASSERT_TRUE(sensors::test::clickRange(program, 4));
    ASSERT_TRUE(sensors::test::selectRow(program, "Odbc FindTable"));
    ASSERT_TRUE(clickBar(program, 211));
    EXPECT_FALSE(dir.exists("Quandrel.Xrf"));
    EXPECT_TRUE(program.control("Tree02").nodes.empty());
    EXPECT_FALSE(program.control("Panel046").visible);
}

}  // namespace q::monitoring::test
