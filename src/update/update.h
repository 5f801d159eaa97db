#pragma once
// The download subsystem as the window sees it: the comparison panel and the download commands.
#include "app/subsystem.h"

namespace q::update {

app::Subsystem subsystem();

}  // namespace q::update
