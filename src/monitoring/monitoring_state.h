#pragma once
// What the monitoring definitions keep between events beyond the controls.
#include "app/app.h"

namespace q::monitoring {

struct MonitoringState {
    // The monitor item or result is requested from the ticked profiles of View09; "Define" then
    // writes a global sensor. The global access switches it.
    bool globalAccess = false;
    // The define panel was opened over the monitor tree: a global sensor is then a monitoring one.
    bool fromMonitorTree = false;
};

inline MonitoringState& monitoringState(const app::App& app) {
    return app.state<MonitoringState>();
}

}  // namespace q::monitoring
