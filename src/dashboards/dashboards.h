#pragma once
// The dashboards subsystem as the window sees it: the tile list with the starting and stopping
// of tiles, the family log, and the periodic monitoring of a sensor's results.
#include "app/subsystem.h"

namespace q::dashboards {

app::Subsystem subsystem();

}  // namespace q::dashboards
