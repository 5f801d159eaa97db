#pragma once
// The define panel Panel042: a result turned into a user sensor of the open profile or a global
// sensor of "SAP Quandrel.Gbl".

namespace q::app {
class App;
}

namespace q::monitoring {

void openDefinePanel(app::App& app);   // 241 "Sensor"
void definitionEdited(app::App& app);  // Edit071 and Edit072 changed: the enabling rule
void defineSensor(app::App& app);      // 211 "Define"
void closeDefinePanel(app::App& app);  // 221 "Done" on the define panel

void wireDefinePanel(app::App& app);

}  // namespace q::monitoring
