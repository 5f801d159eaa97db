/*
 * Wipes the program's working files and ends the process after an aborted run. shutDown works
 * through the trace file, the subsystems' own hooks and a fixed list of names.
 */
#include "app/shutdown.h"

#include "app/app.h"
#include "platform/files.h"
#include "platform/text.h"

namespace q::app {

// Compares whole path parts, ignoring case: a folder "temp" counts, "Templates" does not.
bool runsFromTempFolder(const std::filesystem::path& baseDir) {
    for (const auto& part : baseDir)
        if (platform::equalsIgnoringCase(part.string(), "Temp")) return true;
    return false;
}

void shutDown(App& app) {
    const RunContext& ctx = app.ctx;
    if (!ctx.traceFile.empty()) platform::wipeFile(ctx.traceFile);
    platform::wipeFile(ctx.inCurrentDir("Quandrel.Wrk"));

    for (const auto& wipe : app.hooks.shutdown) wipe(app);

    for (const char* name : {"Quandrel.Wxx", "Quandrel.Xxx", "Quandrel.Trc", "Quandrel.Dat", "Quandrel.Trf",
                             "Quandrel.Xrf", "Quandrel.Sql", "Quandrel.Prf"})
        platform::wipeFile(ctx.inCurrentDir(name));

    // These files lie in the base directory and are wiped only for a run from a Temp folder;
    // elsewhere they stay.
    if (runsFromTempFolder(ctx.baseDir)) {
        for (const std::string& name : {ctx.startModeTag + ".Dat", std::string("SAP Quandrel.Gbl"),
                                        ctx.startModeTag + ".P09", ctx.startModeTag + ".S00.01"})
            platform::wipeFile(ctx.inBaseDir(name));
    }
}

// The window is closed first, because endProcess may not return.
void endAfterStoppedRun(App& app) {
    app.screen.runWaiting = app.screen.stopRequested = false;
    app.win.close();
    app.svc.endProcess();
}

}  // namespace q::app
