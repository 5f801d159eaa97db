#include "dashboards/dashboards.h"

#include "app/app.h"
#include "dashboards/result_monitoring.h"
#include "dashboards/settings_panel.h"
#include "dashboards/tile_editor.h"
#include "dashboards/tile_screen.h"

namespace q::dashboards {

namespace {

void appendControls(std::vector<ui::ControlSpec>& form) {
    appendTileScreenControls(form);
    appendSettingsControls(form);
    appendTileEditorControls(form);
}

void wire(app::App& app) {
    wireTileScreen(app);
    wireResultMonitoring(app);
    wireSettingsPanel(app);
    wireTileEditor(app);
}

}  // namespace

app::Subsystem subsystem() { return {"dashboards", appendControls, wire}; }

}  // namespace q::dashboards
