#include "sensors/sensors.h"

#include "app/app.h"
#include "profiles/captions.h"
#include "profiles/profiles.h"
#include "sensors/captions.h"
#include "sensors/exec.h"
#include "sensors/result_views.h"
#include "sensors/run_files.h"
#include "sensors/run_state.h"
#include "sensors/selection.h"
#include "sensors/sensor_form.h"
#include "sensors/test_bar.h"

namespace q::sensors {

namespace {

void appendControls(std::vector<ui::ControlSpec>& form) {
    appendSelectionControls(form);
    appendResultControls(form);
}

void wire(app::App& app) {
    wireSelection(app);
    wireRunner(app);
    wireResultViews(app);
    profiles::profileHooks(app).showTestBar = setUpTestBar;
    app.hooks.shutdown.push_back(tidyUpAfterRun);
    // Offered for the S7 and SNMP tools and the tile editor; until those commands are wired these
    // captions fall to the default bar.
    for (const char* offered : {caption::View, caption::More, caption::Flags})
        app.commands.declareFallback(0, offered);
    // An edited command row offers "Save", and the dashboard modes offer the chart on 221: both
    // fall to the default bar on purpose.
    app.commands.declareFallback(251, profiles::caption::Save);
    app.commands.declareFallback(221, caption::Chart);
    app.contextValues["ResultTitle"] = [](const app::App& a) { return runState(a).resultTitle; };
    app.contextValues["ResultUnit"] = [](const app::App& a) { return runState(a).resultUnit; };
}

}  // namespace

app::Subsystem subsystem() { return {"sensors", appendControls, wire}; }

}  // namespace q::sensors
