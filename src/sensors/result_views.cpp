/*
 * Switches the result screen between several views that share one control, MessagePane, and closes
 * that screen again. The views overwrite the pane's lines and then set the button bar, where slot
 * number plus caption selects the handler registered in wireResultViews. The pane is also the
 * input of some steps, so order matters: data records are cut from the trace standing in the pane,
 * and the result list is read again from the sources placed there. The text rules are pure
 * functions on lines and touch no control.
 */
#include "sensors/result_views.h"

#include <algorithm>
#include <filesystem>

#include "app/app.h"
#include "app/bars.h"
#include "app/screens.h"
#include "platform/files.h"
#include "platform/text.h"
#include "profiles/captions.h"
#include "profiles/catalogue.h"
#include "profiles/editor.h"
#include "profiles/editor_fields.h"
#include "profiles/profile_state.h"
#include "sensors/answer_lint.h"
#include "sensors/captions.h"
#include "sensors/chart.h"
#include "sensors/output.h"
#include "sensors/result_reader.h"
#include "sensors/run_files.h"
#include "sensors/run_state.h"
#include "sensors/selection.h"
#include "sensors/sensor_state.h"
#include "sensors/system_info.h"
#include "sensors/test_bar.h"
#include "ui/images.h"

namespace q::sensors {

using platform::cols;
using platform::startsWith;
using platform::trim;
using ui::Colour;

namespace {

// When Combo01 has this width, showProfileRow fills View06 but keeps it hidden.
constexpr int kWideComboWidth = 251;
// Height of the sensor list View02 while Sql01 is shown for an edited ODBC statement.
constexpr int kSqlListHeight = 93;
constexpr const char* kNoData = " No Data vailable...";

ui::Control& pane(app::App& app) {
    return control(app, "MessagePane");
}

void setPaneLines(app::App& app, std::vector<std::string> lines) {
    ui::Control& messages = pane(app);
    messages.setLines(lines);
}

void hideAll(app::App& app, std::initializer_list<const char*> names) {
    for (const char* name : names) app::setVisibleIfPresent(app, name, false);
}

// Columns count from 1: in "10:00:01 RSP ---" the time takes 1 to 8 and the tag 10 to 12, so
// column 14 is the first character of the text.
bool isSeparator(const std::string& line) {
    return cols(line, 14, 14) == "-";
}

// "10:00:01 RSP some data" -> "some data".
std::string withoutTimeAndTag(const std::string& line) {
    // Each round skips blanks and stops at the next one: in the example 8, then 12, so the text
    // starts at 13. A line that ends with or before its second word gives an empty string.
    std::size_t at = 0;
    for (int word = 0; word < 2; ++word) {
        at = line.find_first_not_of(' ', at);
        at = at == std::string::npos ? line.size() : line.find(' ', at);
        if (at == std::string::npos) return {};
    }
    const std::size_t text = line.find_first_not_of(' ', at);
    return text == std::string::npos ? std::string() : line.substr(text);
}

// ASCII only, so the bytes of accented characters pass unchanged and no locale is involved.
char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Integer arithmetic rounds down: a heading of 6 characters gives 102 / 10 = 10 dashes. An empty
// heading gives a single blank.
std::string underline(const std::string& heading) {
    return " " + std::string(heading.size() * 17 / 10, '-');
}

bool sapControlKind(const std::string& kind) {
    return kind == "Ctrl" || kind == "Java" || kind == "Hana";
}

std::filesystem::path rawDataFile(app::App& app) {
    return app.ctx.inCurrentDir(kRawDataFile);
}

// The raw data file as it stands, into the (hidden) message pane.
bool loadRawData(app::App& app) {
    // Reading comes before any change to the pane, so a file that cannot be read leaves the
    // current view as it was. On success the pane stays hidden until the caller has arranged the
    // lines.
    const auto lines = platform::readTextLines(rawDataFile(app));
    if (!lines) return false;
    pane(app).setVisible(false);
    setPaneLines(app, *lines);
    return true;
}

// The run's exit code, run time and standard error stand below the answer in the sources view; the
// answer alone is read again.
void dropRunFacts(app::App& app) {
    // The lines are rebuilt from lastRun and removed by exact text, so lastRun must not change
    // between showSources and this call. Without a run the list is empty and nothing is removed.
    const std::vector<std::string> facts = runFactLines(sensors::runState(app).lastRun);
    std::vector<std::string>& lines = pane(app).lines;
    std::erase_if(lines, [&facts](const std::string& line) {
        return std::find(facts.begin(), facts.end(), line) != facts.end();
    });
}

std::filesystem::path traceFile(app::App& app) {
    return app.ctx.inCurrentDir(profiles::accessTraceName(app));
}

}  // namespace

// ---- Pure rules ----

std::vector<std::string> traceViewLines(const std::vector<std::string>& traceLines) {
    // The tag test needs the untouched line, where " RSP * " fills columns 9 to 15; the blank
    // added on output would shift them. With 300 lines, indexes 0 to 249 pass and the last 50 are
    // filtered, yet the overflow line still says 300.
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < traceLines.size(); ++i)
        if (i < kTraceLinesInFull || cols(traceLines[i], 9, 15) != " RSP * ")
            shown.push_back(" " + traceLines[i]);
    if (traceLines.size() >= kTraceLinesInFull)
        shown.push_back(" 00.00.00 TRC * Overflow, there where " + std::to_string(traceLines.size()) +
                        " Entries available...");
    return shown;
}

// Walks upwards because the end of the wanted block is met first. Lines are kept from the first
// separator up to and including a CAP line; `stop` then keeps separators of older blocks from
// starting again. A CAP line met before any separator also sets `stop`, so the result is empty.
std::vector<std::string> dataRecordLines(const std::vector<std::string>& paneLines) {
    std::vector<std::string> kept;
    bool keep = false;
    bool stop = false;
    for (auto it = paneLines.rbegin(); it != paneLines.rend(); ++it) {
        // Removes the blank that traceViewLines put in front, so that the column tests fit again.
        const std::string line = trim(*it);
        if (isSeparator(line) && !stop) keep = true;
        if (keep) {
            std::string text = isSeparator(line) ? line : withoutTimeAndTag(line);
            if (isSeparator(text)) text = platform::colsFrom(text, 14);
            kept.push_back(" " + text);
        }
        if (platform::toUpper(cols(line, 10, 12)) == "CAP") {
            keep = false;
            stop = true;
        }
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}

std::string capitaliseHeading(const std::string& text) {
    if (text != platform::toUpper(text) && text != platform::toLower(text)) return text;
    static const std::string capitalAfter = " ,_-=.:01234567890()!/\\&";
    std::size_t end = text.size();
    // In "USER'S NAME" the quote is at 4, so `end` becomes 5 and the result is "User'S NAME". A
    // quote at position 0 does not shorten the range.
    if (const std::size_t quote = text.find('\''); quote != 0 && quote != std::string::npos) end = quote + 1;
    std::string result = text;
    for (std::size_t i = 0; i < end; ++i) {
        // The character before decides, so "SALES_ORG" becomes "Sales_Org".
        const bool capital = i == 0 || capitalAfter.find(text[i - 1]) != std::string::npos;
        result[i] = capital ? upperAscii(text[i]) : lowerAscii(text[i]);
    }
    return result;
}

std::vector<std::string> formattedRawLines(std::vector<std::string> lines, const std::string& accessKind) {
    if (!lines.empty() && trim(lines.front()).empty()) lines.erase(lines.begin());
    // This must come before the layout tests, which look for " OK" with its blank.
    for (std::string& line : lines) line = " " + line;
    // Lines are counted from 1 in the layout: line n is lines[n - 1].
    if (sapControlKind(accessKind) && lines.size() > 3 && lines[2] == " OK") {
        lines[0] = " SapCtrl = " + trim(lines[1]);
        lines[2] = capitaliseHeading(lines[3]);
    }
    if (accessKind == "Odbc" && lines.size() > 4 && lines[3] == " OK") {
        lines[0] = capitaliseHeading(lines[1]);
        lines[2] = capitaliseHeading(lines[4]);
        lines.erase(lines.begin() + 4);
    }
    const std::string nameLine = lines.empty() ? std::string() : lines[0];
    const std::string headingLine = lines.size() > 2 ? lines[2] : std::string();
    if (lines.size() > 1) lines[1] = underline(nameLine);
    if (lines.size() > 3) lines[3] = underline(headingLine);
    lines.push_back(underline(headingLine));
    return lines;
}

// ---- Shared bar steps ----

void offerSourcesOrApply(app::App& app) {
    const app::RunContext& ctx = app.ctx;
    const bool sources = ctx.hasSwitch("/Source") || ctx.modeTag == "SapOrvs" || ctx.modeTag == "PrtgOrvs";
    if (sources && !ctx.demoActive)
        offer(app, 221, caption::Srce, "Shows the Sources...");
    else
        offer(app, 221, caption::Apply, "Shows the Parameters for Monitoring...");
}

void stopResultMonitoring(app::App& app) {
    ui::Control& timer = control(app, "Timer2");
    timer.setEnabled(false);
    timer.setTag(0);
}

// ---- Sources ----

void showSources(app::App& app) {
    ui::Control& messages = pane(app);
    messages.setHeight(kPaneHeight);
    control(app, "View07").setVisible(false);
    std::vector<std::string> lines;
    // Wrkx is only read here, so the sources can be rebuilt whatever the pane holds. Lines
    // starting with "* " are left out; the run facts start with a blank before the star and are
    // added afterwards.
    for (const std::string& line : control(app, "Wrkx").lines)
        if (!startsWith(line, "* ")) lines.push_back(line);
    // A clean run shows its answer alone.
    if (runNeedsAttention(sensors::runState(app).lastRun, answerFormat(app.ctx.modeTag))) {
        const std::vector<std::string> facts = runFactLines(sensors::runState(app).lastRun);
        lines.insert(lines.end(), facts.begin(), facts.end());
    }
    setPaneLines(app, std::move(lines));
    offer(app, 221, caption::Trns, "Transform the Sources...");
    if (barCaption(app, 241) == caption::Monit) grey(app, {241});
    messages.setVisible(true);
}

void transformSources(app::App& app) {
    // Must come before readResult, which reads the pane's lines and would otherwise take the exit
    // code and run time for part of the answer.
    dropRunFacts(app);
    readResult(app);
    offerSourcesOrApply(app);
    if (app::barButtonActive(app, 241)) return resetBarAfterTest(app);
    offer(app, 241, caption::Monit, "Monitor the Resulting(s)...", !app.ctx.spsFamily);
}

void backToResult(app::App& app) {
    // The pane may hold another view by now, so it is refilled from Wrkx before the list is read
    // again.
    showSources(app);
    transformSources(app);
}

// ---- Trace, reload and data ----

void showTrace(app::App& app) {
    ui::Control& messages = pane(app);
    // The colour also works as a mark: `data` below is false for a Maroon pane, so a pane that was
    // red gets no Data button outside demo mode.
    if (messages.colour == Colour::Red || (app.ctx.demoActive && !app.ctx.hasSwitch("/Demo")))
        messages.setColour(Colour::Maroon);
    messages.setHeight(kPaneHeight);
    hideAll(app, {"View07", "View04", "MessagePane", "Panel034", "Panel036", "Panel040"});
    ui::Control& commands = control(app, "View03");
    commands.setEnabled(true);
    // Emptied first, so that a missing trace file shows an empty pane and not the lines of the
    // view before.
    setPaneLines(app, {});

    const std::filesystem::path file = traceFile(app);
    if (platform::fileExists(file)) {
        const auto lines = platform::readTextLines(file);
        if (!lines) {
            tidyUpAfterRun(app);
            return addMessage(app, "Error - Reading TraceFile failed...");
        }
        setPaneLines(app, traceViewLines(*lines));
    }
    app::resetHighlights(app);
    messages.setVisible(true);
    offer(app, 211, caption::Done, "Close the Trace-Messages...");
    offer(app, 251, caption::Rload, "ReLoads the Resulting...");
    const bool data = !profiles::profileState(app).accessKind.empty() && messages.colour != Colour::Maroon;
    if (data || app.ctx.demoActive) offer(app, 241, caption::Data, "Shows the Data-Records...");
    grey(app, {221, 231});
    // Runs after the greying, so a button that a family offers in slot 221 or 231 is not greyed
    // out again.
    for (const auto& offers : runState(app).traceOffers) offers();
}

void reloadResult(app::App& app) {
    const std::filesystem::path result = app.ctx.inCurrentDir(kResultFile);
    if (!platform::fileExists(result)) return showDefaultBar(app);
    loadOutput(app, result);
    readResult(app);
    offer(app, 251, caption::Trace, "View the assigned Trace-File");
    ui::Control& messages = pane(app);
    // runSensor stores a command line here, which starts with a quotation mark, so " Error "
    // matches only a text stored later. It is shown only when the answer has no text in its second
    // line.
    const std::string& runnerHint = control(app, "Exec").hint;
    const bool secondEmpty = messages.lines.size() < 2 || trim(messages.lines[1]).empty();
    if (secondEmpty && startsWith(runnerHint, " Error ")) {
        // An empty answer has no first line to overwrite, so one is added.
        if (messages.lines.empty()) messages.lines.emplace_back();
        messages.editLines().front() = runnerHint;
        messages.setColour(Colour::Red);
    }
    if (barCaption(app, 241) == "Rfresh") setBarColour(app, 241, Colour::Maroon);
}

void showDataRecords(app::App& app) {
    // Expects the trace view in the pane. The records then replace it, so the button is greyed and
    // offered again only for the raw data file.
    std::vector<std::string> lines = dataRecordLines(pane(app).lines);
    if (lines.empty()) lines.push_back(kNoData);
    setPaneLines(app, std::move(lines));
    grey(app, {241});
    if (platform::fileExists(rawDataFile(app))) offer(app, 241, caption::Raw, "Show the ODBC Raw-Data...");
}

void showRawData(app::App& app) {
    if (!loadRawData(app)) return;
    ui::Control& messages = pane(app);
    if (app.ctx.demoActive) {
        // Demo mode shows the file without its first line and without the layout, and ends here
        // with the button greyed.
        if (!messages.lines.empty()) messages.editLines().erase(messages.lines.begin());
        messages.setVisible(true);
        return grey(app, {241});
    }
    setPaneLines(app, formattedRawLines(messages.lines, profiles::profileState(app).accessKind));
    messages.setVisible(true);
    const ui::Control& button = control(app, app::barButtonName(241));
    // The same slot now leads to the plain view; its hint and colour are kept.
    app::setBarButton(app, 241, caption::RawPlain, button.hint, button.colour);
}

void showPlainRawData(app::App& app) {
    // Reads the file again, because the layout of showRawData has overwritten and removed lines in
    // the pane.
    if (!loadRawData(app)) return;
    ui::Control& messages = pane(app);
    if (profiles::profileState(app).accessKind != "Odbc" && !messages.lines.empty())
        messages.editLines().erase(messages.lines.begin());
    messages.setVisible(true);
    grey(app, {241});
}

// ---- Closing ----

namespace {

void showProfileRow(app::App& app) {
    if (sensors::sensorState(app).globalSensor) return;
    std::string alias = trim(profiles::fieldText(app, "Edit01"));
    if (alias.empty()) alias = trim(profiles::fieldText(app, "Edit00"));
    ui::Control& view = control(app, "View06");
    // Alias "QA1" with "00" in Edit04 gives "QA1.P00".
    view.setRows({ui::ListRow{alias + ".P" + profiles::fieldText(app, "Edit04"), ui::img::ProfileRow}});
    view.setVisible(control(app, "Combo01").width != kWideComboWidth);
}

void offerSensorScreenBar(app::App& app) {
    const std::string& system = app.ctx.systemWord;
    offer(app, 211, caption::Exec, "Runs the given Constellation...");
    offer(app, 221, profiles::caption::ShowServer, "Shows/Edits the Server-Entry...");
    offer(app, 231, profiles::caption::Info, "Get the System-Info of " + system + "-System...");
    offer(app, 241, caption::Check, "Checks the Login for the " + system + "-System...");
    grey(app, {251});
}

}  // namespace

void closeResultScreen(app::App& app) {
    // Steps are asked in order and the first that returns true ends the closing, so nothing below
    // has happened then, not even the stop of Timer2.
    for (const auto& step : runState(app).resultClosing)
        if (step()) return;
    app::resetHighlights(app);
    ui::Control& messages = pane(app);
    messages.setVisible(false);
    messages.setHeight(kPaneHeight);
    hideAll(app, {"View07", "Panel041", "Panel042", "Panel043", "Panel044", "Panel046"});
    if (!sensors::sensorState(app).globalSensor) hideAll(app, {"Panel045"});
    if (commandName(app) == "SAP Monitoring") setParameterText(app, "Monitor-Sets");
    ui::Control& sensors = control(app, "View02");
    sensors.setVisible(true);
    offerSensorScreenBar(app);
    showProfileRow(app);
    ui::Control& picture = control(app, "Paint01");
    picture.setTag(app.ctx.demoActive ? ui::img::ValueError : ui::img::Command);
    if (platform::contains(parameterText(app), "Item=")) selectSensor(app);
    // The sensor list is made lower and Sql01 shown again, so an edited statement is back in view
    // after the result.
    if (profiles::profileState(app).accessKind == "Odbc" && sqlState(app) == kSqlEdited) {
        sensors.setHeight(kSqlListHeight);
        app::setVisibleIfPresent(app, "Sql01", true);
    }
    stopResultMonitoring(app);
    // Called last, so that what a view shows here is not hidden again by the steps above.
    for (const auto& closed : sensors::runState(app).resultClosed) closed();
}

void showDefaultBar(app::App& app) {
    ui::Control& sensors = control(app, "View02");
    sensors.editRows().clear();
    // With "Exec" on 211 the other four buttons stay as they are; 211 is greyed in both cases.
    if (barCaption(app, 211) != "Exec") {
        offer(app, 221, profiles::caption::Show, "Shows/Edits the Server-Entry...");
        offer(app, 231, caption::Flags, "Shows the Server-Flags...");
        offer(app, 241, caption::More, "Show more Functions...", false);
        offer(app, 251, caption::View, "Changes the Display...");
    }
    grey(app, {211});
    ui::Control& commands = control(app, "View03");
    commands.setRows({ui::ListRow{" < Cmd... >", ui::img::CommandPlaceholder}});
}

void wireResultViews(app::App& app) {
    // The handler copies the function pointer but holds `app` by reference, so `app` must outlive
    // the registered commands.
    const auto command = [&app](void (*view)(app::App&)) { return [&app, view](int) { view(app); }; };
    app.addBarCommand(221, caption::Srce, command(showSources));
    app.addBarCommand(221, caption::Trns, command(transformSources));
    app.addBarCommand(221, caption::Back, command(backToResult));
    app.addBarCommand(251, caption::Trace, command(showTrace));
    app.addBarCommand(251, caption::Rload, command(reloadResult));
    app.addBarCommand(241, caption::Data, command(showDataRecords));
    app.addBarCommand(241, caption::Raw, command(showRawData));
    app.addBarCommand(241, caption::RawPlain, command(showPlainRawData));
    // Chart and result screen share this slot and caption, so the choice is made at the click.
    app.addBarCommand(211, caption::Done, [&app](int) {
        if (chartShown(app))
            closeChart(app);
        else
            closeResultScreen(app);
    });
    app.commands.setFallback([&app](int) { showDefaultBar(app); });
    wireChart(app);
    wireSystemTests(app);
}

}  // namespace q::sensors
