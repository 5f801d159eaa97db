#pragma once
#include <vector>

#include "ui/control.h"

namespace q::sensors {

// The sensor list, parameter box, command list and SQL box of the command screen.
void appendSelectionControls(std::vector<ui::ControlSpec>& form);

// The message pane, result list and the other controls that show a run's answer.
void appendResultControls(std::vector<ui::ControlSpec>& form);

}  // namespace q::sensors
