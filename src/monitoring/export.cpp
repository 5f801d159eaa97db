/*
 * Presents the current sensor as a definition for another monitoring program and copies its
 * parameters or a filled script to the clipboard. Applying it picks a form by the mode tag,
 * collects the window's state into ExportInputs and replaces the rows of the result list with the
 * form's fields. The copy commands later read their values back from those rows by position, so
 * the order of the fields in a form must match the row numbers used there. Scripts come from
 * template files whose placeholders are replaced by values escaped for VBS.
 */
#include "monitoring/export.h"

#include <algorithm>

#include "app/app.h"
#include "app/bars.h"
#include "app/screens.h"
#include "monitoring/captions.h"
#include "platform/files.h"
#include "platform/install_dirs.h"
#include "platform/text.h"
#include "profiles/profile_state.h"
#include "sensors/captions.h"
#include "sensors/exec.h"
#include "sensors/result_format.h"
#include "sensors/run_state.h"
#include "sensors/selection.h"
#include "ui/images.h"

namespace q::monitoring {

using platform::colsFrom;
using platform::contains;
using platform::startsWith;
using platform::trim;
using sensors::textBefore;

namespace {

const std::string kDq = "\"";

constexpr const char* kCopyHint = "Copy the Parameter(s) to the Clipboard...";
constexpr const char* kArgumentsHint = "Copies the VBS-Arguments to Clipboard...";
constexpr const char* kScriptHint = "Copies the VBS-Script to Clipboard...";
constexpr const char* kCopied = " now copied to ClipBoard...";
constexpr const char* kSelectDataline = "Please select a Dataline";
constexpr const char* kLineBreak = "A Sensor-Value holds a Line-Break, no VBS-Script copied !";

// The callers pass prefixes with a trailing blank where a whole word is meant.
bool beginsWithAny(const std::string& text, std::initializer_list<const char*> prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(), [&text](const char* p) { return startsWith(text, p); });
}

std::string replaceAll(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

std::string trimmedBox(const ExportInputs& in) {
    return trim(in.parameterBox);
}

// The parameter box text cut before its first blank; nothing when it asks for no parameter.
std::string parameter(const ExportInputs& in, bool keepNumbers) {
    const std::string text = trimmedBox(in);
    if (startsWith(text, "(")) return {};
    const bool number = !text.empty() && text[0] >= '0' && text[0] <= '9';
    // With keepNumbers a text that begins with a digit is kept whole: "10 20" stays "10 20", and
    // without it becomes "10". Other texts are cut at the blank either way.
    return keepNumbers && number ? text : textBefore(text, " ");
}

// The blank after each kind is part of the test, so a longer word that merely starts with "Gbl"
// does not count.
std::string globalPrefix(const ExportInputs& in) {
    return beginsWithAny(in.commandRow, {"Gbl ", "Gsn "}) ? "Global " : "";
}

// What the access programs read after the profile: the command word, its options joined by ",".
std::string accessArguments(const ExportInputs& in) {
    // The command word starts at column 6 of the row. With the word "Check" and the box "x y" the
    // result is "Check,x,y"; a row that begins with "User" takes no options from the box.
    const std::string word = colsFrom(in.commandRow, 6);
    if (startsWith(in.commandRow, "User")) return word;
    const std::string text = trimmedBox(in);
    return startsWith(text, "(") || text.empty() ? word : word + "," + replaceAll(text, ' ', ',');
}

std::string quoted(const std::string& text) {
    return kDq + text + kDq;
}

// The form for a mode tag that names no known target; offerCopies has no copy button for it.
Definition neutralForm(const ExportInputs& in) {
    return {"Monitr",
            " Sensor-Definition within Monitoring, Define a new Sensor with...",
            {{"Sensor......:", in.description},
             {"Exec/Scr..:", quoted(in.program)},
             {"Param.(1)..:", in.profile},
             {"Param.(x)..:", globalPrefix(in) + parameter(in, false)}}};
}

Definition prtgForm(const ExportInputs& in) {
    // An access command ends in ";" and joins its options with commas, while a plain program gets
    // the box text, where a leading number keeps what follows it.
    const std::string arguments =
        in.accessKind.empty() ? globalPrefix(in) + parameter(in, true) : accessArguments(in) + ";";
    return {"PRTG",
            " Sensor-Definition within PRTG, User-Defined Sensor, Exec/Scripts...",
            {{"Sensor......:", in.description},
             {"Exec.........:", quoted(in.program)},
             {"Param(s)...:", in.profile + " " + arguments},
             {"Mutex.......:", in.startModeTag.substr(0, 3) + "Tarn (Recommended)"}}};
}

// copyParameters reads the second and third field of this form, the quoted program and the
// arguments, so they must keep their places.
Definition orionForm(const ExportInputs& in) {
    return {"Orion",
            " Sensor-Definition within ORION, New Windows Script Monitor...",
            {{"Sensor....:", in.description},
             {"Exec.......:", quoted(in.program)},
             {"Params..:", in.profile + " " + globalPrefix(in) + parameter(in, false)},
             {"--------------", "Press Copy/Script for ClipBoard"}}};
}

// The second field holds the data line behind "--> " and a quote, five characters that whatsUpCall
// skips when it reads the channel back.
Definition whatsUpForm(const ExportInputs& in) {
    return {"WUG",
            " Sensor-Definition within WhatsUp, New Active Script Monitor...",
            {{"Sensor...:", in.description},
             {"Monitor..:", "--> " + quoted(in.dataLine)},
             {"--------------", "Define an Active Script Monitor"},
             {"--------------", "Press Script for the VBS-Coding"}}};
}

// Keeps the text up to the blank before the first `mark`; a mark at the start leaves nothing.
std::string cutBeforeOption(const std::string& text, char mark) {
    const std::size_t at = text.find(mark);
    if (at == std::string::npos) return text;
    // The character before the mark goes too, normally the separating blank: "C: /x" gives "C:". A
    // mark at position 0 needs its own case, since 0 - 1 wraps round to the largest size and would
    // return the whole text.
    return at == 0 ? std::string() : text.substr(0, at - 1);
}

// ---- On the window ----

ExportInputs inputsOf(app::App& app) {
    // The data line stays empty here; applyDefinition fills it for the one form that needs it.
    ExportInputs in;
    // Without a selected sensor the description stays empty and the form is still built.
    if (const ui::ListRow* sensor = sensors::selectedSensor(app); sensor && !sensor->subItems.empty())
        in.description = sensor->subItems[0];
    in.program = sensors::programName(app);
    const profiles::ProfileState& profile = profiles::profileState(app);
    in.profile = profile.record.fileName;
    in.commandRow = sensors::commandName(app);
    in.parameterBox = sensors::parameterText(app);
    in.accessKind = profile.accessKind;
    in.startModeTag = app.ctx.startModeTag;
    return in;
}

const std::vector<ui::ListRow>& resultRows(app::App& app) {
    return control(app, "View07").rows;
}

// A missing row or a row without values gives an empty text, so a copy command can ask for any
// position.
std::string rowValue(app::App& app, std::size_t row) {
    const std::vector<ui::ListRow>& rows = resultRows(app);
    return row < rows.size() && !rows[row].subItems.empty() ? rows[row].subItems[0] : std::string();
}

// The selected result row as the WhatsUp monitor names it: channel " / " unit.
std::optional<std::string> selectedDataLine(app::App& app) {
    const ui::Control& results = control(app, "View07");
    const int row = results.selectedRow();
    if (row < 0) return std::nullopt;
    const std::vector<std::string>& items = results.rows[static_cast<std::size_t>(row)].subItems;
    // Rows may have fewer columns than expected; a missing one reads as empty. The columns "Load",
    // "7", "%" give "Load / %", leaving out the measured value.
    const auto item = [&items](std::size_t i) { return i < items.size() ? items[i] : std::string(); };
    return item(0) + " / " + item(2);
}

void prepareResultColumns(app::App& app) {
    std::vector<ui::ListColumn>& columns = control(app, "View07").editColumns();
    const int widths[] = {80, 176, 42};
    // Stops at the shorter of the two lists, so a view with fewer columns is not overrun.
    for (std::size_t i = 0; i < columns.size() && i < std::size(widths); ++i) columns[i].width = widths[i];
    // These buttons may be absent from the window, hence find and the test.
    for (const char* name : {"Radio05", "Radio06", "Radio07", "Radio08"})
        if (ui::Control* naming = app.win.find(name)) naming->setEnabled(false);
}

void showDefinition(app::App& app, const Definition& definition) {
    std::vector<ui::ListRow> rows;
    for (const auto& [label, value] : definition.fields)
        rows.push_back({label, ui::img::TextGreen, {value, "within", definition.targetWord}});
    // This replaces the results themselves, so whatever is needed from the selected row has to be
    // read before.
    control(app, "View07").setRows(rows);
    // The hint of View00 carries the whole definition as one text of labels and values.
    if (ui::Control* hidden = app.win.find("View00")) hidden->setHint(joinedFields(definition));
    ui::Control& pane = control(app, "MessagePane");
    pane.setLines({definition.heading});
    pane.setVisible(true);
}

void offerCopies(app::App& app, MonitorForm form) {
    // Button 231 is grayed first because the Orion form offers it again below. The neutral form
    // offers nothing, so its button 221 stays as it was.
    grey(app, {231, 241});
    if (form == MonitorForm::Prtg) offer(app, 221, caption::Copy, kCopyHint);
    if (form == MonitorForm::Orion) {
        offer(app, 221, caption::Copy, kArgumentsHint);
        offer(app, 231, caption::Script, kScriptHint);
    }
    if (form == MonitorForm::WhatsUp) offer(app, 221, caption::Script, kScriptHint);
    grey(app, {251});
}

void putOnClipboard(app::App& app, int button, const std::string& text, const std::string& name) {
    app.svc.clipboard.setText(text);
    app.message(name + kCopied);
    // Gray marks the copy as done; the text is on the clipboard by then.
    app::setBarColour(app, button, ui::Colour::Gray);
}

// The template's lines, or nothing when the installation has none.
// The working folder's own template first, else the one installed with the program.
std::optional<std::vector<std::string>> templateLines(app::App& app, const std::string& name) {
    for (const std::filesystem::path& file : {app.ctx.inCurrentDir(name), platform::installedHelperDir() / name})
        if (file.has_parent_path() && platform::fileExists(file)) return platform::readTextLines(file);
    return std::nullopt;
}

// The values as VBS string contents; nothing (after a message) when one cannot be written safely.
std::optional<std::vector<std::pair<std::string, std::string>>> scriptValues(
    app::App& app, const std::vector<std::pair<std::string, std::string>>& raw) {
    // One value that cannot be written drops the whole set, so a script is not filled in half.
    std::vector<std::pair<std::string, std::string>> values;
    for (const auto& [placeholder, value] : raw) {
        const std::optional<std::string> literal = vbsLiteral(value);
        if (!literal) {
            app.message(kLineBreak);
            return std::nullopt;
        }
        values.emplace_back(placeholder, *literal);
    }
    return values;
}

}  // namespace

// ---- Rules ----

MonitorForm monitorFormOf(const std::string& modeTag) {
    // The words may stand anywhere in the tag and are tested in this order; "SapHalvo" selects the
    // Orion form.
    if (contains(modeTag, "Tarn") || contains(modeTag, "Clnt")) return MonitorForm::Prtg;
    if (contains(modeTag, "Halvo")) return MonitorForm::Orion;
    if (contains(modeTag, "Mirt")) return MonitorForm::WhatsUp;
    return MonitorForm::Neutral;
}

Definition definitionFor(MonitorForm form, const ExportInputs& in) {
    switch (form) {
        case MonitorForm::Prtg: return prtgForm(in);
        case MonitorForm::Orion: return orionForm(in);
        case MonitorForm::WhatsUp: return whatsUpForm(in);
        // Leaves the switch for the return below, which also ends the function for a value outside
        // the enumeration.
        case MonitorForm::Neutral: break;
    }
    return neutralForm(in);
}

std::string joinedFields(const Definition& definition) {
    std::string text;
    // The separator goes before each pair but the first: "a" with 1 and "b" with 2 give "a;1;b;2".
    for (const auto& [label, value] : definition.fields) text += (text.empty() ? "" : ";") + label + ";" + value;
    return text;
}

std::vector<std::string> fillTemplate(std::vector<std::string> lines,
                                      const std::vector<std::pair<std::string, std::string>>& values) {
    // Each placeholder is replaced once per line, at its first occurrence. The values are applied
    // in list order, and a later placeholder is searched for in the line as already changed.
    for (std::string& line : lines)
        for (const auto& [placeholder, value] : values)
            if (const std::size_t at = line.find(placeholder); at != std::string::npos)
                line.replace(at, placeholder.size(), value);
    return lines;
}

// VBS writes a quote inside a string as two quotes, so say "hi" becomes say ""hi"". A string
// literal there cannot run over a line end, which is why a value with a line break yields nothing.
std::optional<std::string> vbsLiteral(const std::string& value) {
    if (value.find_first_of("\r\n") != std::string::npos) return std::nullopt;
    std::string literal;
    for (char c : value) literal += c == '"' ? std::string("\"\"") : std::string(1, c);
    return literal;
}

ScriptCall whatsUpCall(const ExportInputs& in, const std::string& baseDir, const std::string& dataRow2Value) {
    ScriptCall call;
    call.sensor = baseDir + "/" + in.program;
    // From --> "Load / %" the text after column 5 is Load / %", and cutting before " / " leaves
    // Load, without the unit and the closing quote.
    call.channel = textBefore(colsFrom(dataRow2Value, 6), " / ");
    // An empty access kind is ruled out first, because an empty prefix would match every row.
    const bool accessCommand =
        (!in.accessKind.empty() && startsWith(in.commandRow, in.accessKind)) || startsWith(in.commandRow, "User");
    if (accessCommand) {
        // The access programs find the profile beside themselves and read the command word after it.
        call.param = in.profile + " " + accessArguments(in);
        return call;
    }
    std::string options = trimmedBox(in);
    if (startsWith(options, "(")) options.clear();
    // "C: /x <y" is cut to "C:" at the slash, after which no "<" is left to cut at. The profile is
    // then passed with its full path, unlike the bare name an access program gets.
    options = trim(cutBeforeOption(cutBeforeOption(options, '/'), '<'));
    call.param = baseDir + "/" + in.profile + (options.empty() ? "" : " " + options);
    return call;
}

// ---- Commands ----

void applyDefinition(app::App& app) {
    prepareResultColumns(app);
    const MonitorForm form = monitorFormOf(app.ctx.modeTag);
    ExportInputs in = inputsOf(app);
    if (form == MonitorForm::WhatsUp) {
        // Read before showDefinition overwrites the list that holds the selection. Without a
        // selected row the user is asked for one and no definition is shown.
        const std::optional<std::string> dataLine = selectedDataLine(app);
        if (!dataLine) return app.message(kSelectDataline);
        in.dataLine = *dataLine;
    }
    showDefinition(app, definitionFor(form, in));
    offerCopies(app, form);
}

// Row 2 holds the arguments in the forms that offer this command. For the tag "SapHalvo" the
// quoted program from row 1 goes in front, so the clipboard holds a complete call.
void copyParameters(app::App& app) {
    const std::string arguments = trim(rowValue(app, 2));
    if (app.ctx.modeTag == "SapHalvo")
        return putOnClipboard(app, 221, rowValue(app, 1) + " " + arguments, "Arguments");
    putOnClipboard(app, 221, arguments, "Parameters");
}

void copyWhatsUpScript(app::App& app) {
    const std::optional<std::vector<std::string>> lines = templateLines(app, app.ctx.startModeTag + ".VBS");
    if (!lines) return putOnClipboard(app, 221, trim(rowValue(app, 2)), "Parameters");
    // The inputs are collected afresh from the current selection, but the channel comes from row 1
    // of the definition on show.
    const ScriptCall call = whatsUpCall(inputsOf(app), app.ctx.baseDir.string(), rowValue(app, 1));
    const auto values =
        scriptValues(app, {{"%Sensor", call.sensor}, {"%Param", call.param}, {"%Channel", call.channel}});
    // scriptValues has already given the reason, and the clipboard keeps its earlier content.
    if (!values) return;
    putOnClipboard(app, 221, platform::joinCrLf(fillTemplate(*lines, *values)), "VBS-Script");
}

void copyOrionScript(app::App& app) {
    // The number of arguments picks the template: "P1" alone takes the one ending in "1.Vbs", "P1
    // C:" the one ending in "2.Vbs".
    const bool blank = contains(trim(rowValue(app, 2)), " ");
    const std::string name = app.ctx.startModeTag + (blank ? "2.Vbs" : "1.Vbs");
    const std::optional<std::vector<std::string>> lines = templateLines(app, name);
    // Without a template the clipboard is emptied, and the message says "No Data".
    if (!lines) return putOnClipboard(app, 231, "", "No Data");
    // Only the path is filled in; the arguments are copied separately with button 221.
    const auto values = scriptValues(app, {{"%Path", app.ctx.baseDir.string()}});
    if (!values) return;
    putOnClipboard(app, 231, platform::joinCrLf(fillTemplate(*lines, *values)), "VBS-Script");
}

// Button 221 carries three commands told apart by its caption, so the caption set by offerCopies
// decides which one a click runs.
void wireExport(app::App& app) {
    app.addBarCommand(221, sensors::caption::Apply, [&app](int) { applyDefinition(app); });
    app.addBarCommand(221, caption::Copy, [&app](int) { copyParameters(app); });
    app.addBarCommand(221, caption::Script, [&app](int) { copyWhatsUpScript(app); });
    app.addBarCommand(231, caption::Script, [&app](int) { copyOrionScript(app); });
    // The WhatsUp form needs a chosen data line, so choosing one offers it even where the result
    // bar left it gray.
    sensors::runState(app).resultRowSelected.push_back([&app] {
        // The caption test matters because a definition is shown in the same list: selecting one
        // of its rows must not recolour the button once it reads "Script".
        if (monitorFormOf(app.ctx.modeTag) == MonitorForm::WhatsUp && barCaption(app, 221) == sensors::caption::Apply)
            app::setBarColour(app, 221, ui::Colour::Maroon);
    });
}

}  // namespace q::monitoring
