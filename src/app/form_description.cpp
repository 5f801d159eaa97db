#include "app/form_description.h"

#include "profiles/profile_form.h"

namespace q::app {

using ui::Colour;
using ui::ControlSpec;
using ui::Kind;

namespace {

void addBar(std::vector<ControlSpec>& form, int bar, const char* parent, int top) {
    for (int position = 1; position <= 5; ++position) {
        const int number = bar * 100 + position * 10 + 1;
        form.push_back({"Label" + std::to_string(number), Kind::BarButton, parent, 8 + (position - 1) * 76, top, 70,
                        17, "", "", true, Colour::Gray});
    }
}

std::vector<ControlSpec> buildForm() {
    std::vector<ControlSpec> form = {
        {"Form", Kind::Form, "", 0, 0, 446, 292, "", ""},
        {"Timer1", Kind::Timer, "", 0, 0, 0, 0, "", ""},
        {"Timer2", Kind::Timer, "", 0, 0, 0, 0, "", "", false},
        // Start screen with the side menu.
        {"Panel00", Kind::Panel, "", 0, 0, 446, 292, "", ""},
        {"Menu1", Kind::Label, "Panel00", 4, 40, 48, 14, " Profiles", "Shows/Displays the given Profile(s)...",
         true, Colour::Maroon},
        {"Menu2", Kind::Label, "Panel00", 4, 90, 48, 14, "Details", "Shows the Profile-Details...", true,
         Colour::Maroon},
        {"Menu3", Kind::Label, "Panel00", 4, 140, 48, 14, "Rtr/IP", "Shows RouterString and IP-Addresses...", true,
         Colour::Maroon},
        {"Menu4", Kind::Label, "Panel00", 4, 190, 48, 14, "OS/Dbs", "Shows the OS- and DBS-System...", true,
         Colour::Maroon},
        {"Menu5", Kind::Label, "Panel00", 4, 240, 48, 14, "Exit", "Leaves the Quandrel...", true, Colour::Maroon},
        {"Status00", Kind::Label, "Panel00", 56, 274, 390, 14, "", "", true, Colour::Maroon},
        {"Impressum", Kind::Label, "Panel00", 330, 4, 60, 14, "Impressum", "Shows the Impressum ", true,
         Colour::Maroon},
        {"DeEn", Kind::Label, "Panel00", 396, 4, 46, 14, "(De/En)", "", true, Colour::Maroon},
        // Profile list.
        {"Panel01", Kind::Panel, "", 56, 0, 390, 292, "", "", false},
        {"View01", Kind::ListView, "Panel01", 4, 24, 382, 200, "", ""},
        {"Status01", Kind::Label, "Panel01", 0, 274, 390, 14, "", "", true, Colour::Maroon},
        // Command screen.
        {"Panel02", Kind::Panel, "", 56, 0, 390, 292, "", "", false},
        {"View02", Kind::ListView, "Panel02", 4, 60, 180, 160, "", ""},
        {"View03", Kind::ListView, "Panel02", 188, 60, 198, 40, "", ""},
        {"Status02", Kind::Label, "Panel02", 0, 274, 390, 14, "", "", true, Colour::Maroon},
        {"Chart1", Kind::Chart, "Panel02", 4, 24, 382, 220, "", "", false},
    };
    addBar(form, 1, "Panel01", 252);
    addBar(form, 2, "Panel02", 252);
    return form;
}

}  // namespace

const std::vector<ControlSpec>& formDescription() {
    static const std::vector<ControlSpec> form = [] {
        std::vector<ControlSpec> all = buildForm();
        profiles::appendProfileControls(all);
        return all;
    }();
    return form;
}

}  // namespace q::app
