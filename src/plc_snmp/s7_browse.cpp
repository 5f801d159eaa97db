/*
 * Lets the user step from one S7 listing to the next. A click on a result row or a symbol puts the
 * follow-up on bar button 231, and the drill-down later reads that caption back to decide which
 * sensor and parameter to run. The functions that turn captions, row texts and parameters into
 * offers and requests work on plain strings; the window functions around them read the controls,
 * pass the request to runRequest, or show parts of the access trace in Memo02.
 */
#include "plc_snmp/s7_browse.h"

#include <algorithm>
#include <cctype>

#include "app/app.h"
#include "app/bars.h"
#include "app/screens.h"
#include "platform/files.h"
#include "platform/text.h"
#include "plc_snmp/captions.h"
#include "plc_snmp/walk_origin.h"
#include "profiles/captions.h"
#include "profiles/editor_fields.h"
#include "sensors/captions.h"
#include "sensors/result_format.h"
#include "sensors/run_state.h"
#include "sensors/selection.h"
#include "sensors/sensor_list.h"
#include "sensors/system_info.h"
#include "ui/images.h"

namespace q::plc_snmp {

using app::control;
using app::grey;
using app::offer;
using platform::cols;
using platform::colsFrom;
using platform::contains;
using platform::startsWith;
using platform::trim;
using sensors::textAfter;
using sensors::textBefore;

namespace {

// Rows of these listings name blocks, so both the row offers and the data map take the block from
// the row and not from the parameter.
const std::vector<std::string> kBlockListings = {"SPS ListBlocks", "SPS LstBlckSz", "SPS ChkBlcks"};
const std::vector<std::string> kStateListings = {"SPS ListStates",  "SPS SlcStates",  "SPS ScnStates",
                                                 "SPS ListByteVal", "SPS ListWrdVal", "SPS ListDwVal"};
const std::vector<std::string> kResettable = {
    "SPS ListStates",  "SPS ListValues", "SPS SlcStates", "SPS ScnValues",  "SPS SysStates",
    "SPS ScnStates",   "SPS ListMerkrs", "SPS SlcMerkrs", "SPS ListCnters", "SPS SlcCnters",
    "SPS ListByteVal", "SPS ListWrdVal", "SPS ListDwVal", "SPS SlcDbVal"};
// These commands have an extract of the access trace to show in Memo02; showTraceExtract hands
// every other command to the system information.
const std::vector<std::string> kTraceListings = {"SPS BlockInfo", "SPS SzlBlkInfo", "SPS ViewArea"};

// The captions a double click on a result row may run.
constexpr char kDoubleClickCaptions[] = "Data Group SGrps Rcrds State GState Block Entry States ";

// The list word of each block kind.
// clang-format off
const std::pair<const char*, const char*> kKindWords[] = {
    {"OB", "OrgBlocks"}, {"FB", "FncBlocks"}, {"FC", "Functions"}, {"SFB", "SysFncBlocks"},
    {"SFC", "SysFunctions"}, {"DB", "DataBlocks"}, {"SDB", "SysDataBlocks"}};
// clang-format on
constexpr char kOtherKindWord[] = "SPS-Entries";

// The first letter of an address and the parameter word of its area.
// clang-format off
const std::pair<char, const char*> kAreaWords[] = {{'E', " Input,"}, {'A', " Output,"}, {'M', " Merkers,"}};
// The width letter of a value address and the listing of its values.
const std::pair<char, const char*> kValueListings[] = {
    {'B', "SPS ListByteVal"}, {'W', "SPS ListWrdVal"}, {'D', "SPS ListDwVal"}};
// clang-format on

bool isIn(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool isDigit(char c) {
    // The cast is needed because isdigit is defined only for unsigned char values and EOF, while a
    // plain char can be negative.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
char at(const std::string& text, std::size_t index) {
    // An index past the end gives '\0', which is neither letter nor digit, so short or empty
    // addresses can be tested by position without a length check.
    return index < text.size() ? text[index] : '\0';
}

// "OB1" becomes "OB=1", "SFC46" "SFC=46"; a "." after the kind is left out ("DB.1" is "DB=1").
std::string blockAssignment(const std::string& block) {
    // The third character tells the length of the kind: in "SFC46" it is a letter, so the kind has
    // three characters; in "OB1" it is a digit, so it has two.
    const std::size_t kind = isLetter(at(block, 2)) ? 3 : 2;
    std::string number = block.size() > kind ? block.substr(kind) : std::string();
    if (startsWith(number, ".")) number.erase(0, 1);
    return block.substr(0, kind) + "=" + number;
}

std::string blockNumber(const std::string& row) {
    // The row text behind ":" is cut off first, so "DB10: text" becomes "DB10", then "DB=10", and
    // gives "10".
    return textAfter(blockAssignment(textBefore(row, ":")), "=");
}

bool dataBlockRow(const std::string& first) {
    // The character after "DB" must be a dot or a digit, so a longer word that merely begins with
    // these letters is not taken for a data block.
    return startsWith(first, "DB.") || (startsWith(first, "DB") && isDigit(at(first, 2)));
}

std::string kindWord(const std::string& kind) {
    for (const auto& [name, word] : kKindWords)
        if (kind == name) return word;
    return kOtherKindWord;
}

Request records(const std::string& source) {
    // A source with " - " already holds the kind and its list word, one on each side of the dash,
    // so no lookup in kKindWords is needed; the 3 skips the dash and its two blanks.
    if (const auto dash = source.find(" - "); dash != std::string::npos)
        return {"SPS ListBlocks", " " + textBefore(source, "-") + "," + source.substr(dash + 3)};
    // A second character that is no digit marks a block address. "DB1" has a digit in third place,
    // so its kind is "DB" and the parameter " DB,DataBlocks"; "SFC46" gives " SFC,SysFunctions".
    if (!isDigit(at(source, 1))) {
        const std::string kind = source.substr(0, isDigit(at(source, 2)) ? 2 : 3);
        return {"SPS ListBlocks", " " + kind + "," + kindWord(kind)};
    }
    // Only one letter stands before the number here, so the group starts at the second character
    // and ends at the dot: "S12.4" gives " SZLs,Group=12".
    if (at(source, 0) == 'S')
        return {"SPS ListSzlGrp", " SZLs,Group=" + colsFrom(textBefore(source, "."), 2)};
    return {"SPS ListBlocks", " ," + colsFrom(source, 3)};
}

// Builds the request for the states or the values at an address. The first letter selects the area
// and its parameter word, the width letter selects the value listing, and an address that fits
// neither yields no request.
std::optional<Request> statesOrValue(bool states, std::string source) {
    source = textBefore(source, ":");
    std::string block;
    char width = at(source, 1);
    if (startsWith(source, "DB")) {
        // DB1.DBW4: block 1, the word at 4.
        block = textBefore(colsFrom(source, 3), ".");
        const std::string field = textAfter(source, ".");
        width = at(field, 2);
        // The field is rewritten like a direct address so that the column positions below fit both
        // forms: DB1.DBW4 becomes "DB4", while block keeps "1" and width keeps 'W'.
        source = "DB" + colsFrom(field, 4);
    }
    std::string data;
    if (states) {
        // States are requested for a whole byte, so the bit number behind the dot is dropped:
        // "E0.0" continues as "E0".
        source = textBefore(source, ".");
        // The states of the byte the address lies in: E0.0 gives EB=0, MW10 MB=10.
        data = source.substr(0, 1) + "B=" + colsFrom(source, isLetter(at(source, 1)) ? 3 : 2);
    } else {
        // The number starts behind two letters, so "MW10" gives "Strt=10,No=4" and, with its area
        // word, " Merkers,Strt=10,No=4".
        data = "Strt=" + colsFrom(source, 3) + ",No=4";
    }
    const char area = at(source, 0);
    std::string parameter;
    for (const auto& [letter, word] : kAreaWords)
        if (area == letter) parameter = word + data;
    // A data block field needs its block as well: DB1.DBW4 gives " DBase=1,Strt=4,No=4" for values
    // and " DBase=1,DB=4" for states.
    if (area == 'D') parameter = " DBase=" + block + "," + data;
    // These addresses have a single letter before the number, so it is read from the second
    // character and replaces the start worked out above: "T5" gives " Strt=5,No=4".
    if (area == 'T' || area == 'Z') parameter = " Strt=" + colsFrom(source, 2) + ",No=4";
    // An area letter without a parameter word leaves the text empty, and the caller then runs
    // nothing.
    if (parameter.empty()) return std::nullopt;
    if (states) return Request{"SPS SysStates", parameter};
    if (area == 'T') return Request{"SPS ListTimers", parameter};
    if (area == 'Z') return Request{"SPS ListCnters", parameter};
    // Only the widths B, W and D have a value listing. A bit address such as "M0.0" has '0' in the
    // width position and so ends without a request.
    for (const auto& [letter, listing] : kValueListings)
        if (width == letter) return Request{listing, parameter};
    return std::nullopt;
}

bool walksHere(app::App& app) {
    return sensors::sensorFamily(app) == sensors::SensorFamily::Sps && browsingFamily(app);
}

// ---- The window ----

void rowClicked(app::App& app) {
    if (!walksHere(app)) return;
    const ui::ListRow* row = selectedResult(app);
    if (!row) return;
    const std::string command = sensors::commandName(app);
    if (rowOffersNextListing(app, *row)) {
        offer(app, 211, sensors::caption::Done, "Close the Resulting/Messages...");
        // Both buttons are cleared before the new offers are placed, since a row may have only one
        // of them or none and must not keep those of the row before.
        grey(app, {221, 231});
        // An existing "RSet" on 241 is left alone here.
        if (app::barCaption(app, 241) != caption::RSet) grey(app, {241});
        const S7RowOffers offers =
            s7RowOffers(command, firstSubItem(*row), secondSubItem(*row), sensors::parameterText(app));
        if (offers.next) offer(app, 231, offers.next->caption, offers.next->hint, offers.nextActive);
        if (offers.data) offer(app, 221, offers.data->caption, offers.data->hint);
    }
    // This stands outside the block above, so a resettable listing offers "RSet" even for a row
    // that leads to no further listing.
    if (resettable(command)) offer(app, 241, caption::RSet, "ReSets the Field-Definition...");
}

// The rebuilt sensor list marks the row of the sensor the walk runs (the first row when the range
// does not list it), so that Exec finds a chosen sensor.
void markSensorRow(app::App& app, const std::string& sensor) {
    ui::Control& list = control(app, "View02");
    const auto row = std::find_if(list.rows.begin(), list.rows.end(),
                                  [&](const ui::ListRow& entry) { return entry.caption == sensor; });
    list.setTag(row == list.rows.end() ? 0 : static_cast<int>(row - list.rows.begin()));
}

// The symbol table hands the walk to the sensor list of the second range; "Done" brings it back.
void leaveSymbolTable(app::App& app, const std::string& sensor) {
    // Caption and hint are read before Radio02 is clicked and offered again afterwards, so the
    // drill-down stays on 231 whatever the click does to the bar.
    const std::string offered = app::barCaption(app, 231);
    const std::string hint = control(app, app::barButtonName(231)).hint;
    app.win.click("Radio02");
    control(app, "Radio02").setChecked(false);
    offer(app, 231, offered, hint);
    for (const char* name : {"Panel91", "View91"}) control(app, name).setVisible(false);
    control(app, "View91").setTag(1);
    // This has to follow the Radio02 click, because the row is looked up in the list that the
    // click brings in.
    markSensorRow(app, sensor);
    std::string name = trim(profiles::fieldText(app, "Edit01"));
    // The name for the added profile row comes from Edit01, and from Edit00 only when Edit01 is
    // blank.
    if (name.empty()) name = trim(profiles::fieldText(app, "Edit00"));
    ui::Control& profileRows = control(app, "View06");
    std::vector<ui::ListRow> rows = profileRows.rows;
    rows.push_back({name + ".S.....", ui::img::ProfileRow});
    profileRows.setRows(rows);
}

void drillDown(app::App& app) {
    const std::string offered = app::barCaption(app, 231);
    ui::Control& symbols = control(app, "View91");
    // The visible symbol table takes precedence over the result list. A symbol carries its address
    // in the caption, a result row in its first sub-item.
    const bool fromSymbols = symbols.visible;
    const ui::Control& list = fromSymbols ? symbols : control(app, "View07");
    const int index = list.selectedRow();
    if (index < 0) return;
    // The row is copied because leaveSymbolTable changes the window before row.image is used for
    // the run.
    const ui::ListRow row = list.rows[static_cast<std::size_t>(index)];
    const std::string source = fromSymbols ? row.caption : firstSubItem(row);
    const auto request = s7DrillDown(offered, source, sensors::parameterText(app));
    // The request is worked out before anything in the window changes, so a source that yields
    // none leaves the symbol table and its offers as they are.
    if (!request) return;
    if (fromSymbols) leaveSymbolTable(app, request->sensor);
    runRequest(app, request->sensor, request->parameter, row.image);
    control(app, "Combo01").setEnabled(true);
}

void mapData(app::App& app) {
    const ui::ListRow* row = selectedResult(app);
    // No selected row is needed: only block listings read the row text, the other commands take
    // what they need from the parameter.
    const Request request = dataMap(sensors::commandName(app), row ? firstSubItem(*row) : std::string(),
                                    sensors::parameterText(app));
    setWalkOrigin(app);
    ui::Control& commands = control(app, "View03");
    // Without a selected row the image comes from the first command in View03, or is the general
    // command image when that list is empty.
    const int image =
        row ? row->image : (commands.rows.empty() ? ui::img::Command : commands.rows.front().image);
    runRequest(app, request.sensor, request.parameter, image);
}

void showTraceExtract(app::App& app) {
    const std::string command = sensors::commandName(app);
    // "  Info" is offered in more than one place, so a command without a trace extract is passed
    // on to the system information.
    if (!isIn(kTraceListings, command)) return sensors::systemInfo(app);
    const std::string offered = app::barCaption(app, 231);
    ui::Control& pane = control(app, "Memo02");
    pane.setVisible(false);
    grey(app, {221});
    pane.setLines(traceExtract(offered, accessTrace(app)));
    if (command == "SPS BlockInfo") {
        // The button switches between two extracts: once the information is shown it offers
        // "Dump", and after the dump it offers "  Info" again.
        if (offered == profiles::caption::Info)
            offer(app, 231, caption::Dump, "Shows the SPS Block-Dump");
        else
            offer(app, 231, profiles::caption::Info, "Shows the SPS Block-Info");
        // 221 was greyed above and comes back only for a data block, whose parameter begins " DB="
        // as built by blockAssignment.
        if (startsWith(sensors::parameterText(app), " DB="))
            offer(app, 221, sensors::caption::Data, "Shows the SPS Data-Block...");
    } else {
        grey(app, {231});
    }
    pane.setVisible(true);
    if (command == "SPS ViewArea") offer(app, 221, caption::Map, "Map the Data-Values...");
    if (!app.ctx.demoActive) control(app, "View07").setVisible(false);
}

// The data area of a "ViewArea" run is shown at once.
void dumpViewedArea(app::App& app) {
    // The "Dump" caption must already be on 231, because showTraceExtract takes the kind of
    // extract from that button.
    if (sensors::sensorFamily(app) == sensors::SensorFamily::Sps &&
        sensors::commandName(app) == "SPS ViewArea" && app::barCaption(app, 231) == caption::Dump)
        showTraceExtract(app);
}

}  // namespace

S7RowOffers s7RowOffers(const std::string& command, const std::string& first, const std::string& second,
                        const std::string& parameter) {
    // The command tests below exclude one another, so at most one of them sets the next listing; a
    // command that matches none returns empty offers.
    S7RowOffers offers;
    // A directory row whose second sub-item is "0" gets no offer.
    if (command == "SPS Directory" && second != "0")
        offers.next = Offer{caption::Rcrds, "Shows the Directory-Entries..."};
    if (isIn(kBlockListings, command)) {
        offers.next = Offer{caption::Block, "Shows the SPS Info-Block..."};
        if (dataBlockRow(first)) offers.data = Offer{sensors::caption::Data, "Shows the SPS Data-Block..."};
    }
    if (command == "SPS LstSzlGrps") offers.next = Offer{caption::Group, "Shows the SPS SZL-Group..."};
    if (command == "SPS ListSzlGrp") offers.next = Offer{caption::Entry, "Shows the SPS SZL-Entry..."};
    if (isIn(kStateListings, command)) offers.next = Offer{caption::States, "Shows the SPS-States..."};
    // Word and double-word listings offer their states only in the overview.
    if ((command == "SPS ListWrdVal" || command == "SPS ListDwVal") && !contains(parameter, "OverView,"))
        offers.nextActive = false;
    return offers;
}

bool resettable(const std::string& command) {
    return isIn(kResettable, command);
}

Offer symbolOffer(const std::string& stored) {
    const Offer records{caption::Rcrds, "Shows the Directory-Entries..."};
    std::string address = stored;
    if (startsWith(address, "DB")) {
        // A whole data block stands for its listing; DB1.DBW4 is read as DW4.
        if (!contains(address, ".")) return records;
        // Dropping "DB" from the part behind the dot leaves width and offset: "DBW4" becomes "W4",
        // and with the area letter "DW4".
        address = "D" + colsFrom(textAfter(address, "."), 3);
    }
    const char area = at(address, 0);
    // An X or a digit directly behind the area letter means a single bit, as in "M0.0" or "DX4.0",
    // and leads to the states. The '\0' tests keep an empty or one-letter address out of the
    // search.
    if (area != '\0' && contains("EAMD", std::string(1, area)) && at(address, 1) != '\0' &&
        contains("X1234567890", std::string(1, at(address, 1))))
        return {caption::States, "Shows the SPS-States..."};
    // What remains of these areas has a width letter or is a timer or counter, so "MW10" and "T5"
    // lead to values. Other addresses, such as "OB1", fall through to the records.
    if (area != '\0' && contains("EAMDZT", std::string(1, area)))
        return {sensors::caption::Value, "Shows the SPS-Values..."};
    return records;
}

std::optional<Request> s7DrillDown(const std::string& offered, const std::string& source,
                                   const std::string& parameter) {
    if (offered == caption::Rcrds) return records(source);
    // The part of the current parameter behind its first comma is carried over: the row "FC10:
    // text" under " FC,Functions" gives " FC=10,Functions".
    if (offered == caption::Block)
        return Request{"SPS BlockInfo",
                       " " + blockAssignment(textBefore(source, ":")) + "," + textAfter(parameter, ",")};
    if (offered == caption::Group)
        return Request{"SPS ListSzlGrp", " SZLs,Group=" + textBefore(colsFrom(source, 2), ":")};
    // The number before the dot and the one behind it are cut out separately, without the leading
    // letter and the row text: "S12.4: text" gives " SZL,Id=12.4".
    if (offered == caption::Entry)
        return Request{"SPS SzlBlkInfo", " SZL,Id=" + textBefore(colsFrom(source, 2), ".") + "." +
                                             textBefore(textAfter(source, "."), ":")};
    if (offered == caption::States) return statesOrValue(true, source);
    if (offered == sensors::caption::Value) return statesOrValue(false, source);
    return std::nullopt;
}

Request dataMap(const std::string& command, const std::string& row, const std::string& parameter) {
    const std::string text = trim(parameter);
    std::string block;
    if (isIn(kBlockListings, command)) block = blockNumber(row);
    if (command == "SPS ViewArea") block = textBefore(trim(textAfter(text, "=")), ",");
    // In a parameter such as " DB=7,..." the number starts in column 5, behind the blank, the two
    // letters and the equals sign.
    if (command == "SPS BlockInfo") block = textBefore(colsFrom(parameter, 5), ",");
    // Blocks are mapped from their first fields; areas from where the listing started.
    if (startsWith(text, "DataBase") || isIn(kBlockListings, command) || command == "SPS BlockInfo")
        return {"SPS ViewFields", " DBase=" + block + ",Strt=0,To=3"};
    const auto start = text.find("Strt=");
    long first = 1;
    // A parameter without "Strt=" gets one with start 1, so "Merkers" becomes "
    // Merkers,Strt=1,To=4".
    std::string head = text + ",Strt=";
    if (start != std::string::npos) {
        // The head keeps everything up to and including "Strt=", and what follows the old start
        // value is dropped: "Merkers,Strt=10,No=4" gives " Merkers,Strt=10,To=13". A start that is
        // no number counts as 1.
        head = text.substr(0, start + 5);
        if (!platform::parseInt(textBefore(text.substr(start + 5), ","), first)) first = 1;
    }
    return {"SPS ViewFields", " " + head + std::to_string(first) + ",To=" + std::to_string(first + 3)};
}

std::vector<std::string> traceExtract(const std::string& offered, const std::vector<std::string>& trace) {
    std::vector<std::string> lines;
    bool copying = false;
    for (const std::string& line : trace) {
        if (offered == caption::Dump) {
            // A dump line has "DMP" in columns 10 to 12, and its data is copied from column 14.
            if (cols(line, 10, 12) == "DMP") lines.push_back(" " + colsFrom(line, 14));
            continue;
        }
        // A line with "Block " starts the copying and is itself copied; a "DMP " line ends it and
        // is left out. The end is tested second, so it wins on a line that has both, and a later
        // "Block " line starts the copying anew.
        if (contains(line, "Block ")) copying = true;
        if (contains(line, "DMP ")) copying = false;
        if (copying) lines.push_back(" * " + colsFrom(line, 10));
    }
    return lines;
}

void offerSymbolDrillDown(app::App& app) {
    ui::Control& table = control(app, "View91");
    const int row = table.selectedRow();
    // Without a selected symbol, or outside S7 browsing, button 231 keeps what it shows.
    if (row < 0 || !walksHere(app)) return;
    const Offer next = symbolOffer(table.rows[static_cast<std::size_t>(row)].caption);
    offer(app, 231, next.caption, next.hint);
}

void runS7ListingOnDoubleClick(app::App& app) {
    runOfferedListing(app, kDoubleClickCaptions);
}

void appendS7BrowseControls(std::vector<ui::ControlSpec>& form) {
    form.push_back(ui::hidden(ui::formControl("Memo02", ui::Kind::Memo, "Panel02", 8, 90, 374, 89)));
}

void wireS7Browse(app::App& app) {
    auto& run = sensors::runState(app);
    run.resultRowSelected.push_back([&app] { rowClicked(app); });
    run.resultOffers.push_back([&app] { dumpViewedArea(app); });
    // The handlers hold app by reference, so it must outlive them. The int they receive is
    // ignored, because the actions read the selection and captions themselves.
    const auto command = [&app](void (*action)(app::App&)) { return [&app, action](int) { action(app); }; };
    // One handler serves all six captions, since drillDown reads the caption on 231 when it is
    // clicked. A new caption needs an entry here and a branch in s7DrillDown.
    for (const char* offered : {caption::Rcrds, caption::Block, caption::Group, caption::Entry,
                                caption::States, sensors::caption::Value})
        app.addBarCommand(231, offered, command(drillDown));
    app.addBarCommand(221, sensors::caption::Data, command(mapData));
    app.addBarCommand(221, caption::Map, command(mapData));
    app.addBarCommand(231, caption::Dump, command(showTraceExtract));
    // "  Info" is also the system information of the command screen: on a result or a dump pane
    // it shows the block information.
    for (const char* scope : {"View07", "Memo02"})
        app.addPanelCommand(scope, 231, profiles::caption::Info, command(showTraceExtract));
}

}  // namespace q::plc_snmp
