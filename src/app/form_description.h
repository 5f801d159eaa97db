#pragma once
#include <vector>

#include "app/subsystem.h"
#include "ui/control.h"

namespace q::app {

// Every control of the window with its place and first caption, at 96 dpi: the shell's own
// screens followed by the controls of each subsystem.
std::vector<ui::ControlSpec> formDescription(const Subsystems& subsystems);

}  // namespace q::app
