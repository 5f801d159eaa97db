/*
 * Describes the controls of four monitoring panels as data: the form for a new sensor, the system
 * list, the monitor tree and the summary of a global request. Each helper appends its descriptions
 * to the caller's list, and all of them build on one function that gives the shared colour. Other
 * modules look controls up by the names composed here, so a change to a name or to a loop's
 * numbering has to be made there as well.
 */
#include "monitoring/monitoring_form.h"

#include <string>

namespace q::monitoring {

using ui::ControlSpec;
using ui::Kind;

namespace {

// Left and top are passed on together with the parent's name. The maroon set here applies to all
// controls of this form.
ControlSpec entry(const std::string& name, Kind kind, const std::string& parent, int left, int top, int width,
                  int height, const std::string& caption = "", const std::string& hint = "") {
    ControlSpec control = ui::formControl(name, kind, parent, left, top, width, height, caption, hint);
    control.colour = ui::Colour::Maroon;
    return control;
}

// Panel042: name, description, range and the information-record mark of a new sensor.
void appendDefinePanel(std::vector<ControlSpec>& form) {
    // Group03 goes in before the fields that name it as their parent.
    form.push_back(entry("Group03", Kind::Panel, "Panel042", 8, 8, 358, 118, " Define Mon-Sensor "));
    form.push_back(
        entry("Edit071", Kind::Edit, "Group03", 10, 22, 120, 21, "", "Display the new Sensor-Name"));
    form.push_back(
        entry("Edit072", Kind::Edit, "Group03", 10, 50, 336, 21, "", "Displays the Sensor-Description"));
    // The caption order fixes the numbering: "Basics" becomes Radio071 and "Bfr/Db" Radio074. The
    // buttons start 84 apart and are 80 wide, so lefts of 10, 94, 178 and 262 leave gaps of 4.
    const char* captions[] = {"Basics", "Monitr", "WrkLd", "Bfr/Db"};
    for (int i = 0; i < 4; ++i)
        form.push_back(entry("Radio07" + std::to_string(i + 1), Kind::RadioButton, "Group03", 10 + i * 84, 80,
                             80, 16, captions[i]));
    form.push_back(entry("Check18", Kind::CheckBox, "Group03", 140, 24, 60, 16, "Info"));
}

// Panel043: the systems a global request or a global sensor's allocation covers.
void appendAccessList(std::vector<ControlSpec>& form) {
    ControlSpec systems = entry("View09", Kind::ListView, "Panel043", 0, 0, 374, 166);
    systems.images = ui::ImageList::SmMain;
    systems.readOnly = true;
    form.push_back(systems);
}

// Panel041: the monitor sets with their monitors and items.
void appendMonitorTree(std::vector<ControlSpec>& form) {
    ControlSpec tree = entry("Tree01", Kind::TreeView, "Panel041", 0, 0, 374, 166);
    tree.images = ui::ImageList::SmMain;
    form.push_back(tree);
}

// Panel045: what a global sensor requests, in four captioned values.
void appendGlobalPanel(std::vector<ControlSpec>& form) {
    form.push_back(entry("Label10", Kind::Label, "Panel045", 34, 16, 50, 30, "Global\nAccess"));
    // Each row pairs a narrow label with a wide one: Label11 to Label14 on the left, Label16 to
    // Label19 on the right, at tops 2, 16, 30 and 44. For i = 1 the pair is Label12 and Label17.
    // No Label15 is made.
    for (int i = 0; i < 4; ++i) {
        const int top = 2 + i * 14;
        form.push_back(entry("Label1" + std::to_string(i + 1), Kind::Label, "Panel045", 86, top, 62, 14));
        form.push_back(entry("Label1" + std::to_string(i + 6), Kind::Label, "Panel045", 150, top, 150, 14));
    }
    const char* namings[] = {"Profile", "Alias's", "Hosts", "SID's"};
    const char* hints[] = {"Display the Profile-Names", "Display the Alias-Names", "Display the Host-Names",
                           "Display the SID-Names"};
    // Numbered from Radio05 because Radio01 to Radio04 are the range buttons that deleteUserSensor
    // checks. The tops repeat those of the label rows, so each button lines up with a pair.
    for (int i = 0; i < 4; ++i)
        form.push_back(entry("Radio0" + std::to_string(i + 5), Kind::RadioButton, "Panel045", 304, 2 + i * 14,
                             66, 14, namings[i], hints[i]));
}

}  // namespace

void appendMonitoringControls(std::vector<ControlSpec>& form) {
    appendDefinePanel(form);
    appendAccessList(form);
    appendMonitorTree(form);
    appendGlobalPanel(form);
}

}  // namespace q::monitoring
