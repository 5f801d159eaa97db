/*
 * Decides whether a sensor action may go ahead with its access library, and words the message for
 * a failure. Demo runs, other access kinds and the skip switches pass without looking at a file.
 */
#include "app/library_check.h"

#include "app/app.h"
#include "platform/files.h"
#include "platform/library.h"

namespace q::app {

bool libraryCheck(const App& app, bool rfcAccessSelected) {
    const RunContext& ctx = app.ctx;
    if (ctx.demoActive) return true;
    if (!rfcAccessSelected || ctx.hasSwitch("/NoDll") || ctx.hasSwitch("/NoCheck")) return true;
    // With /NCo both connector files must exist; they are only looked for here, not loaded.
    if (ctx.sensorLibrary == "LibRfc32.Dll" && ctx.hasSwitch("/NCo"))
        return platform::fileExistsIgnoringCase(ctx.baseDir, "SapNco_Utils.Dll") &&
               platform::fileExistsIgnoringCase(ctx.baseDir, "SapNco.Dll");
    return platform::canLoadLibrary(ctx.baseDir, ctx.sensorLibrary);
}

std::string libraryMissingMessage(const App& app) {
    const RunContext& ctx = app.ctx;
    std::string name = "\"" + ctx.sensorLibrary + "\"";
    if (ctx.spsFamily)
        name = "SPS Dll-Library";
    else if (ctx.snmpFamily)
        name = "Snmp Dll-Library";
    if (ctx.hasSwitch("/NCo")) name = "SapNCo.Dll/SapNCo_Utils.Dll";
    return name + " is missing or failed !";
}

}  // namespace q::app
