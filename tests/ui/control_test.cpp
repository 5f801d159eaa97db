/*
 * Each setter of Control is run from a table against a fresh control, and a flag named dirty tells
 * whether the call counted as a change. The tests clear the flag by hand, make one call and read
 * the flag back, so a mark can only come from that call. Setters may mark only when the value
 * differs, whereas the edit functions, startTimer() and Window::markAllChanged() mark regardless.
 * The table drives one test, the other three build their own controls, and no control is shared
 * between tests.
 */
#include "ui/control.h"

#include <gtest/gtest.h>

#include <functional>

#include "ui/window.h"

namespace q::ui {

namespace {

// One row of the setter table. The change and the check are kept apart so that the same change can
// be replayed on a control that already has the value. A new setter needs only a new row, provided
// its value differs from what a fresh control holds; otherwise the first call would mark nothing
// and the row would fail.
struct SetterCase {
    const char* name;
    std::function<void(Control&)> change;
    // Reads the fields directly, so a setter that marks the control without storing its value
    // still fails.
    std::function<bool(const Control&)> applied;
};

// Each setter applied twice: the first call changes the control and marks it, the second changes nothing.
const SetterCase kSetters[] = {
    {"caption", [](Control& c) { c.setCaption("New"); }, [](const Control& c) { return c.caption == "New"; }},
    {"hint", [](Control& c) { c.setHint("Tip"); }, [](const Control& c) { return c.hint == "Tip"; }},
    {"colour", [](Control& c) { c.setColour(Colour::Red); },
     [](const Control& c) { return c.colour == Colour::Red; }},
    {"background", [](Control& c) { c.setBackground(Colour::Info); },
     [](const Control& c) { return c.background == Colour::Info; }},
    {"visible", [](Control& c) { c.setVisible(false); }, [](const Control& c) { return !c.visible; }},
    {"enabled", [](Control& c) { c.setEnabled(false); }, [](const Control& c) { return !c.enabled; }},
    {"left", [](Control& c) { c.setLeft(7); }, [](const Control& c) { return c.left == 7; }},
    {"top", [](Control& c) { c.setTop(8); }, [](const Control& c) { return c.top == 8; }},
    {"width", [](Control& c) { c.setWidth(9); }, [](const Control& c) { return c.width == 9; }},
    {"height", [](Control& c) { c.setHeight(10); }, [](const Control& c) { return c.height == 10; }},
    {"tag", [](Control& c) { c.setTag(3); }, [](const Control& c) { return c.tag == 3; }},
    {"readOnly", [](Control& c) { c.setReadOnly(true); }, [](const Control& c) { return c.readOnly; }},
    {"highlighted", [](Control& c) { c.setHighlighted(true); },
     [](const Control& c) { return c.highlighted; }},
    {"frames", [](Control& c) { c.setFrames(false, true); },
     [](const Control& c) { return !c.raisedFrame && c.sunkenFrame; }},
    {"columns",
     [](Control& c) {
         // List setters need an equality test on whole entries to notice the second, identical
         // call.
         c.setColumns({{"Name", 80}});
     },
     [](const Control& c) { return c.columns.size() == 1 && c.columns[0].width == 80; }},
    {"rows",
     [](Control& c) {
         c.setRows({{"Row", 2}});
     },
     [](const Control& c) { return c.rows.size() == 1 && c.rows[0].image == 2; }},
    {"viewStyle", [](Control& c) { c.setViewStyle(ViewStyle::Icon); },
     [](const Control& c) { return c.viewStyle == ViewStyle::Icon; }},
    {"items",
     [](Control& c) {
         c.setItems({"a", "b"});
     },
     [](const Control& c) { return c.items.size() == 2; }},
    {"itemIndex", [](Control& c) { c.setItemIndex(1); }, [](const Control& c) { return c.itemIndex == 1; }},
    {"maxLength", [](Control& c) { c.setMaxLength(4); }, [](const Control& c) { return c.maxLength == 4; }},
    {"allowedChars", [](Control& c) { c.setAllowedChars("01"); },
     [](const Control& c) { return c.allowedChars == "01"; }},
    {"passwordMask", [](Control& c) { c.setPasswordMask(true); },
     [](const Control& c) { return c.passwordMask; }},
    {"lines", [](Control& c) { c.setLines({"one"}); }, [](const Control& c) { return c.lines.size() == 1; }},
    {"checked", [](Control& c) { c.setChecked(true); }, [](const Control& c) { return c.checked; }},
    {"value", [](Control& c) { c.setValue(42); }, [](const Control& c) { return c.value == 42; }},
    {"range", [](Control& c) { c.setRange(1, 9); },
     [](const Control& c) { return c.minimum == 1 && c.maximum == 9; }},
    {"sort", [](Control& c) { c.setSort(2, true); },
     [](const Control& c) { return c.sortColumn == 2 && c.sortDescending; }},
    {"series",
     [](Control& c) {
         c.setSeries({{"Load", true}});
     },
     [](const Control& c) { return c.series.size() == 1 && c.series[0].bars; }},
    {"legend", [](Control& c) { c.setLegend(false); }, [](const Control& c) { return !c.legend; }},
};

}  // namespace

TEST(Control, SettersMarkOnlyWhatTheyChange) {
    for (const SetterCase& setter : kSetters) {
        SCOPED_TRACE(setter.name);
        Control control;
        // The frames row expects raisedFrame to end as false, so it starts as true here to make
        // that a real change.
        control.raisedFrame = true;
        control.dirty = false;
        setter.change(control);
        EXPECT_TRUE(setter.applied(control));
        EXPECT_TRUE(control.dirty);
        // The control keeps its new value and only the mark is removed, which makes the next call
        // a change to the same value.
        control.dirty = false;
        setter.change(control);
        EXPECT_TRUE(setter.applied(control));
        EXPECT_FALSE(control.dirty);
    }
}

// The edit functions give access to the list inside the control and cannot tell what the caller
// will do with it, so they are expected to mark the control even though no old and new value are
// compared.
TEST(Control, InPlaceEditsMarkTheControl) {
    const std::function<void(Control&)> edits[] = {
        [](Control& c) { c.editColumns().push_back({"Name"}); },
        [](Control& c) { c.editRows().push_back({"Row"}); },
        [](Control& c) { c.editItems().push_back("item"); },
        [](Control& c) { c.editLines().push_back("line"); },
        [](Control& c) { c.editSeries().push_back({"Load"}); },
    };
    for (const auto& edit : edits) {
        Control control;
        control.dirty = false;
        edit(control);
        EXPECT_TRUE(control.dirty);
        // One entry over all five lists shows that the edit reached the control itself and not a
        // copy. For editRows() the sum is 0 + 1 + 0 + 0 + 0.
        EXPECT_EQ(control.columns.size() + control.rows.size() + control.items.size() + control.lines.size() +
                      control.series.size(),
                  1u);
    }
}

// A timer that is already enabled would stay unmarked if it were started through setEnabled(true),
// because that value does not change. startTimer() therefore has to mark it even when enabled was
// true before.
TEST(Control, StartingATimerAlwaysMarksItSoTheViewRestartsIt) {
    Control timer;
    timer.kind = Kind::Timer;
    timer.enabled = true;
    timer.dirty = false;
    timer.startTimer();
    EXPECT_TRUE(timer.enabled);
    EXPECT_TRUE(timer.dirty);
}

TEST(Window, MarkAllChangedMarksEveryControl) {
    Window window({{"Form", Kind::Form, "", 0, 0, 446, 292, "caption", ""},
                   {"Edit01", Kind::Edit, "", 0, 0, 10, 10, "", ""},
                   {"View01", Kind::ListView, "", 0, 0, 10, 10, "", ""}});
    // Clears through the references that controls() hands out, so the marks seen below come from
    // markAllChanged() and not from construction.
    for (Control& control : window.controls()) control.dirty = false;
    window.markAllChanged();
    for (const Control& control : window.controls()) EXPECT_TRUE(control.dirty) << control.name;
}

}  // namespace q::ui
