/*
 * Joins the parts of the dashboards into one subsystem: one function collects their window
 * controls, the other registers their handlers, and both are handed over as function pointers for
 * the program to call.
 */
#include "dashboards/dashboards.h"

#include "app/app.h"
#include "dashboards/auxiliary_programs.h"
#include "dashboards/notification_trials.h"
#include "dashboards/result_monitoring.h"
#include "dashboards/settings_panel.h"
#include "dashboards/tile_editor.h"
#include "dashboards/tile_screen.h"
#include "dashboards/trace_statistics.h"

namespace q::dashboards {

namespace {

// The order here is the order in which the controls join the form.
void appendControls(std::vector<ui::ControlSpec>& form) {
    appendTileScreenControls(form);
    appendSettingsControls(form);
    appendTileEditorControls(form);
    appendTraceStatisticsControls(form);
}

// Result monitoring, notification trials and auxiliary programs are wired here without adding
// controls of their own above.
void wire(app::App& app) {
    wireTileScreen(app);
    wireResultMonitoring(app);
    wireSettingsPanel(app);
    wireTileEditor(app);
    wireNotificationTrials(app);
    wireTraceStatistics(app);
    wireAuxiliaryPrograms(app);
}

}  // namespace

app::Subsystem subsystem() { return {"dashboards", appendControls, wire}; }

}  // namespace q::dashboards
