#pragma once
// What the window's screens remember between events beyond the controls themselves.
#include <map>
#include <string>

#include "ui/control.h"

namespace q::app {

struct ScreenState {
    // The profile list has been shown once in this run: side-menu entries 2 to 4 work from then on.
    bool sideMenuReady = false;
    // Controls the mouse turned black, with the colour the highlight reset gives back.
    std::map<std::string, ui::Colour> hoverBlack;
    // The diagnostic colour mode word of developer machines ("On" or "Off").
    std::string traceMode = "Off";
    // A run waits for its program: the Exit picture then asks the run to stop its program first.
    bool runWaiting = false;
    bool stopRequested = false;
};

}  // namespace q::app
