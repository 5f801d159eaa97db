#pragma once
// The monitoring definitions as the window sees them: the define panel for user and global
// sensors, the global sensor panel and allocation list, and the verification of monitor sensors.
#include "app/subsystem.h"

namespace q::monitoring {

app::Subsystem subsystem();

}  // namespace q::monitoring
