#include "sensors/sensor_form.h"

namespace q::sensors {

void appendResultControls(std::vector<ui::ControlSpec>&) {}

}  // namespace q::sensors
