/*
 * Turns the answer of a sensor run, taken from the message pane, into result rows, a title line
 * and matching bar buttons. readResult looks for error marks, copies the lines, has them parsed in
 * the mode's format, gives the rows their states and fills View07; title and buttons follow from
 * the outcome. The mode PrtgOrvs branches off early and takes its channels from a file. The steps
 * share the run state and the controls, so their order matters: later ones test rows and button
 * captions that earlier ones have set. prepareResultList must have created the columns beforehand.
 */
#include "sensors/result_reader.h"

#include <algorithm>

#include "app/app.h"
#include "app/bars.h"
#include "app/screens.h"
#include "platform/files.h"
#include "platform/text.h"
#include "profiles/editor_fields.h"
#include "profiles/profile_state.h"
#include "sensors/captions.h"
#include "sensors/chart.h"
#include "sensors/output.h"
#include "sensors/result_answers.h"
#include "sensors/result_format.h"
#include "sensors/run_state.h"
#include "sensors/selection.h"
#include "sensors/sensor_state.h"
#include "ui/images.h"

namespace q::sensors {

using platform::contains;
using platform::startsWith;
using platform::trim;
using ui::Colour;

namespace {

constexpr int kTitleHeight = 20;
constexpr int kWideComboWidth = 251;

void setLines(app::App& app, const std::string& name, std::vector<std::string> lines) {
    ui::Control& list = control(app, name);
    list.setLines(lines);
}

void setRows(app::App& app, std::vector<ui::ListRow> rows) {
    ui::Control& results = control(app, "View07");
    results.setRows(rows);
}

// Null when View03 has no rows. The pointer leads into the control's own rows, so use it at once
// and do not keep it across a change of that list.
const ui::ListRow* commandRow(app::App& app) {
    const ui::Control& commands = control(app, "View03");
    return commands.rows.empty() ? nullptr : &commands.rows.front();
}

std::string commandCaption(app::App& app) {
    const ui::ListRow* row = commandRow(app);
    return row ? row->caption : std::string();
}

bool visibleIfPresent(app::App& app, const std::string& name) {
    const ui::Control* shown = app.win.find(name);
    return shown && shown->visible;
}

// ---- Preparation and common start ----

void scanForErrors(app::App& app) {
    // The flag is cleared first because it would otherwise survive from the previous run. Lines
    // are compared in upper case, so the marks count in any spelling; one hit is enough.
    sensors::runState(app).errorAnswer = false;
    for (const std::string& line : control(app, "MessagePane").lines) {
        const std::string upper = platform::toUpper(line);
        if (contains(upper, "<ERROR>") || contains(upper, "# ERROR:") || contains(upper, "<TEXT>ERROR"))
            sensors::runState(app).errorAnswer = true;
    }
    if (sensors::runState(app).errorAnswer) offer(app, 221, caption::Srce, "Shows the Sources...");
}

// There is no bounds check: the list must not hold more widths than View07 has columns. The four
// widths passed by startReading leave the last two columns of prepareResultList at 0.
void setColumnWidths(app::App& app, std::initializer_list<int> widths) {
    ui::Control& results = control(app, "View07");
    std::vector<ui::ListColumn>& columns = results.editColumns();
    std::size_t i = 0;
    for (int width : widths) columns[i++].width = width;
}

bool sensorListAsked(app::App& app) {
    return trim(parameterText(app)) == "Sensor(s)";
}

// Empties the lists of the previous answer and makes room for the new one: the message pane
// shrinks to the title height and View07 appears in place of View02. The lines in the pane itself
// are not touched.
void startReading(app::App& app) {
    setLines(app, "Wrkx", {});
    setLines(app, "Work", {});
    setRows(app, {});
    control(app, "MessagePane").setHeight(kTitleHeight);
    control(app, "View07").setVisible(true);
    control(app, "View02").setVisible(false);
    const bool s7OrSnmp = app.ctx.spsFamily || app.ctx.snmpFamily;
    if (s7OrSnmp) control(app, "View07").columnHeaders = false;
    if (s7OrSnmp)
        setColumnWidths(app, {60, 156, 64, 50});
    else
        setColumnWidths(app, {60, 150, 64, 46});
    // The box restarts with this single entry; readResult appends the sensor names once the answer
    // has been parsed.
    if (sensorListAsked(app)) {
        ui::Control& box = control(app, "Combo01");
        box.setItems({" Sensor(s)"});
    }
    sensors::runState(app).valueError = false;
}

Answer readAnswer(app::App& app, const std::vector<std::string>& lines) {
    AnswerSetting setting;
    setting.s7 = app.ctx.spsFamily;
    setting.snmp = app.ctx.snmpFamily;
    setting.whatsUpKeys = app.ctx.modeTag != "SapMirt";
    // Without a command row the picture number stays at its default of -1.
    if (const ui::ListRow* row = commandRow(app)) setting.commandImage = row->image;
    setting.sensorList = sensorListAsked(app);
    switch (answerFormat(app.ctx.modeTag)) {
        case AnswerFormat::Orion:
            return readOrionAnswer(lines, setting);
        case AnswerFormat::WhatsUp:
            return readWhatsUpAnswer(lines, setting);
        case AnswerFormat::Prtg:
            break;
    }
    return readPrtgAnswer(lines, setting);
}

// Messages about the PRTG tags appear only while the sources are offered.
void reportProblems(app::App& app, const Answer& answer) {
    // This relies on scanForErrors having run before: an error answer offers the sources on button
    // 221, and that lets the tag messages through. Other problems are reported in either case.
    const bool sourcesOffered = barCaption(app, 221) == caption::Srce && app::barButtonActive(app, 221);
    if (answer.tagProblem && !sourcesOffered) return;
    for (const std::string& problem : answer.problems)
        app.message(answer.tagProblem && app.ctx.demoActive ? kDemoTagProblem : problem);
}

// ---- Title and bar ----

std::string titleLine(app::App& app, const Answer& answer) {
    // The last title candidate wins; without one the last answer line is used, and an empty answer
    // gives an empty title.
    std::string title = !answer.texts.empty() ? answer.texts.back()
                        : !answer.raw.empty() ? trim(answer.raw.back())
                                              : std::string();
    // " User-Sensor: CPU_LOAD" becomes " User-Sensor: Cpu_Load"; the prefix is put back because
    // textAfter drops it.
    if (startsWith(title, " User-Sensor: "))
        title = " User-Sensor: " + capitaliseWord(textAfter(title, ": "));
    if (app.ctx.spsFamily) {
        // The search starts at index 10, so a bracket nearer to the start of the title is kept.
        if (const auto bracket = title.find(" (", 10); bracket != std::string::npos) title.resize(bracket);
    }
    if (!profiles::profileState(app).accessKind.empty()) {
        const std::string cut = textBefore(title, " (");
        // A title that begins with the bracket would be cut to nothing, so it stays whole.
        if (!trim(cut).empty()) title = cut;
    }
    return textBefore(title, " (Sensors li");
}

std::string shortTitle(app::App& app, const std::string& titleText) {
    const std::string title = trim(titleText);
    std::string shortened;
    if (startsWith(title, "Monitor: ")) {
        // "Monitor: " is nine characters long, so the wanted text begins in column 10; the next
        // case skips sixteen in the same way.
        shortened = platform::colsFrom(title, 10);
    } else if (startsWith(title, "SAP Monitoring: ")) {
        shortened = platform::colsFrom(title, 17);
    } else {
        shortened = textBefore(title, ": ");
        // "Disk (C) free: 20" is first cut to "Disk (C) free" and here to "Disk (C)".
        if (contains(shortened, ") ")) shortened = shortened.substr(0, shortened.find(')') + 1);
    }
    // An empty title falls back to the command's caption without its first four columns, the
    // length of marks such as "Mon " or "Gsn ".
    if (shortened.empty()) shortened = platform::colsFrom(commandCaption(app), 5);
    return shortened;
}

// After a run of a built-in sensor the same sensor can be run against another profile.
void offerOtherProfiles(app::App& app) {
    const std::string caption = commandCaption(app);
    if (startsWith(caption, "Mon ") || startsWith(caption, "SAP Monitoring") || sensors::sensorState(app).globalSensor)
        return;
    ui::Control& choice = control(app, "Combo02");
    choice.setCaption(" " + profiles::profileState(app).record.fileName);
    if (profiles::profileState(app).accessKind.empty()) {
        choice.setVisible(true);
        control(app, "View06").setVisible(false);
    }
    // The wide box hides View06 even when an access kind is set, which the branch above leaves
    // alone.
    if (control(app, "Combo01").width == kWideComboWidth) control(app, "View06").setVisible(false);
}

void offerLogs(app::App& app, const Answer& answer) {
    if (visibleIfPresent(app, "Panel041")) return;
    const std::string caption = commandCaption(app);
    bool logs =
        startsWith(caption, "SAP Monitoring") || startsWith(caption, "Mon ") || startsWith(caption, "Gbl ");
    // Answer lines starting with "* " count only for a global sensor or while button 251 is
    // inactive; otherwise the command's caption alone decides.
    if (sensors::sensorState(app).globalSensor || !app::barButtonActive(app, 251))
        logs = logs || std::any_of(answer.raw.begin(), answer.raw.end(),
                                   [](const std::string& line) { return startsWith(line, "* "); });
    if (logs) offer(app, 251, caption::LogEntries, "Shows the RFC-Logging...");
}

void showLargePicture(app::App& app) {
    const ui::ListRow* row = commandRow(app);
    // The picture number may be -1 or beyond the large pictures; both cases show the general
    // command picture.
    const int image =
        row && row->image >= 0 && row->image <= ui::img::LargestLarge ? row->image : ui::img::Command;
    ui::Control& picture = control(app, "Paint01");
    picture.setTag(image);
}

// Closing steps for the families other than S7. They read the rows from View07, since readResult
// has already moved them out of the answer.
void finishOtherFamilies(app::App& app, const Answer& answer, const std::string& title) {
    ui::Control& results = control(app, "View07");
    const bool rows = !results.rows.empty();
    // Sub-item 2 is the unit; the first row's unit stands for the whole result.
    sensors::runState(app).resultUnit = rows ? results.rows.front().subItems[2] : std::string();
    ui::Control& chart = control(app, "Chart01");
    chart.setLegend(!visibleIfPresent(app, "Panel045"));
    sensors::runState(app).resultTitle = shortTitle(app, title);
    if (!rows || sensors::runState(app).valueError) grey(app, {241});
    if (rows) offer(app, 231, caption::Chart, "Shows the Graphics...");
    offerOtherProfiles(app);
    offerLogs(app, answer);
    // This must follow the offer of the chart above, because a sensor list can have rows too and
    // would otherwise leave button 231 active.
    if (sensorListAsked(app)) {
        grey(app, {231});
        grey(app, {241});
    }
    showLargePicture(app);
    if (startsWith(commandCaption(app), "Gsn "))
        for (const char* name : {"Radio05", "Radio06", "Radio07", "Radio08"})
            if (ui::Control* naming = app.win.find(name)) naming->setEnabled(false);
    ui::Control& pane = control(app, "MessagePane");
    pane.setVisible(true);
    const std::string& mode = app.ctx.modeTag;
    // With no title candidate, an answer ending in "</Prtg>" would show that tag as its title;
    // these two modes show their name and the error text instead.
    if ((mode == "SapHalvo" || mode == "SapMirt") && pane.lines.size() == 1 &&
        trim(pane.lines[0]) == "</Prtg>")
        pane.editLines()[0] = " " + mode + " -> " + answer.errorText;
}

void showTitleAndBar(app::App& app, const Answer& answer) {
    ui::Control& pane = control(app, "MessagePane");
    ui::Control& results = control(app, "View07");
    const bool quandrelMark = std::any_of(answer.raw.begin(), answer.raw.end(), [](const std::string& line) {
        return contains(line, "(SAP Quandrel)");
    });
    pane.setColour(quandrelMark && app.ctx.modeTag != "SapClnt" ? Colour::Maroon : Colour::Black);
    results.setColour(Colour::Default);
    const std::string title = titleLine(app, answer);
    pane.setLines({title});
    // Placed after the colours above so that maroon overrides them.
    if (app.ctx.demoActive && !app.ctx.hasSwitch("/Demo")) {
        results.setColour(Colour::Maroon);
        pane.setColour(Colour::Maroon);
    }
    const std::string& mode = app.ctx.modeTag;
    if (barCaption(app, 221) == caption::Apply && (mode == "SapOrvs" || mode == "SpsOrvs" || mode == "SnmOrvs") &&
        !results.rows.empty() && barCaption(app, 231) != "Chart")
        offer(app, 221, caption::Chart, "Shows the attached Chart...");
    // The other families end here; everything below applies to S7 alone and sets the pane colour
    // anew.
    if (!app.ctx.spsFamily) return finishOtherFamilies(app, answer, title);

    pane.setColour(Colour::Default);
    // The rows are emptied before the test below, so an error answer gets no chart offer.
    if (sensors::runState(app).errorAnswer) {
        setRows(app, {});
        pane.setLines({" Error ->" + title});
        pane.setColour(Colour::Red);
    }
    if (!results.rows.empty() && barCaption(app, 221) != "Chart")
        offer(app, 231, caption::Chart, "Shows the Graphics...");
}

// ---- The PRTG server's channels ----

std::filesystem::path serverAnswerFile(app::App& app) {
    std::string name = profiles::profileState(app).record.fileName;
    // "Plant.prf" leads to "Plant.Wxx"; a name with another ending is used unchanged.
    if (name.size() > 3 && platform::equalsIgnoringCase(name.substr(name.size() - 3), "Prf"))
        name = name.substr(0, name.size() - 3) + "Wxx";
    return app.ctx.inBaseDir(name);
}

void readServerAnswer(app::App& app) {
    control(app, "MessagePane").setVisible(false);
    const std::filesystem::path file = serverAnswerFile(app);
    // The file is opened only when the run state reports an answer. An answer not ready and an
    // unreadable file end alike: button 221 turns grey and the lists keep their content.
    const auto lines = sensors::runState(app).prtgAnswerReady ? platform::readTextLines(file) : std::nullopt;
    if (!lines) return grey(app, {221});

    setLines(app, "Work", *lines);
    ServerChannels channels = readServerChannels(*lines);
    app.ctx.valueFormat = channels.englishNumbers ? 'E' : 'D';
    ui::Control& results = control(app, "View07");
    results.editColumns()[1].caption = "Description...";
    results.columnHeaders = true;
    setLines(app, "Wrkx", std::move(channels.raw));
    // Noted before the rows are moved away, because the moved-from vector can no longer be relied
    // on.
    const bool rows = !channels.rows.empty();
    setRows(app, std::move(channels.rows));
    app::setVisibleIfPresent(app, "View0x", false);
    results.setVisible(true);
    if (rows) {
        if (app.ctx.demoActive)
            offer(app, 221, caption::Apply, "Shows the Parameters for Monitoring...");
        else
            offer(app, 221, caption::Srce, "Shows the Sources...");
        offer(app, 231, caption::Chart, "Shows the " + app.ctx.targetWord + "-Graphics...");
        app::setBarButton(app, 241, caption::SOrv, "Add to the " + app.ctx.familyWord + "(s)...", Colour::Gray);
    }
    app::setVisibleIfPresent(app, "Panel052", false);
}

}  // namespace

void prepareResultList(app::App& app) {
    ui::Control& results = control(app, "View07");
    // The columns follow the row layout: caption, name, value, unit, state, name again. The last
    // two have width 0, so they carry data without being seen.
    results.columns = {{"~  Channel", 86}, {"Command", 114}, {"Data", 68, ui::Align::Right},
                       {"Unit", 68},       {"Color", 0},     {"Profile", 0}};
    results.columnHeaders = false;
    results.multiSelect = true;
    results.readOnly = true;
    ui::Control& data = control(app, "View04");
    data.columns = {{"~  Parameter...", 120}, {"Data...", 250}};
}

void readResult(app::App& app) {
    forgetSavedCaptions(app);
    scanForErrors(app);
    control(app, "View07").setColour(Colour::Default);
    if (app.ctx.modeTag == "PrtgOrvs") return readServerAnswer(app);

    // A copy is needed, as showTitleAndBar later replaces the pane's lines with the title. A
    // second call without a new run would therefore find just that title.
    const std::vector<std::string> lines = control(app, "MessagePane").lines;
    startReading(app);
    Answer answer = readAnswer(app, lines);
    if (sensorListAsked(app)) {
        ui::Control& box = control(app, "Combo01");
        box.editItems().insert(box.items.end(), answer.sensorNames.begin(), answer.sensorNames.end());
    }
    // Must be stored before showTitleAndBar, which greys button 241 on a value error.
    sensors::runState(app).valueError = answer.valueError;
    sensors::runState(app).errorText = answer.errorText;
    setLines(app, "Wrkx", answer.raw);
    setLines(app, "Work", answer.texts);
    reportProblems(app, answer);

    StateSetting states;
    states.s7 = app.ctx.spsFamily;
    states.accessKind = !profiles::profileState(app).accessKind.empty();
    states.parameter = parameterText(app);
    // States are set while the rows still belong to the answer; after the move below, only its
    // other fields may be read.
    assignStates(answer.rows, states);
    setRows(app, std::move(answer.rows));
    showTitleAndBar(app, answer);
}

}  // namespace q::sensors
