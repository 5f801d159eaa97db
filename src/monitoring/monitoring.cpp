/*
 * Assembles the monitoring part of the window as one subsystem made of a name, a step that appends
 * control descriptions and a step that registers handlers. Wiring delegates to the neighbouring
 * modules, then adds the verify command, the hook that shows a global sensor and a view that
 * offers to define a new sensor after an answer. The handlers keep a reference to the application
 * object, so it must outlive them.
 */
#include "monitoring/monitoring.h"

#include "app/app.h"
#include "app/bars.h"
#include "monitoring/alert_tree.h"
#include "monitoring/define_panel.h"
#include "monitoring/export.h"
#include "monitoring/global_access.h"
#include "monitoring/global_sensors.h"
#include "monitoring/global_tiles.h"
#include "monitoring/log_view.h"
#include "monitoring/monitor_tree.h"
#include "monitoring/monitoring_form.h"
#include "monitoring/user_sensors.h"
#include "monitoring/verification.h"
#include "platform/text.h"
#include "profiles/captions.h"
#include "sensors/captions.h"
#include "sensors/run_state.h"
#include "sensors/selection.h"
#include "sensors/sensor_list.h"
#include "sensors/sensor_state.h"

namespace q::monitoring {

namespace {

// A monitor item request or an SNMP walk can be kept as a sensor once it answered.
bool offerDefinition(app::App& app) {
    // Trimmed because the parameter text can carry a leading blank, as showStoredCommand writes
    // it, and the prefix test would then miss "Monitor=".
    const std::string parameter = platform::trim(sensors::parameterText(app));
    if (platform::startsWith(parameter, "Monitor="))
        app::offer(app, 241, sensors::caption::Sensor, "Define a new Monitoring-Sensor...");
    else if (sensors::commandName(app) == "Snmp Walking")
        app::offer(app, 241, sensors::caption::Sensor, "Define a new Snmp-Sensor...");
    return false;
}

void appendControls(std::vector<ui::ControlSpec>& form) {
    appendMonitoringControls(form);
    appendAlertTreeControls(form);
}

void wire(app::App& app) {
    wireDefinePanel(app);
    wireGlobalSensors(app);
    wireUserSensors(app);
    wireExport(app);
    wireAlertTree(app);
    wireMonitorTree(app);
    wireGlobalAccess(app);
    lendGlobalAccessToTiles(app);
    wireLogView(app);
    app.addBarCommand(111, profiles::caption::Verify, [&app](int) { verifyProfile(app); });
    sensors::sensorState(app).showDefinition = [&app](const std::string& caption) {
        showGlobalSensor(app, caption);
    };
    // The view reads the parameter text and the command name when it is called, not when it is
    // wired.
    sensors::runState(app).answerViews.push_back([&app] { return offerDefinition(app); });
}

}  // namespace

app::Subsystem subsystem() {
    return {"monitoring", appendControls, wire};
}

}  // namespace q::monitoring
