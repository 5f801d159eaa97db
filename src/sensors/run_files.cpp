/*
 * Wipes a run's working files and brings the window back to its resting state, with the wiping
 * usable on its own.
 */
#include "sensors/run_files.h"

#include "app/app.h"
#include "app/screens.h"
#include "app/bars.h"
#include "platform/files.h"
#include "sensors/output.h"

namespace q::sensors {

namespace {
constexpr int kTallDataList = 131;
constexpr std::size_t kRowsOfShortList = 5;
}  // namespace

void wipeRunFiles(app::App& app) {
    const app::RunContext& ctx = app.ctx;
    if (app.developerMachine() || ctx.testSwitch()) return;
    for (const char* name : {"Quandrel.Wrk", "Quandrel.Wxx"}) platform::wipeFile(ctx.inCurrentDir(name));
    for (const char* name : {"Quandrel.Erf", "Quandrel.Rrf"}) platform::wipeFile(ctx.inBaseDir(name));
    platform::wipeFile(ctx.inCurrentDir("Quandrel.Prf"));
}

void tidyUpAfterRun(app::App& app) {
    ui::Control& data = app.win.at("View04");
    // Six rows or more make the list tall.
    const bool tall = data.rows.size() > kRowsOfShortList;
    data.setHeight(tall ? kTallDataList : kPaneHeight);
    if (tall) placeCommandList(app, kTallDataList);
    // Comes second on purpose: a visible message pane overrides the place just chosen for a tall
    // list.
    if (app.win.at("MessagePane").visible) placeCommandList(app, kPaneHeight);
    wipeRunFiles(app);
    ui::Control& view = app.win.at(app::barButtonName(251));
    view.setTag(0);
    app.win.setBusy(false);
}

}  // namespace q::sensors
