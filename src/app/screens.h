#pragma once
// The screens of the window: the status lines, the highlight reset, hovering, and moving between
// the start screen, the profile list and the command screen.
#include <string>

#include "ui/control.h"

namespace q::app {

class App;

// The product and version line that the status lines show at rest.
std::string productLine();

// A control the program itself names (absent ones are a wiring fault).
ui::Control& control(App& app, const std::string& name);

// Shows or hides a control another part of the program may not have added (then nothing happens).
void setVisibleIfPresent(App& app, const std::string& name, bool visible);

// Writes the text into the status lines of the three main screens.
void showStatus(App& app, const std::string& text, ui::Colour colour);

// Undoes hover highlights (side menu, bars, black labels) and rests the status lines.
void resetHighlights(App& app);

// The one-second highlight timer: restarted over a bar button, stopped over the side menu and diagram.
void restartHighlightTimer(App& app);
void stopHighlightTimer(App& app);

// Hovering: a bar button, a control with a hint, the screen background.
void hoverBarButton(App& app, int number);
void hoverControl(App& app, const std::string& name);
void hoverBackground(App& app);

// Hides the sub-screens of the profile list and command screen and stops the periodic refresh.
void hideSubScreens(App& app);

// The catalogue and its selected-profile line, which the information screen hides.
void showCatalogueParts(App& app, bool visible);

// Switches to the profile list (ShowProfileList).
void showProfileList(App& app);

// Back/Exit: one screen up per call; from the start screen it closes the window (LeaveScreen).
void leaveScreen(App& app);

// Attaches the handlers of the screens, side menu, diagram, information screen and hovering.
void wireScreens(App& app);

}  // namespace q::app
