/*
 * Turns the result on screen into definition lines, a head line with the description and a
 * parameter line, and appends them to the open profile's definition file or to the global file.
 * Opening the panel prefills it and records whether the monitor tree was showing, which later
 * decides the kind of a global sensor. Each edit of name or description recolours the Define
 * button by the same rule that Define checks again. Define then reads the file whole, refuses a
 * duplicate name, appends and writes the file back, so a refusal leaves the file as it was.
 */
#include "monitoring/define_panel.h"

#include <algorithm>

#include "app/app.h"
#include "app/bars.h"
#include "app/screens.h"
#include "monitoring/captions.h"
#include "monitoring/definition_lines.h"
#include "monitoring/global_sensors.h"
#include "monitoring/monitoring_state.h"
#include "platform/files.h"
#include "platform/text.h"
#include "profiles/profile_state.h"
#include "sensors/captions.h"
#include "sensors/demo_source.h"
#include "sensors/exec.h"
#include "sensors/result_views.h"
#include "sensors/run_state.h"
#include "sensors/selection.h"
#include "sensors/sensor_list.h"
#include "sensors/sensor_state.h"

namespace q::monitoring {

using app::control;
using platform::cols;
using platform::contains;
using platform::startsWith;
using platform::toUpper;
using platform::trim;
using sensors::SensorFamily;

namespace {

// Index 0 belongs to range 1, hence the "range - 1" at the uses.
constexpr const char* kRangeButtons[] = {"Radio071", "Radio072", "Radio073", "Radio074"};
constexpr char kQuote = '"';

std::string quoted(const std::string& name) {
    return kQuote + name + kQuote;
}

void setChecked(ui::Control& box, bool checked) {
    box.setChecked(checked);
}

// Falls back to range 1 when no button is checked, so the result is one digit from 1 to 4, as the
// line prefixes need.
int chosenRange(app::App& app) {
    for (int range = 1; range <= 4; ++range)
        if (control(app, kRangeButtons[range - 1]).checked) return range;
    return 1;
}

std::string typedName(app::App& app) {
    return trim(control(app, "Edit071").caption);
}

// SNMP is tested before the access kind, the same precedence that userPrefix and
// prefilledDescription follow; globalAccess matters here just when neither applies.
std::string groupCaption(app::App& app) {
    const std::string& kind = profiles::profileState(app).accessKind;
    if (sensors::sensorFamily(app) == SensorFamily::Snmp) return " Define Snmp-Sensor ";
    if (!kind.empty()) return " Define " + kind + "-Sensor ";
    return monitoringState(app).globalAccess ? " Define Gbl-Sensor " : " Define Mon-Sensor ";
}

std::string firstPaneLine(app::App& app) {
    const auto& lines = control(app, "MessagePane").lines;
    return lines.empty() ? std::string() : trim(lines.front());
}

std::string prefilledDescription(app::App& app) {
    if (!profiles::profileState(app).accessKind.empty()) {
        const std::string line = firstPaneLine(app);
        // The text is kept up to and including its first colon: "Disk C: 80" becomes "Disk C:
        // ...". A line without a colon is kept whole before the dots.
        return line.substr(0, line.find(':') == std::string::npos ? line.size() : line.find(':') + 1) +
               " ...";
    }
    if (sensors::sensorFamily(app) == SensorFamily::Snmp) {
        const std::string line = firstPaneLine(app);
        // "Host / Speed, 5" gives "Speed": the part after the first " / ", cut before the next
        // comma. Without a separator the text on that side stays uncut.
        const std::size_t slash = line.find(" / ");
        const std::string rest = slash == std::string::npos ? line : line.substr(slash + 3);
        return rest.substr(0, rest.find(','));
    }
    return sensors::runState(app).resultTitle;
}

void setRangeButtons(app::App& app) {
    // Clamping a stored range outside 1 to 4 makes the loop check exactly one button.
    const int range = std::clamp(sensors::sensorState(app).range, 1, 4);
    for (int i = 1; i <= 4; ++i) {
        ui::Control& button = control(app, kRangeButtons[i - 1]);
        // Ranges 2 to 4 take their captions from the main window's buttons in every family; the
        // first button does so for SNMP alone and otherwise keeps its own.
        if (i > 1 || sensors::sensorFamily(app) == SensorFamily::Snmp)
            button.setCaption(control(app, "Radio0" + std::to_string(i)).caption);
        setChecked(button, i == range);
    }
}

// ---- User sensors ----

std::string userPrefix(app::App& app, int range) {
    // The prefix is nine characters long for SNMP and eight for the others, which shifts the SNMP
    // name field one column to the right.
    const std::string digit = std::to_string(range);
    if (sensors::sensorFamily(app) == SensorFamily::Snmp) return "# Snmp" + digit + ": ";
    if (!profiles::profileState(app).accessKind.empty()) return "# Ctl" + digit + ": ";
    return "# Mon" + digit + ": ";
}

// The head leaves out the range digit, so a name used in another range counts as a duplicate too.
// Case is ignored, and since the field holds ten characters, "DiskSpace01" and "DiskSpace02" both
// become "DiskSpace0" and clash.
bool duplicateUserSensor(app::App& app, const std::vector<std::string>& lines, const std::string& field) {
    const std::string wanted = toUpper(field);
    const bool snmp = sensors::sensorFamily(app) == SensorFamily::Snmp;
    const std::string head = snmp                                             ? "# Snmp"
                             : profiles::profileState(app).accessKind.empty() ? "# Mon"
                                                                              : "# Ctl";
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        const std::string stored = snmp ? snmpNameField(line) : sensors::nameField(line);
        return startsWith(line, head) && toUpper(stored) == wanted;
    });
}

// A SapControl-family profile has built-in command words that a user sensor may not shadow.
bool clashesWithBuiltIn(app::App& app, const std::string& name) {
    if (profiles::profileState(app).accessKind.empty()) return false;
    // The blanks around both texts force a match on whole words: "PING" is not found in "PINGALL".
    // The name is upper-cased here, so the known words must be upper case to match.
    const std::string words = " " + sensors::sensorState(app).knownWords + " ";
    return contains(words, " " + toUpper(name) + " ");
}

// Reuses the kind from the head line and puts a letter where the range digit stood: "# Mon2: "
// leads to "# Monx: ". An edited SQL statement is stored under "s" in place of the parameter text,
// but an SNMP sensor gets its "x" line whatever the SQL state.
std::string userParameterLine(app::App& app, const std::string& head, const std::string& field) {
    const std::string parameter = trim(sensors::parameterText(app));
    if (sensors::sensorFamily(app) == SensorFamily::Snmp)
        return cols(head, 1, 6) + "x: " + field + " " + parameter;
    if (sensors::sqlState(app) == sensors::kSqlEdited)
        return cols(head, 1, 5) + "s: " + field + " " + trim(sensors::sqlStatement(app));
    return cols(head, 1, 5) + "x: " + field + " " + userParameter(parameter);
}

// Both callers come here after the file was written, so the message reports a definition that is
// on disk.
void showNewSensor(app::App& app, const std::string& name, int range) {
    app.message("Sensor " + quoted(name) + " created !");
    app.win.setChecked("Radio0" + std::to_string(range), true);
}

void defineUserSensor(app::App& app) {
    const int range = chosenRange(app);
    const std::string field = nameFieldOf(typedName(app));
    // Taken from the ten-character field and not from the typed text, so the messages show the
    // name as it is stored.
    const std::string name = trim(field);
    control(app, "Group03").setCaption(" Define a new local Sensor ");
    std::string head = userHeadLine(userPrefix(app, range), field, control(app, "Edit072").caption);
    const std::string file = userDefinitionFile(app);
    auto lines = readDefinitions(app, file);
    // readDefinitions has already shown the error, so nothing more is reported here.
    if (!lines) return;
    if (duplicateUserSensor(app, *lines, field))
        return app.message("Sensor " + quoted(name) + " already defined !");
    if (clashesWithBuiltIn(app, name))
        return app.message("Sorry, Sensor ->" + sensors::capitaliseTraceLine(name) + "<- already exists!");
    const std::string& kind = profiles::profileState(app).accessKind;
    // Added after userHeadLine has done its cutting; a description with " (" would otherwise take
    // this mark away with it.
    if (!kind.empty()) head += " <Sap" + kind + ">";
    const std::string parameterLine = userParameterLine(app, head, field);
    // The head line goes in directly before its parameter line, and both are written in one go.
    lines->push_back(head);
    lines->push_back(parameterLine);
    if (!writeDefinitions(app, file, *lines)) return;
    // The run profile carries the new definition only once the profile file holds it.
    profiles::profileState(app).record.commandLines.push_back(parameterLine);
    showNewSensor(app, name, range);
}

// ---- Global sensors ----

void defineGlobalSensor(app::App& app) {
    const int range = chosenRange(app);
    // Uses the flag recorded when the panel was opened, not the tree's visibility at this moment.
    const std::string kind = monitoringState(app).fromMonitorTree ? "# Gbl" : "# Gsn";
    const std::string field = nameFieldOf(typedName(app));
    const std::string name = trim(field);
    // Must be asked before the write below, which creates a missing file.
    const bool created = !platform::fileExistsIgnoringCase(app.ctx.baseDir, sensors::kGlobalFile);
    auto lines = readGlobalDefinitions(app);
    if (!lines) return;
    // The comparison respects case and looks at one kind, so the same name may stand once under "#
    // Gbl" and once under "# Gsn".
    const bool duplicate = std::any_of(lines->begin(), lines->end(), [&](const std::string& line) {
        return startsWith(line, kind) && sensors::nameField(line) == field;
    });
    if (duplicate) return app.message("Global Sensor " + quoted(name) + " already defined !");
    lines->push_back(kind + std::to_string(range) + ": " + field + " " + control(app, "Edit072").caption);
    std::string parameter = trim(sensors::parameterText(app));
    // A "# Gsn" line also carries its program and image; the image comes from the first command
    // row, or is 0 when that list is empty.
    if (kind == "# Gsn") {
        const auto& commands = control(app, "View03").rows;
        parameter =
            globalParameter(parameter, sensors::commandName(app), commands.empty() ? 0 : commands[0].image);
    }
    lines->push_back(kind + "x: " + field + " " + parameter);
    // The ticked profiles follow on lines of their own, with "g" in the place of the range digit.
    for (const std::string& line :
         sensors::allocationLines(kind + "g: ", field, tickedProfiles(app), kCreatedAllocationLimit))
        lines->push_back(line);
    if (!writeDefinitions(app, sensors::kGlobalFile, *lines)) return;
    if (created) app.message("Global-File " + quoted(sensors::kGlobalFile) + " created !");
    showNewSensor(app, name, range);
}

}  // namespace

void openDefinePanel(app::App& app) {
    MonitoringState& state = monitoringState(app);
    // Looked up with find because the tree panel may not exist; a missing panel counts as not
    // showing.
    const ui::Control* tree = app.win.find("Panel041");
    state.fromMonitorTree = tree && tree->visible;
    control(app, "Group03").setCaption(groupCaption(app));
    control(app, "MessagePane").setVisible(true);
    app::setVisibleIfPresent(app, "View07", true);
    setRangeButtons(app);
    setChecked(control(app, "Check18"), control(app, "Check17").checked);
    control(app, "Edit071").setCaption("");
    disableNamingButtons(app);
    control(app, "Edit072").setCaption(prefilledDescription(app));
    app::offer(app, 211, caption::Define, "Defines/Creates a new Sensor...", false);
    app::offer(app, 221, sensors::caption::Done, "Close the " + sensors::familyWord(app) + "-Monitoring...");
    app::grey(app, {231, 241, 251});
    // Shown last: while the panel is hidden, definitionEdited returns at once, so filling the two
    // fields above cannot recolour the Define button.
    control(app, "Panel042").setVisible(true);
}

// The colour carries the state of the button: maroon offers Define, gray withdraws it.
void definitionEdited(app::App& app) {
    if (!control(app, "Panel042").visible) return;
    const bool acceptable =
        definitionAcceptable(control(app, "Edit071").caption, control(app, "Edit072").caption);
    app::setBarColour(app, 211, acceptable ? ui::Colour::Maroon : ui::Colour::Gray);
}

void defineSensor(app::App& app) {
    // The bar only offers an acceptable name; a script may still click a stale button.
    if (!definitionAcceptable(control(app, "Edit071").caption, control(app, "Edit072").caption)) return;
    if (monitoringState(app).globalAccess)
        defineGlobalSensor(app);
    else
        defineUserSensor(app);
}

// The panel is just hidden; its texts stay until openDefinePanel fills them again.
void closeDefinePanel(app::App& app) {
    control(app, "Panel042").setVisible(false);
    sensors::closeResultScreen(app);
}

// The handlers hold the application by reference, so it must outlive the window and its bar
// commands.
void wireDefinePanel(app::App& app) {
    app.addBarCommand(241, sensors::caption::Sensor, [&app](int) { openDefinePanel(app); });
    app.addBarCommand(211, caption::Define, [&app](int) { defineSensor(app); });
    app.addPanelCommand("Panel042", 221, sensors::caption::Done, [&app](int) { closeDefinePanel(app); });
    app.win.onChange("Edit071", [&app] { definitionEdited(app); });
    app.win.onChange("Edit072", [&app] { definitionEdited(app); });
}

}  // namespace q::monitoring
