#include "sensors/run_files.h"

#include "app/app.h"
#include "platform/files.h"

namespace q::sensors {

void wipeRunFiles(app::App& app) {
    const app::RunContext& ctx = app.ctx;
    if (app.developerMachine() || ctx.testSwitch()) return;
    for (const char* name : {"Quandrel.Wrk", "Quandrel.Wxx"}) platform::wipeFile(ctx.inCurrentDir(name));
    for (const char* name : {"Quandrel.Erf", "Quandrel.Rrf"}) platform::wipeFile(ctx.inBaseDir(name));
    platform::wipeFile(ctx.inCurrentDir("Quandrel.Prf"));
}

}  // namespace q::sensors
