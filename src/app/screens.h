#pragma once
#include <string>

#include "ui/control.h"

namespace q::app {

class App;

// The product and version line that the status lines show at rest.
std::string productLine();

// Writes the text into the status lines of the three main screens.
void showStatus(App& app, const std::string& text, ui::Colour colour);

// Undoes hover highlights: black bar buttons turn maroon, frames hide, the status line rests.
void resetHighlights(App& app);

}  // namespace q::app
