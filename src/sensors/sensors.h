#pragma once
// The sensors subsystem as the window sees it: the sensor list and selection, the runner, the
// result list with its views and chart, and ping, info and check.
#include "app/subsystem.h"

namespace q::sensors {

app::Subsystem subsystem();

}  // namespace q::sensors
