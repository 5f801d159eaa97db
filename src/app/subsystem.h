#pragma once
// A subsystem as the shell sees it: the controls it adds to the window and the handlers it
// attaches. The shell knows none of them by name; the composition hands it the list.
#include <vector>

#include "ui/control.h"

namespace q::app {

class App;

struct Subsystem {
    const char* name;
    void (*appendControls)(std::vector<ui::ControlSpec>& form);
    void (*wire)(App& app);
};

using Subsystems = std::vector<Subsystem>;

}  // namespace q::app
