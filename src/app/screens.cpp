/*
 * Switches the window between start screen, profile list and command screen by showing and hiding
 * panels, and runs the hover effects. Panel00 is not hidden here, so it is what shows when Panel01
 * and Panel02 are both hidden. A hover paints a control black and puts its hint in the status
 * lines; the reset turns bar buttons maroon again and gives other controls the colour kept in
 * app.screen.hoverBlack. While the window is busy, hovering and resetting do nothing.
 */
#include "app/screens.h"

#include "app/app.h"
#include "app/bars.h"
#include "app/captions.h"
#include "app/diagnostics.h"
#include "app/information_screen.h"
#include "app/side_menu.h"
#include "app/start_screen.h"

namespace q::app {

using ui::Colour;
using ui::Kind;

namespace {

constexpr const char* kStatusLines[] = {"Status00", "Status01", "Status02"};
constexpr const char* kSubScreens[] = {"Panel034", "Panel036", "Panel040", "Panel041", "Panel042", "Panel043",
                                       "Panel044", "Panel045", "Panel046", "Panel051", "Panel052", "Panel91"};
constexpr const char* kNotes[] = {"Notes00", "Notes01", "Notes02", "Notes03", "Contact1", "Contact2"};

bool takesHoverHint(Kind kind) {
    switch (kind) {
        case Kind::Label:
        case Kind::Edit:
        case Kind::ComboBox:
        case Kind::Memo:
        case Kind::ListView:
        case Kind::TreeView:
        case Kind::RadioButton:
        case Kind::CheckBox:
            return true;
        default:
            return false;
    }
}

// Narrower than takesHoverHint: edits, combo boxes, memos, lists and trees show their hint but
// keep their colour.
bool turnsBlackOnHover(Kind kind) {
    return kind == Kind::Label || kind == Kind::RadioButton || kind == Kind::CheckBox;
}

// Black is the mark of a hovered bar button, so just the black ones turn maroon, and gray,
// inactive ones stay gray. Bar 2, position 3 gives button 231.
void resetBars(App& app) {
    for (int bar = 1; bar <= 2; ++bar)
        for (int position = 1; position <= 5; ++position) {
            ui::Control& button = app.win.at(barButtonName(bar * 100 + position * 10 + 1));
            if (button.colour == Colour::Black) button.setColour(Colour::Maroon);
            button.setFrames(false, false);
        }
}

// A control may have been removed or recoloured since the hover, for instance turned gray; only
// one that is still black gets its old colour back.
void restoreHoveredControls(App& app) {
    for (const auto& [name, colour] : app.screen.hoverBlack)
        if (ui::Control* control = app.win.find(name); control && control->colour == Colour::Black)
            control->setColour(colour);
    app.screen.hoverBlack.clear();
}

void setHighlightTimer(App& app, bool running) {
    ui::Control& timer = app.win.at("Timer1");
    if (running)
        timer.startTimer();
    else
        timer.setEnabled(false);
}

// Bar 1 for the catalogue: only "Orv(s)", "New" and "Parm" are offered until a profile is selected.
void setListBar(App& app) {
    // Graying comes first to clear what an earlier selection left. 141 and 111 are coloured again
    // below, so 121 and 131 are the ones that stay inactive.
    for (int number : {111, 121, 131, 141}) app.win.at(barButtonName(number)).setColour(Colour::Gray);
    setBarButton(app, 141, caption::New, "Creates a new Profile......", Colour::Maroon);
    const RunContext& ctx = app.ctx;
    const char* dashboards = ctx.modeTag == "PrtgOrvs" ? "Shows the PrtgOrv(s)..."
                             : ctx.spsFamily           ? "Shows the SpsOrv(s)..."
                             : ctx.snmpFamily          ? "Shows the SnmpOrv(s)..."
                                                       : "Shows the SapOrv(s)...";
    setBarButton(app, 111, caption::Orvs, dashboards, Colour::Maroon);
    setBarButton(app, 151, caption::Parm, "Modifies the StartUp-Parameters...", Colour::Maroon);
}

}  // namespace

std::string productLine() {
    return std::string("Quandrel Vers ") + kVersion + " / " + kBuildDate +
           " - Profiles and Sensors for Monitoring";
}

ui::Control& control(App& app, const std::string& name) { return app.win.at(name); }

void setVisibleIfPresent(App& app, const std::string& name, bool visible) {
    if (ui::Control* control = app.win.find(name)) control->setVisible(visible);
}

void showStatus(App& app, const std::string& text, Colour colour) {
    for (const char* name : kStatusLines) {
        ui::Control& line = app.win.at(name);
        line.setCaption(text);
        line.setColour(colour);
    }
}

void resetHighlights(App& app) {
    if (app.win.busy()) return;
    resetSideMenu(app);
    resetBars(app);
    restoreHoveredControls(app);
    showStatus(app, productLine(), Colour::Maroon);
}

void restartHighlightTimer(App& app) {
    setHighlightTimer(app, true);
}

void stopHighlightTimer(App& app) {
    setHighlightTimer(app, false);
}

void hoverBarButton(App& app, int number) {
    if (app.win.busy() || !barButtonActive(app, number)) return;
    ui::Control& button = app.win.at(barButtonName(number));
    restartHighlightTimer(app);
    // The present sunken state is passed back in, so hovering changes only the other frame.
    button.setFrames(true, button.sunkenFrame);
    button.setColour(Colour::Black);
    showStatus(app, button.hint, Colour::Black);
}

void hoverControl(App& app, const std::string& name) {
    ui::Control* control = app.win.find(name);
    if (!control || app.win.busy()) return;
    if (control->kind == Kind::Panel || control->kind == Kind::Form) return hoverBackground(app);
    if (!takesHoverHint(control->kind) || control->hint.empty()) return;
    showStatus(app, control->hint, Colour::Black);
    // A gray control is inactive and stays gray; the reset gives the others their colour back.
    if (!turnsBlackOnHover(control->kind) || control->colour == Colour::Gray ||
        control->colour == Colour::Black)
        return;
    // The colour has to be noted before the control turns black: a maroon label is stored as
    // Maroon. Were black stored, the reset would leave the label black.
    app.screen.hoverBlack.emplace(control->name, control->colour);
    control->setColour(Colour::Black);
}

void hoverBackground(App& app) {
    if (app.win.busy()) return;
    resetDiagram(app);
    resetHighlights(app);
}

void hideSubScreens(App& app) {
    for (const char* name : kSubScreens) app.win.at(name).setVisible(false);
    // Timer2 stops together with the sub-screens, so a screen that needs it must enable it after
    // this call.
    ui::Control& refresh = app.win.at("Timer2");
    refresh.setEnabled(false);
}

// Catalogue and notes lie over the same area of Panel01, so one is hidden whenever the other
// shows. View05 goes through the tolerant lookup because it may not exist.
void showCatalogueParts(App& app, bool visible) {
    app.win.at("View01").setVisible(visible);
    setVisibleIfPresent(app, "View05", visible);
    for (const char* name : kNotes) app.win.at(name).setVisible(!visible);
}

void showProfileList(App& app) {
    hideSubScreens(app);
    app.win.at("Panel039").setVisible(false);
    app.win.at("Panel02").setVisible(false);
    makeSideMenuReady(app);
    showCatalogueParts(app, true);
    // The hook may be unset, so it is tested first. It runs before setListBar, which therefore has
    // the last word on the bar buttons.
    if (app.hooks.prepareCatalogue) app.hooks.prepareCatalogue(app);
    setListBar(app);
    app.win.at("Menu5").setCaption("Back");
    app.win.at("Panel01").setVisible(true);
    app.win.at("Label039").setCaption("Profiles for " + app.ctx.systemWord + " Analysing and Monitoring...");
}

// Goes back one level per call. With both panels visible, the first call uncovers the profile
// list, the second the start screen, and the third closes the window.
void leaveScreen(App& app) {
    hideSubScreens(app);
    showCatalogueParts(app, true);
    ui::Control& commandScreen = app.win.at("Panel02");
    ui::Control& profileList = app.win.at("Panel01");
    if (commandScreen.visible) {
        commandScreen.setVisible(false);
        showStatus(app, "Leaves the Server-View(s)...", Colour::Black);
    } else if (profileList.visible) {
        profileList.setVisible(false);
        app.win.at("Menu5").setCaption("Exit");
        showStatus(app, "Leaves the Quandrel...", Colour::Black);
    } else {
        app.win.close();
    }
}

void wireScreens(App& app) {
    for (int bar = 1; bar <= 2; ++bar)
        for (int position = 1; position <= 5; ++position) {
            // The handler copies this number, since the loop variables are gone by the time the
            // mouse arrives.
            const int number = bar * 100 + position * 10 + 1;
            app.win.onHover(barButtonName(number), [&app, number] { hoverBarButton(app, number); });
        }
    app.win.onDefaultHover([&app](const std::string& name) { hoverControl(app, name); });
    app.win.onBackgroundHover([&app] { hoverBackground(app); });
    wireSideMenu(app);
    wireStartScreen(app);
    wireInformationScreen(app);
    wireDiagnostics(app);
}

}  // namespace q::app
