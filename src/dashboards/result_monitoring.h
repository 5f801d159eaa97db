#pragma once
// The result monitoring: the sensor runs again every `ChartDelay` milliseconds (Timer2) and each
// run's values extend the chart of chosen channels.
namespace q::app {
class App;
}

namespace q::dashboards {

// The shortest monitoring interval: a sensor run is not repeated faster than once a second.
inline constexpr int kShortestMonitoringDelay = 1000;

// "Monit" and "Rsum": arm Timer2 and offer "Susp".
void startMonitoring(app::App& app);
// "Susp": stop Timer2 and offer "Rsum".
void suspendMonitoring(app::App& app);
// One Timer2 tick.
void monitoringTick(app::App& app);

void wireResultMonitoring(app::App& app);

}  // namespace q::dashboards
