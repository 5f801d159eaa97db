#pragma once
// The PRTG server subsystem as the window sees it: the object list and its commands.
#include "app/subsystem.h"

namespace q::prtg {

app::Subsystem subsystem();

}  // namespace q::prtg
