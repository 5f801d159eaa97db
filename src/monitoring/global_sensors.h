#pragma once
// Global sensors of "SAP Quandrel.Gbl": the global panel Panel045 of a selected global sensor, the
// allocation list View09 on Panel043 and the deletion of a global sensor.
#include <string>
#include <vector>

#include "ui/control.h"

namespace q::app {
class App;
}

namespace q::monitoring {

// A row of View09 for a row of the profile list, unticked; ticking sets caption and picture.
ui::ListRow systemRow(const ui::ListRow& profile);
void tick(ui::ListRow& row, bool ticked);

// Names of the ticked rows of View09, sorted.
std::vector<std::string> tickedProfiles(app::App& app);
// The display buttons Radio05 to Radio08 of the global panel.
void disableNamingButtons(app::App& app);

// A "Gbl " or "Gsn " row was selected: fills and shows the global panel.
void showGlobalSensor(app::App& app, const std::string& caption);

void editAllocation(app::App& app);      // 241 " Edit"
void saveAllocation(app::App& app);      // 221 "Save" while the allocation is edited
void closeAllocation(app::App& app);     // 221 "Done" on the allocation list
void toggleSystem(app::App& app);        // a click on a View09 row
void selectAllSystems(app::App& app);    // 241 "Select"
void unselectAllSystems(app::App& app);  // 251 "UnSlct"
void deleteGlobalSensor(app::App& app);  // 251 "Delete" on a global row

void wireGlobalSensors(app::App& app);

}  // namespace q::monitoring
