#pragma once
// The comparison panel Panel040 and the bar commands of the download: 251 "UpGr"/"DnLd" on the
// sensor screen, 121 "UpGr" and 251 "DnLd" for the program on the information screen.
#include <vector>

#include "ui/control.h"

namespace q::app {
class App;
}

namespace q::update {

// The controls inside Panel040 and the hidden listing Drcx.
void appendUpdateControls(std::vector<ui::ControlSpec>& form);

void wireUpdate(app::App& app);

}  // namespace q::update
