#pragma once

#include <QFont>

namespace q::gui {

// The window's font: the sans serif its pixel layout is measured for (Debian: fonts-liberation2),
// 8 points at 96 dpi.
QFont windowFont();

// Creates the application, the window and the program, runs the event loop.
int runApplication(int argc, char** argv);

}  // namespace q::gui
