/*
 * Runs the selected sensor and brings its answer to the screen. A run first settles which profile
 * applies and whether the access library is there, then writes a working copy of the profile,
 * builds the program's arguments and hands the call to runSensor. When that succeeds, the answer
 * file is loaded into the message pane, turned into the result list and followed by the buttons
 * that fit it. Other parts join in through the lists of the run state: they can replace a run,
 * prepare it, take over its answer or add offers afterwards. The steps share the controls and the
 * open profile, so many of them depend on what an earlier one left there.
 */
#include "sensors/exec.h"

#include <algorithm>
#include <optional>

#include "app/app.h"
#include "app/bars.h"
#include "app/library_check.h"
#include "app/screens.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/text.h"
#include "profiles/catalogue.h"
#include "profiles/editor.h"
#include "profiles/editor_fields.h"
#include "profiles/profile.h"
#include "profiles/profile_io.h"
#include "profiles/profile_state.h"
#include "sensors/call_stamp.h"
#include "sensors/captions.h"
#include "sensors/output.h"
#include "sensors/result_format.h"
#include "sensors/result_reader.h"
#include "sensors/run_state.h"
#include "sensors/runner.h"
#include "sensors/selection.h"
#include "sensors/sensor_list.h"
#include "sensors/sensor_state.h"
#include "sensors/test_bar.h"

namespace q::sensors {

using platform::contains;
using platform::startsWith;
using platform::trim;
using ui::Colour;

namespace {

// A global run hands its systems to the program as the allocation of the pseudo-sensor "Quandrel".
constexpr const char* kRunAllocationName = "Quandrel";
// Compared before a name is added, so a line may end up longer than this by one name.
constexpr std::size_t kRunAllocationLimit = 80;
constexpr int kWideLayoutWidth = 368;
constexpr const char* kHtmlFile = "Quandrel.Htx";
constexpr const char* kEnterprisePrefix = "1.3.6.1.4.1.";

// A window without this panel counts as not showing the tree.
bool monitorTreeShown(app::App& app) {
    const ui::Control* tree = app.win.find("Panel041");
    return tree && tree->visible;
}

bool keepSwitch(app::App& app) {
    return app.ctx.hasSwitch("/Keep");
}

std::string replaceChar(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

// The result tells callers to stop, so that a placeholder is filled in one argument only.
bool replaceFirst(std::string& text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), to);
    return true;
}

void disableNamingButtons(app::App& app) {
    for (const char* name : {"Radio05", "Radio06", "Radio07", "Radio08"})
        if (ui::Control* naming = app.win.find(name)) naming->setEnabled(false);
}

// ---- Before the run ----

// An SNMP parameter "Html=<address>" fetches that page instead of running a sensor.
bool fetchHtml(app::App& app) {
    const std::string parameter = trim(parameterText(app));
    // False means that the normal run goes on. From here on the request counts as handled, so a
    // failed fetch returns true as well and no sensor is started.
    if (sensorFamily(app) != SensorFamily::Snmp || !contains(parameter, "Html=")) return false;
    const std::string address = textAfter(parameter, "Html=");
    const std::filesystem::path file = app.ctx.inBaseDir(kHtmlFile);
    app.win.setBusy(true);
    const platform::HttpResult fetched = app.svc.http.get(address, file);
    app.win.setBusy(false);
    if (!fetched.ok) {
        app::showProfileList(app);
        app.message("Sorry, no Access!");
        return true;
    }
    app.message("Html successfully!\r\n\r\n-> " + address + "\r\n\r\n-> File=" + file.string());
    loadOutput(app, file);
    // The page has to be loaded before this, because its file does not outlive the display.
    platform::wipeFile(file);
    grey(app, {221, 251});
    offer(app, 211, caption::Done, "Close the Html-Sources...");
    return true;
}

// The profile drop-down may name another profile to run the sensor against. A profile that
// cannot be read (the reader says why) stops the run rather than quietly using the open one.
bool useChosenProfile(app::App& app) {
    const ui::Control& choice = control(app, "Combo02");
    const std::string chosen = trim(choice.caption);
    profiles::ProfileState& state = profiles::profileState(app);
    // A hidden or empty choice, or the profile already open, needs no reading and lets the run go
    // on.
    if (!choice.visible || chosen.empty() || platform::equalsIgnoringCase(chosen, state.currentProfile))
        return true;
    if (!profiles::readProfile(app, chosen)) return false;
    const std::string alias = profiles::aliasOfFile(app, chosen);
    // Changed only after a successful read, so a failed one leaves the name of the open profile as
    // it was.
    state.currentProfile = chosen;
    // An alias equal to the host tells nothing new and is passed as empty.
    profiles::fillEditor(app, state.record, alias == state.record.host ? std::string() : alias);
    profiles::refreshSummary(app);
    return true;
}

bool accessLibraryUsable(app::App& app) {
    setUpTestBar(app);
    ui::Control& records = control(app, "Check17");
    records.setEnabled(false);
    if (!app::libraryCheck(app, profiles::rfcAccessSelected(app))) {
        app.message(app::libraryMissingMessage(app));
        // With 211 grey, exec refuses further runs until something offers the button again.
        grey(app, {211});
        return false;
    }
    if (control(app, "Timer2").enabled) app::setVisibleIfPresent(app, "Panel044", true);
    // The buttons stay grey during the run; offerResultBar and the steps after it bring back those
    // that fit the answer.
    grey(app, {211, 221, 231, 241, 251});
    return true;
}

std::vector<std::string> tickedProfiles(app::App& app) {
    std::vector<std::string> names;
    // A ticked row has the caption "1", and its first sub-item is the profile name. Rows without
    // sub-items are passed over.
    if (const ui::Control* access = app.win.find("View09"))
        for (const ui::ListRow& row : access->rows)
            if (row.caption == "1" && !row.subItems.empty()) names.push_back(row.subItems[0]);
    return names;
}

bool writeRunProfile(app::App& app) {
    std::vector<std::string>& commandLines = profiles::profileState(app).record.commandLines;
    // The allocation lines are for this one run: the profile keeps its own definition lines.
    const std::vector<std::string> definitions = commandLines;
    if (sensors::sensorState(app).globalSensor) {
        // The prefix tells which kind of global run the allocation belongs to; the names behind it
        // are the ticked profiles.
        const std::string prefix = monitorTreeShown(app) ? "# Gblg: " : "# Gsng: ";
        commandLines = allocationLines(prefix, kRunAllocationName, tickedProfiles(app), kRunAllocationLimit);
    }
    const bool written = profiles::writeProfile(app, profiles::kWorkingProfile);
    // Put back before the result is checked, so that a failed write does not leave the run's
    // allocation lines in the open profile.
    commandLines = definitions;
    if (!written) return false;
    platform::wipeFile(app.ctx.inCurrentDir("Quandrel.Wrk"));
    if (sensorFamily(app) != SensorFamily::Sps) return true;
    // An S7 program reads the profile file itself, symbol lines and all.
    const auto own = platform::readBytes(app.ctx.inBaseDir(profiles::profileState(app).record.fileName));
    if (own && platform::replaceFileAtomically(app.ctx.inCurrentDir(profiles::kWorkingProfile), *own))
        return true;
    app.message("Error at " + std::string(profiles::kWorkingProfile) + " saving !");
    return false;
}

// ---- The call ----

std::string runParameter(app::App& app) {
    const bool global = sensors::sensorState(app).globalSensor;
    const bool tree = monitorTreeShown(app);
    std::string parameter = trim(parameterText(app));
    // In a global run without the tree, the part up to the first comma is dropped: "(12,Abc"
    // becomes "Abc". The box is rewritten too, so later readers of the parameter see the short
    // form.
    if (global && !tree && startsWith(parameter, "(") && contains(parameter, ",")) {
        parameter = textAfter(parameter, ",");
        setParameterText(app, " " + parameter);
    }
    if (parameterIsNone(parameter)) parameter.clear();
    if (!profiles::profileState(app).accessKind.empty()) {
        // Options travel as one argument joined with commas, and anything from " <" on is left
        // out. "Show AlertTree X" becomes "Show,AlertTree,X" here and "/AlertTree,X" below, as
        // "Show,AlertTree" fills the first 14 columns.
        parameter = replaceChar(textBefore(parameter, " <"), ' ', ',');
        if (startsWith(parameter, "Show,AlertTree"))
            parameter = "/AlertTree" + platform::colsFrom(parameter, 15);
    }
    // Blanks in an item name would end the parameter at the cut below, so "Item=CPU Load" becomes
    // "Item=CPU:Load".
    if (const auto item = parameter.find("Item="); global && item != std::string::npos)
        std::replace(parameter.begin() + static_cast<std::ptrdiff_t>(item), parameter.end(), ' ', ':');
    // Without the tree only the first word is passed on; with the tree the parameter keeps its
    // blanks.
    if (!tree) parameter = textBefore(parameter, " ");
    return parameter;
}

// The built-in words of a SapControl profile take their options from the parameter box, joined
// with ",". In demo mode the word follows the profile's name directly, as the demo records expect.
void applyBuiltInWord(app::App& app, SensorCall& call) {
    const std::string& kind = profiles::profileState(app).accessKind;
    // Rows that do not begin with the access kind, and calls with "/Tbl", keep the arguments
    // buildCall gave them.
    if (kind.empty() || !startsWith(call.commandRow, kind) || contains(commandText(call), "/Tbl")) return;
    const std::string shown = parameterText(app);
    // Columns 1 to 5 hold a kind of four letters and a blank. Row "Odbc Xyz" with " a b" in the
    // box gives "Xyz,a,b"; a box text beginning with " (" adds nothing.
    std::string word = platform::colsFrom(call.commandRow, 6);
    if (!startsWith(shown, " (")) word += "," + replaceChar(trim(shown), ' ', ',');
    if (app.ctx.demoActive)
        call.arguments = {std::string(profiles::kWorkingProfile) + word};
    else
        call.arguments = {profiles::kWorkingProfile, word};
}

SensorCall buildCall(app::App& app, const std::string& program) {
    SensorCall call;
    call.program = program;
    call.directory = app.ctx.baseDir;
    call.output = app.ctx.inCurrentDir(kResultFile);
    call.commandRow = commandName(app);
    call.global = sensors::sensorState(app).globalSensor;
    // Must run before the shown parameter is read, because it may rewrite the box.
    const std::string parameter = runParameter(app);
    call.shownParameter = parameterText(app);
    call.arguments = {call.global ? "Global" : profiles::kWorkingProfile};
    if (!parameter.empty()) call.arguments.push_back(parameter);
    // The field holds only the part after the enterprise prefix: "77.1" turns "=ObjId" into
    // "=1.3.6.1.4.1.77.1".
    const std::string objectId = kEnterprisePrefix + trim(profiles::fieldText(app, "Edit95"));
    for (std::string& argument : call.arguments)
        if (replaceFirst(argument, "=ObjId", "=" + objectId)) break;
    applyBuiltInWord(app, call);
    // The sensor programs read the SQL marker without angle brackets.
    for (std::string& argument : call.arguments)
        if (replaceFirst(argument, "<SapSql>", "!SapSql!")) break;
    // The stamp comes last: applyBuiltInWord replaces the whole argument list and would drop it,
    // and the demo source recognises it by its place at the end.
    call.arguments.push_back(callStamp(app, program));
    return call;
}

// ---- After the run ----

void offerResultBar(app::App& app) {
    const app::RunContext& ctx = app.ctx;
    offer(app, 211, caption::Done, "Close the Messages...");
    const bool sources = ctx.hasSwitch("/Source") || ctx.modeTag == "SapOrvs" || ctx.modeTag == "PrtgOrvs";
    if (sources && !ctx.demoActive)
        offer(app, 221, caption::Srce, "Shows the Sources...");
    else
        offer(app, 221, caption::Apply, "Shows the Parameters for Monitoring...");
    // Has to follow the offer above, which would otherwise make the button active again.
    if (ctx.modeTag == "SapMirt") grey(app, {221});
    // A button 241 that is already active is left as it is. For an access kind, the block below
    // replaces it in either case.
    if (!app::barButtonActive(app, 241))
        app::setBarButton(app, 241, caption::Monit, "Monitor the Resulting(s)...",
                          sensorFamily(app) == SensorFamily::Sps ? Colour::Gray : Colour::Maroon);
    if (!profiles::profileState(app).accessKind.empty()) {
        grey(app, {251});
        offer(app, 241, caption::Sensor, "Define a new Monitoring-Sensor(1)...");
    }
}

// A check answer confirms the logon; typed credentials that differ from the stored ones then
// ask to be saved.
void noteLogin(app::App& app, const std::vector<std::string>& loaded) {
    const bool confirmed = std::any_of(
        loaded.begin(), loaded.end(), [](const std::string& line) { return contains(line, "Successfully"); });
    if (!confirmed) return;
    sensors::runState(app).loginConfirmed = true;
    // The credentials as they stand in the editor are compared with the stored record. Here they
    // are only marked as changed, not saved.
    const profiles::ServerProfile shown = profiles::openProfile(app);
    const profiles::ServerProfile& stored = profiles::profileState(app).record;
    if (shown.user != stored.user || shown.password != stored.password) profiles::profileState(app).changedMark = true;
}

bool answerTakenOver(app::App& app) {
    // The views are asked in order, and the first that returns true keeps the later ones from
    // being asked. The caller then skips readAnswer.
    return std::any_of(sensors::runState(app).answerViews.begin(), sensors::runState(app).answerViews.end(),
                       [](const auto& view) { return view(); });
}

void readAnswer(app::App& app) {
    const std::filesystem::path trace = app.ctx.inCurrentDir(profiles::accessTraceName(app));
    app.ctx.traceFile = trace;
    const bool traced = platform::fileExists(trace);
    app::setBarButton(app, 251, caption::Trace, "View the assigned Trace-File",
                      traced ? Colour::Maroon : Colour::Gray);
    app.win.setBusy(false);
    // The trace button is set before the result is read, so a step of the reading that changes 251
    // has the last word.
    readResult(app);
}

// The parameter box remembers the parameters that gave a result, after a " *" separator.
void rememberParameter(app::App& app) {
    ui::Control& box = control(app, "Combo01");
    const std::string text = box.caption;
    // Parameters are kept only when the result list has rows; a text beginning with " (" is no
    // parameter.
    if (control(app, "View07").rows.empty() || startsWith(text, " (")) return;
    if (std::find(box.items.begin(), box.items.end(), text) != box.items.end()) return;
    std::vector<std::string>& items = box.editItems();
    // The separator goes in once, before the first remembered parameter. With 5 samples the list
    // grows to 7 entries, so the sizes no longer match at the next call.
    if (static_cast<int>(items.size()) == sensors::sensorState(app).sampleCount) items.push_back(" *");
    items.push_back(text);
}

void finishBar(app::App& app) {
    const std::string& kind = profiles::profileState(app).accessKind;
    const std::string parameter = parameterText(app);
    if (contains(parameter, "Item=")) {
        ui::Control& box = control(app, "Combo01");
        box.setEnabled(true);
    }
    const bool traced = platform::fileExistsIgnoringCase(app.ctx.currentDir, "Quandrel.Trc") &&
                        (sensorFamily(app) == SensorFamily::Sps || !kind.empty());
    // An access kind gets the trace button even without a trace file; an S7 profile gets it only
    // when the file exists.
    if (traced || !kind.empty()) offer(app, 251, caption::Trace, "View the SAP/SPS Trace-File");
    if (kind == "Odbc" && control(app, "Combo01").width == kWideLayoutWidth)
        control(app, "Combo02").setVisible(false);
    const std::string caption = commandName(app);
    // Built-in rows of the access kind and user rows cannot be monitored from here, so 241 goes
    // grey again after offerResultBar had offered it.
    if ((!kind.empty() && startsWith(caption, kind)) || startsWith(caption, "User")) {
        app::setBarColour(app, 221, Colour::Maroon);
        grey(app, {241});
    }
}

// A second answer line "<Error>" carries the error text in its third line.
void showErrorAnswer(app::App& app, const std::vector<std::string>& loaded) {
    if (loaded.size() < 3 || !startsWith(trim(loaded[1]), "<Error>")) return;
    // Column 7 skips an opening tag of six characters: "<Text>Logon failed</Text>" gives "Logon
    // failed".
    const std::string text = " " + textBefore(platform::colsFrom(trim(loaded[2]), 7), "<");
    ui::Control& pane = control(app, "MessagePane");
    pane.lines = {text};
    pane.setColour(Colour::Red);
    showMessagePane(app);
    control(app, "Exec").hint = text;
}

void clickIfOffered(app::App& app, int number, const std::string& caption) {
    // A bar button changes its meaning with its caption, so the number alone does not say what a
    // click would do.
    if (barCaption(app, number) == caption && app::barButtonActive(app, number))
        app::clickBarButton(app, number);
}

void openRequestedViews(app::App& app) {
    const std::string parameter = parameterText(app);
    const bool traceActive = barCaption(app, 251) == caption::Trace && app::barButtonActive(app, 251);
    const bool data =
        contains(parameter, "/Data") || contains(parameter, "ShowData") || contains(parameter, "ShowTrce");
    if (contains(parameter, "/Trace") || (contains(parameter, "ShowTrce") && traceActive) || data)
        clickIfOffered(app, 251, "Trace");
    // Tested after the trace click, so what counts is the caption and state that 241 has by then.
    if (data) clickIfOffered(app, 241, "Data");
}

void showAnswer(app::App& app, const SensorCall& call) {
    // A run can succeed without leaving an output file. The earlier display is then kept, as
    // nothing has been cleared yet.
    if (!platform::fileExists(call.output)) {
        app.win.setBusy(false);
        app.message("No Resulting available...");
        return;
    }
    ui::Control& data = control(app, "View04");
    data.rows.clear();
    data.setVisible(false);
    control(app, "MessagePane").setVisible(false);
    for (const char* panel : {"Panel034", "Panel036", "Panel040", "Panel041"})
        app::setVisibleIfPresent(app, panel, false);
    loadOutput(app, call.output);
    // A copy, because the steps below may change the pane, while noteLogin and showErrorAnswer
    // need the lines as they were loaded.
    const std::vector<std::string> loaded = control(app, "MessagePane").lines;
    noteLogin(app, loaded);
    offerResultBar(app);
    if (!answerTakenOver(app)) readAnswer(app);
    rememberParameter(app);
    // Comes after loading and reading, which need the file. It is kept on a developer machine and
    // with "/Keep".
    if (!app.developerMachine() && !keepSwitch(app)) platform::wipeFile(call.output);
    // An empty pane would show nothing, so the parameter view is opened by its handler, whatever
    // the state of button 221.
    if (control(app, "MessagePane").lines.empty())
        if (const app::CommandRegistry::Handler* apply = app.barCommand(221, "Apply")) (*apply)(221);
    finishBar(app);
    for (const auto& offers : sensors::runState(app).resultOffers) offers();
    // After the offers, so that the error text replaces what they may have put in the pane.
    showErrorAnswer(app, loaded);
    addAnswerWarnings(app);
    openRequestedViews(app);
}

// Writes the run profile and runs the sensor against it; the call when it answered.
std::optional<SensorCall> runWithRunProfile(app::App& app) {
    if (!writeRunProfile(app)) return std::nullopt;
    const std::string program = programName(app);
    // Demo answers come from the data file, so the program need not be installed.
    if (!app.ctx.demoActive && !platform::fileExists(platform::findProgram(app.ctx.baseDir, program))) {
        app.message("File \"" + program + "\" is missing !");
        return std::nullopt;
    }
    const SensorCall call = buildCall(app, program);
    // The call is already built, so a preparation can change files or controls but not the
    // arguments.
    for (const auto& prepare : sensors::runState(app).beforeRun) prepare();
    const bool answered = runSensor(app, call);
    // Done before the outcome is checked, so the naming buttons are disabled after a failed run
    // too.
    disableNamingButtons(app);
    if (!answered) return std::nullopt;
    return call;
}

void execSelected(app::App& app) {
    // Each step may end the run. The page fetch is asked first, because it needs neither a profile
    // nor the access library.
    if (fetchHtml(app)) return;
    if (!useChosenProfile(app) || !accessLibraryUsable(app)) return;
    const std::optional<SensorCall> answered = runWithRunProfile(app);
    // The run profile may hold the password in clear ("/NCo"): it goes however the run ended.
    if (!app.ctx.demoActive && !keepSwitch(app))
        platform::wipeFile(app.ctx.inCurrentDir(profiles::kWorkingProfile));
    if (answered) showAnswer(app, *answered);
}

}  // namespace

std::vector<std::string> allocationLines(const std::string& prefix, const std::string& name,
                                         const std::vector<std::string>& names, std::size_t limit) {
    const std::string head = prefix + platform::padRight(name, 10).substr(0, 10) + " #";
    std::vector<std::string> lines{head};
    for (const std::string& profile : names) {
        // The head takes 20 columns. With names of 9 characters and a limit of 80, each adds 10:
        // after six names the line has 80 and still takes a seventh, and the eighth starts a new
        // line with the same head. Without names the head alone is returned.
        if (lines.back().size() > limit) lines.push_back(head);
        lines.back() += profile + "#";
    }
    return lines;
}

std::string programName(app::App& app) {
    const std::string caption = commandName(app);
    const std::string& kind = profiles::profileState(app).accessKind;
    // The caption names the program unless a rule below replaces it; later rules win, so an access
    // kind overrides the row prefixes.
    std::string program = caption + ".Exe";
    if (startsWith(caption, "Mon ") || startsWith(caption, "Gbl ")) program = "SAP Monitoring.Exe";
    if (startsWith(caption, "Gsn ")) {
        std::string named = textAfter(parameterText(app), " <");
        // Removes the closing bracket: "x <Abc>" gives "SAP Abc.Exe". The test is needed because
        // pop_back on an empty string is undefined.
        if (!named.empty()) named.pop_back();
        program = "SAP " + named + ".Exe";
    }
    if (startsWith(caption, "Walk ")) program = "Snmp Walking.Exe";
    if (!kind.empty()) program = "SAP Sap" + kind + ".Exe";
    // Comes last, since it rewrites the finished name: "SAP Monitoring.Exe" becomes "NCo
    // Monitoring.Exe". Demo runs keep the first form, which their keys are made from.
    if (app.ctx.hasSwitch("/NCo") && !app.ctx.demoActive && startsWith(program, "SAP "))
        program = "NCo " + program.substr(4);
    return program;
}

void exec(app::App& app) {
    if (!app::barButtonActive(app, 211) || !selectedSensor(app)) return;
    const auto& replacements = sensors::runState(app).runReplacements;
    // The first replacement that returns true has done the run itself; later ones are not asked.
    if (std::any_of(replacements.begin(), replacements.end(), [](const auto& view) { return view(); })) return;
    execSelected(app);
    // Clears the busy state on the paths that return early without doing so.
    app.win.setBusy(false);
}

void wireRunner(app::App& app) {
    prepareResultList(app);
    app.addBarCommand(211, caption::Exec, [&app](int) { exec(app); });
    app.win.onDoubleClick("View02", [&app](int row) {
        // A row that is already selected is not selected again. The handlers hold `app` by
        // reference, so it must outlive the window's events.
        if (control(app, "View02").tag != row) selectSensor(app);
        exec(app);
    });
}

}  // namespace q::sensors
