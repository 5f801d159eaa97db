#include "profiles/profile_form.h"

namespace q::profiles {

void appendProfileControls(std::vector<ui::ControlSpec>&) {}

}  // namespace q::profiles
