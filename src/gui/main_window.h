#pragma once

namespace q::gui {

// Creates the application, the window and the program, runs the event loop.
int runApplication(int argc, char** argv);

}  // namespace q::gui
