#include <string>

#include "sensors/sensor_form.h"

namespace q::sensors {

using ui::ControlSpec;
using ui::Kind;

namespace {

// The parameter row of the command screen lies under the sensor list (Panel02, y 184): the command
// list View03 at the left, the profile row or drop-down in the middle, the parameter box at the right.
constexpr int kRowTop = 184;
constexpr int kRowHeight = 22;

ControlSpec formEntry(const std::string& name, Kind kind, int left, int top, int width, int height,
                      const std::string& hint = "", bool visible = true) {
    ControlSpec control = ui::formControl(name, kind, "Panel02", left, top, width, height, "", hint);
    control.visible = visible;
    return control;
}

}  // namespace

void appendSelectionControls(std::vector<ControlSpec>& form) {
    ControlSpec profile =
        formEntry("View06", Kind::ListView, 124, kRowTop, 104, kRowHeight, "The attached Profile");
    profile.images = ui::ImageList::SmMain;
    form.push_back(profile);
    form.push_back(
        formEntry("Combo02", Kind::ComboBox, 124, kRowTop, 104, kRowHeight, "Choose another Profile", false));
    form.push_back(formEntry("Combo01", Kind::ComboBox, 232, kRowTop, 147, kRowHeight,
                             "The Parameter(s) of the Sensor"));
    // The overlay covers the text part of Combo01 and leaves its drop-down arrow usable.
    // A read-only text box, so its own frame and ground hide the box's text beneath it.
    ControlSpec overlay = formEntry("Bld01", Kind::Edit, 232, kRowTop, 147 - 19, kRowHeight, "", false);
    overlay.readOnly = true;
    form.push_back(overlay);
    ControlSpec records =
        formEntry("Check17", Kind::CheckBox, 232, kRowTop + kRowHeight + 2, 147, 16, "", false);
    records.caption = "Dsply Information-Records";
    records.colour = ui::Colour::Maroon;
    form.push_back(records);
    form.push_back(formEntry("Sql01", Kind::Edit, 8, 163, 374, 19, "The attached SQL-Command", false));
}

}  // namespace q::sensors
