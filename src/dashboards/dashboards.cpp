#include "dashboards/dashboards.h"

#include "app/app.h"
#include "dashboards/result_monitoring.h"
#include "dashboards/tile_screen.h"

namespace q::dashboards {

namespace {

void wire(app::App& app) {
    wireTileScreen(app);
    wireResultMonitoring(app);
}

}  // namespace

app::Subsystem subsystem() { return {"dashboards", appendTileScreenControls, wire}; }

}  // namespace q::dashboards
