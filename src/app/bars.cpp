/*
 * Labels the bar buttons and routes their clicks. A button's colour doubles as its state: gray
 * means inactive, and both the activity query and the click handler read it back from the control.
 * Relabelling and recolouring end in the same setter, and a click looks up its command by the
 * caption shown at that moment.
 */
#include "app/bars.h"

#include "app/app.h"
#include "app/screens.h"

namespace q::app {

namespace {
constexpr int kBarButtons[] = {111, 121, 131, 141, 151, 211, 221, 231, 241, 251};
}

std::string barButtonName(int number) { return "Label" + std::to_string(number); }

void setBarButton(App& app, int number, const std::string& caption, const std::string& hint, ui::Colour colour) {
    ui::Control& button = app.win.at(barButtonName(number));
    button.setCaption(caption);
    button.setHint(hint);
    button.setColour(colour);
}

bool barButtonActive(const App& app, int number) {
    // The cast is there only to reach the control through a const App; nothing is changed.
    return const_cast<App&>(app).win.at(barButtonName(number)).colour != ui::Colour::Gray;
}

const std::string& barCaption(App& app, int number) { return app.win.at(barButtonName(number)).caption; }

void offer(App& app, int number, const std::string& caption, const std::string& hint, bool active) {
    setBarButton(app, number, caption, hint, active ? ui::Colour::Maroon : ui::Colour::Gray);
}

void setBarColour(App& app, int number, ui::Colour colour) {
    // Caption and hint are passed back unchanged, so the command lookup still finds the same
    // caption.
    const ui::Control& button = app.win.at(barButtonName(number));
    setBarButton(app, number, button.caption, button.hint, colour);
}

void grey(App& app, std::initializer_list<int> numbers) {
    for (int number : numbers) setBarColour(app, number, ui::Colour::Gray);
}

void clickBarButton(App& app, int number) {
    ui::Control& button = app.win.at(barButtonName(number));
    button.setFrames(false, true);
    if (button.colour == ui::Colour::Gray) {
        resetHighlights(app);
        return;
    }
    // A caption with no command and no fallback yields null, and the click then does nothing more.
    if (const CommandRegistry::Handler* command = app.barCommand(number, button.caption)) (*command)(number);
}

void wireBarButtons(App& app) {
    // The number is copied into each handler, but the app is held by reference and must outlive
    // the window's handlers.
    for (int number : kBarButtons) app.win.onClick(barButtonName(number), [&app, number] { clickBarButton(app, number); });
}

}  // namespace q::app
