#include "sensors/sensor_form.h"

namespace q::sensors {

void appendSelectionControls(std::vector<ui::ControlSpec>&) {}

}  // namespace q::sensors
