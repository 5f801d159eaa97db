#include "app/form_description.h"

#include <string>

#include "ui/images.h"

namespace q::app {

using ui::Align;
using ui::Colour;
using ui::ControlSpec;
using ui::formControl;
using ui::hidden;
using ui::ImageList;
using ui::Kind;
namespace img = ui::img;

// Layout at 96 dpi. The window is 446 x 292; the side menu takes the first 56 pixels and every
// other screen lies right of it, 390 wide. Inside a screen the content runs from x 8 to 382.
// The profile list and the command screen share one frame: work area from y 68 (the catalogue
// from y 11) to 234, the bar at 240 and the status line at 270. On the command screen the summary
// lies above the work area and the command row at y 184; the profile editor ends above that row.
namespace {

constexpr int kScreenLeft = 56;
constexpr int kScreenWidth = 390;
constexpr int kContentLeft = 8;
constexpr int kContentWidth = 374;
constexpr int kWorkTop = 68;
constexpr int kWorkHeight = 166;
constexpr int kCommandRowTop = 184;  // the command list and the parameter row under the sensor list
constexpr int kBarTop = 240;
constexpr int kStatusTop = 270;

ControlSpec label(const std::string& name, const std::string& parent, int left, int top, int width,
                  int height, const std::string& caption, const std::string& hint = "",
                  Colour colour = Colour::Maroon) {
    ControlSpec formEntry = formControl(name, Kind::Label, parent, left, top, width, height);
    formEntry.caption = caption;
    formEntry.hint = hint;
    formEntry.colour = colour;
    return formEntry;
}

ControlSpec centred(ControlSpec formEntry) {
    formEntry.align = Align::Center;
    return formEntry;
}

ControlSpec picture(const std::string& name, const std::string& parent, int left, int top, int size,
                    int number, ImageList images = ImageList::Large24) {
    ControlSpec formEntry = formControl(name, Kind::Picture, parent, left, top, size, size);
    formEntry.tag = number;
    formEntry.images = images;
    return formEntry;
}

ControlSpec workPanel(const std::string& name, const std::string& parent) {
    return hidden(formControl(name, Kind::Panel, parent, kContentLeft, kWorkTop, kContentWidth, kWorkHeight));
}

ControlSpec formPanel(const std::string& name) {
    return hidden(
        formControl(name, Kind::Panel, "", kScreenLeft + kContentLeft, kWorkTop, kContentWidth, kWorkHeight));
}

ControlSpec statusLine(const std::string& name, const std::string& parent, int left) {
    return centred(label(name, parent, left, kStatusTop, kScreenWidth, 16, ""));
}

void addTimers(std::vector<ControlSpec>& form) {
    form.push_back(formControl("Timer1", Kind::Timer, "", 0, 0, 0, 0));
    ControlSpec refresh = formControl("Timer2", Kind::Timer, "", 0, 0, 0, 0);
    refresh.enabled = false;
    form.push_back(refresh);
}

// Five entries: a picture with its caption underneath. Entries 2 to 4 rest until the list was shown.
void addSideMenu(std::vector<ControlSpec>& form) {
    struct Entry {
        const char* caption;
        const char* hint;
        int picture;
    };
    const Entry entries[] = {
        {" Profiles", "Shows/Displays the given Profile(s)...", img::shell::MenuProfiles},
        {"Details", "Shows the Profile-Details...", img::shell::MenuDetails},
        {"Rtr/IP", "Shows RouterString and IP-Addresses...", img::shell::MenuRouter},
        {"OS/Dbs", "Shows the OS- and DBS-System...", img::shell::MenuSystems},
        {"Exit", "Leaves the Quandrel...", img::shell::MenuExit},
    };
    for (int i = 0; i < 5; ++i) {
        const std::string number = std::to_string(i + 1);
        const bool resting = i >= 1 && i <= 3;
        ControlSpec pic =
            picture("MenuPic" + number, "Panel00", 12, 8 + i * 50, 32, entries[i].picture, ImageList::Shell);
        pic.enabled = !resting;
        if (i == 0) pic.hint = "Display the Server-Listing(s)...";
        form.push_back(pic);
        form.push_back(centred(label("Menu" + number, "Panel00", 1, 41 + i * 50, 54, 16, entries[i].caption,
                                     entries[i].hint, resting ? Colour::Gray : Colour::Maroon)));
    }
    form.push_back(centred(label("DeEn", "Panel00", 1, 269, 54, 16, "(De/En)")));
}

// The diagram of the monitoring setup: a 3 x 3 grid of hover areas over a picture of their links.
//   2 monitor    3 graphics   6 notification
//   1 program    4 profile    5 sensor
//   7 ranges     8 system     9 ranges
void addDiagram(std::vector<ControlSpec>& form) {
    ControlSpec links = formControl("Diagram", Kind::Picture, "Panel00", 64, 24, 374, 238);
    links.tag = img::shell::DiagramLinks;
    links.images = ImageList::Shell;
    form.push_back(links);
    const int column[] = {0, 0, 1, 1, 2, 2, 0, 1, 2};
    const int row[] = {1, 0, 0, 1, 1, 0, 2, 2, 2};
    const int pictures[] = {img::shell::ToolSap,    img::shell::MonitorPrtg, img::shell::Graphics,
                            img::shell::ProfileSap, img::shell::SensorSap,   img::shell::Notification,
                            img::shell::RangesSap,  img::shell::SystemSap,   img::shell::WorkloadSap};
    for (int area = 0; area < 9; ++area) {
        ControlSpec formEntry = formControl("Area" + std::to_string(area + 1), Kind::Picture, "Panel00",
                                            64 + column[area] * 135, 24 + row[area] * 86, 104, 66);
        formEntry.tag = pictures[area];
        formEntry.images = ImageList::Shell;
        form.push_back(formEntry);
    }
}

void addStartScreen(std::vector<ControlSpec>& form) {
    form.push_back(formControl("Panel00", Kind::Panel, "", 0, 0, 446, 292));
    addSideMenu(form);
    addDiagram(form);
    ControlSpec impressum =
        label("Impressum", "Panel00", 372, 4, 66, 16, "Impressum", "Shows the Impressum ");
    impressum.align = Align::Right;
    form.push_back(impressum);
    form.push_back(statusLine("Status00", "Panel00", kScreenLeft));
}

void addBar(std::vector<ControlSpec>& form, int bar, const std::string& parent) {
    for (int position = 1; position <= 5; ++position) {
        const int number = bar * 100 + position * 10 + 1;
        ControlSpec button = formControl("Label" + std::to_string(number), Kind::BarButton, parent,
                                         kContentLeft + (position - 1) * 76, kBarTop, 70, 20);
        button.colour = Colour::Gray;
        button.align = Align::Center;
        form.push_back(button);
    }
}

// The notes of the information screen; start-up switches them from German to English.
void addNotes(std::vector<ControlSpec>& form) {
    ControlSpec heading = label("Notes00", "Panel01", 16, 10, 200, 16, "Hinweise:", "", Colour::Navy);
    form.push_back(hidden(heading));
    for (int i = 1; i <= 3; ++i)
        form.push_back(hidden(label("Notes0" + std::to_string(i), "Panel01", 16, 30 + (i - 1) * 50, 358, 46,
                                    "", "", Colour::Default)));
    for (int i = 1; i <= 2; ++i)
        form.push_back(hidden(label("Contact" + std::to_string(i), "Panel01", 16, 184 + (i - 1) * 18, 358, 16,
                                    "", "", Colour::Navy)));
}

void addProfileList(std::vector<ControlSpec>& form) {
    form.push_back(hidden(formControl("Panel01", Kind::Panel, "", kScreenLeft, 0, kScreenWidth, 292)));
    form.push_back(
        hidden(formControl("Panel039", Kind::Panel, "Panel01", kContentLeft, 4, kContentWidth, 56)));
    form.push_back(picture("Image039", "Panel039", 10, 12, 32, img::HeaderDetails));
    form.push_back(label("Label039", "Panel039", 52, 20, 312, 16, "", "", Colour::Navy));
    ControlSpec catalogue =
        formControl("View01", Kind::ListView, "Panel01", kContentLeft, 11, kContentWidth, 198);
    catalogue.images = ImageList::SmMain;
    catalogue.readOnly = true;
    form.push_back(catalogue);
    addNotes(form);
    addBar(form, 1, "Panel01");
    form.push_back(statusLine("Status01", "Panel01", 0));
}

// The profile summary: the large picture, the lines of the profile (added by the profile editor)
// and the four range buttons at the right.
void addSummary(std::vector<ControlSpec>& form) {
    form.push_back(formControl("Panel031", Kind::Panel, "Panel02", kContentLeft, 4, kContentWidth, 60));
    form.push_back(picture("Paint01", "Panel031", 6, 18, 24, img::Command));
    const char* captions[] = {"Basics", "Monitr", "WrkLd", "Bfr/Db"};
    const char* hints[] = {"Shows the Sensors for Basic(s)", "Shows the Sensors for Monitoring",
                           "Shows the Sensors for the Work-Load",
                           "Shows the Sensors for Buffers and Databases"};
    for (int i = 0; i < 4; ++i) {
        ControlSpec range = formControl("Radio0" + std::to_string(i + 1), Kind::RadioButton, "Panel031", 292,
                                        2 + i * 14, 76, 14);
        range.caption = captions[i];
        range.hint = hints[i];
        range.colour = Colour::Maroon;
        form.push_back(range);
    }
}

void addCommandScreen(std::vector<ControlSpec>& form) {
    form.push_back(hidden(formControl("Panel02", Kind::Panel, "", kScreenLeft, 0, kScreenWidth, 292)));
    addSummary(form);
    ControlSpec sensors =
        formControl("View02", Kind::ListView, "Panel02", kContentLeft, kWorkTop, kContentWidth, 111);
    sensors.images = ImageList::SmMain;
    sensors.readOnly = true;
    form.push_back(sensors);
    ControlSpec commands =
        formControl("View03", Kind::ListView, "Panel02", kContentLeft, kCommandRowTop, 112, 22);
    commands.images = ImageList::SmMain;
    form.push_back(commands);
    // Sub-screens over the work area of the command screen. The editor covers the command row, which
    // stays empty and disabled while a profile is edited.
    for (const char* name :
         {"Panel034", "Panel041", "Panel042", "Panel043", "Panel044", "Panel046", "Panel91"})
        form.push_back(workPanel(name, "Panel02"));
    // The result chart fills its panel; showing the panel shows the chart.
    form.push_back(formControl("Chart01", Kind::Chart, "Panel044", 0, 0, kContentWidth, kWorkHeight));
    form.push_back(
        hidden(formControl("Panel045", Kind::Panel, "Panel02", kContentLeft, 4, kContentWidth, 60)));
    form.push_back(picture("Paint02", "Panel045", 6, 18, 24, img::MonitorSet));
    addBar(form, 2, "Panel02");
    form.push_back(statusLine("Status02", "Panel02", 0));
}

// Screens that either the profile list or the command screen can show: they lie on the form itself.
void addSharedScreens(std::vector<ControlSpec>& form) {
    form.push_back(formPanel("Panel036"));
    form.push_back(formPanel("Panel040"));
    form.push_back(
        hidden(formControl("Panel051", Kind::Panel, "", kScreenLeft + kContentLeft, 4, kContentWidth, kWorkTop - 4)));
    form.push_back(picture("Paint03", "Panel051", 6, 18, 24, img::TileRunning));
    form.push_back(formPanel("Panel052"));
    form.push_back(picture("Paint04", "Panel052", kContentWidth - 30, 6, 24, img::TileRunning));
}

void addBusyPanel(std::vector<ControlSpec>& form) {
    form.push_back(hidden(formControl("PnlEx", Kind::Panel, "", kScreenLeft + 70, 130, 250, 40)));
    form.push_back(picture("Paint05", "PnlEx", 10, 8, 24, img::BusySap));
    form.push_back(label("Label50", "PnlEx", 44, 12, 196, 16, "Processing SAP", "", Colour::Navy));
}

std::vector<ControlSpec> buildForm() {
    std::vector<ControlSpec> form;
    form.push_back(formControl("Form", Kind::Form, "", 0, 0, 446, 292));
    addTimers(form);
    addStartScreen(form);
    addProfileList(form);
    addCommandScreen(form);
    addSharedScreens(form);
    addBusyPanel(form);
    return form;
}

}  // namespace

std::vector<ControlSpec> formDescription(const Subsystems& subsystems) {
    std::vector<ControlSpec> form = buildForm();
    for (const Subsystem& subsystem : subsystems) subsystem.appendControls(form);
    return form;
}

}  // namespace q::app
