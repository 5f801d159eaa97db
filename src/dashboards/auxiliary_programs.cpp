/*
 * Offers and runs the start, stop and create commands under the numbers 121 and 131. Nothing is
 * remembered between calls: whether the programs count as stopped is read from empty request files
 * in the dashboard directory, and a command works out that directory afresh. Stopping writes
 * request files and starting removes one before launching. After a successful start or stop the
 * opposite command is offered, so the bar follows the last action without rereading the files.
 */
#include "dashboards/auxiliary_programs.h"

#include <chrono>
#include <thread>

#include "app/app.h"
#include "app/bars.h"
#include "dashboards/captions.h"
#include "dashboards/tile_screen.h"
#include "platform/files.h"
#include "platform/process.h"

namespace q::dashboards {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kBetweenStarts = 500ms;
constexpr const char* kTagArguments[] = {"01", "02", "03", "04"};
constexpr int kSwitchPrograms = 5;  // OrvSwx, OrvSw1 .. OrvSw4

// Number 0 gives "OrvSwx.Exe" and 3 gives "OrvSw3.Exe". DashboardPlace::switchStopRequest numbers
// the ".Vop" files the same way, so one number ties a program to its request.
std::string switchProgramName(int number) {
    return number == 0 ? std::string("OrvSwx.Exe") : "OrvSw" + std::to_string(number) + ".Exe";
}

fs::path program(const DashboardPlace& place, const std::string& name) {
    return platform::findProgram(place.dir, name);
}

bool present(const DashboardPlace& place, const std::string& name) {
    return platform::fileExists(program(place, name));
}

// The content stays empty because the checks here ask only whether a request file exists.
bool writeEmpty(const fs::path& path) {
    return platform::replaceFileAtomically(path, {});
}

void removeRequest(const fs::path& path) {
    // With the error code overload a failed removal does not throw, and a request that is not
    // there is no error.
    std::error_code ec;
    fs::remove(path, ec);
}

// One missing request, say OrvSw3.Vop, is enough to make this false. Removing request 0 alone, as
// startSwitches does, therefore turns the answer from stopped to started.
bool switchesStopped(const DashboardPlace& place) {
    for (int number = 0; number < kSwitchPrograms; ++number)
        if (!platform::fileExists(place.switchStopRequest(number))) return false;
    return true;
}

void offerTags(app::App& app, bool stopped) {
    if (stopped)
        app::offer(app, 121, caption::StrTgs, "Starts the Orv-Tag(s)...");
    else
        app::offer(app, 121, caption::StpTgs, "Stops the Orv-Tag(s)...");
}

void offerSwitches(app::App& app, bool stopped) {
    if (stopped)
        app::offer(app, 131, caption::StrSwx, "Starts the Orv-Switches...");
    else
        app::offer(app, 131, caption::StpSwx, "Stops the Orv-Switches...");
}

void startTags(app::App& app) {
    const DashboardPlace place = dashboardPlace(app);
    // The request goes before the first start; left in place, it would make offerAuxiliaryPrograms
    // show the tags as stopped the next time it runs.
    removeRequest(place.tagStopRequest());
    for (const char* argument : kTagArguments) {
        app.svc.processes.startDetached(program(place, "OrvTag.Exe"), {argument}, place.dir);
        std::this_thread::sleep_for(kBetweenStarts);
    }
    offerTags(app, false);
}

void stopTags(app::App& app) {
    const DashboardPlace place = dashboardPlace(app);
    if (!writeEmpty(place.tagStopRequest()))
        return app.message("Writing of " + place.tagStopRequest().filename().string() + " failed!");
    offerTags(app, true);
}

// The switch programs are the tag program under other names; copied by the program itself,
// keeping the tag program's form of name (with or without ".Exe").
void createSwitches(app::App& app) {
    const DashboardPlace place = dashboardPlace(app);
    const fs::path tag = program(place, "OrvTag.Exe");
    const bool withExtension = tag.extension() == ".Exe" || tag.extension() == ".exe";
    for (int number = 0; number < kSwitchPrograms; ++number) {
        std::string name = switchProgramName(number);
        // Cuts the four characters of ".Exe": with a tag program called "OrvTag", number 2 is
        // copied to "OrvSw2".
        if (!withExtension) name.resize(name.size() - 4);
        std::error_code ec;
        // An existing copy is kept and sets no error, so the command can be repeated after a
        // failure and fills in what is missing.
        fs::copy_file(tag, place.dir / name, fs::copy_options::skip_existing, ec);
        if (ec) return app.message("Copying of " + tag.filename().string() + " to " + name + " failed!");
    }
    showTileList(app);
}

void startSwitches(app::App& app) {
    const DashboardPlace place = dashboardPlace(app);
    removeRequest(place.switchStopRequest(0));
    app.svc.processes.startDetached(program(place, switchProgramName(0)), {"SWX"}, place.dir);
    app::offer(app, 131, caption::StpSwx, "Stops the Orv-Switch(s)...");
}

void stopSwitches(app::App& app) {
    const DashboardPlace place = dashboardPlace(app);
    // The first failed write ends the loop with the stop command still on offer; requests written
    // before it stay in the directory.
    for (int number = 0; number < kSwitchPrograms; ++number)
        if (!writeEmpty(place.switchStopRequest(number)))
            return app.message("Writing of " + place.switchStopRequest(number).filename().string() + " failed!");
    offerSwitches(app, true);
}

}  // namespace

void offerAuxiliaryPrograms(app::App& app) {
    const DashboardPlace place = dashboardPlace(app);
    // Creating needs the tag program as its source, so it is offered only when that is present and
    // OrvSwx.Exe is not. With neither present, nothing is offered here.
    const bool tags = present(place, "OrvTag.Exe");
    if (tags) offerTags(app, platform::fileExists(place.tagStopRequest()));
    if (present(place, switchProgramName(0)))
        offerSwitches(app, switchesStopped(place));
    else if (tags)
        app::offer(app, 131, caption::CreSwx, "Creates the Orv-Switches...");
}

void wireAuxiliaryPrograms(app::App& app) {
    // A number is registered once for each caption the offers above can put on it, so a new
    // caption there needs its own line here. The handlers hold `app` by reference and must not
    // outlive it.
    app.addBarCommand(121, caption::StrTgs, [&app](int) { startTags(app); });
    app.addBarCommand(121, caption::StpTgs, [&app](int) { stopTags(app); });
    app.addBarCommand(131, caption::CreSwx, [&app](int) { createSwitches(app); });
    app.addBarCommand(131, caption::StrSwx, [&app](int) { startSwitches(app); });
    app.addBarCommand(131, caption::StpSwx, [&app](int) { stopSwitches(app); });
}

}  // namespace q::dashboards
