/*
 * Steps from one SNMP listing to the next and pages through OID walks. For the listings, one table
 * chooses the caption of button 231 from the command and the clicked row, and a second turns that
 * caption into a sensor and a parameter. For the walks, rows are read out of the access trace into
 * View091; its last row starts the next page, and its first row is looked up among the items of
 * Combo01 to find the page before. Each page is run by setting the parameter text and clicking
 * button 211.
 */
#include "plc_snmp/snmp_browse.h"

#include <algorithm>

#include "app/app.h"
#include "app/bars.h"
#include "app/screens.h"
#include "platform/files.h"
#include "platform/text.h"
#include "plc_snmp/captions.h"
#include "plc_snmp/walk_origin.h"
#include "sensors/captions.h"
#include "sensors/result_format.h"
#include "sensors/result_views.h"
#include "sensors/run_state.h"
#include "sensors/selection.h"
#include "sensors/sensor_list.h"
#include "sensors/sensor_state.h"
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

// This is both the parameter that starts a page and the form in which Combo01 holds it, so a
// stored item can be run unchanged. previousPage and recordFirstPage also recognise pages by this
// prefix.
constexpr char kOidItem[] = " Oid=";
// The separator lacks the page prefix, which makes previousPage stop at it.
constexpr char kSeparatorItem[] = " *";
// The hint doubles as a mark: offerOnTrace sets it on button 251, and showWalkingView compares it
// to tell this "View" from one offered elsewhere.
constexpr char kWalkingViewHint[] = "View the Snmp-Entries...";

// Always ignores the row text, Contains looks for a part of it, and Is needs the whole text to be
// equal.
enum class Match { Always, Contains, Is };

struct RowOffer {
    const char* command;
    Match match;
    const char* field;
    Offer offer;
};

// What 231 offers for a row of each listing; where several rows match, the last one wins.
// clang-format off
const RowOffer kRowOffers[] = {
    {"Snmp SysEntries", Match::Always,   "",            {caption::ShwMib, "Shows the MIB-Entries..."}},
    {"Snmp MibGrps",    Match::Always,   "",            {caption::MibFld, "Shows the MIB-Fields..."}},
    {"Snmp Interfaces", Match::Always,   "",            {caption::IFace,  "Shows the Interface-Entries..."}},
    {"Snmp Storages",   Match::Always,   "",            {caption::Strge,  "Shows the Stroage-Entries..."}},
    {"Snmp Storage",    Match::Always,   "",            {caption::StrFld, "Shows the Storage-Fields..."}},
    {"Snmp Interface",  Match::Always,   "",            {caption::IFcFld, "Shows the Interface-Fields..."}},
    {"Snmp SysInfo",    Match::Contains, "Icmp-",       {caption::IcmpS,  "Shows the Icmp-Entries..."}},
    {"Snmp SysInfo",    Match::Contains, "Ip-",         {caption::IpStat, "Shows the Ip-Entries..."}},
    {"Snmp SysInfo",    Match::Contains, "Snmp-S",      {caption::SnmpS,  "Shows the Snmp-Entries..."}},
    {"Snmp SysInfo",    Match::Contains, "Tcp-",        {caption::TcpSt,  "Shows the Tcp-Entries..."}},
    {"Snmp SysInfo",    Match::Contains, "Udp-",        {caption::UdpSt,  "Shows the Udp-Entries..."}},
    {"Snmp SysCheck",   Match::Is,       "Interfaces",  {caption::IFaces, "Shows the Interface-Entries..."}},
    {"Snmp SysCheck",   Match::Is,       "SysServices", {caption::Srvcs,  "Shows the Services-Entries..."}},
    {"Snmp SysCheck",   Match::Is,       "Process(es)", {caption::Procs,  "Shows the Processes-Entries..."}},
};
// clang-format on

// How a drill-down builds its parameter.
enum class Build { MibEntry, MibField, Field, Index, All };

// wireSnmpBrowse registers a handler for each entry's caption, so a new entry needs no wiring of
// its own. To run on a double click, its caption must also be in kDoubleClickCaptions.
struct DrillDown {
    const char* offered;
    const char* sensor;
    Build build;
};

// clang-format off
const DrillDown kDrillDowns[] = {
    {caption::ShwMib, "Snmp Walking",    Build::MibEntry},  // " Walk=" + the entry's OID
    {caption::MibFld, "Snmp MibFields",  Build::MibField},  // parameter up to "," + ",Fld=" + field
    {caption::IFcFld, "Snmp IFaceFlds",  Build::Field},     // " Fld=" + field + ",Slct=All"
    {caption::StrFld, "Snmp StorFlds",   Build::Field},
    {caption::Strge,  "Snmp Storage",    Build::Index},     // " Idx=" + index + ",Slct=All"
    {caption::IFace,  "Snmp Interface",  Build::Index},
    {caption::IFaces, "Snmp Interfaces", Build::All},       // " Slct=All"
    {caption::Srvcs,  "Snmp Services",   Build::All},
    {caption::Procs,  "Snmp Processes",  Build::All},
    {caption::IcmpS,  "Snmp IcmpStates", Build::All},
    {caption::IpStat, "Snmp IpStates",   Build::All},
    {caption::SnmpS,  "Snmp Snmpstates", Build::All},
    {caption::TcpSt,  "Snmp TcpStates",  Build::All},
    {caption::UdpSt,  "Snmp UdpStates",  Build::All},
};
// clang-format on

// The captions a double click on a result row may run.
constexpr char kDoubleClickCaptions[] =
    "IFace IFaces Srvcs Procs Strge IcmpS IpStat SnmpS TcpSt UdpSt StrFld IFcFld MibFld ShwMib ";

bool matches(const RowOffer& entry, const std::string& command, const std::string& field) {
    // The whole command is compared, so the entry for "Snmp Interface" does not apply to "Snmp
    // Interfaces".
    if (command != entry.command) return false;
    switch (entry.match) {
        case Match::Always:
            return true;
        case Match::Contains:
            return contains(field, entry.field);
        case Match::Is:
            return field == entry.field;
    }
    return false;
}

// The MIB entry a row names: the text after "=" when there is one, else the row's own name.
std::string entryName(const std::string& field) {
    const std::string name = field.find('=') == std::string::npos ? field : textAfter(field, "=");
    // Trimming comes first, because a blank behind the "=" would otherwise end the name before it
    // began: "Entry= ifIndex 3" gives "ifIndex".
    return textBefore(trim(name), " ");
}

std::string parameterOf(const DrillDown& step, const std::string& caption, const std::string& field,
                        const std::string& parameter, const std::vector<std::string>& trace) {
    switch (step.build) {
        case Build::MibEntry:
            // The row holds only a name, so its OID is looked up in the trace of the run that
            // produced the listing.
            return " Walk=" + mibEntryOid(trace, entryName(field));
        case Build::MibField:
            // Only the part before the first comma is kept, so a field chosen earlier is replaced
            // and not added to.
            return textBefore(parameter, ",") + ",Fld=" + field;
        case Build::Field:
            return " Fld=" + field + ",Slct=All";
        case Build::Index:
            // The index is part of the row's caption, unlike the other builds, which use the first
            // sub-item or no row text at all.
            return " Idx=" + rowIndex(caption) + ",Slct=All";
        case Build::All:
            return " Slct=All";
    }
    return {};
}

// The text of a trace line from its 18th character: where the OID list and walking lines begin.
std::string listPart(const std::string& line) {
    return colsFrom(line, 18);
}

// ---- The window ----

void runParameter(app::App& app, const std::string& parameter) {
    sensors::setParameterText(app, parameter);
    // parameterChanged has to come after the new text is set, and the click on 211 comes last so
    // that it acts on the updated parameter.
    sensors::parameterChanged(app);
    app::clickBarButton(app, 211);
}

void showOidList(app::App& app) {
    for (const char* name : {"MessagePane", "View07"}) app::setVisibleIfPresent(app, name, false);
    control(app, "View091").setVisible(true);
}

void setOidColumnWidths(app::App& app, int oid, int caption, int data) {
    // The three columns must exist already; wireSnmpBrowse creates them before any handler can get
    // here.
    std::vector<ui::ListColumn>& columns = control(app, "View091").editColumns();
    columns[0].width = oid;
    columns[1].width = caption;
    columns[2].width = data;
}

void rowClicked(app::App& app) {
    if (sensors::sensorFamily(app) != sensors::SensorFamily::Snmp) return;
    const ui::ListRow* row = selectedResult(app);
    if (!row || !rowOffersNextListing(app, *row)) return;
    offer(app, 211, sensors::caption::Done, "Close the Resulting/Messages...");
    // Greying comes first, so a row for which snmpOffer finds nothing leaves 231 grey and does not
    // keep the offer of the previous row.
    grey(app, {221, 231, 241});
    if (const auto next = snmpOffer(sensors::commandName(app), firstSubItem(*row)))
        offer(app, 231, next->caption, next->hint);
    offer(app, 241, sensors::caption::Chart, "Shows the " + app.ctx.familyWord + "-Graphics...");
}

void drillDown(app::App& app) {
    const ui::ListRow* row = selectedResult(app);
    if (!row) return;
    // The caption on 231 decides which listing runs. Parameter and trace are read before
    // runRequest, while they still belong to the listing on screen.
    const auto request = snmpDrillDown(app::barCaption(app, 231), row->caption, firstSubItem(*row),
                                       sensors::parameterText(app), accessTrace(app));
    if (request) runRequest(app, request->sensor, request->parameter, row->image);
}

void buildOidList(app::App& app) {
    ui::Control& list = control(app, "View091");
    // The list stays hidden while its rows are replaced and is shown again by showOidList at the
    // end.
    list.setVisible(false);
    list.setRows(oidListRows(accessTrace(app)));
    grey(app, {221, 231});
    offer(app, 241, caption::Prev, "Walk to previous Entries...");
    // "Next" is active only for a full page of kOidPage rows, as a shorter one means that the walk
    // has reached its end.
    offer(app, 251, caption::Next, "Walk to next Entries...", list.rows.size() >= kOidPage);
    // A raw walk starts a new sequence of pages: its first OID is recorded in Combo01, and "Prev"
    // is greyed because no page lies before it. An empty list has no first OID and records
    // nothing.
    if (startsWith(sensors::parameterText(app), " Raw=") && !list.rows.empty()) {
        ui::Control& box = control(app, "Combo01");
        box.setItems(recordFirstPage(box.items,
                                     static_cast<std::size_t>(sensors::sensorState(app).sampleCount),
                                     list.rows.front().caption));
        grey(app, {241});
    }
    showOidList(app);
}

void walkPage(app::App& app, const std::string& parameter) {
    runParameter(app, parameter);
    offer(app, 251, caption::Walk, "Walk to next Entries...");
    // buildOidList reads the access trace, so it must follow the run; it also replaces the "Walk"
    // offer on 251 with "Next".
    buildOidList(app);
}

void nextPage(app::App& app) {
    const auto& rows = control(app, "View091").rows;
    if (rows.size() < kOidPage) return;
    // The last OID listed starts the next page. The parameter is a string of its own, so it stays
    // valid when the run replaces the rows it was taken from.
    walkPage(app, kOidItem + rows.back().caption);
}

void previousPageWalk(app::App& app) {
    const auto& rows = control(app, "View091").rows;
    if (rows.empty()) return;
    const auto page = previousPage(control(app, "Combo01").items, rows.front().caption);
    // No value means that the first OID is not among the recorded pages, and nothing happens. An
    // empty text means that it is the first page, so "Prev" is greyed.
    if (!page) return;
    if (page->empty()) return grey(app, {241});
    walkPage(app, *page);
}

void showWalkingView(app::App& app) {
    // Without the mark in the hint the button was offered by another part, and the click goes to
    // the default bar.
    if (app::control(app, app::barButtonName(251)).hint != kWalkingViewHint)
        return sensors::showDefaultBar(app);
    ui::Control& list = control(app, "View091");
    list.setVisible(false);
    list.setRows(walkingViewRows(accessTrace(app)));
    offer(app, 251, sensors::caption::Trace, "Trace-File for failed " + app.ctx.familyWord + "-Access...");
    showOidList(app);
}

void offerOnTrace(app::App& app) {
    if (sensors::sensorFamily(app) != sensors::SensorFamily::Snmp) return;
    const std::string parameter = sensors::parameterText(app);
    // These three parameters yield lines with OIDs, so the first column is wide. The listing in
    // the other branch has only "." there, and its width goes to the name and the value.
    if (contains(parameter, "Raw=") || contains(parameter, "Walk=") || contains(parameter, "Scan=")) {
        offer(app, 251, caption::OidList, "Walk to next Entries...");
        setOidColumnWidths(app, 136, 140, 66);
    } else if (contains(sensors::commandName(app), "UsersMib")) {
        offer(app, 251, sensors::caption::View, kWalkingViewHint);
        setOidColumnWidths(app, 21, 160, 160);
    }
}

void rawWalkFromRow(app::App& app) {
    ui::Control& list = control(app, "View091");
    const int row = list.selectedRow();
    if (row < 0) return;
    // The new parameter begins with " Raw=", so building the list afterwards starts a fresh record
    // of pages from the chosen OID.
    runParameter(app,
                 rawWalkFrom(sensors::parameterText(app), list.rows[static_cast<std::size_t>(row)].caption));
}

void walkFromMarkedOid(app::App& app) {
    // The marked text can be anything in the pane; walkFromOid gives no parameter unless it looks
    // like an OID and the current parameter is a walk.
    const auto parameter = walkFromOid(sensors::parameterText(app), control(app, "MessagePane").selectedText);
    if (parameter) runParameter(app, *parameter);
}

}  // namespace

std::optional<Offer> snmpOffer(const std::string& command, const std::string& field) {
    std::optional<Offer> found;
    for (const RowOffer& entry : kRowOffers)
        if (matches(entry, command, field)) found = entry.offer;
    return found;
}

std::optional<Request> snmpDrillDown(const std::string& offered, const std::string& caption,
                                     const std::string& field, const std::string& parameter,
                                     const std::vector<std::string>& trace) {
    for (const DrillDown& step : kDrillDowns)
        if (offered == step.offered)
            return Request{step.sensor, parameterOf(step, caption, field, parameter, trace)};
    // A caption that is not in the table gives no request, and the window code then leaves
    // everything as it is.
    return std::nullopt;
}

std::string rowIndex(const std::string& caption) {
    // The index lies between the first dot and the colon, and a leading zero is removed: "Row.02:
    // text" gives "2", while "Row.12: text" gives "12".
    const std::string index = textAfter(textBefore(caption, ":"), ".");
    return startsWith(index, "0") ? index.substr(1, 1) : index;
}

std::string mibEntryOid(const std::vector<std::string>& trace, const std::string& name) {
    // An empty name would make the search word a single blank, which nearly every line contains.
    if (name.empty()) return {};
    std::string oid;
    // The leading blank makes the match begin at a word start; the end is checked separately
    // below.
    const std::string word = " " + name;
    for (const std::string& line : trace) {
        // The name as a whole word: "ifIn" does not stand for "ifInOctets".
        bool whole = false;
        // The search goes on behind a partial hit, because the whole word may still follow later
        // in the same line.
        for (auto at = line.find(word); at != std::string::npos && !whole; at = line.find(word, at + 1)) {
            const std::size_t end = at + word.size();
            whole = end == line.size() || line[end] == ' ' || line[end] == ':';
        }
        if (!whole) continue;
        const auto colon = line.find(": ");
        if (colon == std::string::npos) continue;
        const std::string rest = line.substr(colon + 2);
        const auto blank = rest.find(' ');
        oid = blank == std::string::npos ? std::string() : rest.substr(0, blank);
    }
    return oid;
}

// Collects the rows between the first two "--" lines of the trace; lines before the first and
// after the second are ignored. A trace without such a line gives an empty list.
std::vector<ui::ListRow> oidListRows(const std::vector<std::string>& trace) {
    std::vector<ui::ListRow> rows;
    bool inside = false;
    for (const std::string& line : trace) {
        const std::string part = listPart(line);
        if (startsWith(part, "--")) {
            if (inside) break;
            inside = true;
            continue;
        }
        const auto colon = part.find(':');
        if (!inside || startsWith(part, "-") || colon == std::string::npos) continue;
        // Oid: OID caption data
        const std::string entry = colsFrom(part, colon + 3);
        const auto blank = entry.find(' ');
        const std::string words =
            (blank == std::string::npos ? std::string() : entry.substr(blank + 1)) + " . ";
        const std::string caption = textBefore(words, " ");
        const std::string data = textBefore(textAfter(words, " "), " ");
        rows.push_back({entry.substr(0, blank), ui::img::OidRow, {caption, data}});
    }
    return rows;
}

std::vector<ui::ListRow> walkingViewRows(const std::vector<std::string>& trace) {
    std::vector<ui::ListRow> rows;
    for (const std::string& line : trace) {
        if (cols(line, 10, 17) != "Walking ") continue;
        const std::string mark = cols(line, 18, 19);
        // Lines that go on with "--" or "Ve" hold no entry and are skipped.
        if (mark == "--" || mark == "Ve") continue;
        const auto colon = line.find(": ");
        if (colon == std::string::npos) continue;
        const std::string entry = line.substr(colon + 2);
        // The entry is split at its first colon into name and value. The first column gets only a
        // dot, which fits the narrow width that offerOnTrace sets for this view.
        rows.push_back({".", ui::img::TableRow, {textBefore(entry, ":"), textAfter(entry, ":")}});
    }
    return rows;
}

std::vector<std::string> recordFirstPage(std::vector<std::string> items, std::size_t sampleCount,
                                         const std::string& firstOid) {
    // Pages of an earlier walk are removed first, so previousPage cannot step back into it.
    std::erase_if(items, [](const std::string& item) { return startsWith(item, kOidItem); });
    // The separator is added only when nothing lies behind the samples. With 3 samples the first
    // walk makes 5 items; a second one removes the old page, finds 4 items, and so adds no second
    // separator.
    if (items.size() <= sampleCount) items.push_back(kSeparatorItem);
    items.push_back(kOidItem + firstOid);
    return items;
}

std::optional<std::string> previousPage(const std::vector<std::string>& items, const std::string& firstOid) {
    const auto page = std::find(items.begin(), items.end(), kOidItem + firstOid);
    if (page == items.end()) return std::nullopt;
    // Before the first recorded page lies the separator, the raw walk itself, or nothing.
    if (page == items.begin() || !startsWith(*std::prev(page), kOidItem)) return std::string();
    return *std::prev(page);
}

std::optional<std::string> walkFromOid(const std::string& parameter, const std::string& oid) {
    const std::string walk = trim(parameter);
    const std::string start = trim(oid);
    const bool walking = startsWith(walk, "Walk=") || startsWith(walk, "Raw=") || startsWith(walk, "Mib=");
    // A blank or comma means that more than one OID was marked, and a comma would also split the
    // new parameter.
    if (!walking || !startsWith(start, "1.3.6.") || contains(start, " ") || contains(start, ","))
        return std::nullopt;
    const auto comma = walk.find(',');
    const std::string rest = comma == std::string::npos ? std::string() : walk.substr(comma);
    // The keyword and everything from the first comma on are kept and only the OID is exchanged: "
    // Walk=1.3.6.1.2,Slct=All" with "1.3.6.1.4" gives " Walk=1.3.6.1.4,Slct=All".
    return " " + walk.substr(0, walk.find('=') + 1) + start + rest;
}

std::string rawWalkFrom(const std::string& parameter, const std::string& oid) {
    const auto comma = parameter.find(',');
    // Whatever keyword the old parameter had, the new one is " Raw="; the items from the first
    // comma on are carried over.
    return " Raw=" + oid + (comma == std::string::npos ? std::string() : parameter.substr(comma));
}

void appendSnmpBrowseControls(std::vector<ui::ControlSpec>& form) {
    ui::ControlSpec list =
        ui::hidden(ui::formControl("View091", ui::Kind::ListView, "Panel02", 8, 90, 374, 89));
    list.images = ui::ImageList::SmMain;
    form.push_back(list);
}

void wireSnmpBrowse(app::App& app) {
    control(app, "View091").columns = {{" OID...", 136}, {"Caption...", 140}, {"Data...", 66}};
    auto& run = sensors::runState(app);
    run.resultRowSelected.push_back([&app] { rowClicked(app); });
    run.traceOffers.push_back([&app] { offerOnTrace(app); });
    const auto command = [&app](void (*action)(app::App&)) { return [&app, action](int) { action(app); }; };
    // All these captions share one handler, which reads the caption on 231 at the click and finds
    // the matching table entry again.
    for (const DrillDown& step : kDrillDowns) app.addBarCommand(231, step.offered, command(drillDown));
    app.addBarCommand(251, caption::OidList, command(buildOidList));
    app.addBarCommand(251, caption::Walk, command(buildOidList));
    app.addBarCommand(251, caption::Next, command(nextPage));
    app.addBarCommand(241, caption::Prev, command(previousPageWalk));
    // This command is tied to the MessagePane, while the paging commands above are registered for
    // the bar without a panel.
    app.addPanelCommand("MessagePane", 251, sensors::caption::View, command(showWalkingView));
    app.win.onDoubleClick("View091", [&app](int) { rawWalkFromRow(app); });
    app.win.onDoubleClick("MessagePane", [&app](int) { walkFromMarkedOid(app); });
}

// Result rows of the SNMP listings run the offered listing on a double click.
void runSnmpListingOnDoubleClick(app::App& app) {
    runOfferedListing(app, kDoubleClickCaptions);
}

}  // namespace q::plc_snmp
