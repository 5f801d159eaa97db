#pragma once

namespace q::app {

class App;

// Attaches every handler of every subsystem to the window.
void wireWindow(App& app);

}  // namespace q::app
