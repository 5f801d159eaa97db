#pragma once
// The tile list (View50) and the log list (View51) on the dashboard list screen, and the bar
// commands that start, stop and select tiles and read or reset the family log.
#include <vector>

#include "dashboards/family.h"
#include "ui/control.h"

namespace q::app {
class App;
}

namespace q::dashboards {

// The family of the operating mode in the dashboard directory of `BaseDir`.
DashboardPlace dashboardPlace(const app::App& app);

void appendTileScreenControls(std::vector<ui::ControlSpec>& form);

// 111 "Orv(s)": reloads the tile list in cell order; false when the family file cannot be read.
bool showTileList(app::App& app);
// 151 "Start" / "Stop" for the selected rows.
void startSelectedTiles(app::App& app);
void stopSelectedTiles(app::App& app);
// 141 "Select": the next step of the selection cycle.
void selectNextGroup(app::App& app);
// 151 "Logs": the family log newest line first; 141 "RLogs" empties it.
void showLogList(app::App& app);
void resetLogList(app::App& app);

void wireTileScreen(app::App& app);

}  // namespace q::dashboards
