/*
 * Prepares one monitor request for many profiles at once. openGlobalAccess checks the picked tree
 * node, lists the profiles of View01 in View09, fills the panel labels and switches global access
 * on in the monitoring state. Later ticks come back through offerTickedRequest, which redraws the
 * bar. Whether the node can deliver values is kept in the tree state, so both functions offer the
 * same requests. closeGlobalAccess clears the flag and hides both panels.
 */
#include "monitoring/global_access.h"

#include <algorithm>

#include "app/app.h"
#include "app/bars.h"
#include "app/screens.h"
#include "monitoring/captions.h"
#include "monitoring/definition_lines.h"
#include "monitoring/global_sensors.h"
#include "monitoring/monitor_lines.h"
#include "monitoring/monitor_tree.h"
#include "monitoring/monitoring_state.h"
#include "platform/files.h"
#include "platform/text.h"
#include "profiles/profile_file.h"
#include "profiles/profile_state.h"
#include "sensors/captions.h"
#include "sensors/result_views.h"
#include "sensors/sensor_list.h"
#include "ui/images.h"

namespace q::monitoring {

using app::control;
using app::offer;

namespace {

constexpr const char* kValueHint = "Display the global Value(s)...";
constexpr const char* kGradeHint = "Display the global Grade(s)...";

// The leading comma lets an option be found inside a comma-separated definition.
// global_sensors.cpp holds the same four pairs in kNamingButtons and kNamingOptions, so a change
// here has to be made there as well.
struct Naming {
    const char* button;
    const char* option;
};
constexpr Naming kNamings[] = {{"Radio05", ",Profile"}, {"Radio06", ",Alias"}, {"Radio07", ",Host"}, {"Radio08", ",Sid"}};

struct Heading {
    const char* label;
    const char* caption;
    const char* hint;
};
constexpr Heading kHeadings[] = {{"Label11", "Mon-Set.:", "Shows the Monitor-Set"},
                                 {"Label12", "Monitor..:", "Shows the Monitor-Name"},
                                 {"Label13", "Grades..:", "Display the Grade(s)"},
                                 {"Label14", "M-Item..:", "Display the Monitor-Item"}};

std::string familyHint(app::App& app) {
    return "Close the " + sensors::familyWord(app) + "-Monitoring...";
}

bool treeShown(app::App& app) {
    return control(app, "Panel041").visible;
}

// A global request needs the global file that its sensors will be kept in.
void ensureGlobalFile(app::App& app) {
    if (platform::fileExistsIgnoringCase(app.ctx.baseDir, sensors::kGlobalFile)) return;
    const auto lines = readGlobalDefinitions(app);
    if (lines && writeDefinitions(app, sensors::kGlobalFile, *lines))
        app.message("Global-File \"" + std::string(sensors::kGlobalFile) + "\" created !");
}

// The open profile's name as the profile list shows it.
std::string openProfileName(app::App& app) {
    const std::string instance = profiles::profileState(app).record.instance;
    // The instance is brought to two characters, so "ABC" with instance "00" gives "ABC.P00".
    // fillSystems compares this text with the first sub-item of a system row.
    return profiles::firstLine(control(app, "Label005").caption) + ".P" + platform::padRight(instance, 2).substr(0, 2);
}

void fillSystems(app::App& app) {
    const std::string own = openProfileName(app);
    std::vector<ui::ListRow>& rows = control(app, "View09").editRows();
    rows.clear();
    for (const ui::ListRow& profile : control(app, "View01").rows) {
        ui::ListRow row = systemRow(profile);
        // The open profile starts ticked and the others unticked, so the request has a target
        // before the user touches the list.
        tick(row, platform::equalsIgnoringCase(row.subItems[0], own));
        rows.push_back(std::move(row));
    }
}

void fillGlobalPanel(app::App& app, const MonitorTreeState& tree) {
    for (const Heading& heading : kHeadings) {
        ui::Control& label = control(app, heading.label);
        label.setCaption(heading.caption);
        label.setHint(heading.hint);
    }
    const MonitorNode& node = tree.nodes[static_cast<std::size_t>(tree.picked)];
    std::string parent;
    // Walks back from the node before the picked one to the nearest with a smaller level, which is
    // its parent. With levels 0, 1, 2, 2 and index 3 picked, index 2 is passed over and index 1
    // taken; a node without such a predecessor leaves the parent empty.
    for (std::size_t i = static_cast<std::size_t>(tree.picked); i-- > 0;)
        if (tree.nodes[i].level < node.level) {
            parent = tree.nodes[i].text;
            break;
        }
    control(app, "Label10").setCaption("Global\nAccess");
    control(app, "Label16").setCaption(tree.setName);
    control(app, "Label17").setCaption("(Not yet identified)");
    control(app, "Label18").setCaption(parent);
    control(app, "Label19").setCaption(node.text);
    control(app, "View06").setRows({ui::ListRow{"Global", ui::img::GlobalProfile}});
    for (const Naming& naming : kNamings) {
        ui::Control& button = control(app, naming.button);
        button.setEnabled(true);
        // Compares addresses, which works because both sides come from the same table: Radio05 is
        // checked and the rest are cleared. Enabling is needed because showing a stored sensor
        // disables these buttons.
        button.setChecked(naming.button == kNamings[0].button);
    }
}

void offerRequests(app::App& app, bool valueCapable) {
    if (valueCapable)
        offer(app, 211, sensors::caption::Value, kValueHint);
    else
        offer(app, 211, sensors::caption::Done, familyHint(app));
    offer(app, 221, caption::Grade, kGradeHint);
}

}  // namespace

void openGlobalAccess(app::App& app) {
    MonitorTreeState& tree = monitorTree(app);
    if (tree.picked < 0 || static_cast<std::size_t>(tree.picked) >= tree.nodes.size()) return;
    const MonitorNode& node = tree.nodes[static_cast<std::size_t>(tree.picked)];
    ensureGlobalFile(app);
    fillSystems(app);
    monitoringState(app).globalAccess = true;
    const std::string line = node.line >= 0 && static_cast<std::size_t>(node.line) < tree.lines.size()
                                 ? tree.lines[static_cast<std::size_t>(node.line)]
                                 : std::string();
    tree.valueCapable = classIn(line, {"100", "111"});
    offerRequests(app, tree.valueCapable);
    offer(app, 241, caption::Select, "Select all Systems...");
    offer(app, 251, caption::UnSlct, "UnSelect all Systems...");
    app::grey(app, {231});
    // offerRequests puts Done on 211 when the node has no values. Otherwise 211 holds Value, and
    // Done goes to 231, which was greyed just before.
    if (app::barCaption(app, 211) != sensors::caption::Done)
        offer(app, 231, sensors::caption::Done, familyHint(app));
    fillGlobalPanel(app, tree);
    ui::Control& systems = control(app, "Panel043");
    // Tag 0 marks the list as a request; with tag 1 toggleSystem and selectAllSystems would treat
    // the ticks as an allocation being edited.
    systems.setTag(0);
    systems.setVisible(true);
    control(app, "Panel045").setVisible(true);
}

void closeGlobalAccess(app::App& app) {
    monitoringState(app).globalAccess = false;
    app::setVisibleIfPresent(app, "Panel043", false);
    app::setVisibleIfPresent(app, "Panel045", false);
}

std::string namingOption(app::App& app) {
    for (const Naming& naming : kNamings)
        if (control(app, naming.button).checked) return naming.option;
    return "";
}

void offerTickedRequest(app::App& app) {
    const auto& rows = control(app, "View09").rows;
    const bool any = std::any_of(rows.begin(), rows.end(), [](const ui::ListRow& row) { return row.caption == "1"; });
    // The bar is first set as if nothing were ticked and then built up, so a request offered
    // earlier does not linger on 221 when the last tick goes.
    offer(app, 211, sensors::caption::Done, "Close the SAP-Monitoring...");
    app::grey(app, {221, 251});
    app::setBarColour(app, 241, ui::Colour::Maroon);
    if (!any) return;
    app::setBarColour(app, 251, ui::Colour::Maroon);
    if (treeShown(app)) return offerRequests(app, monitorTree(app).valueCapable);
    // Away from the tree a prepared command is run instead: Exec takes over 211, so Done moves to
    // 221.
    offer(app, 221, sensors::caption::Done, "Close the global Access...");
    offer(app, 211, sensors::caption::Exec, "Executes the global Command...");
}

void wireGlobalAccess(app::App& app) {
    app.addPanelCommand("Panel041", 231, caption::Global, [&app](int) { openGlobalAccess(app); });
    app.addPanelCommand("Panel045", 231, sensors::caption::Done, [&app](int) {
        closeGlobalAccess(app);
        sensors::closeResultScreen(app);
    });
}

}  // namespace q::monitoring
