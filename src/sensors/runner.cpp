/*
 * Carries out one sensor call by one of three routes: a canned file in developer test mode, demo
 * data, or the real program. runSensor clears the facts of the run before, then picks the route.
 * Only the real program goes through startAndWait, which prepares the SQL file, keeps the window
 * working, records the run's facts and tidies up after a failure. The command has two text forms:
 * commandText is searched for keywords and commandLine is shown, while the program gets its
 * arguments as a list.
 */
#include "sensors/runner.h"

#include <chrono>
#include <thread>

#include "app/app.h"
#include "app/screens.h"
#include "app/shutdown.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/text.h"
#include "profiles/profile_state.h"
#include "sensors/demo_source.h"
#include "sensors/output.h"
#include "sensors/run_files.h"
#include "sensors/run_state.h"
#include "sensors/selection.h"

namespace q::sensors {

using platform::contains;

namespace {

constexpr int kPanelTop = 130;
constexpr int kGlobalPanelTop = 138;
constexpr auto kDemoPause = std::chrono::milliseconds(300);
constexpr const char* kProcessingError = "Error - Processing Error occured...";
// Standard error of a run; wiped once read, as it may echo profile data.
constexpr const char* kErrorOutputFile = "Quandrel.Err";

// Used for the displayed command line. Blanks, tabs and quotation marks call for quoting, and
// inner quotation marks are doubled: a b"c becomes "a b""c". An empty argument becomes "" so that
// it stays visible.
std::string quotedWhereNeeded(const std::string& argument) {
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos) return argument;
    std::string quoted = "\"";
    for (char c : argument) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// A command containing "Ping " runs the real program even in these demo modes.
bool demoReplacesRun(app::App& app, const std::string& text) {
    const std::string& mode = app.ctx.modeTag;
    return app.ctx.demoActive && (mode == "SapDemo" || mode == "SpsDemo" || mode == "SnmDemo") &&
           !contains(text, "Ping ");
}

void showProcessingPanel(app::App& app, const SensorCall& call, bool shown) {
    ui::Control& panel = app.win.at("PnlEx");
    const int top = call.global ? kGlobalPanelTop : kPanelTop;
    panel.setTop(top);
    panel.setVisible(shown);
    app.win.repaint();
}

// "Processing " + the access kind for SapControl profiles, else the family's text from start-up.
void labelProcessingPanel(app::App& app) {
    ui::Control& label = app.win.at("Label50");
    RunState& run = sensors::runState(app);
    // The caption is saved before the first overwrite below; otherwise the family's text would be
    // lost after one run with an access kind.
    if (run.familyBusyText.empty()) run.familyBusyText = label.caption;
    const std::string& kind = profiles::profileState(app).accessKind;
    label.setCaption(kind.empty() ? run.familyBusyText : "Processing " + kind);
}

// After a run the same sensor can be run against another profile, except from the generic
// SapControl row.
void offerProfileChoice(app::App& app, const SensorCall& call) {
    // With access kind "Ctrl" the row compared is "SAP SapCtrl".
    if (call.commandRow == "SAP Sap" + profiles::profileState(app).accessKind) return;
    fillProfileDropDown(app);
    app.win.at("Combo02").setVisible(true);
    app.win.at("View06").setVisible(false);
}

// An edited ODBC statement travels in "Quandrel.Sql".
void prepareSqlFile(app::App& app) {
    const std::filesystem::path file = app.ctx.inCurrentDir(kSqlFile);
    // Wiped on every real run, so that a statement from an earlier run is not left for this one.
    platform::wipeFile(file);
    if (profiles::profileState(app).accessKind == "Odbc" && sqlState(app) == kSqlEdited)
        platform::writeLineFile(file, platform::trim(sqlStatement(app)));
}

// The canned answer of the developer test mode, chosen by mode and command (the last match wins).
std::string cannedAnswerName(app::App& app, const std::string& text) {
    std::string name = "TmeStmp.Txt";
    if (app.ctx.modeTag == "SapHalvo") name = "TROrion.Txt";
    if (app.ctx.modeTag == "SapMirt") name = "Rz20_Gold.Txt";
    const std::pair<const char*, const char*> byCommand[] = {{"/AlertTree", "AlertTree.Txt"},
                                                             {"Monitor-Sets", "Monitor-Sets.Txt"},
                                                             {"Monitor-Set=", "Monitor02x.Txt"},
                                                             {"Mset=", "EnQueue.Txt"},
                                                             {"Sensor(s)", "UsrTbl01.Txt"}};
    for (const auto& [word, file] : byCommand)
        if (contains(text, word)) name = file;
    return name;
}

void copyCannedAnswer(app::App& app, const SensorCall& call) {
    const std::string text = commandText(call);
    if (contains(text, "SapOdbc")) {
        platform::writeTextLines(call.output, app.win.at("Work").lines);
        return;
    }
    const std::string name = cannedAnswerName(app, text);
    const auto canned = platform::readBytes(app.ctx.inBaseDir(name));
    if (!canned || !platform::replaceFileAtomically(call.output, *canned)) return;
    // No message while Timer2 is enabled, as it would come up again with each periodic run.
    if (!app.win.at("Timer2").enabled) app.message("Copied \"" + name + "\"  to Quandrel.Wxx");
}

std::string failureReason(const SensorCall& call, const platform::RunResult& result) {
    // A signal is named first; the error text counts only when the program was not ended by one.
    if (result.signal != 0) return call.program + " was ended by signal " + std::to_string(result.signal);
    return result.error.empty() ? call.program + " could not be started" : result.error;
}

RunFacts factsOf(const SensorCall& call, const platform::RunResult& result,
                 const std::filesystem::path& errorFile) {
    // The output path is stored whatever the outcome, so the facts of a failed run are shown too.
    // An error file that cannot be read counts as empty; blank lines are dropped, but indentation
    // is kept.
    RunFacts facts{call.output, result.exitCode, result.runTime, {}};
    for (const std::string& line : platform::splitLines(platform::readBytes(errorFile).value_or("")))
        if (!platform::trim(line).empty()) facts.standardError.push_back(platform::trimRight(line));
    platform::wipeFile(errorFile);
    return facts;
}

bool startAndWait(app::App& app, const SensorCall& call) {
    prepareSqlFile(app);
    showProcessingPanel(app, call, true);
    app.win.setBusy(true);
    const std::filesystem::path errorFile = call.output.parent_path() / kErrorOutputFile;
    // The window keeps working while the program runs, so that its Exit picture can stop it.
    app.screen.runWaiting = true;
    const platform::RunResult result = app.svc.processes.runAndWait(
        platform::findProgram(call.directory, call.program), call.arguments, call.directory, call.output,
        errorFile, [&app] {
            app.win.repaint();
            // Returning false asks the wait to end; the run then comes back with `stopped` set.
            return !app.screen.stopRequested;
        });
    app.screen.runWaiting = false;
    // Recorded before the outcome is tested, so that stopped and failed runs leave their facts as
    // well.
    sensors::runState(app).lastRun = factsOf(call, result, errorFile);
    if (result.stopped) {
        app::endAfterStoppedRun(app);
        return false;
    }
    showProcessingPanel(app, call, false);
    // On success the window is still marked busy; here only the failure path ends that, through
    // tidyUpAfterRun.
    if (result.endedNormally() && result.error.empty()) return true;
    tidyUpAfterRun(app);
    app.message(kProcessingError);
    addMessage(app, kProcessingError);
    addMessage(app, "Error - " + failureReason(call, result));
    return false;
}

}  // namespace

std::string commandText(const SensorCall& call) {
    std::string text = "\"" + call.program + "\"";
    for (const std::string& argument : call.arguments) text += " " + argument;
    return text;
}

std::string commandLine(const SensorCall& call) {
    std::string line = "\"" + call.program + "\"";
    for (const std::string& argument : call.arguments) line += " " + quotedWhereNeeded(argument);
    return line + " > " + call.output.filename().string();
}

bool developerTestMode(app::App& app) {
    const app::RunContext& ctx = app.ctx;
    const std::filesystem::path& drive = app.settings.developerDrive;
    std::error_code ec;
    // The error code overload does not throw: a path that cannot be compared simply means no test
    // mode.
    return app.settings.isNamedDeveloperMachine(ctx.computerName) && !drive.empty() &&
           std::filesystem::equivalent(ctx.baseDir, drive, ec) && !ctx.demoActive && !ctx.spsFamily;
}

bool runSensor(app::App& app, const SensorCall& call) {
    const std::string line = commandLine(call);
    // Cleared before the route is chosen, so that a canned or demo answer does not show the exit
    // code of an earlier run.
    sensors::runState(app).lastRun = {};
    ui::Control& runner = app.win.at("Exec");
    runner.hint = line;
    if (developerTestMode(app)) {
        // Without an access kind the later views treat the canned answer as a plain one;
        // showTrace, for example, offers no data records.
        profiles::profileState(app).accessKind.clear();
        copyCannedAnswer(app, call);
        return true;
    }
    offerProfileChoice(app, call);
    labelProcessingPanel(app);
    if (app.ctx.hasSwitch("/Exec")) app.message("Cmd=" + line + "\r\nPath=" + call.directory.string());
    if (!demoReplacesRun(app, commandText(call))) return startAndWait(app, call);

    showProcessingPanel(app, call, true);
    // Blocks this thread so that the panel can be seen for a moment; showProcessingPanel has
    // already repainted the window.
    std::this_thread::sleep_for(kDemoPause);
    const bool answered = answerFromDemoData(app, call);
    showProcessingPanel(app, call, false);
    return answered;
}

}  // namespace q::sensors
