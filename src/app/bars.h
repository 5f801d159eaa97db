#pragma once
#include <initializer_list>
#include <string>

#include "ui/control.h"

namespace q::app {

class App;

// The control of bar button 111..151 or 211..251.
std::string barButtonName(int number);

// Sets caption, hover hint and colour of a bar button: the one way to relabel the bars.
void setBarButton(App& app, int number, const std::string& caption, const std::string& hint, ui::Colour colour);

bool barButtonActive(const App& app, int number);
const std::string& barCaption(App& app, int number);

// Offers a command on a bar button: maroon when active, gray when not.
void offer(App& app, int number, const std::string& caption, const std::string& hint, bool active = true);
// Recolours bar buttons and keeps their captions and hints.
void setBarColour(App& app, int number, ui::Colour colour);
void grey(App& app, std::initializer_list<int> numbers);

// A click on a bar button: a gray button only resets the highlights, an active one runs the
// command registered for its caption.
void clickBarButton(App& app, int number);

// Every bar button's click goes through clickBarButton.
void wireBarButtons(App& app);

}  // namespace q::app
