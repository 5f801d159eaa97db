#pragma once
#include <string>

namespace q::app {

class App;

// SwitchLine from the real arguments without "/Delay=" and "/Items=", followed by the chart values
// in force and "/NoDll".
std::string rebuildSwitchLine(const App& app);

// "Parm" on the profile list: edit the start switches, or convert the demo data.
void alterStartUp(App& app);

// Writes the scrambled ".Dat" demo data from the family's ".Dmo" source.
void convertDemoData(App& app);

// The demo-data file stem of the family: "SapDemo", "SpsDemo" or "SnmpDemo".
std::string demoDataName(const App& app);

}  // namespace q::app
