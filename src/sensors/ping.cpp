/*
 * Pings the system of the open profile and turns the outcome into a verdict row. ping() resets the
 * screen, works out the target from the editor's fields, has runPing write the answer to a work
 * file in the current directory, and judges that file by its summary line before loadOutput shows
 * it. The work file is wiped before the run and again once it is shown, so an old answer is not
 * taken for this run's. Last, the editor's fields go into the record and showPingVerdict lays out
 * the command list and the bar.
 */
#include "sensors/ping.h"

#include <filesystem>

#include "app/app.h"
#include "app/bars.h"
#include "app/captions.h"
#include "app/screens.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/text.h"
#include "profiles/captions.h"
#include "profiles/catalogue.h"
#include "profiles/editor.h"
#include "profiles/editor_fields.h"
#include "profiles/placeholders.h"
#include "profiles/profile_io.h"
#include "profiles/profile_state.h"
#include "sensors/captions.h"
#include "sensors/output.h"
#include "sensors/result_format.h"
#include "sensors/run_files.h"
#include "sensors/run_state.h"
#include "sensors/runner.h"
#include "sensors/test_bar.h"
#include "ui/images.h"

namespace q::sensors {

using platform::trim;
using ui::Colour;

namespace {

constexpr int kSapControlComboWidth = 251;
constexpr int kVerdictListWidth = 368;
constexpr const char* kProcessingError = "Error - Processing Error occured...";

void hideAll(app::App& app, std::initializer_list<const char*> names) {
    for (const char* name : names) app::setVisibleIfPresent(app, name, false);
}

// The leading number of a text ("1 received, ..." -> 1); -1 when it starts with no digit.
long leadingNumber(const std::string& text) {
    // -1 stands for "no digit yet": the first digit replaces it and each further one shifts the
    // number by ten, so "12 received" gives 1, then 12, and stops at the blank.
    long number = -1;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        number = (number < 0 ? 0 : number * 10) + (c - '0');
    }
    return number;
}

void prepareScreen(app::App& app) {
    hideAll(app, {"Combo02", "View0x", "Panel052", "Check17", "Panel045"});
    // The width of Combo01 serves as the sign that View06 has to go as well; changing that width
    // elsewhere switches this step off.
    if (control(app, "Combo01").width == kSapControlComboWidth) hideAll(app, {"View06"});
    platform::wipeFile(app.ctx.inCurrentDir(profiles::accessTraceName(app)));
    setUpTestBar(app);
    sensors::runState(app).loginConfirmed = false;
}

// Runs the system ping with its argument vector; no shell reads the target.
void runPing(app::App& app, const std::string& target, const std::filesystem::path& output) {
    SensorCall call;
    call.program = "ping";
    call.arguments = pingArguments(target);
    call.directory = app.ctx.baseDir;
    call.output = output;
    // The hint is built from the same SensorCall that is run, so it shows the arguments really
    // passed.
    control(app, "Exec").hint = commandLine(call);
    app.win.setBusy(true);
    const std::filesystem::path program = platform::findOnSearchPath("ping");
    const platform::RunResult result =
        app.svc.processes.runAndWait(program, call.arguments, call.directory, output);
    app.win.setBusy(false);
    // A ping that started is accepted here whatever its exit code, since ping() judges it by its
    // output. One that did not start is reported, and ping() still goes on to its verdict.
    if (result.started) return;
    tidyUpAfterRun(app);
    app.message(kProcessingError);
    addMessage(app, kProcessingError);
}

// The editor's fields become the record's, as the next save writes them.
void takeEditorIntoRecord(app::App& app) {
    // A reference into the profile state: the assignments below change the open profile itself.
    profiles::ServerProfile& record = profiles::profileState(app).record;
    const profiles::ServerProfile shown = profiles::profileFromEditor(app);
    record.host = shown.host;
    record.alias = shown.alias;
    record.sid = shown.sid;
    record.user = shown.user;
    record.password = shown.password;
    record.router = shown.router;
    record.description = shown.description;
    // An SPS profile keeps the instance already in its record, and any profile outside the SAP
    // family keeps its client.
    if (!app.ctx.spsFamily) record.instance = profiles::paddedInstance(app);
    if (profiles::profileFamily(app.ctx) == profiles::ProfileFamily::Sap)
        record.client = profiles::paddedClient(app);
    // With the hide switch on, the label shows the placeholder address while the record keeps the
    // real one.
    const std::string address =
        app.ctx.hideSwitch() ? std::string(profiles::kHiddenAddress) : record.ipAddress;
    profiles::setFieldText(app, "Label003",
                           record.sid + " / " + profiles::paddedInstance(app) + " / IP=" + address);
    // Button 211 saves when the target file name belongs to a known profile and creates otherwise.
    // Its present colour is passed on, so the new caption does not change it.
    const ui::Control& save = control(app, app::barButtonName(211));
    if (profiles::isKnownProfile(profiles::profileState(app), profiles::targetFileName(app)))
        app::setBarButton(app, 211, profiles::caption::Save, "Saves the changed Profile...", save.colour);
    else
        app::setBarButton(app, 211, profiles::caption::Create, "Creates the Profile-Entry...", save.colour);
}

void showPingVerdict(app::App& app, const std::string& caption, int picture) {
    profiles::profileState(app).saveMark = true;
    ui::Control& commands = control(app, "View03");
    commands.setWidth(kVerdictListWidth);
    commands.setEnabled(true);
    commands.setHint("Shows the Resulting");
    commands.setVisible(true);
    showVerdict(app, caption, picture);
    hideAll(app, {"View06", "Bld01", "Combo01"});
    // ping() calls this after takeEditorIntoRecord, so in this mode Main is offered on button 211
    // after Save or Create was put there.
    if (app.ctx.modeTag == "PrtgOrvs") {
        const std::string& target = app.ctx.targetWord;
        for (const char* range : {"Radio01", "Radio02", "Radio03", "Radio04"})
            profiles::setEnabled(app, range, false);
        hideAll(app, {"View07", "Panel052"});
        offer(app, 211, app::caption::Main, "Shows all the " + target + "-Objects...");
        offer(app, 231, profiles::caption::State, "Get the System-State of " + target + "-System...");
        offer(app, 241, app::caption::Orvs, "Shows the " + target + "-SapOrv(s)...");
    }
    offer(app, 221, caption::Done, "Close the Resulting/Messages...");
    hideAll(app, {"Combo02"});
}

}  // namespace

// The first "/H/" opens the hop and the next "/" ends it: "/H/gw1/S/3299" leaves "gw1/S/3299",
// then "gw1". Placeholders are still in the result; ping() expands them afterwards.
std::string pingTarget(const std::string& router, const std::string& host, bool sapFamily) {
    const std::string hop = textBefore(textAfter(trim(router), "/H/"), "/");
    return sapFamily && !trim(hop).empty() ? trim(hop) : trim(host);
}

std::vector<std::string> pingArguments(const std::string& target) {
    return {"-c", "1", "-W", "2", "--", target};
}

// The number right after the phrase decides: "1 packets transmitted, 1 received" gives 1 and so
// true, "0 received" gives 0, and text without a digit there gives -1. A ping that words its
// summary in another language has no such line and counts as not answered.
bool pingAnswered(const std::vector<std::string>& outputLines) {
    constexpr std::string_view kSent = " packets transmitted, ";
    for (const std::string& line : outputLines) {
        const std::size_t at = line.find(kSent);
        if (at != std::string::npos && leadingNumber(line.substr(at + kSent.size())) > 0) return true;
    }
    return false;
}

void ping(app::App& app) {
    prepareScreen(app);
    const bool sap = profiles::profileFamily(app.ctx) == profiles::ProfileFamily::Sap;
    // Trimmed once more after the expansion, as a placeholder's value may bring blanks of its own.
    const std::string target = trim(profiles::expandPlaceholders(
        app, pingTarget(profiles::profileFromEditor(app).router, profiles::fieldText(app, "Edit00"), sap)));
    ui::Control& pane = control(app, "MessagePane");
    pane.editLines().clear();
    const std::filesystem::path output = app.ctx.inCurrentDir(kPingFile);
    platform::wipeFile(output);
    runPing(app, target, output);

    ui::Control& data = control(app, "View04");
    data.rows.clear();
    // The pane stays hidden until loadOutput or addMessage shows it again.
    hideAll(app, {"View04", "MessagePane", "Panel034", "Panel036", "Panel040"});
    std::string verdict = "Ping failed......";
    int picture = ui::img::RunFailed;
    if (platform::fileExists(output)) {
        const auto lines = platform::readTextLines(output);
        // An unreadable file ends the ping here: no verdict row is set and the record keeps its
        // old values.
        if (!lines) {
            tidyUpAfterRun(app);
            return addMessage(app, "Error - Reading Ping-File failed...");
        }
        const bool answered = pingAnswered(*lines);
        verdict = answered ? "Ping was successfully..."
                           : "Ping failed... (Please check resulting, perhaps it may be OK)";
        picture = answered ? ui::img::PingDone : ui::img::RunFailed;
        loadOutput(app, output);
        app::resetHighlights(app);
        showVerdict(app, " < Cmd... >", ui::img::CommandPlaceholder);
        if (sapControlProgramMissing(app)) app::setBarColour(app, 231, Colour::Gray);
        platform::wipeFile(output);
    } else {
        addMessage(app, "Warning - No Resulting available...");
        pane.lines.push_back(" * Please check whether the Quandrel is allowed to write a file on Disk...");
        pane.lines.push_back(" * The directory is attach to '" + app.ctx.baseDir.string() + "'");
    }
    if (profiles::profileState(app).record.ipAddress != ".") takeEditorIntoRecord(app);
    showPingVerdict(app, verdict, picture);
}

}  // namespace q::sensors
