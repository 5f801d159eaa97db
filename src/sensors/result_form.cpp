#include <string>

#include "sensors/sensor_form.h"

namespace q::sensors {

using ui::ControlSpec;
using ui::Kind;

namespace {

// The answer of a run lies over the sensor list (Panel02, x 8, y 68, 374 wide): the message pane
// takes the list's place, or shrinks to the one title line above the result list.
constexpr int kLeft = 8;
constexpr int kTop = 68;
constexpr int kWidth = 374;
constexpr int kListHeight = 111;
constexpr int kTitleHeight = 20;

ControlSpec hiddenSpec(const std::string& name, Kind kind, int top, int height) {
    ControlSpec control = ui::hidden(ui::formControl(name, kind, "Panel02", kLeft, top, kWidth, height));
    control.images = ui::ImageList::SmMain;
    return control;
}

}  // namespace

void appendResultControls(std::vector<ControlSpec>& form) {
    form.push_back(hiddenSpec("MessagePane", Kind::MessagePane, kTop, kListHeight));
    ControlSpec results =
        hiddenSpec("View07", Kind::ListView, kTop + kTitleHeight + 2, kListHeight - kTitleHeight - 2);
    results.hint = "Shows the given Resulting...";
    form.push_back(results);
    form.push_back(hiddenSpec("View04", Kind::ListView, kTop, kListHeight));
    // Hidden lists: every answer line (Wrkx) and the title candidates of the last reading (Work).
    form.push_back(hiddenSpec("Wrkx", Kind::Memo, 0, 0));
    form.push_back(hiddenSpec("Work", Kind::Memo, 0, 0));
    // The process runner; its hint holds the last command line or error text.
    form.push_back(hiddenSpec("Exec", Kind::Label, 0, 0));
}

}  // namespace q::sensors
