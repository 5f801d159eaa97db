#pragma once
// New tiles from elsewhere than a tried sensor alone: from a PRTG sensor of the object list and
// from the global access; and the object ids a PRTG tile keeps in its parameters.
#include <array>
#include <string>
#include <vector>

#include "dashboards/tile_lines.h"
#include "dashboards/tile_sources.h"

namespace q::dashboards {

// The parameters of a PRTG tile: this prefix, then the object ids separated by "#".
inline constexpr char kPrtgParameters[] = "/sensor.htm?id=";
inline constexpr char kPrtgTileProgram[] = "PrtgOrv.Exe";

// A new tile at `key` for the PRTG sensor whose channels were shown: its name as header and
// (first ten characters) tile name, the server profile, "PrtgOrv.Exe" with the sensor's id, the
// objects named by their own names, and its probe, group, device and name as source captions.
// One chosen channel makes a bar chart, several a flow.
TileDefinition prtgTileFrom(const PrtgSensorSource& sensor, const std::array<std::string, 4>& chartBars,
                            const std::string& key, const std::string& directory);

// The probe as a source caption shows it: cut after the first ") (" and after "(Local Probe".
std::string shortProbe(const std::string& probe);

// The object ids of a PRTG tile's parameters, in order; anything but digits is no id.
std::vector<std::string> tileObjectIds(const std::string& parameters);

// The parameters for the chosen ids (ids not of digits are left out); with none chosen, `firstId`.
std::string prtgParameters(const std::vector<std::string>& chosenIds, const std::string& firstId);

// A new tile becomes a global tile: profile "Global", the systems and the source captions.
void makeGlobal(TileDefinition& definition, const GlobalSource& source);

}  // namespace q::dashboards
