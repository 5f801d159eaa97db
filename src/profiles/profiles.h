#pragma once
// The profiles subsystem as the window sees it: the catalogue and the editor.
#include <functional>
#include <vector>

#include "app/subsystem.h"

namespace q::profiles {

// Bar 2 while a profile is open belongs to the sensor tests (ping, info, check, trace); the
// subsystem that offers them sets it here.
struct ProfileHooks {
    std::function<void(app::App&)> showTestBar;
};
ProfileHooks& profileHooks(const app::App& app);
void showTestBar(app::App& app);

app::Subsystem subsystem();

}  // namespace q::profiles
