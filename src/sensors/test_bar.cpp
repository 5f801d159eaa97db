/*
 * Turns the open profile's editor fields, mode and files on disk into the state of the test
 * buttons, and shows the outcome of a test. setUpTestBar reads the fields afresh on each call, so
 * a changed field shows on the bar only after another call. The other functions keep no state and
 * can be called in any order.
 */
#include "sensors/test_bar.h"

#include <filesystem>

#include "app/app.h"
#include "app/bars.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/text.h"
#include "profiles/captions.h"
#include "profiles/catalogue.h"
#include "profiles/profile_state.h"
#include "sensors/captions.h"

namespace q::sensors {

using ui::Colour;

namespace {
Colour state(bool active) {
    return active ? Colour::Maroon : Colour::Gray;
}
bool filled(app::App& app, const char* name) {
    return !app.win.at(name).caption.empty();
}
}  // namespace

bool accessTraceExists(const app::App& app) {
    return platform::fileExistsIgnoringCase(app.ctx.currentDir, profiles::accessTraceName(app));
}

// An empty access kind gives false before the disk is searched, so a profile without one never
// counts as missing its program.
bool sapControlProgramMissing(const app::App& app) {
    const std::string& kind = profiles::profileState(app).accessKind;
    const std::string program = "SAP Sap" + kind + ".Exe";
    return !kind.empty() && !platform::fileExists(platform::findProgram(app.ctx.baseDir, program));
}

std::string testFamilyWord(const app::App& app) {
    return platform::startsWith(app.ctx.modeTag, "Snm") ? "Snmp" : app.ctx.systemWord;
}

// The new row replaces the whole list, so an earlier verdict does not stay.
void showVerdict(app::App& app, const std::string& caption, int picture) {
    ui::Control& commands = app.win.at("View03");
    commands.setRows({ui::ListRow{caption, picture}});
}

void setUpTestBar(app::App& app) {
    const std::string& system = app.ctx.systemWord;
    const bool hostGiven = filled(app, "Edit00");
    bool check = hostGiven && filled(app, "Edit02") && filled(app, "Edit03");
    // The order decides: demo mode comes last and offers the check even without a host or in the
    // SPS family.
    if (app.ctx.spsFamily) check = false;
    if (app.ctx.demoActive) check = true;
    const bool trace = hostGiven && accessTraceExists(app);
    app::setBarButton(app, 221, profiles::caption::Ping, "Pings the attached Server...", state(hostGiven));
    app::setBarButton(app, 231, profiles::caption::Info, "Get the System-Info of " + system + "-System...",
                      state(hostGiven));
    app::setBarButton(app, 241, caption::Check, "Checks the Login for the " + system + "-System...", state(check));
    app::setBarButton(app, 251, caption::Trace, "View Trace-File for failed " + system + "-Access...", state(trace));
    // A button 211 that is already active is left as it is.
    if (app.ctx.spsFamily && !app::barButtonActive(app, 211))
        app::setBarButton(app, 211, caption::Symbl, "Shows/Edits then Symbol-Table...", Colour::Maroon);
}

}  // namespace q::sensors
