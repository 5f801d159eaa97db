/*
 * Repeats a sensor run by re-arming a timer after each run instead of letting it tick freely. A
 * tick stops the timer, checks that the last run came to its end, calls the run command registered
 * on the bar, extends the chart and starts the timer again. The captions on buttons 211 and 231
 * carry part of the state: 211 tells whether a result is shown, 231 whether the next click
 * suspends or resumes.
 */
#include "dashboards/result_monitoring.h"

#include <algorithm>

#include "app/app.h"
#include "app/bars.h"
#include "app/screens.h"
#include "dashboards/captions.h"
#include "sensors/captions.h"
#include "sensors/chart.h"
#include "sensors/chart_state.h"

namespace q::dashboards {

namespace {

struct MonitoringState {
    bool runInProgress = false;
};

MonitoringState& monitoringState(const app::App& app) {
    return app.state<MonitoringState>();
}

void setTimer(app::App& app, bool on) {
    ui::Control& timer = app::control(app, "Timer2");
    // A delay of 250 becomes 1000; longer ones stay as they are.
    timer.interval = std::max(app.ctx.chartDelay, kShortestMonitoringDelay);
    if (on)
        timer.startTimer();
    else
        timer.setEnabled(false);
}

void offerAddToDashboard(app::App& app) {
    app::offer(app, 241, sensors::caption::SOrv, "Add to the " + app.ctx.familyWord + "(s)...",
               app.ctx.dashboardMode);
}

}  // namespace

void startMonitoring(app::App& app) {
    setTimer(app, true);
    app::offer(app, 231, caption::Susp, "Suspends the Monitoring...");
    offerAddToDashboard(app);
}

void suspendMonitoring(app::App& app) {
    setTimer(app, false);
    app::offer(app, 231, caption::Rsum, "Resume the Monitoring...");
    offerAddToDashboard(app);
}

void monitoringTick(app::App& app) {
    // Stopped first so that no tick falls into the run; the return below leaves it stopped.
    setTimer(app, false);
    MonitoringState& state = monitoringState(app);
    // Monitoring ends when a run still goes on or the result screen was left.
    if (state.runInProgress || app::barCaption(app, 211) != sensors::caption::Done) return;
    state.runInProgress = true;
    // The caption is set back from "Done", so the next tick goes on only if this run has brought
    // it there again.
    app::offer(app, 211, sensors::caption::Exec, "Runs the given Constellation...");
    if (const auto* run = app.barCommand(211, sensors::caption::Exec)) (*run)(211);
    if (sensors::chartState(app).kind == sensors::ChartKind::Channels) sensors::extendChosenChannels(app);
    state.runInProgress = false;
    // Re-arming here makes the delay count from the end of a run.
    startMonitoring(app);
}

void wireResultMonitoring(app::App& app) {
    app.addBarCommand(sensors::caption::Monit, [&app](int) { startMonitoring(app); });
    app.addBarCommand(231, caption::Rsum, [&app](int) { startMonitoring(app); });
    app.addBarCommand(231, caption::Susp, [&app](int) { suspendMonitoring(app); });
    app.win.onTick("Timer2", [&app] { monitoringTick(app); });
}

}  // namespace q::dashboards
