// The monitor-set tree against a stand-in "SAP Monitoring.Exe" that answers each request with a
// fixture: listing and loading sets, opening monitors, the pictures, the item requests and the
// global access.
#include "monitoring/monitor_tree.h"

#include <gtest/gtest.h>

#include <chrono>

#include "monitoring_screen.h"
#include "support/fixtures.h"
#include "ui/images.h"

namespace q::monitoring::test {

namespace {

namespace fs = std::filesystem;

void installMonitor(const TempDir& dir) {
    // copy_file throws when the target exists, so this can run once per directory. The owner
    // permissions make sure the copy can be started.
    fs::copy_file(q::test::helperProgram("monitor_answer"), dir / "SAP Monitoring.Exe");
    fs::permissions(dir / "SAP Monitoring.Exe", fs::perms::owner_all);
    for (const char* answer : {"sets.ans", "set.ans", "value.ans"})
        dir.writeLines(answer, q::test::fixtureLines(std::string("monitoring/") + answer));
}

void answerWith(const TempDir& dir, const Lines& map) {
    // A map line is the request, a tab and the file that answers it. The two requests needed to
    // reach a loaded set are there for every test; a test passes just its additional ones.
    Lines lines = {"Monitor-Sets\tsets.ans", "Monitor-Set=Basis:Set\tset.ans"};
    lines.insert(lines.end(), map.begin(), map.end());
    dir.writeLines("Monitor.Map", lines);
}

// "level image text" of every node in tree order.
Lines treeLines(Headless& program) {
    Lines found;
    auto& nodes = program.control("Tree01").nodes;
    // The index runs through all levels in display order, so a position in the returned list is
    // also the index to select in "Tree01".
    for (int i = 0; i < ui::treeNodeCount(nodes); ++i)
        found.push_back(std::to_string(ui::treeNodeLevel(nodes, i)) + " " +
                        std::to_string(ui::treeNodeAt(nodes, i)->image) + " " + ui::treeNodeAt(nodes, i)->text);
    return found;
}

// The request (second argument) of every run the stand-in recorded, after its profile argument.
Lines requests(const TempDir& dir) {
    Lines found;
    for (const std::string& line : dir.lines("Monitor.Log"))
        if (line.starts_with("args=")) {
            // Dropping "args=" and everything from the last bar on removes the closing argument of
            // the call. "args=Quandrel.Prf|Monitor-Sets|x" becomes "Quandrel.Prf|Monitor-Sets",
            // which a test can compare exactly.
            const std::string args = line.substr(5);
            found.push_back(args.substr(0, args.rfind('|')));
        }
    return found;
}

// The demo-free program with PRD.P00 open, the sets listed, "Basis Set" loaded and "Dialog" open.
struct OpenTree {
    // The directory is declared before the program because the program is built from its path, and
    // it is destroyed after the program for the same reason.
    TempDir dir;
    Headless program;

    explicit OpenTree(const Lines& map = {}, std::vector<std::string> arguments = {"/SapTarn", "/NoDll"})
        : program(dir.path(), arguments) {
        // These files are written after the program has been constructed, so it meets them only
        // once a test opens a profile. QAS.P10 is there to give the global access a second system.
        installMonitor(dir);
        answerWith(dir, map);
        dir.writeLines("PRD.P00", sensors::test::rfcProfile("Oracle"));
        dir.writeLines("QAS.P10", sensors::test::rfcProfile("Oracle"));
    }

    testing::AssertionResult openDialog() {
        // The order is fixed, because each click on Label211 does what the current selection
        // offers: list the sets, load set 0, open monitor 1. Index 1 is "Dialog" only after the
        // load has put the monitors under their set. The first step that fails is returned and the
        // rest are skipped.
        if (auto done = openProfile(program, "PRD.P00"); !done) return done;
        if (auto done = clickRange(program, 1); !done) return done;
        if (auto done = selectRow(program, "SAP Monitoring"); !done) return done;
        if (auto done = typed(program, "Combo01", "Monitor-Sets"); !done) return done;
        if (auto done = clicked(program, "Label211"); !done) return done;
        if (auto done = selected(program, "Tree01", {0}); !done) return done;
        if (auto done = clicked(program, "Label211"); !done) return done;
        if (auto done = selected(program, "Tree01", {1}); !done) return done;
        return clicked(program, "Label211");
    }
};

using q::test::selected;
using sensors::test::bar;

}  // namespace

TEST(MonitorTree, ListsTheSetsLoadsOneAndOpensAMonitorInTheRatesView) {
    OpenTree tree;
    ASSERT_TRUE(openProfile(tree.program, "PRD.P00"));
    ASSERT_TRUE(clickRange(tree.program, 1));
    ASSERT_TRUE(sensors::test::selectRow(tree.program, "SAP Monitoring"));
    ASSERT_TRUE(typed(tree.program, "Combo01", "Monitor-Sets"));
    ASSERT_TRUE(clicked(tree.program, "Label211"));
    EXPECT_TRUE(tree.program.control("Panel041").visible);
    EXPECT_EQ(treeLines(tree.program), (Lines{"0 39 Basis Set", "0 39 Other Set"}));
    EXPECT_EQ(bar(tree.program, 211), "Done maroon");

    ASSERT_TRUE(selected(tree.program, "Tree01", {0}));
    EXPECT_EQ(bar(tree.program, 211), "Expnd maroon");
    EXPECT_EQ(sensors::parameterText(*tree.program.app), "Monitor-Set=Basis:Set");
    ASSERT_TRUE(clicked(tree.program, "Label211"));
    // The monitors go in directly after their set, which moves "Other Set" from index 1 to 3.
    // Later selections have to use the shifted indices.
    EXPECT_EQ(treeLines(tree.program), (Lines{"0 39 Basis Set", "1 61 Dialog", "1 114 Empty", "0 39 Other Set"}));
    // The set is selected again because the label follows the selection: a set that is already
    // loaded offers a refresh instead of an expansion.
    ASSERT_TRUE(selected(tree.program, "Tree01", {0}));
    EXPECT_EQ(bar(tree.program, 211), "Rfresh maroon");

    ASSERT_TRUE(selected(tree.program, "Tree01", {1}));
    EXPECT_EQ(bar(tree.program, 211), "Expnd maroon");
    ASSERT_TRUE(clicked(tree.program, "Label211"));
    // The level-5 line under no level-4 item is left out; rates: summaries, values, messages, texts.
    EXPECT_EQ(treeLines(tree.program),
              (Lines{"0 39 Basis Set", "1 61 Dialog", "2 112 prdhost_PRD_00", "3 62 ResponseTime", "3 104 Errors",
                     "2 111 apphost_PRD_01", "3 63 ResponseTime", "3 68 Device Info", "1 114 Empty",
                     "0 39 Other Set"}));
    EXPECT_EQ(bar(tree.program, 231), "Shrink maroon");
    EXPECT_EQ(bar(tree.program, 241), "States maroon");
    EXPECT_EQ(bar(tree.program, 251), "High's maroon");
    // Two runs are enough for three steps: opening "Dialog" takes its items from the answer that
    // loaded the set.
    EXPECT_EQ(requests(tree.dir), (Lines{"Quandrel.Prf|Monitor-Sets", "Quandrel.Prf|Monitor-Set=Basis:Set"}));
}

TEST(MonitorTree, ViewSwitchesAndShrink) {
    OpenTree tree;
    ASSERT_TRUE(tree.openDialog());
    ASSERT_TRUE(clicked(tree.program, "Label241"));  // States
    // Summaries and values change their pictures, 112 to 75 and 62 to 74, while the message (104),
    // the text (68), the monitors and the sets keep theirs. The label names the view the next
    // click leads to, so it now reads "Rates".
    EXPECT_EQ(treeLines(tree.program),
              (Lines{"0 39 Basis Set", "1 61 Dialog", "2 75 prdhost_PRD_00", "3 74 ResponseTime", "3 104 Errors",
                     "2 74 apphost_PRD_01", "3 75 ResponseTime", "3 68 Device Info", "1 114 Empty",
                     "0 39 Other Set"}));
    EXPECT_EQ(bar(tree.program, 241), "Rates maroon");
    ASSERT_TRUE(clicked(tree.program, "Label251"));  // High's: column 50
    EXPECT_EQ(treeLines(tree.program)[2], "2 76 prdhost_PRD_00");
    EXPECT_EQ(treeLines(tree.program)[3], "3 75 ResponseTime");
    EXPECT_EQ(bar(tree.program, 251), "Actual maroon");
    ASSERT_TRUE(clicked(tree.program, "Label251"));  // Actual
    EXPECT_EQ(treeLines(tree.program)[2], "2 75 prdhost_PRD_00");
    ASSERT_TRUE(clicked(tree.program, "Label241"));  // Rates
    EXPECT_EQ(treeLines(tree.program)[2], "2 112 prdhost_PRD_00");

    // Shrink: the items and monitors whose actual state is "0" go.
    ASSERT_TRUE(clicked(tree.program, "Label231"));
    // "Errors" and the monitor "Empty" go, which takes the tree from ten nodes to eight. "Other
    // Set" stays, as sets are not subject to the state check.
    EXPECT_EQ(treeLines(tree.program),
              (Lines{"0 39 Basis Set", "1 61 Dialog", "2 112 prdhost_PRD_00", "3 62 ResponseTime",
                     "2 111 apphost_PRD_01", "3 63 ResponseTime", "3 68 Device Info", "0 39 Other Set"}));
    // The gray label shows that shrinking is used up; the global access test needs this state
    // before 231 can offer something else.
    EXPECT_EQ(bar(tree.program, 231), "Shrink gray");
}

TEST(MonitorTree, LeavesOfferValueOrRangeAndRunTheirRequest) {
    OpenTree tree({"Monitor=Dialog,Mset=Basis:Set,Range=0000000003,Last\tvalue.ans"});
    ASSERT_TRUE(tree.openDialog());
    // A ResponseTime also under the other host: the range is offered first.
    ASSERT_TRUE(selected(tree.program, "Tree01", {3}));
    EXPECT_EQ(bar(tree.program, 211), "Range maroon");
    EXPECT_EQ(bar(tree.program, 221), "Value maroon");
    // A text item offers its grade with a note.
    ASSERT_TRUE(selected(tree.program, "Tree01", {7}));
    EXPECT_EQ(bar(tree.program, 211), "Grade maroon");
    EXPECT_EQ(bar(tree.program, 221), "Note maroon");
    // An inner item whose children are all leaves offers its group and their allocations.
    ASSERT_TRUE(selected(tree.program, "Tree01", {2}));
    EXPECT_EQ(bar(tree.program, 211), "Group maroon");
    EXPECT_EQ(bar(tree.program, 251), "Alloc maroon");

    // Node 3 has to be selected again, since 211 currently offers the group of node 2 and would
    // send a different request.
    ASSERT_TRUE(q::test::selected(tree.program, "Tree01", {3}));
    ASSERT_TRUE(clicked(tree.program, "Label211"));
    // The range request carries the item's identifier, 0000000003, and matches the map line given
    // to OpenTree, so value.ans is the answer.
    EXPECT_EQ(requests(tree.dir).back(), "Quandrel.Prf|Monitor=Dialog,Mset=Basis:Set,Range=0000000003,Last");
    EXPECT_EQ(tree.program.control("View07").rows.size(), 1u);
    EXPECT_EQ(tree.program.control("Label17").caption, "Dialog");
    EXPECT_EQ(bar(tree.program, 241), "Sensor maroon");
    EXPECT_EQ(bar(tree.program, 251), "Log(s) maroon");

    ASSERT_TRUE(clicked(tree.program, "Label251"));  // Log(s)
    const auto& logs = tree.program.control("View07").rows;
    // The count is asserted before logs[1] is read, so a shorter list stops the test instead of
    // being indexed past its end.
    ASSERT_EQ(logs.size(), 4u);
    EXPECT_EQ(logs[1].subItems, (Lines{"Connected to prdhost with Quandrel.Prf", "", "Processed"}));
    EXPECT_EQ(bar(tree.program, 221), " Back maroon");

    // Closing the result and asking for the sets again shows the tree without a run.
    ASSERT_TRUE(clicked(tree.program, "Label211"));
    // Closing puts the parameter back to the sets request, so the next click asks for what the
    // tree already holds.
    EXPECT_EQ(sensors::parameterText(*tree.program.app), "Monitor-Sets");
    ASSERT_TRUE(clicked(tree.program, "Label211"));
    EXPECT_TRUE(tree.program.control("Panel041").visible);
    EXPECT_EQ(treeLines(tree.program).size(), 10u);
    // The three runs are the sets, the set and the range. A fourth would mean that the tree had
    // been fetched anew instead of shown from memory.
    EXPECT_EQ(requests(tree.dir).size(), 3u);
}

TEST(MonitorTree, GradesOfAMonitorAndNoteOfAMessage) {
    OpenTree tree;
    ASSERT_TRUE(tree.openDialog());
    ASSERT_TRUE(clicked(tree.program, "Label241"));  // States: messages offer their note
    ASSERT_TRUE(selected(tree.program, "Tree01", {4}));
    EXPECT_EQ(bar(tree.program, 211), "Grade maroon");
    EXPECT_EQ(bar(tree.program, 221), "Note maroon");
    ASSERT_TRUE(clicked(tree.program, "Label221"));
    // The note is the grade request with ",Note" added after ",Last". The map has no line for it,
    // so the test looks at the recorded request and not at a result.
    EXPECT_EQ(requests(tree.dir).back(),
              "Quandrel.Prf|Monitor=Dialog,Mset=Basis:Set,Grade=0000000004,Id=Errors,Last,Note");
}

TEST(MonitorTree, GlobalAccessRequestsTheTickedSystemsWithGeneralNames) {
    // The profile is read at the end, after the run. Without "/Keep" the verification tests find
    // it gone by then.
    OpenTree tree({}, {"/SapTarn", "/NoDll", "/Keep"});
    ASSERT_TRUE(tree.openDialog());
    ASSERT_TRUE(clicked(tree.program, "Label231"));  // Shrink, so that 231 can offer "Global"
    // Index 3 is still "ResponseTime" after shrinking, because the removed "Errors" came after it.
    ASSERT_TRUE(selected(tree.program, "Tree01", {3}));
    EXPECT_EQ(bar(tree.program, 231), "Global maroon");
    ASSERT_TRUE(clicked(tree.program, "Label231"));
    EXPECT_TRUE(tree.program.control("Panel045").visible);
    EXPECT_EQ(tree.program.control("Label18").caption, "prdhost_PRD_00");
    EXPECT_EQ(tree.program.control("Label19").caption, "ResponseTime");
    const auto& systems = tree.program.control("View09").rows;
    ASSERT_EQ(systems.size(), 2u);
    // The caption is the tick and the first sub-item the system, so "1PRD.P00" means that the open
    // profile starts out ticked.
    EXPECT_EQ(systems[0].caption + systems[0].subItems[0], "1PRD.P00");
    EXPECT_EQ(systems[1].caption + systems[1].subItems[0], "0QAS.P10");
    EXPECT_EQ(bar(tree.program, 211), "Value maroon");
    EXPECT_EQ(bar(tree.program, 221), "Grade maroon");
    // Selecting the row ticks QAS.P10 and leaves PRD.P00 ticked, which is why the profile line
    // below names both.
    ASSERT_TRUE(selected(tree.program, "View09", {1}));
    ASSERT_TRUE(clicked(tree.program, "Label211"));
    // "Global" takes the place of the profile name as first argument. The host "prdhost_PRD_00" is
    // sent as "%H%", so that one request can serve systems with different hosts.
    EXPECT_EQ(requests(tree.dir).back(), "Global|Monitor=Dialog,Mset=Basis:Set,GblVal=%H%,Id=ResponseTime,Last,Profile");
    const Lines profile = tree.dir.lines("Quandrel.Prf");
    EXPECT_NE(std::find(profile.begin(), profile.end(), "# Gblg: Quandrel   #PRD.P00#QAS.P10#"), profile.end());
}

}  // namespace q::monitoring::test
