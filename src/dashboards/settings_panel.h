#pragma once
// The grid settings of the family on Panel051: their spins and switches and 121 "Save".
#include <vector>

#include "dashboards/tile_lines.h"
#include "ui/control.h"

namespace q::app {
class App;
}

namespace q::dashboards {

void appendSettingsControls(std::vector<ui::ControlSpec>& form);

// Shows the settings as the family file holds them.
void showSettingsPanel(app::App& app, const GridSettings& settings);
// The settings cannot change while a tile is open in the editor.
void lockSettingsPanel(app::App& app, bool locked);
// The settings the panel shows.
GridSettings shownSettings(app::App& app);
// 121 "Save": writes the header and shows the tile list again.
void saveSettingsPanel(app::App& app);

void wireSettingsPanel(app::App& app);

}  // namespace q::dashboards
