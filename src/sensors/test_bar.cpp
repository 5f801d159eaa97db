#include "sensors/test_bar.h"

#include "app/app.h"
#include "app/bars.h"
#include "platform/files.h"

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

const char* accessTraceName(const app::App& app) {
    if (app.ctx.spsFamily || app.ctx.snmpFamily || app.profiles.accessKind == "Odbc") return "Quandrel.Trc";
    return "Dev_Rfc.Trc";
}

void setUpTestBar(app::App& app) {
    const std::string& system = app.ctx.systemWord;
    const bool hostGiven = filled(app, "Edit00");
    bool check = hostGiven && filled(app, "Edit02") && filled(app, "Edit03");
    if (app.ctx.spsFamily) check = false;
    if (app.ctx.demoActive) check = true;
    const bool trace =
        hostGiven && platform::fileExistsIgnoringCase(app.ctx.currentDir, accessTraceName(app));
    app::setBarButton(app, 221, " Ping", "Pings the attached Server...", state(hostGiven));
    app::setBarButton(app, 231, "  Info", "Get the System-Info of " + system + "-System...",
                      state(hostGiven));
    app::setBarButton(app, 241, "Check", "Checks the Login for the " + system + "-System...", state(check));
    app::setBarButton(app, 251, "Trace", "View Trace-File for failed " + system + "-Access...", state(trace));
    if (app.ctx.spsFamily)
        app::setBarButton(app, 211, "Symbl", "Shows/Edits then Symbol-Table...", Colour::Gray);
}

}  // namespace q::sensors
