/*
 * User actions such as typing, clicking, selecting and closing are played against a window model
 * without any real display. Each test builds its own window, prepares control fields directly,
 * registers handlers and then checks the returned bool, the control's new state and how often the
 * handler ran. A refused action returns false and leaves the handlers uncalled. The last test
 * covers the scripted dialogs, which take their answers from a queue and keep a log of what was
 * shown.
 */
#include "ui/window.h"

#include <gtest/gtest.h>

#include "ui/services.h"

namespace q::ui {

namespace {
// Returns a new window on each call, so handlers and selections do not carry over between tests.
// Both radio buttons name the same "Panel", which is what the exclusion test relies on.
Window sampleWindow() {
    return Window({{"Form", Kind::Form, "", 0, 0, 446, 292, "caption", ""},
                   {"Edit01", Kind::Edit, "", 0, 0, 10, 10, "", ""},
                   {"Radio01", Kind::RadioButton, "Panel", 0, 0, 10, 10, "Basics", ""},
                   {"Radio02", Kind::RadioButton, "Panel", 0, 0, 10, 10, "Monitr", ""},
                   {"Check01", Kind::CheckBox, "", 0, 0, 10, 10, "", ""},
                   {"View01", Kind::ListView, "", 0, 0, 10, 10, "", ""},
                   {"Combo01", Kind::ComboBox, "", 0, 0, 10, 10, "", ""},
                   {"Tree01", Kind::TreeView, "", 0, 0, 10, 10, "", ""},
                   {"Timer1", Kind::Timer, "", 0, 0, 0, 0, "", ""}});
}
}  // namespace

TEST(Window, TypedTextPassesKeyFilterAndLengthLimit) {
    Window window = sampleWindow();
    // Names are found ignoring case: "edit01" gives the control declared as "Edit01". The
    // reference is used to the end of the test to watch what the window does to it.
    Control& edit = window.at("edit01");
    edit.allowedChars = "0123456789";
    edit.maxLength = 3;
    int changes = 0;
    window.onChange("Edit01", [&] { ++changes; });
    // The filter comes before the limit: "1a2b34" becomes "1234" and is then cut to "123". The
    // handler runs once for the whole text, not once per character.
    EXPECT_TRUE(window.typeText("Edit01", "1a2b34"));
    EXPECT_EQ(edit.caption, "123");
    EXPECT_EQ(changes, 1);
    edit.readOnly = true;
    EXPECT_FALSE(window.typeText("Edit01", "9"));
    EXPECT_EQ(edit.caption, "123");
    EXPECT_FALSE(window.typeText("Missing", "x"));
}

TEST(Window, RadioButtonsOfOneGroupExcludeEachOther) {
    Window window = sampleWindow();
    std::vector<std::string> clicked;
    window.onClick("Radio02", [&] { clicked.push_back("Radio02"); });
    window.click("Radio01");
    window.click("Radio02");
    EXPECT_FALSE(window.at("Radio01").checked);
    EXPECT_TRUE(window.at("Radio02").checked);
    // Clicking Radio01 must not run the handler of Radio02, so exactly one entry is expected.
    EXPECT_EQ(clicked, std::vector<std::string>{"Radio02"});
    // A check box toggles, so two clicks bring it back to unchecked.
    window.click("Check01");
    window.click("Check01");
    EXPECT_FALSE(window.at("Check01").checked);
}

TEST(Window, SelectionsAreCheckedAgainstTheRowsThatExist) {
    Window window = sampleWindow();
    Control& list = window.at("View01");
    list.rows = {{"a"}, {"b"}, {"c"}};
    int selections = 0;
    window.onSelect("View01", [&] { ++selections; });
    EXPECT_TRUE(window.selectRows("View01", {2}));
    EXPECT_EQ(list.selectedRow(), 2);
    EXPECT_FALSE(window.selectRows("View01", {0, 1}));  // not a multi-select list
    // Rows count from 0, so with three rows 2 is the last valid index and 3 is refused.
    EXPECT_FALSE(window.selectRows("View01", {3}));
    list.multiSelect = true;
    EXPECT_TRUE(window.selectRows("View01", {0, 1}));
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{0, 1}));
    // Four selections were tried and two were accepted; the refused ones do not reach the handler.
    EXPECT_EQ(selections, 2);

    int doubleClicked = -1;
    window.onDoubleClick("View01", [&](int row) { doubleClicked = row; });
    EXPECT_TRUE(window.doubleClick("View01", 1));
    EXPECT_EQ(doubleClicked, 1);
    EXPECT_FALSE(window.doubleClick("View01", 7));

    Control& combo = window.at("Combo01");
    // The leading blanks matter: picking an item copies its text into the caption untrimmed.
    combo.items = {" *", " Disk="};
    EXPECT_TRUE(window.pickItem("Combo01", 1));
    EXPECT_EQ(combo.caption, " Disk=");
    EXPECT_FALSE(window.pickItem("Combo01", 2));
}

TEST(Window, TreeNodesCountInTreeOrder) {
    Window window = sampleWindow();
    Control& tree = window.at("Tree01");
    // Numbering is depth first, parents before children: set 0, monitor 1, item 2, second 3, other
    // set 4. The level counts the ancestors, so item is at level 2 and both top nodes are at 0.
    tree.nodes = {{"set", 1, -1, true, {{"monitor", 2, -1, true, {{"item", 3}}}, {"second", 2}}},
                  {"other set", 1}};
    EXPECT_EQ(treeNodeCount(tree.nodes), 5);
    EXPECT_EQ(treeNodeAt(tree.nodes, 2)->text, "item");
    EXPECT_EQ(treeNodeLevel(tree.nodes, 2), 2);
    EXPECT_EQ(treeNodeAt(tree.nodes, 4)->text, "other set");
    EXPECT_EQ(treeNodeLevel(tree.nodes, 4), 0);
    EXPECT_EQ(treeNodeAt(tree.nodes, 5), nullptr);
    // Trees share selectRows() with lists, but the result lands in selectedNode and uses the
    // tree-order index.
    EXPECT_TRUE(window.selectRows("Tree01", {3}));
    EXPECT_EQ(tree.selectedNode, 3);
    EXPECT_FALSE(window.selectRows("Tree01", {5}));
}

TEST(Window, CloseRunsItsHandlerOnce) {
    Window window = sampleWindow();
    int closes = 0;
    window.onClose([&] { ++closes; });
    window.close();
    window.close();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(window.closed());
}

TEST(ScriptedDialogs, AnswersFromTheQueueAndRecordsWhatWasShown) {
    ScriptedDialogs dialogs;
    EXPECT_FALSE(dialogs.ask("Save ?"));                           // unanswered: No
    EXPECT_FALSE(dialogs.input("T", "P", "initial").has_value());  // unanswered: cancelled
    dialogs.queueAnswer("yes");
    dialogs.queueAnswer("ok");
    dialogs.queueAnswer("typed text");
    EXPECT_TRUE(dialogs.ask("Erase ?"));
    // The answer "ok" accepts the initial text, while any other text, as in the last input below,
    // is returned as typed.
    EXPECT_EQ(dialogs.input("T", "P", "initial"), "initial");
    // A message takes no answer from the queue; "typed text" is still there for the next input.
    dialogs.message("Done");
    EXPECT_EQ(dialogs.input("T", "P", ""), "typed text");
    EXPECT_EQ(dialogs.takeShown(),
              (std::vector<std::string>{"ask: Save ?", "input: T | P | initial", "ask: Erase ?",
                                        "input: T | P | initial", "message: Done", "input: T | P | "}));
    // Taking the log also empties it.
    EXPECT_TRUE(dialogs.takeShown().empty());
}

}  // namespace q::ui
