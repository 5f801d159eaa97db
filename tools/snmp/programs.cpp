/*
 * Runs one SNMP program, chosen by its name, and turns the values an agent returns into channels,
 * title and trace lines. runProgram finds the entry in programs() and calls its function, which
 * reads through the session in Run either with a single get or by walking columns. Scalar groups
 * and single rows use get and match values to objects by position, while listings join walked
 * columns into rows by their index. Each program returns an Outcome, and a non-empty error text in
 * it marks failure. After a success, runProgram asks the agent once more for its name and
 * completes the title.
 */
#include "programs.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <map>

#include "mib_tables.h"
#include "platform/text.h"
#include "walker.h"

namespace q::snmp {

using platform::equalsIgnoringCase;

namespace {

// Gigabytes are binary here, 1073741824 bytes.
constexpr double kGiga = 1024.0 * 1024.0 * 1024.0;
// The full instance with its ".0", ready for a get without going through instance().
constexpr const char* kSysName = "1.3.6.1.2.1.1.5.0";

// ---- Reading objects ----

const MibObject* objectNamed(const std::string& name) {
    // The comparison is exact, unlike that of groupByWord. Several callers dereference the result
    // at once, so a column name written in the tables below must be spelled as it is in the MIB
    // tables.
    for (const MibGroup& group : mibGroups())
        for (const MibObject& object : group.objects)
            if (name == object.name) return &object;
    return nullptr;
}

// A scalar has one instance, numbered 0. Table columns take a row index instead and must not go
// through here.
std::string instance(const MibObject& object) {
    return std::string(object.oid) + ".0";
}

// A value as the channel shows it: time ticks in seconds.
std::optional<double> shownNumber(const Value& value) {
    // Text values have no number, and callers use the empty result to skip or refuse them.
    if (!value.number) return std::nullopt;
    // Time ticks are hundredths of a second, so 12345 ticks are shown as 123.45.
    return value.timeTicks ? *value.number / 100.0 : *value.number;
}

void traceValue(Run& run, const std::string& name, const std::string& oid, const std::string& value,
                const std::string& unit) {
    run.trace.add("DAT", name + ": " + oid + " " + value + " " + unit);
}

// The text must not be empty, because runProgram tells failure from success by it alone.
Outcome failure(const std::string& text) {
    return {{}, text};
}

// Without "Slct", or with "Slct=All", each name passes. Otherwise the name has to contain the
// given text somewhere, in upper or lower case, so "Slct=eth" also keeps "Ethernet 2".
bool selected(const Parameter& parameter, const std::string& name) {
    const std::optional<std::string> select = parameter.option("Slct");
    if (!select || equalsIgnoringCase(*select, "All")) return true;
    return platform::contains(platform::toUpper(name), platform::toUpper(*select));
}

// One table row put together from separately walked columns. An object the agent didn't return has
// no entry in the map, so number() is empty both for an absent value and for one that isn't
// numeric, and text() is empty for an absent one.
struct Row {
    std::string index;
    std::map<std::string, Value> values;  // by object name

    std::optional<double> number(const std::string& name) const {
        const auto found = values.find(name);
        return found == values.end() ? std::nullopt : shownNumber(found->second);
    }
    std::string text(const std::string& name) const {
        const auto found = values.find(name);
        return found == values.end() ? "" : found->second.text;
    }
};

// The rows of the given table columns, in the order the agent lists the first column.
bool fetchRows(Run& run, const std::vector<std::string>& names, std::vector<Row>& rows) {
    // Maps a row index to its position in `rows`, so the columns are joined by index and not by
    // the order of arrival. A row that lacks a value in one column therefore doesn't shift the
    // others.
    std::map<std::string, std::size_t> byIndex;
    for (const std::string& name : names) {
        const MibObject* object = objectNamed(name);
        const std::string column = object->oid;
        const bool ok = run.session.walk(column, [&](const Value& value) {
            // Cuts off the column and its dot: "1.3.6.1.2.1.2.2.1.2.7" walked under ifDescr gives
            // "7". This relies on the walk handing over only OIDs below the column.
            const std::string index = value.oid.substr(column.size() + 1);
            // The current size is the position a new row will get, so the row must be appended
            // right after a fresh index. An index first seen in a later column still gets a row,
            // at the end.
            auto [at, fresh] = byIndex.try_emplace(index, rows.size());
            if (fresh) rows.push_back({index, {}});
            rows[at->second].values[name] = value;
            return true;
        });
        // `rows` may already be partly filled at this point, so callers report the session's error
        // and don't use them.
        if (!ok) return false;
    }
    return true;
}

// ---- Scalar groups: the State's programs, the workstation ----

Outcome scalarGroup(Run& run, const char* word) {
    // The word has to be one of the MIB tables, since the result is dereferenced unchecked. The
    // callers pass literals.
    const MibGroup& group = *groupByWord(word);
    std::vector<std::string> oids;
    for (const MibObject& object : group.objects) oids.push_back(instance(object));
    const std::vector<Value> values = run.session.get(oids);
    if (values.empty()) return failure("Error - " + run.session.error());
    Outcome outcome;
    // Values and objects belong together by position, because the OIDs were requested in the order
    // of the group.
    for (std::size_t i = 0; i < values.size() && i < group.objects.size(); ++i) {
        const MibObject& object = group.objects[i];
        const std::optional<double> number = shownNumber(values[i]);
        // Text objects and names outside "Slct" are left out without an error. Only when nothing
        // at all remains does the program fail.
        if (!number || !selected(run.call.parameter, object.name)) continue;
        outcome.answer.channels.push_back({object.name, numberText(*number), object.unit, {}});
        traceValue(run, object.name, values[i].oid, values[i].text, object.unit);
    }
    if (outcome.answer.channels.empty())
        return failure("Error - No Object of the " + std::string(word) + "-Group found at the Agent");
    return outcome;
}

// ---- Table listings: one channel per row ----

enum class Derive { Plain, StorageSizeGb, StorageUsedGb, StorageUsage, InstalledDays };

// One way of showing a listing, chosen by a word in the parameter. It says which column to read
// and how to scale and label the result.
struct ListView {
    const char* word;    // the parameter word that chooses the view; the first view is the default
    const char* column;  // the object the value comes from
    const char* unit;
    const char* rawUnit;  // with the word "Data": the value as the agent gives it
    // Plain divides the number by this. InstalledDays uses it as the greatest age in days that is
    // still listed, such as 31 for "Month". The storage kinds don't read it.
    double divisor;
    Derive derive = Derive::Plain;
};

using StateRule = int (*)(double);

// Describes one listing program completely, so a further one needs an entry here and in
// programs(), but no code of its own. `views` must not be empty, because chosenView falls back to
// its first element.
struct Listing {
    const char* program;
    const char* label;   // the object that names a row
    const char* prefix;  // put before the label ("Port ")
    // Naming the label column here marks a table without a state of its own: the result of the
    // rule then also serves as the state that "State=" compares with.
    const char* stateColumn;
    StateRule state;     // value of the state column -> 0 to 3
    std::vector<ListView> views;
};

int deviceState(double status) {  // unknown, running, warning, testing, down
    // Entry 0 only fills the place below the first status: 1 gives 0, 2 gives 1, 3 and 4 give 2, 5
    // gives 3. The range test comes before the cast, so other numbers give 0 and never index
    // outside the array.
    const int states[] = {0, 0, 1, 2, 2, 3};
    return status >= 1 && status <= 5 ? states[static_cast<int>(status)] : 0;
}
int processState(double status) {  // running, runnable, notRunnable, invalid
    // 1 and 2 give 1, 3 gives 2, and 4 or more gives 3.
    return status <= 2 ? 1 : status == 3 ? 2 : 3;
}
int tcpState(double state) {  // listen and established are fine
    // 2 is listen and 5 is established. Connections being opened or closed give 2.
    return state == 2 || state == 5 ? 1 : 2;
}
// The value doesn't matter: that the row exists is enough.
int presentState(double) {
    return 1;
}
int serviceState(double state) {  // active, continue-pending, pause-pending, paused
    // 1 gives 1 and 4 gives 3. The pending states 2 and 3, and any other number, give 2.
    return state == 1 ? 1 : state == 4 ? 3 : 2;
}
int queueState(double jobs) {
    // Waiting jobs raise the state to 2, an empty queue gives 1.
    return jobs > 0 ? 2 : 1;
}

// The program names must equal those in programs(), because listingOf searches by them. The first
// view of an entry is used when no view word is given. Columns of one entry may come from two
// tables if both use the same index: "Mem" and "Cpu" read hrSWRunPerf columns, which fetchRows
// joins to the process names through the process index.
const std::vector<Listing>& listings() {
    // clang-format off
    static const std::vector<Listing> table = {
        {"Snmp Interfaces", "ifDescr", "", "ifOperStatus", [](double s) { return s == 1 ? 1 : s == 2 ? 3 : 2; }, {
            {"Input",  "ifInOctets",  "KByte",  "Byte",  1024.0},
            {"Output", "ifOutOctets", "KByte",  "Byte",  1024.0},
            {"Speed",  "ifSpeed",     "MBit/s", "Bit/s", 1e6}}},
        {"Snmp Storages", "hrStorageDescr", "", "hrStorageUsed", presentState, {
            {"Size",  "hrStorageSize", "GByte",   "GByte",   1.0, Derive::StorageSizeGb},
            {"Usage", "hrStorageUsed", "PerCent", "PerCent", 1.0, Derive::StorageUsage},
            {"Used",  "hrStorageUsed", "GByte",   "GByte",   1.0, Derive::StorageUsedGb}}},
        {"Snmp Devices", "hrDeviceDescr", "", "hrDeviceStatus", deviceState, {
            {"", "hrDeviceStatus", "Count", "Count", 1.0}}},
        {"Snmp Processes", "hrSWRunName", "", "hrSWRunStatus", processState, {
            {"",    "hrSWRunStatus",  "Count", "Count", 1.0},
            {"Mem", "hrSWRunPerfMem", "KByte", "KByte", 1.0},
            {"Cpu", "hrSWRunPerfCPU", "Sec",   "cSec",  100.0}}},
        {"Snmp Software", "hrSWInstalledName", "", "hrSWInstalledType", presentState, {
            {"",      "hrSWInstalledType", "Count", "Count", 1.0},
            {"Month", "hrSWInstalledDate", "Days",  "Days",  31.0, Derive::InstalledDays},
            {"Year",  "hrSWInstalledDate", "Days",  "Days",  366.0, Derive::InstalledDays}}},
        {"Snmp Services", "svSvcName", "", "svSvcOperatingState", serviceState, {
            {"", "svSvcOperatingState", "Count", "Count", 1.0}}},
        {"Snmp Accounts", "svUserName", "", "svUserName", presentState, {
            {"", "svUserName", "Count", "Count", 1.0}}},
        {"Snmp PrtQueues", "svPrintQName", "", "svPrintQNumJobs", queueState, {
            {"", "svPrintQNumJobs", "Msgs", "Msgs", 1.0}}},
        {"Snmp TcpPorts", "tcpConnLocalPort", "Port ", "tcpConnState", tcpState, {
            {"", "tcpConnState", "Count", "Count", 1.0}}},
        {"Snmp UdpPorts", "udpLocalPort", "Port ", "udpLocalPort", presentState, {
            {"", "udpLocalPort", "Count", "Count", 1.0}}},
    };
    // clang-format on
    return table;
}

// Days since a DateAndTime (year in two bytes, month, day, ...), or nothing.
std::optional<double> daysSince(const std::string& bytes) {
    if (bytes.size() < 4) return std::nullopt;
    std::tm date{};
    // The year has its high byte first: 7 and 232 give 7 * 256 + 232 = 2024, stored as 124.
    // Without the casts, a byte such as 232 could be a negative char and spoil the sum.
    date.tm_year = (static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1])) - 1900;
    // The agent counts months from 1, std::tm from 0.
    date.tm_mon = static_cast<unsigned char>(bytes[2]) - 1;
    date.tm_mday = static_cast<unsigned char>(bytes[3]);
    date.tm_hour = 12;
    const std::time_t then = std::mktime(&date);
    if (then == -1) return std::nullopt;
    // Whole days only: 10 days and 6 hours give 10.25, rounded down to 10.
    return std::floor(std::difftime(std::time(nullptr), then) / 86400.0);
}

// Returns nothing when a needed column is absent or not numeric, and the callers then leave the
// channel out. `raw` affects only Plain views, the storage and date kinds give the same value with
// or without it.
std::optional<double> viewValue(const ListView& view, const Row& row, bool raw) {
    const std::optional<double> units = row.number("hrStorageAllocationUnits");
    const std::optional<double> size = row.number("hrStorageSize");
    const std::optional<double> used = row.number("hrStorageUsed");
    switch (view.derive) {
        case Derive::Plain: {
            // A user name holds no number, so an account counts as 1 and still gets its channel.
            if (std::string(view.column) == "svUserName") return 1.0;
            const std::optional<double> value = row.number(view.column);
            // With the Input view, 2048000 octets become 2000 KByte. With `raw` the number stays
            // 2048000, and the caller must take rawUnit to match.
            return value && !raw ? std::optional(*value / view.divisor) : value;
        }
        case Derive::StorageSizeGb:
            // Sizes are reported in allocation units: 26214400 units of 4096 bytes are
            // 107374182400 bytes, or 100 GByte.
            return units && size ? std::optional(*units * *size / kGiga) : std::nullopt;
        case Derive::StorageUsedGb:
            return units && used ? std::optional(*units * *used / kGiga) : std::nullopt;
        case Derive::StorageUsage:
            // The unit size cancels out, so only the two counts are needed: 6553600 used of
            // 26214400 gives 25. A size of 0 gives no value, which avoids dividing by zero.
            return size && used && *size > 0 ? std::optional(std::round(*used * 100.0 / *size)) : std::nullopt;
        case Derive::InstalledDays: {
            const auto found = row.values.find(view.column);
            if (found == row.values.end()) return std::nullopt;
            // The date is binary, so it is read from the bytes and not from the text or the
            // number.
            const std::optional<double> days = daysSince(found->second.bytes);
            // Software older than the view's limit gets no value and so drops out of the list.
            return days && *days <= view.divisor ? days : std::nullopt;
        }
    }
    return std::nullopt;
}

// If the parameter holds several view words, the one earliest in the table wins. Views with an
// empty word are never asked for and can only be reached as the default.
const ListView& chosenView(const Listing& listing, const Parameter& parameter) {
    for (const ListView& view : listing.views)
        if (*view.word && parameter.hasWord(view.word)) return view;
    return listing.views.front();
}

std::vector<std::string> listingColumns(const Listing& listing, const ListView& view) {
    // The label comes first because the first column walked decides the order of the rows.
    std::vector<std::string> columns = {listing.label, view.column, listing.stateColumn};
    if (view.derive == Derive::StorageSizeGb || view.derive == Derive::StorageUsedGb ||
        view.derive == Derive::StorageUsage)
        columns.insert(columns.end(), {"hrStorageAllocationUnits", "hrStorageSize", "hrStorageUsed"});
    // Each column costs a walk over the network, so repeated names are removed while the order is
    // kept. For accounts, label, value and state are all svUserName, which leaves a single walk.
    std::vector<std::string> unique;
    for (const std::string& column : columns)
        if (std::find(unique.begin(), unique.end(), column) == unique.end()) unique.push_back(column);
    return unique;
}

Outcome listing(Run& run, const Listing& listing) {
    const Parameter& parameter = run.call.parameter;
    const ListView& view = chosenView(listing, parameter);
    std::vector<Row> rows;
    if (!fetchRows(run, listingColumns(listing, view), rows)) return failure("Error - " + run.session.error());
    const std::string group = groupOfOid(objectNamed(listing.label)->oid)->word;
    if (rows.empty()) return failure("Error - No Entries of the " + group + "-Table found at the Agent");
    Outcome outcome;
    // "Slct=/" asks for the number of rows only, so it is answered before any row is filtered.
    if (parameter.option("Slct") == "/") {
        outcome.answer.channels.push_back({"Entries", std::to_string(rows.size()), "Count", {}});
        return outcome;
    }
    const bool states = parameter.hasWord("States") || parameter.hasWord("State");
    const bool raw = parameter.hasWord("Data");
    const long wantedState = parameter.count("State", -1);
    for (const Row& row : rows) {
        const std::string name = listing.prefix + row.text(listing.label);
        const std::optional<double> stateValue = row.number(listing.stateColumn);
        // A table without a state object of its own (UDP ports, accounts) has the state of its rule.
        const bool ruledState = std::string(listing.stateColumn) == listing.label;
        // The rule is called when the agent gave a state or when the table has none of its own. A
        // user name isn't numeric, so 1 is passed in its place. A row whose real state is missing
        // gets 0.
        const int state = stateValue || ruledState ? listing.state(stateValue.value_or(1)) : 0;
        const std::optional<double> shownState = ruledState ? std::optional<double>(state) : stateValue;
        if (!selected(parameter, name)) continue;
        // The comparison is with the agent's own number and not with the state from 0 to 3: for
        // interfaces, "State=2" selects those that are down, although their derived state is 3. A
        // row without a state compares unequal and is dropped.
        if (wantedState >= 0 && shownState != static_cast<double>(wantedState)) continue;
        // With the state words, the derived state takes the place of the value, so rows without a
        // usable value still appear.
        if (states) {
            outcome.answer.channels.push_back({name, std::to_string(state), "State On/Off", {}});
            continue;
        }
        const std::optional<double> value = viewValue(view, row, raw);
        if (!value) continue;
        outcome.answer.channels.push_back({name, numberText(*value), raw ? view.rawUnit : view.unit, {}});
    }
    // Tracing waits until the filters are done and so covers just the channels that are returned.
    // The OID is that of the column, without the row index.
    for (const Channel& channel : outcome.answer.channels)
        traceValue(run, channel.name, objectNamed(view.column)->oid, channel.value, channel.unit);
    if (outcome.answer.channels.empty()) return failure("Error - No Entries selected by " + parameter.text());
    return outcome;
}

// ---- One row, one field ----

const MibGroup& tableOf(const char* word) {
    // Meant for words known to be in the MIB tables, because there is no check for nullptr.
    return *groupByWord(word);
}

// The numeric columns of row `index` ("Idx=").
Outcome tableRow(Run& run, const MibGroup& group) {
    const std::string index = run.call.parameter.option("Idx").value_or("1");
    std::vector<std::string> oids;
    // With "Idx=2", ifInOctets is requested as "1.3.6.1.2.1.2.2.1.10.2". The index is appended as
    // text, so one of several arcs works as well.
    for (const MibObject& object : group.objects) oids.push_back(std::string(object.oid) + "." + index);
    const std::vector<Value> values = run.session.get(oids);
    if (values.empty()) return failure("Error - " + run.session.error());
    Outcome outcome;
    std::string label;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const MibObject& object = group.objects[i];
        // The label has to be picked up before the test for a number, because it is usually text
        // and would be skipped there. The std::string makes this a comparison of text and not of
        // two pointers.
        if (object.name == std::string(group.label)) label = values[i].text;
        const std::optional<double> number = shownNumber(values[i]);
        if (!number || !selected(run.call.parameter, object.name)) continue;
        outcome.answer.channels.push_back({object.name, numberText(*number), object.unit, {}});
        traceValue(run, object.name, values[i].oid, values[i].text, object.unit);
    }
    if (outcome.answer.channels.empty())
        return failure("Error - No Entry Idx=" + index + " of the " + group.word + "-Table found at the Agent");
    // runProgram puts this label into the title in place of the agent's name.
    outcome.answer.title = label;
    return outcome;
}

// The storage row in gigabytes and per cent.
Outcome storageRow(Run& run) {
    const std::string index = run.call.parameter.option("Idx").value_or("1");
    const std::vector<std::string> names = {"hrStorageDescr", "hrStorageAllocationUnits", "hrStorageSize",
                                            "hrStorageUsed"};
    std::vector<std::string> oids;
    for (const std::string& name : names) oids.push_back(std::string(objectNamed(name)->oid) + "." + index);
    const std::vector<Value> values = run.session.get(oids);
    if (values.empty()) return failure("Error - " + run.session.error());
    Row row{index, {}};
    // Only values that exist are stored, so the count below shows whether the row is complete.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!values[i].missing) row.values[names[i]] = values[i];
    // All four columns are required, because the calculated channels depend on them together.
    if (row.values.size() != names.size())
        return failure("Error - No Entry Idx=" + index + " of the Storages-Table found at the Agent");
    const std::string label = row.text("hrStorageDescr");
    Outcome outcome;
    // These views exist to reuse the calculations of viewValue, and their words become the ends of
    // the channel names. For a storage of size 0 the usage is left out and the other channels
    // remain.
    const ListView views[] = {{"Size", "hrStorageSize", "GByte", "GByte", 1.0, Derive::StorageSizeGb},
                              {"Used", "hrStorageUsed", "GByte", "GByte", 1.0, Derive::StorageUsedGb},
                              {"Usage", "hrStorageUsed", "PerCent", "PerCent", 1.0, Derive::StorageUsage}};
    for (const ListView& view : views)
        if (const std::optional<double> value = viewValue(view, row, false))
            outcome.answer.channels.push_back({label + " " + view.word, numberText(*value), view.unit, {}});
    outcome.answer.channels.push_back(
        {"Allocation Units", numberText(*row.number("hrStorageAllocationUnits")), "Byte", {}});
    for (std::size_t i = 0; i < values.size(); ++i) traceValue(run, names[i], values[i].oid, values[i].text, "");
    outcome.answer.title = label;
    return outcome;
}

// One column ("Fld=") over the rows of a table.
Outcome tableField(Run& run, const MibGroup& group) {
    const std::string field = run.call.parameter.option("Fld").value_or("");
    const MibObject* object = objectByField(group, field);
    // An empty field has to be refused explicitly, since objectByField would match it with the
    // first object of the group.
    if (field.empty() || !object) return failure("Error - Field " + field + " not found in the " + group.word + "-Table");
    std::vector<Row> rows;
    if (!fetchRows(run, {group.label, object->name}, rows)) return failure("Error - " + run.session.error());
    Outcome outcome;
    for (const Row& row : rows) {
        const std::string name = row.text(group.label) + " " + field;
        const std::optional<double> value = row.number(object->name);
        // The selection is applied before the check for a number, so a text value fails the
        // program only if its row was asked for. The name includes the field, which "Slct" can
        // therefore match too.
        if (!selected(run.call.parameter, name)) continue;
        if (!value) return failure("Error - Field " + field + " holds no Numbers");
        outcome.answer.channels.push_back({name, numberText(*value), object->unit, {}});
        traceValue(run, name, std::string(object->oid) + "." + row.index, row.text(object->name), object->unit);
    }
    if (outcome.answer.channels.empty())
        return failure("Error - No Entries of the " + std::string(group.word) + "-Table found at the Agent");
    return outcome;
}

// ---- Any part of the MIB ("Mib=") ----

// Numeric objects below `root`, at most `count` walked; named after the tables where known.
Outcome mibEntries(Run& run, const std::string& root, long count) {
    Outcome outcome;
    long walked = 0;
    const bool ok = run.session.walk(root, [&](const Value& value) {
        const std::optional<double> number = shownNumber(value);
        const MibObject* object = objectOfOid(value.oid);
        if (number) {
            const std::string name = oidName(value.oid);
            // Time ticks come first because shownNumber has already turned them into seconds,
            // whatever unit the table gives. Objects outside the tables are shown as "Count".
            const std::string unit = value.timeTicks ? "Sec" : object ? object->unit : "Count";
            outcome.answer.channels.push_back({name, numberText(*number), unit, {}});
            traceValue(run, name, value.oid, value.text, unit);
        }
        // Text values count towards the limit although they give no channel: with a limit of 3,
        // one text and two numbers give two channels. The test follows the work, so the first
        // value is handled even if the limit is 0.
        return ++walked < count;
    });
    if (!ok) return failure("Error - " + run.session.error());
    if (outcome.answer.channels.empty())
        return failure("Error - No Object found for " + run.call.parameter.text() + ", please check the Mib");
    return outcome;
}

Outcome sysEntries(Run& run) {
    const std::string mib = run.call.parameter.option("Mib").value_or(".");
    // Without "Cnt" the walk ends after 100 values, which keeps a request for the whole MIB from
    // running on.
    return mibEntries(run, mibRoot(mib), run.call.parameter.count("Cnt", 100));
}

// A table word is answered with one row, anything else with a walk that counts all entries and
// shows the numeric ones of one index. Inside this unnamed namespace the name hides the table
// function mibGroups() from here on, so code that needs the tables has to stand above or go
// through a lookup such as groupByWord.
Outcome mibGroups(Run& run) {
    const std::string mib = run.call.parameter.option("Mib").value_or(".");
    const MibGroup* group = groupByWord(mib);
    if (group && group->table) return tableRow(run, *group);
    const std::string index = run.call.parameter.option("Idx").value_or("1");
    const std::string root = mibRoot(mib);
    Outcome outcome;
    long entries = 0;
    const bool ok = run.session.walk(root, [&](const Value& value) {
        ++entries;
        const std::optional<double> number = shownNumber(value);
        // The leading dot keeps the match on a whole arc: with index 1, an OID ending in ".11"
        // isn't taken. Scalars end in ".0" and so need "Idx=0" to be shown.
        const std::string suffix = "." + index;
        if (number && value.oid.size() > suffix.size() && value.oid.ends_with(suffix))
            outcome.answer.channels.push_back({oidName(value.oid), numberText(*number), "Count", {}});
        return true;
    });
    if (!ok) return failure("Error - " + run.session.error());
    if (entries == 0) return failure("Error - No Object found for " + run.call.parameter.text() + ", please check the Mib");
    // The total is known only after the walk but is to be the first channel, so it is inserted at
    // the front. It also makes the answer valid when no entry has the wanted index.
    outcome.answer.channels.insert(outcome.answer.channels.begin(),
                                   {"Group Entries", std::to_string(entries), "Count", {}});
    return outcome;
}

Outcome mibFields(Run& run) {
    const std::string mib = run.call.parameter.option("Mib").value_or(".");
    const MibGroup* group = groupByWord(mib);
    // "Mib" may be a group word or an OID, and the OID is tried only after the word has found
    // nothing.
    if (!group) group = groupOfOid(mibRoot(mib));
    // Scalar groups are refused, because a field is read over the rows of a table.
    if (!group || !group->table)
        return failure("Error - Field " + run.call.parameter.option("Fld").value_or("") + " not found for Mib=" + mib);
    return tableField(run, *group);
}

// ---- Information and check ----

std::string upTimeText(double seconds) {
    const long total = static_cast<long>(seconds);
    char text[64];
    // Each remainder removes the larger unit before the division: 93784 seconds give 1 day, then
    // 7384 / 3600 = 2 hours, 184 / 60 = 3 minutes and 4 seconds, written "1 Days 02:03:04".
    std::snprintf(text, sizeof text, "%ld Days %02ld:%02ld:%02ld", total / 86400, total % 86400 / 3600,
                  total % 3600 / 60, total % 60);
    return text;
}

std::string enterpriseText(const std::string& oid) {
    // The final dot keeps the match on a whole arc. "1.3.6.1.4.1.5.7" becomes "enterprises.5.7",
    // other OIDs are returned unchanged.
    const std::string prefix = std::string(kEnterprises) + ".";
    return oid.starts_with(prefix) ? "enterprises." + oid.substr(prefix.size()) : oid;
}

Outcome sysInfo(Run& run) {
    // The order is fixed: the code below addresses the values by position, 0 to 4 for the system
    // texts and uptime, 5 to 7 for the counts.
    const std::vector<std::string> oids = {"1.3.6.1.2.1.1.1.0", "1.3.6.1.2.1.1.2.0", "1.3.6.1.2.1.1.3.0",
                                           "1.3.6.1.2.1.1.4.0", kSysName,            "1.3.6.1.2.1.2.1.0",
                                           "1.3.6.1.2.1.25.1.6.0", "1.3.6.1.2.1.25.1.5.0"};
    // A steady clock isn't moved by changes of the system time, so the measured time can't turn
    // negative.
    const auto started = std::chrono::steady_clock::now();
    const std::vector<Value> v = run.session.get(oids);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    if (v.empty()) return failure("Error - " + run.session.error());
    Outcome outcome;
    outcome.answer.infoLines = {
        "* Snmp SysInfo for " + run.call.target.host,
        "* --------------------------------------------",
        "* SysDescr........: " + safeText(v[0].text),
        "* ObjectID..........: " + enterpriseText(v[1].text),
        "* SysUpTime.........: " + (v[2].number ? upTimeText(*v[2].number / 100.0) : std::string("-")),
        "* SysContact........: " + safeText(v[3].text),
        "* SysName...........: " + safeText(v[4].text),
        "* Snmp-Access Successfully, Version " + versionText(run.call.target)};
    std::vector<Channel>& channels = outcome.answer.channels;
    // The number is used directly here, still in hundredths of a second, so an hour is 360000:
    // 9000000 ticks give 25 hours.
    if (v[2].number) channels.push_back({"Uptime", numberText(std::floor(*v[2].number / 360000.0)), "Hours", {}});
    // The empty names keep this array in step with the requested OIDs. A further count needs an
    // entry at the same position in both.
    const char* counted[] = {"", "", "", "", "", "Interfaces", "Processes", "Users"};
    for (std::size_t i = 5; i < v.size(); ++i)
        if (v[i].number) channels.push_back({counted[i], numberText(*v[i].number), "Count", {}});
    channels.push_back({"Response-Time", std::to_string(took.count()), "TimeResponse", {}});
    for (std::size_t i = 0; i < v.size(); ++i) traceValue(run, oidName(v[i].oid), v[i].oid, v[i].text, "");
    return outcome;
}

// One small request is the whole test: any answer shows that the agent runs and accepts the access
// data.
Outcome sysCheck(Run& run) {
    const auto started = std::chrono::steady_clock::now();
    const std::vector<Value> v = run.session.get({kSysName});
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    if (v.empty()) {
        // Agents commonly stay silent when the community is wrong, which looks the same as an
        // agent that is down, so the message names both. A user in the target means access by user
        // and password.
        const char* access = run.call.target.user.empty() ? "Community" : "User or Password";
        return failure("Error - " + run.session.error() + ", Agent down or " + access + " wrong");
    }
    Outcome outcome;
    outcome.answer.infoLines = {"* Snmp SysCheck for " + run.call.target.host,
                                "* --------------------------------------------",
                                "* Agent reachable, Response in " + std::to_string(took.count()) + " mSec",
                                "* Community Successfully checked"};
    // The two states are constants, because this point is reached only after an answer.
    outcome.answer.channels = {{"Agent reachable", "1", "State On/Off", {}},
                               {"Community valid", "1", "State On/Off", {}},
                               {"Response-Time", std::to_string(took.count()), "TimeResponse", {}}};
    traceValue(run, "sysName", v[0].oid, v[0].text, "");
    return outcome;
}

// ---- The programs by name ----

struct Program {
    const char* name;
    // A function pointer, so the lambdas in the table can't capture anything and carry their group
    // word as a literal.
    Outcome (*run)(Run&);
};

// One function serves all listing programs, finding its description again by the name of the call.
Outcome listingOf(Run& run) {
    for (const Listing& entry : listings())
        if (run.call.program == entry.program) return listing(run, entry);
    return failure("Error - " + run.call.program + " has no Listing");
}

// Names are compared exactly, including case, so "Snmp Snmpstates" has to be called in just that
// spelling. Programs that differ only in their group share a function and pass the group word.
const std::vector<Program>& programs() {
    // clang-format off
    static const std::vector<Program> table = {
        {"Snmp SysInfo",    sysInfo},
        {"Snmp SysCheck",   sysCheck},
        {"Snmp SysEntries", sysEntries},
        {"Snmp Interfaces", listingOf},
        {"Snmp Interface",  [](Run& r) { return tableRow(r, tableOf("Interfaces")); }},
        {"Snmp IFaceFlds",  [](Run& r) { return tableField(r, tableOf("Interfaces")); }},
        {"Snmp EgpStates",  [](Run& r) { return scalarGroup(r, "EgpStates"); }},
        {"Snmp IcmpStates", [](Run& r) { return scalarGroup(r, "IcmpStates"); }},
        {"Snmp IpStates",   [](Run& r) { return scalarGroup(r, "IpStates"); }},
        {"Snmp Snmpstates", [](Run& r) { return scalarGroup(r, "SnmpStates"); }},
        {"Snmp TcpStates",  [](Run& r) { return scalarGroup(r, "TcpStates"); }},
        {"Snmp TcpPorts",   listingOf},
        {"Snmp UdpStates",  [](Run& r) { return scalarGroup(r, "UdpStates"); }},
        {"Snmp UdpPorts",   listingOf},
        {"Snmp Devices",    listingOf},
        {"Snmp Storages",   listingOf},
        {"Snmp Storage",    storageRow},
        {"Snmp StorFlds",   [](Run& r) { return tableField(r, tableOf("Storages")); }},
        {"Snmp HtmlFlds",   [](Run&) { return failure("Error - Html-Fields are fetched by Quandrel itself"); }},
        {"Snmp Accounts",   listingOf},
        {"Snmp Processes",  listingOf},
        {"Snmp PrtQueues",  listingOf},
        {"Snmp Services",   listingOf},
        {"Snmp Software",   listingOf},
        {"Snmp WrkStatn",   [](Run& r) { return scalarGroup(r, "WrkStatn"); }},
        {"Snmp MibGrps",    mibGroups},
        {"Snmp MibFields",  mibFields},
        {"Snmp Walking",    walking},
    };
    // clang-format on
    return table;
}

}  // namespace

// Gives, for example, "Snmp Interfaces Data: host, name". An empty parameter or name is left out
// together with its separator.
std::string answerTitle(const Call& call, const std::string& sysName) {
    const std::string parameter = call.parameter.text().empty() ? "" : " " + call.parameter.text();
    return call.program + parameter + ": " + call.target.host + (sysName.empty() ? "" : ", " + sysName);
}

Outcome runProgram(Run& run) {
    for (const Program& program : programs())
        if (run.call.program == program.name) {
            Outcome outcome = program.run(run);
            // A failed outcome goes back as it is, without a title or a further request to the
            // agent.
            if (!outcome.error.empty()) return outcome;
            // Some programs name the row they read; the title always leads with the call.
            const std::string detail = outcome.answer.title;
            // This second request serves only the title, so if it fails the name is left out and
            // the answer still counts as a success.
            const std::vector<Value> name = run.session.get({kSysName});
            const std::string sysName = name.empty() || name[0].missing ? "" : name[0].text;
            // The label of a row that was read takes precedence over the agent's name.
            outcome.answer.title = answerTitle(run.call, detail.empty() ? sysName : detail);
            outcome.answer.description = run.call.description;
            return outcome;
        }
    return failure("Error - " + run.call.program + " is not available");
}

}  // namespace q::snmp
