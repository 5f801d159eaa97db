/*
 * Shows, allocates and deletes the global sensors kept in the global definition file. Definition
 * and allocation lines are found by a fixed layout: an eight-character prefix followed by a
 * ten-character name in columns 1 to 18. Changes follow one path: read the lines, alter them in
 * memory, write them back. View09 in Panel043 serves two purposes, the allocation of a stored
 * sensor and the global request of global_access.cpp; the panel's tag decides which bar a changed
 * tick brings up. The row captions "1" and "0" hold the ticks until saveAllocation collects them.
 */
#include "monitoring/global_sensors.h"

#include <algorithm>

#include "app/app.h"
#include "app/bars.h"
#include "app/screens.h"
#include "monitoring/captions.h"
#include "monitoring/definition_lines.h"
#include "monitoring/global_access.h"
#include "platform/text.h"
#include "profiles/captions.h"
#include "profiles/profile_file.h"
#include "sensors/captions.h"
#include "sensors/exec.h"
#include "sensors/selection.h"
#include "sensors/sensor_list.h"
#include "sensors/sensor_state.h"
#include "ui/images.h"

namespace q::monitoring {

using app::control;
using platform::cols;
using platform::contains;
using platform::startsWith;
using platform::toUpper;
using platform::trim;

namespace {

constexpr const char* kNamingButtons[] = {"Radio05", "Radio06", "Radio07", "Radio08"};
constexpr const char* kNamingOptions[] = {",Profile", ",Alias", ",Host", ",Sid"};
constexpr const char* kCaptionLabels[] = {"Label11", "Label12", "Label13", "Label14"};
constexpr const char* kValueLabels[] = {"Label16", "Label17", "Label18", "Label19"};
constexpr int kAllocationEditing = 1;  // tag of Panel043 while an allocation is edited
constexpr char kQuote = '"';

// One line of the global panel. fillGlobalPanel uses the position in the vector as index into the
// four-entry label arrays, so a vector may hold at most four of these.
struct PanelLabel {
    std::string caption;
    std::string hint;
    std::string value;
};

// The value after `key` up to the next ",".
std::string valueAfter(const std::string& text, const std::string& key) {
    const std::size_t at = text.find(key);
    if (at == std::string::npos) return "";
    const std::string rest = text.substr(at + key.size());
    // Without a further comma the rest of the text is taken. From "Mset=A,Monitor=B" the key
    // "Mset=" gives "A" and "Monitor=" gives "B"; a missing key gives an empty text.
    return rest.substr(0, rest.find(','));
}

std::string textAfter(const std::string& text, const std::string& key) {
    const std::size_t at = text.find(key);
    return at == std::string::npos ? std::string() : text.substr(at + key.size());
}

bool parameterSensor(const std::string& caption) {
    return startsWith(caption, "Gsn ");
}

// The ten-character name of the global row in the command list (caption characters 5 to 14).
std::string commandRowField(app::App& app) {
    return nameFieldOf(cols(sensors::commandName(app), 5, 14));
}

std::string allocationPrefix(app::App& app) {
    // Both prefixes are eight characters long, so that with the ten-character field they fill the
    // columns 1 to 18 which saveAllocation compares.
    return parameterSensor(sensors::commandName(app)) ? "# Gsng: " : "# Gblg: ";
}

// The parameter lines of the named global sensor, joined with "," and shown with blanks.
std::string globalDefinition(const std::vector<std::string>& lines, const std::string& caption,
                             const std::string& name) {
    const std::string wanted =
        (parameterSensor(caption) ? "# GSNX: " : "# GBLX: ") + toUpper(nameFieldOf(name));
    std::string joined;
    // Two matching lines with "A=1" and "B:2" from column 20 on become "A=1,B 2" in the end. No
    // matching line leaves the result empty, which monitorLabels shows as blank values.
    for (const std::string& line : lines)
        if (toUpper(cols(line, 1, 18)) == wanted)
            joined += (joined.empty() ? "" : ",") + platform::colsFrom(line, 20);
    std::replace(joined.begin(), joined.end(), ':', ' ');
    return joined;
}

std::vector<PanelLabel> monitorLabels(const std::string& definition) {
    // "GblVal=" decides both the heading and the key that is read; without it the definition is
    // taken as a request for grades.
    const bool values = contains(definition, "GblVal=");
    return {{"Mon-Set.:", "Shows the Monitor-Set", valueAfter(definition, "Mset=")},
            {"Monitor..:", "Shows the Monitor-Name", valueAfter(definition, "Monitor=")},
            {values ? "Values..:" : "Grades..:", "Display the Grade(s)",
             valueAfter(definition, values ? "GblVal=" : "GblGrd=")},
            {"M-Item..:", "Display the Monitor-Item", valueAfter(definition, "Id=")}};
}

std::vector<PanelLabel> parameterLabels(app::App& app, const std::string& definition, const std::string& name,
                                        const std::string& description) {
    const std::string family = sensors::familyWord(app);
    std::string program = textAfter(definition, "Sensor=");
    // Cuts the program at the image entry, then drops its last character so that ".Exe" can go
    // inside the closing quote: Sensor="Cpu",Image=x is shown as "Cpu.Exe". The test is needed
    // because pop_back on an empty string is undefined.
    program = program.substr(0, program.find(",Image="));
    if (!program.empty()) program.pop_back();
    return {{"Global..:", "Shows the Sensor-Identification", name + " / " + description},
            {"P/Item.:", "Shows the Parameter/Item", definition.substr(0, definition.find(",Sensor="))},
            {"Sensor.:", "Shows the " + family + "-Sensor-Name", program + ".Exe" + kQuote},
            {"Param..:", "Display the " + family + "-Parameters", kQuote + ("Global " + name) + kQuote}};
}

void fillGlobalPanel(app::App& app, const std::vector<PanelLabel>& labels) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        ui::Control& heading = control(app, kCaptionLabels[i]);
        heading.setCaption(labels[i].caption);
        heading.hint = labels[i].hint;
        control(app, kValueLabels[i]).setCaption(labels[i].value);
    }
    control(app, "Label10").setCaption("Global\nAccess");
}

// The display buttons show how the stored request names the systems.
void showNaming(app::App& app, const std::string& definition) {
    bool any = false;
    for (std::size_t i = 0; i < 4; ++i) {
        ui::Control& button = control(app, kNamingButtons[i]);
        button.setChecked(contains(definition, kNamingOptions[i]));
        any = any || button.checked;
    }
    // A definition without a naming option is shown as named by profile. The buttons are then
    // disabled, since a stored request is displayed here and not chosen.
    if (!any) control(app, kNamingButtons[0]).setChecked(true);
    disableNamingButtons(app);
}

std::vector<ui::ListRow>& systemRows(app::App& app) {
    ui::Control& list = control(app, "View09");
    list.editRows();
    return list.rows;
}

// Panel043 is shared, so its tag tells the mode: editAllocation sets 1, while closeAllocation and
// openGlobalAccess set 0.
bool allocationEditing(app::App& app) {
    return control(app, "Panel043").tag == kAllocationEditing;
}

std::string closeMonitoringHint(app::App& app) {
    return "Close the " + sensors::familyWord(app) + "-Monitoring...";
}

void offerTickedBar(app::App& app) {
    const auto& rows = control(app, "View09").rows;
    const bool any =
        std::any_of(rows.begin(), rows.end(), [](const ui::ListRow& row) { return row.caption == "1"; });
    app::offer(app, 211, sensors::caption::Done, closeMonitoringHint(app));
    app::grey(app, {221, 251});
    app::setBarColour(app, 241, ui::Colour::Maroon);
    if (!any) return;
    app::setBarColour(app, 251, ui::Colour::Maroon);
    app::offer(app, 221, profiles::caption::Save, "Saves the global Value(s)...");
}

}  // namespace

// The caption is what the code reads as the tick, the image what the user sees; setting both here
// keeps them in step.
void tick(ui::ListRow& row, bool ticked) {
    row.caption = ticked ? "1" : "0";
    row.image = ticked ? ui::img::Ticked : ui::img::Unticked;
}

ui::ListRow systemRow(const ui::ListRow& profile) {
    ui::ListRow row{"0", ui::img::Unticked, {profiles::firstLine(profile.caption)}};
    // Fills the columns Alias, Host, SID and Desc. after the profile name. A column the profile
    // lacks becomes an empty text, because skipping it would shift the later ones to the left.
    for (std::size_t column : {0u, 1u, 2u, 8u})
        row.subItems.push_back(column < profile.subItems.size() ? profile.subItems[column] : std::string());
    return row;
}

std::vector<std::string> tickedProfiles(app::App& app) {
    std::vector<std::string> names;
    for (const ui::ListRow& row : control(app, "View09").rows)
        if (row.caption == "1" && !row.subItems.empty()) names.push_back(row.subItems[0]);
    std::sort(names.begin(), names.end());
    return names;
}

void disableNamingButtons(app::App& app) {
    for (const char* name : kNamingButtons) {
        ui::Control& button = control(app, name);
        button.setEnabled(false);
    }
}

void showGlobalSensor(app::App& app, const std::string& caption) {
    if (!startsWith(caption, "Gbl ") && !parameterSensor(caption)) return;
    const auto lines = readDefinitions(app, sensors::kGlobalFile);
    if (!lines) return;
    const std::string parameter = trim(sensors::parameterText(app));
    const std::string name = parameter.substr(0, parameter.find(' '));
    const std::string definition = globalDefinition(*lines, caption, name);
    if (parameterSensor(caption)) {
        const ui::Control& list = control(app, "View02");
        const int row = list.selectedRow();
        const auto& subItems = list.rows[static_cast<std::size_t>(std::max(row, 0))].subItems;
        fillGlobalPanel(app, parameterLabels(app, definition, name, subItems.empty() ? "" : subItems[0]));
    } else {
        fillGlobalPanel(app, monitorLabels(definition));
    }
    showNaming(app, definition);
    control(app, "Panel045").setVisible(true);
}

void editAllocation(app::App& app) {
    const auto lines = readDefinitions(app, sensors::kGlobalFile);
    if (!lines) return;
    const std::string allocation = allocationText(*lines, allocationPrefix(app), commandRowField(app));
    std::vector<ui::ListRow>& rows = systemRows(app);
    rows.clear();
    for (const ui::ListRow& profile : control(app, "View01").rows) {
        ui::ListRow row = systemRow(profile);
        // The marks on both sides force a match on the whole name: "#AB#" is not found in "#AB2#".
        tick(row, contains(allocation, "#" + row.subItems[0] + "#"));
        rows.push_back(std::move(row));
    }
    // Button 221 begins as Done, because nothing has changed yet; the first change that leaves a
    // tick turns it into Save through offerTickedBar.
    app::offer(app, 221, sensors::caption::Done, "Close the Global-Editing...");
    app::offer(app, 241, caption::Select, "Select all Systems...");
    app::offer(app, 251, caption::UnSlct, "UnSelect all Systems...");
    app::grey(app, {211, 231});
    ui::Control& panel = control(app, "Panel043");
    panel.tag = kAllocationEditing;
    panel.setVisible(true);
}

void saveAllocation(app::App& app) {
    if (!allocationEditing(app)) return;
    auto lines = readDefinitions(app, sensors::kGlobalFile);
    if (!lines) return;
    const std::string prefix = allocationPrefix(app);
    const std::string field = commandRowField(app);
    // The sensor's old allocation lines go before the new ones are added; otherwise a profile that
    // was unticked would remain in the file.
    removeLines(*lines, [&](const std::string& line) { return cols(line, 1, 18) == prefix + field; });
    for (const std::string& line :
         sensors::allocationLines(prefix, field, tickedProfiles(app), kSavedAllocationLimit))
        lines->push_back(line);
    // A failed write leaves the panel open with its tag and ticks, so saving can be tried again.
    if (!writeDefinitions(app, sensors::kGlobalFile, *lines)) return;
    app::offer(app, 221, sensors::caption::Done, "Close the Resulting/Messages...");
    app::clickBarButton(app, 211);
    app.message("Global Allocations now saved !");
}

void closeAllocation(app::App& app) {
    ui::Control& panel = control(app, "Panel043");
    panel.tag = 0;
    panel.setVisible(false);
    sensors::selectSensor(app);
}

void toggleSystem(app::App& app) {
    ui::Control& list = control(app, "View09");
    const int index = list.selectedRow();
    if (index < 0) return;
    ui::ListRow& row = list.editRows()[static_cast<std::size_t>(index)];
    // The row has to change before the bar is drawn, since both bar functions scan the captions
    // for a tick.
    tick(row, row.caption != "1");
    if (allocationEditing(app)) offerTickedBar(app);
    else offerTickedRequest(app);
}

void selectAllSystems(app::App& app) {
    for (ui::ListRow& row : systemRows(app)) tick(row, true);
    if (!allocationEditing(app)) return offerTickedRequest(app);
    offerTickedBar(app);
    app::offer(app, 211, sensors::caption::Done, "Close the Resulting/Messages...");
}

void unselectAllSystems(app::App& app) {
    for (ui::ListRow& row : systemRows(app)) tick(row, false);
    app::offer(app, 211, sensors::caption::Done, closeMonitoringHint(app));
    // Greying 221 takes Save or a request away, so the function serves both uses of the list
    // without asking for the tag.
    app::grey(app, {221, 231, 251});
    app::setBarColour(app, 241, ui::Colour::Maroon);
}

void deleteGlobalSensor(app::App& app) {
    const std::string field = commandRowField(app);
    const std::string name = trim(field);
    if (!app.svc.dialogs.ask("Really Delete the global Sensor " + (kQuote + name + kQuote) + " ?")) return;
    auto lines = readDefinitions(app, sensors::kGlobalFile);
    if (!lines) return;
    // The shortened prefix leaves out the letter that follows, so the sensor's allocation lines,
    // "# Gsng: " or "# Gblg: ", are removed together with its other lines that begin the same way.
    const std::string kind = parameterSensor(sensors::commandName(app)) ? "# Gsn" : "# Gbl";
    const std::size_t removed = removeLines(*lines, [&](const std::string& line) {
        return startsWith(line, kind) && sensors::nameField(line) == field;
    });
    if (removed == 0) return app.message("Sensor " + (kQuote + name + kQuote) + " not found !");
    if (!writeDefinitions(app, sensors::kGlobalFile, *lines)) return;
    app.message("Sensor " + (kQuote + name + kQuote) + " now deleted !");
    // The clamp keeps the name within Radio01 to Radio04: a range of 0 gives Radio01 and one of 7
    // gives Radio04.
    app.win.setChecked("Radio0" + std::to_string(std::clamp(sensors::sensorState(app).range, 1, 4)), true);
}

void wireGlobalSensors(app::App& app) {
    app.addBarCommand(241, sensors::caption::Edit, [&app](int) { editAllocation(app); });
    // Save and Done share 221 on this panel and are told apart by the caption in force. Select and
    // UnSlct also serve a global request.
    app.addPanelCommand("Panel043", 221, profiles::caption::Save, [&app](int) { saveAllocation(app); });
    app.addPanelCommand("Panel043", 221, sensors::caption::Done, [&app](int) { closeAllocation(app); });
    app.addPanelCommand("Panel043", 241, caption::Select, [&app](int) { selectAllSystems(app); });
    app.addPanelCommand("Panel043", 251, caption::UnSlct, [&app](int) { unselectAllSystems(app); });
    app.win.onSelect("View09", [&app] { toggleSystem(app); });
    ui::Control& list = control(app, "View09");
    // The first column shows the tick; the other five follow the order in which systemRow adds its
    // sub-items.
    list.columns = {{"", 22}, {"Profile...", 100}, {"Alias", 80}, {"Host", 80}, {"SID", 40}, {"Desc.", 80}};
}

}  // namespace q::monitoring
