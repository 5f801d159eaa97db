#pragma once
#include <vector>

#include "ui/control.h"

namespace q::profiles {

// The controls of the profile catalogue and the profile editor.
void appendProfileControls(std::vector<ui::ControlSpec>& form);

}  // namespace q::profiles
