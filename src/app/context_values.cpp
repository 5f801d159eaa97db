/*
 * Looks up run values by name and returns them as text. A fixed table of small readers covers the
 * shell's own values, and the app's map adds those of the subsystems. Each reader takes the app at
 * the time of the call, so the result follows the current state rather than a stored copy. Names
 * are matched exactly, including upper and lower case.
 */
#include "app/context_values.h"

#include <functional>
#include <map>

#include "app/app.h"
#include "platform/text.h"

namespace q::app {

namespace {
// Flags read as "1" or "0", so a false flag differs from an empty text.
std::string flag(bool value) { return value ? "1" : "0"; }

using Reader = std::function<std::string(const App&)>;

// The table is built on the first call and shared by later ones; it holds only functions, so one
// table serves any App. Numbers come out as stored: a chart delay of 5000 reads "5000", although
// the switch line shows it as 5. Type lists become one text joined by commas without blanks.
const std::map<std::string, Reader>& readers() {
    static const std::map<std::string, Reader> table = {
        {"BaseDir", [](const App& a) { return a.ctx.baseDir.string(); }},
        {"ComputerName", [](const App& a) { return a.ctx.computerName; }},
        {"UserName", [](const App& a) { return a.ctx.userName; }},
        {"LocalAddress", [](const App& a) { return a.ctx.localAddress; }},
        {"SwitchLine", [](const App& a) { return a.ctx.switchLine; }},
        {"ModeTag", [](const App& a) { return a.ctx.modeTag; }},
        {"StartModeTag", [](const App& a) { return a.ctx.startModeTag; }},
        {"TargetWord", [](const App& a) { return a.ctx.targetWord; }},
        {"SystemWord", [](const App& a) { return a.ctx.systemWord; }},
        {"SpsFamily", [](const App& a) { return flag(a.ctx.spsFamily); }},
        {"SnmpFamily", [](const App& a) { return flag(a.ctx.snmpFamily); }},
        {"DashboardMode", [](const App& a) { return flag(a.ctx.dashboardMode); }},
        {"FamilyWord", [](const App& a) { return a.ctx.familyWord; }},
        {"SensorLibrary", [](const App& a) { return a.ctx.sensorLibrary; }},
        {"InfoProgram", [](const App& a) { return a.ctx.infoProgram; }},
        {"CheckProgram", [](const App& a) { return a.ctx.checkProgram; }},
        {"DefaultRelease", [](const App& a) { return a.ctx.defaultRelease; }},
        {"DemoActive", [](const App& a) { return flag(a.ctx.demoActive); }},
        {"ChartDelay", [](const App& a) { return std::to_string(a.ctx.chartDelay); }},
        {"ChartItems", [](const App& a) { return std::to_string(a.ctx.chartItems); }},
        {"Shrink", [](const App& a) { return std::to_string(a.ctx.listShrink); }},
        {"DashboardDir", [](const App& a) { return a.ctx.dashboardDir.string(); }},
        {"TileLocation", [](const App& a) { return a.ctx.tileLocation; }},
        {"ValueFormat", [](const App& a) { return std::string(1, a.ctx.valueFormat); }},
        {"GaugeTypes", [](const App& a) { return platform::join(a.ctx.gaugeTypes, ","); }},
        {"ImageTypes", [](const App& a) { return platform::join(a.ctx.imageTypes, ","); }},
        {"DeveloperMachine", [](const App& a) { return flag(a.developerMachine()); }},
        {"StartCaption", [](const App& a) { return a.ctx.startCaption; }},
    };
    return table;
}
}  // namespace

std::optional<std::string> contextValue(const App& app, const std::string& name) {
    const auto& table = readers();
    // The shell's names come first, so a subsystem value registered under a name such as "ModeTag"
    // would never be reached.
    if (auto it = table.find(name); it != table.end()) return it->second(app);
    if (auto it = app.contextValues.find(name); it != app.contextValues.end()) return it->second(app);
    // An unknown name gives no value at all, which callers can tell apart from a known value that
    // is empty.
    return std::nullopt;
}

}  // namespace q::app
