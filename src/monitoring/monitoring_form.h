#pragma once
#include <vector>

#include "ui/control.h"

namespace q::monitoring {

// The define panel's fields, the global access list and the global panel's labels.
void appendMonitoringControls(std::vector<ui::ControlSpec>& form);

}  // namespace q::monitoring
