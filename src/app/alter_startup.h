#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "app/scramble.h"

namespace q::app {

class App;

// SwitchLine from the real arguments without "/Delay=" and "/Items=", followed by the chart values
// in force and "/NoDll".
std::string rebuildSwitchLine(const App& app);

// "Parm" on the profile list: edit the start switches, or convert the demo data.
void alterStartUp(App& app);

// Writes the scrambled ".Dat" demo data from the family's ".Dmo" source.
void convertDemoData(App& app);

// The ".Dat" lines of a ".Dmo" source: blank lines and lines with the skip marker (" DMP ", and
// "NoDump" from the first line naming "BlockInfo" on) dropped, every other line marked, cut to
// 255 characters and byte-scrambled.
std::vector<std::string> demoDataLines(const std::vector<std::string>& source,
                                       const app::Scrambler& scrambler);

// Converts one ".Dmo" file into its ".Dat" file. False when the source cannot be read or the
// target cannot be written; the target is then left as it was.
bool convertDemoFile(const std::filesystem::path& source, const std::filesystem::path& target,
                     const app::Scrambler& scrambler);

// The demo-data file stem of the family: "SapDemo", "SpsDemo" or "SnmpDemo".
std::string demoDataName(const App& app);
std::string demoDataName(bool spsFamily, bool snmpFamily);

}  // namespace q::app
