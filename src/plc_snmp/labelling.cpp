/*
 * Lets the user put labels on S7 results and keep them in the symbol file. openLabelling copies
 * the result list View07 into the editing list View90, filling in stored symbols; labelEdited
 * marks changes there; saveDocumentation merges the rows back into the file and runs the sensor
 * again, so that the results show the new labels. Button captions double as state: they decide
 * which command runs, whether labelling was opened as an update and whether unsaved changes exist.
 * wireLabelling must run before any of this can be reached.
 */
#include "plc_snmp/labelling.h"

#include <algorithm>

#include "app/app.h"
#include "app/bars.h"
#include "app/screens.h"
#include "platform/files.h"
#include "platform/text.h"
#include "plc_snmp/captions.h"
#include "plc_snmp/symbol_file.h"
#include "plc_snmp/symbol_lines.h"
#include "plc_snmp/symbol_table.h"
#include "profiles/captions.h"
#include "profiles/profile_state.h"
#include "sensors/captions.h"
#include "sensors/result_views.h"
#include "sensors/run_state.h"
#include "sensors/selection.h"
#include "sensors/sensor_list.h"
#include "ui/images.h"

namespace q::plc_snmp {

using app::control;
using app::grey;
using app::offer;
using platform::colsFrom;
using platform::contains;
using platform::startsWith;
using platform::trim;

namespace {

constexpr int kLabelRow = ui::img::TextGreen;
constexpr int kEditedLabelRow = ui::img::TextYellow;

// Short sensor names (after "SPS ") whose results can be labelled, and those that can also have
// their labels cleared; a short name counts when it occurs in the text.
constexpr char kLabelledSensors[] =
    "ListBlocks  SysStates  ListMerkrs SlcMerkrs  ListCnters ListTimers  ListStates LstSzlGrps ListSzlGrp SysStates "
    "SlcStates   SlcTimers  SlcCnters  ListValues ScnValues ListByteVal ListWrdVal ListDwVal  ScnValues  ScnStates   "
    "ViewFields ";
constexpr char kClearableSensors[] = "ListBlocks ListStates ListSzlGrp SlcStates SlcTimerx SlcCnterx";

// The S7 sensors whose results may be saved as documentation.
const std::vector<std::string> kDocumentedSensors = {
    "SPS ScnValues",   "SPS SysStates",  "SPS ListMerkrs", "SPS SlcMerkrs",  "SPS ListCnters",
    "SPS SlcCnters",   "SPS ListByteVal", "SPS SlcStates",  "SPS ListWrdVal", "SPS ListStates",
    "SPS ListDwVal",   "SPS ListTimers", "SPS SlcTimers",  "SPS ScnStates",  "SPS ListBlocks",
    "SPS ChkBlcks",    "SPS ListValues", "SPS ListSzlGrp", "SPS LstSzlGrps", "SPS ViewFields"};

// Any sensor outside the "SPS " family gives an empty name, which then matches none of the name
// lists.
std::string shortSensorName(app::App& app) {
    const std::string name = sensors::commandName(app);
    return startsWith(name, "SPS ") ? name.substr(4) : std::string();
}

bool occursIn(const std::string& shortName, const char* names) {
    // Every text contains the empty string, so an empty name has to be ruled out first.
    return !shortName.empty() && contains(names, shortName);
}

// Returns a reference, so the empty fallback is static and outlives the call.
const std::string& channelOf(const ui::ListRow& row) {
    static const std::string none;
    return row.subItems.empty() ? none : row.subItems[0];
}

// "* " + the channel up to and including its first ":".
std::string symbolKey(const std::string& channel) {
    // "MB10: 5" gives the key for "MB10:". A channel without a colon is used whole, and the
    // missing colon at the end of the key later tells labelRow to skip the symbol search.
    const auto colon = channel.find(':');
    return kSymbolMark + (colon == std::string::npos ? channel : channel.substr(0, colon + 1));
}

ui::ListRow labelRow(const std::string& channel, const std::vector<std::string>& symbolLines) {
    const std::string key = symbolKey(channel);
    const auto colon = channel.find(':');
    // colsFrom counts from 1, so colon + 3 skips the colon and the one character after it. In
    // "MB10: 5" the colon is at index 4, and the label starts at column 7, the "5".
    std::string label = colon == std::string::npos ? std::string() : trim(colsFrom(channel, colon + 3));
    if (label.empty()) label = "-";
    // A stored symbol shows its whole text: description, unit and data.
    if (key.back() == ':')
        for (const std::string& line : symbolLines)
            if (startsWith(line, key)) label = line.substr(line.find(':') + 1);
    // The label is stored twice, as caption and as data, so that labelEdited can spot a change.
    // The "-> " in front of the address is cut off again by documentedLines.
    return {label, kLabelRow, {"-> " + key.substr(2), channelTypeWord(channel)}, false, label};
}

// The caption has to be set before the click, because button 211 also serves as Done and commands
// are told apart by caption.
void runExec(app::App& app, const std::string& hint) {
    offer(app, 211, sensors::caption::Exec, hint);
    app::clickBarButton(app, 211);
}

void labelEdited(app::App& app) {
    ui::Control& list = control(app, "View90");
    for (ui::ListRow& row : list.editRows())
        if (row.caption != row.data) {
            row.image = kEditedLabelRow;
            row.data = row.caption;
        }
    list.setTag(1);
    offer(app, 221, profiles::caption::Save, "Save the changed Data...");
}

// The symbol lines the labelling list stands for: every row replaces the symbol of its address,
// and a row without text (or "-") removes it.
std::vector<std::string> documentedLines(std::vector<std::string> lines, const ui::Control& list) {
    std::vector<std::string> labels;
    for (const ui::ListRow& row : list.rows) {
        // Column 4 is the first character after the "-> " that labelRow put there.
        const std::string address = row.subItems.empty() ? std::string() : colsFrom(row.subItems[0], 4);
        if (!contains(address, ":")) continue;  // a channel without an address has no symbol
        const std::string prefix = kSymbolMark + address + " ";
        // The old symbol goes even when the row has no text, which is how a label is deleted. New
        // labels are gathered separately, so this removal cannot take out one added for an earlier
        // row.
        lines = withoutLinesStarting(lines, prefix);
        const std::string text = trim(row.caption);
        // Any text that begins with a minus counts as no label, not just the "-" placeholder.
        if (!text.empty() && text[0] != '-') labels.push_back(prefix + text);
    }
    std::sort(labels.begin(), labels.end());
    lines.insert(lines.end(), labels.begin(), labels.end());
    return lines;
}

void showResultBar(app::App& app) {
    offer(app, 211, sensors::caption::Done, "Close the Messages...");
    sensors::offerSourcesOrApply(app);
    offerS7ResultBar(app);
}

// The pointer leads into the list's own rows and must not be kept once the list changes. Null
// means that no row is selected.
const ui::ListRow* selectedResult(app::App& app) {
    ui::Control& results = control(app, "View07");
    const int row = results.selectedRow();
    return row < 0 ? nullptr : &results.rows[static_cast<std::size_t>(row)];
}

}  // namespace

// Later offers replace earlier ones on the same button, so the general cases come before those for
// single sensors.
void offerS7ResultBar(app::App& app) {
    if (sensors::sensorFamily(app) != sensors::SensorFamily::Sps) return;
    const std::string name = shortSensorName(app);
    offer(app, 241, caption::Rfresh, "ReFreshes the SPS-Resulting...");
    if (occursIn(name, kLabelledSensors)) {
        offer(app, 231, sensors::caption::Edit, "Edit/Modify the SPS-Definition");
        if (occursIn(name, kClearableSensors)) offer(app, 221, caption::Clear, "Resets the Docu-Entries");
    }
    if (name == "ChkBlcks") {
        const auto& rows = control(app, "View07").rows;
        grey(app, {221});
        offer(app, 231, sensors::caption::Edit, "Edit/Modify the SPS-Docu");
        if (!rows.empty()) offer(app, 221, caption::Clear, "Resets the Docu-Entries");
        // One row marked "New..." is enough to switch to the other Edit caption, which
        // openLabelling reads as a request to update.
        if (std::any_of(rows.begin(), rows.end(),
                        [](const ui::ListRow& row) { return row.subItems.size() > 2 && row.subItems[2] == "New..."; }))
            offer(app, 231, caption::EditPlain, "Edit/Updates the SPS-Docu");
    }
    if (name == "BlockInfo") offer(app, 231, profiles::caption::Info, "Shows the SPS Block-Info");
    if (name == "SzlBlkInfo") offer(app, 231, caption::Dump, "Shows the SPS SZL-Block");
    if (name == "ViewArea") offer(app, 231, caption::Dump, "Shows the SPS DataBlock");
}

void openLabelling(app::App& app) {
    // Read before anything else, because button 231 is greyed further down.
    const bool updating = app::barCaption(app, 231) == caption::EditPlain;
    std::vector<std::string> symbolLines;
    // With no symbol file, or one that cannot be read, the list still opens and takes its labels
    // from the channel texts alone.
    if (const auto file = symbolFile(app)) symbolLines = platform::readTextLines(*file).value_or(symbolLines);
    ui::Control& list = control(app, "View90");
    std::vector<ui::ListRow>& rows = list.editRows();
    rows.clear();
    for (const ui::ListRow& result : control(app, "View07").rows) rows.push_back(labelRow(channelOf(result), symbolLines));
    list.setTag(0);
    offer(app, 211, sensors::caption::Done, "Close the SPS-Labeling...");
    grey(app, {221, 231, 241, 251});
    // An update can be saved without a single edit. Closing then asks about unsaved data too,
    // since closeLabelling goes by this caption.
    if (updating) offer(app, 221, profiles::caption::Save, "Saves the changed Data...");
    list.setVisible(true);
}

// Each early return before the write leaves the symbol file as it was. The sensor is run again
// only after the file has been written and sorted, because the fresh results are meant to show the
// new labels.
void saveDocumentation(app::App& app) {
    if (app.ctx.demoActive) {
        app.message(" Sorry, Function for Demo not yet supported...");
        return grey(app, {221});
    }
    const auto file = symbolFile(app);
    if (!file) return app.message("File " + profiles::profileState(app).record.fileName + " is missing !");
    const auto lines = readSymbolFile(app, *file);
    if (!lines) return;
    const std::string sensor = sensors::commandName(app);
    // A sensor outside the list ends the save without a message.
    if (std::find(kDocumentedSensors.begin(), kDocumentedSensors.end(), sensor) == kDocumentedSensors.end()) return;
    if (!writeSymbolFile(app, *file, documentedLines(*lines, control(app, "View90")))) return;
    grey(app, {221});
    sortSymbols(app);
    app.message("SPS Docu now saved...");
    control(app, "View91").setVisible(false);
    runExec(app, "ReRead the Entries...");
    control(app, "View90").setVisible(false);
}

void closeLabelling(app::App& app) {
    // The Save caption on button 221 is the sign of unsaved data. Answering no keeps the list open
    // with its edits.
    if (app::barCaption(app, 221) == profiles::caption::Save &&
        !app.svc.dialogs.ask("Data not saved!\r\rContinue ?"))
        return;
    control(app, "View90").setVisible(false);
    app::setVisibleIfPresent(app, "Memo02", false);
    showResultBar(app);
}

// Shortens "MB10: 5" to "MB10:" in the displayed results only; the symbol file is not touched.
void clearLabels(app::App& app) {
    ui::Control& results = control(app, "View07");
    for (ui::ListRow& row : results.editRows())
        if (!row.subItems.empty() && contains(row.subItems[0], ":"))
            row.subItems[0] = row.subItems[0].substr(0, row.subItems[0].find(':') + 1);
    grey(app, {221});
}

void resetDefinition(app::App& app) {
    const ui::ListRow* row = selectedResult(app);
    if (!row) return;
    // The added blank guarantees that the search below finds one. "MB10: 5" gives the address
    // "MB10:", while "M 1.0: 5" gives just "M" and is turned away by the check that follows.
    const std::string shown = channelOf(*row) + " ";
    const std::string address = shown.substr(0, shown.find(' '));
    // Only a whole address: an empty or partial one would take other symbols with it.
    if (address.size() < 2 || address.back() != ':') return;
    if (!app.svc.dialogs.ask("Remove the definition for \r\r" + shown + " ?")) return;
    // Only a failed write stops here. Without a symbol file, or when it cannot be read, the sensor
    // is still run again.
    if (const auto file = symbolFile(app))
        if (const auto lines = readSymbolFile(app, *file))
            if (!writeSymbolFile(app, *file, withoutLinesStarting(*lines, kSymbolMark + address))) return;
    runExec(app, "Executes the given Command...");
}

void refreshResult(app::App& app) { runExec(app, "Executes the given Command..."); }

void appendLabellingControls(std::vector<ui::ControlSpec>& form) {
    ui::ControlSpec list = ui::hidden(ui::formControl("View90", ui::Kind::ListView, "Panel02", 8, 90, 374, 89));
    list.images = ui::ImageList::SmMain;
    form.push_back(list);
}

// The handlers hold `app` by reference, so it must outlive them. Button 231 is registered under
// both Edit captions, and both lead to openLabelling.
void wireLabelling(app::App& app) {
    ui::Control& list = control(app, "View90");
    list.columns = {{"~  Channel", 180}, {"Ident", 110}, {"Label", 70}};
    list.columnHeaders = false;
    list.multiSelect = true;
    // Has the S7 buttons offered along with the other result offers of a run.
    sensors::runState(app).resultOffers.push_back([&app] { offerS7ResultBar(app); });
    // Wraps a plain function as a panel handler and drops the number the handler is given.
    const auto command = [&app](void (*action)(app::App&)) { return [&app, action](int) { action(app); }; };
    app.addPanelCommand("View07", 231, sensors::caption::Edit, command(openLabelling));
    app.addPanelCommand("View07", 231, caption::EditPlain, command(openLabelling));
    app.addPanelCommand("View07", 221, caption::Clear, command(clearLabels));
    app.addPanelCommand("View07", 241, caption::RSet, command(resetDefinition));
    app.addPanelCommand("View07", 241, caption::Rfresh, command(refreshResult));
    app.addPanelCommand("View90", 221, profiles::caption::Save, command(saveDocumentation));
    app.addPanelCommand("View90", 211, sensors::caption::Done, command(closeLabelling));
    app.win.onChange("View90", [&app] { labelEdited(app); });
}

}  // namespace q::plc_snmp
