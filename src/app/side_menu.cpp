/*
 * Runs the five entries of the side menu, each a picture with a caption that react alike to clicks
 * and hovering. A click leads to the profile list in one of its display modes, to the PRTG bar
 * buttons, or out of the current screen. Entries 2 to 4 do nothing until makeSideMenuReady has
 * run. While the window is busy, only entry 5 responds, and it aborts the program.
 */
#include "app/side_menu.h"

#include <string>

#include "app/app.h"
#include "app/bars.h"
#include "app/captions.h"
#include "app/screens.h"
#include "app/start_screen.h"
#include "ui/images.h"

namespace q::app {

using ui::Colour;
namespace shell = ui::img::shell;

namespace {

ui::Control& entryPicture(App& app, int entry) {
    return app.win.at("MenuPic" + std::to_string(entry));
}
ui::Control& entryCaption(App& app, int entry) {
    return app.win.at("Menu" + std::to_string(entry));
}

void relabelEntry(App& app, int entry, const std::string& caption, const std::string& hint, int picture) {
    ui::Control& label = entryCaption(app, entry);
    label.setCaption(caption);
    label.setHint(hint);
    ui::Control& pic = entryPicture(app, entry);
    pic.setTag(picture);
}

// The Exit entry names what it leaves.
std::string entryHint(App& app, int entry) {
    if (entry == 5) {
        // Panel02 is asked first, so its hint wins when both panels are visible.
        if (app.win.at("Panel02").visible) return "Leaves the Checking-Panel...";
        if (app.win.at("Panel01").visible) return "Leaves the Profile-View(s)...";
    }
    return entryCaption(app, entry).hint;
}

void setHighlighted(App& app, int entry, bool highlighted) {
    ui::Control& pic = entryPicture(app, entry);
    // An entry already in the wanted state is left alone, so a reset does not recolour the caption
    // of an entry that was not highlighted.
    if (pic.highlighted == highlighted) return;
    pic.setHighlighted(highlighted);
    entryCaption(app, entry).setColour(highlighted ? Colour::Black : Colour::Maroon);
}

// Leaving a demo profile gives back the mode and caption of the start.
void endDemo(App& app) {
    RunContext& ctx = app.ctx;
    app.win.at("Form").setCaption(ctx.startCaption);
    ctx.modeTag = ctx.startModeTag;
    ctx.demoActive = false;
}

// In the PRTG dashboard mode entries 2 to 4 open the server tree, the dashboards and their log.
void openPrtgEntry(App& app, int entry) {
    if (entry == 2) {
        setBarButton(app, 211, caption::Main, "Shows all the PRTG-Objects...", Colour::Maroon);
        clickBarButton(app, 211);
        return;
    }
    // Entries 3 and 4 both go through button 111; entry 4 then goes on to button 151.
    setBarButton(app, 111, caption::Orvs, "Shows the PrtgOrv(s)...", Colour::Maroon);
    clickBarButton(app, 111);
    if (entry == 4) {
        setBarButton(app, 151, caption::Logs, "Shows the actual Loggings(s)...", Colour::Maroon);
        clickBarButton(app, 151);
    }
}

void showCatalogue(App& app, int displayMode) {
    app.ctx.listDisplayMode = displayMode;
    showProfileList(app);
}

}  // namespace

void labelSideMenu(App& app) {
    if (app.ctx.spsFamily) {
        relabelEntry(app, 3, " Info's", "Shows the SPS-Information(s)", shell::MenuS7Info);
        relabelEntry(app, 4, " Desc's", "Shows the SPS-Description(s)", shell::MenuS7Descriptions);
    }
    // Tested last, so these labels win for entries 3 and 4 if both conditions hold.
    if (app.ctx.modeTag == "PrtgOrvs") {
        relabelEntry(app, 2, "Server", "Shows the PRTG-Structures", shell::MenuPrtgServer);
        relabelEntry(app, 3, " Orv(s)", "Shows the availabale Orv(s)", shell::MenuDashboards);
        relabelEntry(app, 4, "  Log(s)", "Shows the Logging-Entries", shell::MenuLogs);
    }
}

// The order of the tests matters: the busy test comes first so that nothing else starts during a
// run, and Exit comes before the readiness test so that it works from the beginning.
void clickSideMenu(App& app, int entry) {
    if (app.win.busy()) {
        if (entry == 5) abortWhileBusy(app);
        return;
    }
    if (entry == 5) return leaveScreen(app);
    if (entry >= 2 && !app.screen.sideMenuReady) return;
    if (entry == 1) {
        // The hook is optional and runs before endDemo, so it still finds the mode and caption of
        // a demo profile in place.
        if (app.hooks.leaveProfile) app.hooks.leaveProfile(app);
        endDemo(app);
        ui::Control& catalogue = app.win.at("View01");
        catalogue.setViewStyle(ui::ViewStyle::Icon);
        return showCatalogue(app, 0);
    }
    // Comes before the mode test because it sets modeTag back to the start mode, which the next
    // line reads.
    endDemo(app);
    if (app.ctx.modeTag == "PrtgOrvs") return openPrtgEntry(app, entry);
    // Entries 2 to 4 give display modes 1 to 3; mode 0 belongs to entry 1.
    showCatalogue(app, entry - 1);
}

void hoverSideMenu(App& app, int entry) {
    if (app.win.busy() || !entryPicture(app, entry).enabled) return;
    // The other entries are reset first, so at most one entry is highlighted at a time.
    for (int other = 1; other <= 5; ++other)
        if (other != entry) setHighlighted(app, other, false);
    stopHighlightTimer(app);
    setHighlighted(app, entry, true);
    showStatus(app, entryHint(app, entry), Colour::Black);
}

void resetSideMenu(App& app) {
    for (int entry = 1; entry <= 5; ++entry) setHighlighted(app, entry, false);
}

// Opens both gates for entries 2 to 4: the flag lets clickSideMenu act on them, and the enabled
// pictures let hoverSideMenu highlight them. Entries 1 and 5 do not depend on the flag.
void makeSideMenuReady(App& app) {
    app.screen.sideMenuReady = true;
    for (int entry = 2; entry <= 4; ++entry) {
        ui::Control& pic = entryPicture(app, entry);
        pic.setEnabled(true);
        entryCaption(app, entry).setColour(Colour::Maroon);
    }
}

// Ends the program in one of two ways. When a run is waiting, this only raises stopRequested and
// returns, leaving the end to the run; otherwise the process ends here.
void abortWhileBusy(App& app) {
    app.message("Quandrel is stopping...");
    if (app.screen.runWaiting) {
        app.screen.stopRequested = true;  // the run stops its program and ends the program itself
        return;
    }
    app.svc.endProcess();
}

void wireSideMenu(App& app) {
    for (int entry = 1; entry <= 5; ++entry) {
        for (const std::string& name : {"MenuPic" + std::to_string(entry), "Menu" + std::to_string(entry)}) {
            // The entry number is captured by value because the loop variable is gone when the
            // handler runs. The App is captured by reference and must outlive the handlers.
            app.win.onClick(name, [&app, entry] { clickSideMenu(app, entry); });
            app.win.onHover(name, [&app, entry] { hoverSideMenu(app, entry); });
        }
    }
}

}  // namespace q::app
