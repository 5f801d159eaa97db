/*
 * Shows the stored command of a user sensor and deletes sensors, both working on the definition
 * lines of the profile's file. A sensor is recognised by a fixed-width name field, which is
 * derived from the caption or parameter text on screen in a way that depends on the sensor family
 * and the access kind. Showing fills the parameter box and, where there is one, the SQL box.
 * Deleting asks first, changes the file and then the loaded record; captions of global sensors are
 * passed to the global module.
 */
#include "monitoring/user_sensors.h"

#include <algorithm>

#include "app/app.h"
#include "app/bars.h"
#include "app/screens.h"
#include "monitoring/definition_lines.h"
#include "monitoring/global_sensors.h"
#include "platform/text.h"
#include "profiles/profile_state.h"
#include "sensors/captions.h"
#include "sensors/selection.h"
#include "sensors/sensor_list.h"
#include "sensors/sensor_state.h"

namespace q::monitoring {

using app::control;
using platform::cols;
using platform::colsFrom;
using platform::contains;
using platform::startsWith;
using platform::trim;

namespace {

constexpr char kQuote = '"';

std::string quoted(const std::string& name) {
    return kQuote + name + kQuote;
}

// Text without a blank comes back whole, because find then gives npos and substr runs to the end.
std::string firstWord(const std::string& text) {
    const std::string trimmed = trim(text);
    return trimmed.substr(0, trimmed.find(' '));
}

// The payload of the first line with this prefix and name field.
std::string storedPayload(const std::vector<std::string>& lines, const std::string& prefix,
                          const std::string& field) {
    // The payload begins at column 20, behind the prefix and the name field. Later lines with the
    // same prefix and name are ignored, and no match gives an empty text.
    for (const std::string& line : lines)
        if (startsWith(line, prefix) && sensors::nameField(line) == field) return colsFrom(line, 20);
    return "";
}

// The ten-character name of the user sensor in the command list.
std::string userSensorField(app::App& app) {
    // The source of the name depends on the sensor: SNMP takes the first word of Bld01, a set
    // access kind takes the caption from column 6, and otherwise it is columns 5 to 14, exactly
    // ten characters.
    const std::string caption = sensors::commandName(app);
    if (sensors::sensorFamily(app) == sensors::SensorFamily::Snmp)
        return nameFieldOf(firstWord(control(app, "Bld01").caption));
    if (!profiles::profileState(app).accessKind.empty()) return nameFieldOf(colsFrom(caption, 6));
    return nameFieldOf(cols(caption, 5, 14));
}

// The lines of the named user sensor, as "Delete" finds them.
bool belongsToSensor(const std::string& line, const std::string& field, bool monitorParameter) {
    // "# Mon" also covers the "# Monx" parameter line, so both lines of a monitoring sensor go
    // together. They count only when the parameter text holds "<Monitor"; otherwise a monitoring
    // sensor of the same name is kept.
    if (startsWith(line, "# Mon")) return monitorParameter && sensors::nameField(line) == field;
    if (startsWith(line, "# Ctl")) return sensors::nameField(line) == field;
    if (startsWith(line, "# Snmp")) return snmpNameField(line) == field;
    return false;
}

void deleteUserSensor(app::App& app) {
    const std::string field = userSensorField(app);
    const std::string name = trim(field);
    if (!app.svc.dialogs.ask("Really Delete the User-Sensor " + quoted(name) + " ?")) return;
    const std::string file = userDefinitionFile(app);
    auto lines = readDefinitions(app, file);
    if (!lines) return;
    const bool monitorParameter = contains(sensors::parameterText(app), "<Monitor");
    const auto matches = [&](const std::string& line) {
        return belongsToSensor(line, field, monitorParameter);
    };
    if (removeLines(*lines, matches) == 0) return app.message("Sensor " + quoted(name) + " not found !");
    if (!writeDefinitions(app, file, *lines)) return;
    // The loaded record is changed only after the file was written, so a failed write leaves both
    // as they were.
    removeLines(profiles::profileState(app).record.commandLines, matches);
    app.message("Sensor " + quoted(name) + " now deleted !");
    // The range is clamped to the four buttons there are: 0 checks Radio01 and 7 checks Radio04.
    app.win.setChecked("Radio0" + std::to_string(std::clamp(sensors::sensorState(app).range, 1, 4)), true);
}

}  // namespace

void showStoredCommand(app::App& app) {
    const auto lines = readDefinitions(app, userDefinitionFile(app));
    if (!lines) return;
    const std::string caption = sensors::commandName(app);
    // Must be read before the parameter text is replaced below, since its first word can be the
    // name. In a caption without a blank, npos + 1 wraps to 0 and the whole caption is taken.
    const std::string field =
        profiles::profileState(app).accessKind.empty()
            ? nameFieldOf(firstWord(sensors::parameterText(app)))
            : nameFieldOf(caption.substr(std::min(caption.size(), caption.find(' ') + 1)));
    const std::string sql = storedPayload(*lines, "# Ctls", field);
    ui::Control& box = control(app, "Combo01");
    box.items.clear();
    box.itemIndex = -1;
    sensors::setParameterText(app, " " + storedPayload(*lines, "# Ctlx", field));
    // With the payload now in the box, running the command again could take the payload's first
    // word for the sensor name.
    app::grey(app, {241});
    sensors::layoutParameterArea(app);
    // Enabled after the layout, which would lock the box of a user row again.
    box.setEnabled(true);
    // The SQL box is toggled only when there is a statement to show and bar 231 still carries its
    // SQL caption.
    if (sql.empty() || app::barCaption(app, 231) != sensors::caption::SQL) return;
    sensors::toggleSqlBox(app);
    control(app, "Sql01").setCaption(sql);
}

void deleteSensor(app::App& app) {
    const std::string caption = sensors::commandName(app);
    if (startsWith(caption, "Gbl ") || startsWith(caption, "Gsn "))
        deleteGlobalSensor(app);
    else
        deleteUserSensor(app);
}

void wireUserSensors(app::App& app) {
    app.addBarCommand(241, sensors::caption::SCmd, [&app](int) { showStoredCommand(app); });
    app.addBarCommand(251, sensors::caption::Delete, [&app](int) { deleteSensor(app); });
}

}  // namespace q::monitoring
