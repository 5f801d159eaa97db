#pragma once
#include <vector>

#include "ui/control.h"

namespace q::app {

// Every control of the window with its place and first caption, at 96 dpi.
const std::vector<ui::ControlSpec>& formDescription();

}  // namespace q::app
