/*
 * Builds and edits the program's switch line and turns a family's demo source into its data file.
 * The dialog flow starts from a line rebuilt out of the real arguments. Once the user has changed
 * it, the stored text is kept for later calls. A confirmed but unchanged line leads on to the demo
 * conversion and then to the chart switches. The conversion runs from file name to lines to
 * scrambled output, each step usable on its own.
 */
#include "app/alter_startup.h"

#include "app/app.h"
#include "app/startup.h"
#include "platform/files.h"
#include "platform/text.h"

namespace q::app {

std::string rebuildSwitchLine(const App& app) {
    const RunContext& ctx = app.ctx;
    std::vector<std::string> kept;
    // Only the first ten arguments are looked at; later ones never reach the line.
    for (std::size_t i = 0; i < ctx.arguments.size() && i < 10; ++i)
        if (!platform::startsWith(ctx.arguments[i], "/Delay=") &&
            !platform::startsWith(ctx.arguments[i], "/Items="))
            kept.push_back(ctx.arguments[i]);
    std::string line = joinSwitches(kept);
    // The delay is held a thousand times finer than the switch states it, and the division drops
    // the rest: 5000 gives "/Delay=5", 1500 gives "/Delay=1".
    line += " /Delay=" + std::to_string(ctx.chartDelay / 1000) + " /Items=" + std::to_string(ctx.chartItems);
    if (!platform::contains(line, "/NoDll")) line += " /NoDll";
    return platform::trim(line);
}

void alterStartUp(App& app) {
    RunContext& ctx = app.ctx;
    // Rebuilding after an edit would overwrite the user's text with the original arguments, hence
    // the flag.
    if (!ctx.switchLineRebuilt) ctx.switchLine = rebuildSwitchLine(app);
    const auto edited = app.svc.dialogs.input(" Alter StartUp", "Enter Parameter(s)", ctx.switchLine);
    if (!edited) return;
    // A changed line is only stored here; neither the conversion nor applyChartSwitches runs in
    // this call.
    if (*edited != ctx.switchLine) {
        ctx.switchLine = *edited;
        ctx.switchLineRebuilt = true;
        app.message("Parameters changed !");
        return;
    }
    // Only a machine named in the settings is asked first, and a refusal also skips the chart
    // switches; elsewhere the conversion starts without a question.
    if (app.settings.isNamedDeveloperMachine(ctx.computerName) &&
        !app.svc.dialogs.ask("Transform the Demo-Data ?"))
        return;
    convertDemoData(app);
    applyChartSwitches(ctx, ctx.switchLine);
}

std::string demoDataName(const App& app) {
    return demoDataName(app.ctx.spsFamily, app.ctx.snmpFamily);
}

std::string demoDataName(bool spsFamily, bool snmpFamily) {
    if (spsFamily) return "SpsDemo";
    if (snmpFamily) return "SnmpDemo";
    return "SapDemo";
}

std::vector<std::string> demoDataLines(const std::vector<std::string>& source,
                                       const app::Scrambler& scrambler) {
    std::string skipMarker = " DMP ";
    std::vector<std::string> out;
    for (const std::string& line : source) {
        // The marker switches for good and before the test below, so the "BlockInfo" line itself
        // is already checked against "NoDump", and later " DMP " lines are kept.
        if (platform::contains(line, "BlockInfo")) skipMarker = "NoDump";
        if (platform::trim(line).empty() || platform::contains(line, skipMarker)) continue;
        // The mark is appended before the cut, so long lines lose part of it: a line of 250
        // characters keeps only " || V", one of 255 or more keeps nothing.
        out.push_back(scrambler.scrambleBytes((line + " || VEXO ").substr(0, 255)));
    }
    return out;
}

bool convertDemoFile(const std::filesystem::path& source, const std::filesystem::path& target,
                     const app::Scrambler& scrambler) {
    const auto lines = platform::readTextLines(source);
    // Reading comes first, so an unreadable source ends the conversion before the target is
    // touched.
    return lines && platform::writeTextLines(target, demoDataLines(*lines, scrambler));
}

void convertDemoData(App& app) {
    const std::string name = demoDataName(app);
    const auto source = platform::findIgnoringCase(app.ctx.currentDir, name + ".Dmo");
    if (!source || !convertDemoFile(*source, app.ctx.inCurrentDir(name + ".Dat"), app.scrambler())) return;
    app.message("Convert is done...");
}

}  // namespace q::app
