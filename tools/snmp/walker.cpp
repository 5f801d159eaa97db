/*
 * Turns the run's parameter into a kind of walk, a start OID and a limit, walks the agent and
 * builds the channels from what was counted. The session hands each object to one callback, which
 * names it, counts it and, where the kind and the filter allow, adds a trace row. The callback's
 * return value carries the limit back to the session.
 */
#include "walker.h"

#include <chrono>
#include <set>

#include "mib_tables.h"
#include "platform/text.h"

namespace q::snmp {

namespace {

constexpr const char* kWholeAgent = "1.3.6.1";

enum class WalkKind { Mib, Walk, Raw, Scan, Page };

struct WalkRequest {
    WalkKind kind = WalkKind::Walk;
    std::string value;  // what follows "Mib=", "Walk=", ...
};

// The keys are tried in table order, not in the order of the parameter, so with both Mib and Scan
// given, Mib wins.
WalkRequest walkRequest(const Parameter& parameter) {
    // clang-format off
    static const std::pair<const char*, WalkKind> kinds[] = {
        {"Mib", WalkKind::Mib}, {"Walk", WalkKind::Walk}, {"Raw", WalkKind::Raw},
        {"Scan", WalkKind::Scan}, {"Oid", WalkKind::Page}};
    // clang-format on
    for (const auto& [key, kind] : kinds)
        if (const std::optional<std::string> value = parameter.option(key)) return {kind, *value};
    return {WalkKind::Walk, "."};
}

std::string firstWord(const std::string& text) {
    const std::string trimmed = platform::trim(text);
    const std::size_t blank = trimmed.find(' ');
    return trimmed.substr(0, blank);
}

bool numericOid(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789.") == std::string::npos;
}

struct WalkCount {
    long walked = 0;
    long listed = 0;
    long errors = 0;
    std::set<std::string> tables;
};

// Runs before the filters, so objects that get no trace row count too. A table counts once however
// many of its objects come, and a name with ERR or FAIL counts as an error only when its number is
// above 0.
void countObject(const Value& value, const std::string& name, WalkCount& count) {
    ++count.walked;
    const MibGroup* group = groupOfOid(value.oid);
    if (group && group->table) count.tables.insert(group->word);
    const std::string upper = platform::toUpper(name);
    if ((platform::contains(upper, "ERR") || platform::contains(upper, "FAIL")) && value.number && *value.number > 0)
        ++count.errors;
}

}  // namespace

std::string mibRoot(const std::string& value) {
    if (value.empty() || value == ".") return kWholeAgent;
    if (const MibGroup* group = groupByWord(value)) return group->oid;
    std::string oid = value.starts_with(".") ? value.substr(1) : value;
    // ".1.3.6.1.2.1.1.3.0" ends up as "1.3.6.1.2.1.1.3", because a walk goes below its root and an
    // instance has nothing below it.
    if (oid.ends_with(".0")) oid.resize(oid.size() - 2);
    return numericOid(oid) ? oid : "";
}

Outcome walking(Run& run) {
    const Parameter& parameter = run.call.parameter;
    const WalkRequest request = walkRequest(parameter);
    const bool paged = request.kind == WalkKind::Raw || request.kind == WalkKind::Page;
    // 0 stands for no limit; only the paged kinds stop by default, but Cnt applies to the others
    // as well.
    const long limit = parameter.count("Cnt", paged ? kWalkPage : 0);
    std::string root = mibRoot(request.value);
    // A page keeps the ".0" that mibRoot cuts off, so it starts at exactly the OID asked for.
    if (request.kind == WalkKind::Page && numericOid(request.value)) root = request.value;
    if (root.empty()) return {{}, "Error - No Object found for " + parameter.text() + ", please check the Mib"};
    const std::optional<std::string> select = parameter.option("Slct");

    run.trace.add("Walking", "Version " + versionText(run.call.target) + ", " + parameter.text() + " from " + root);
    run.trace.walkingSeparator();
    WalkCount count;
    const auto started = std::chrono::steady_clock::now();
    const auto each = [&](const Value& value) {
        const std::string name = oidName(value.oid);
        countObject(value, name, count);
        const bool named = name != value.oid;
        const bool chosen = !select || platform::contains(platform::toUpper(name), platform::toUpper(*select));
        if (request.kind != WalkKind::Scan && (request.kind != WalkKind::Mib || named) && chosen) {
            const std::string data = firstWord(value.text);
            // The dot keeps the value column filled when the object's text is empty.
            run.trace.walkingRow(value.oid, name, data.empty() ? "." : data);
            ++count.listed;
        }
        // The limit counts walked objects, not rows: with 12 and a filter that fits 3 of them, the
        // walk ends with 3 rows.
        return limit == 0 || count.walked < limit;
    };
    const bool ok = paged ? run.session.walkOn(root, each, true) : run.session.walk(root, each);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    // Comes before the error check, so the row list of a failed walk is closed too.
    run.trace.walkingSeparator();
    if (!ok) return {{}, "Error - " + run.session.error()};
    // Tests walked, not listed: a filter that fits nothing is still an answer, with 0 objects.
    if (count.walked == 0) return {{}, "Error - No Object found for " + parameter.text() + ", please check the Mib"};

    Outcome outcome;
    std::vector<Channel>& channels = outcome.answer.channels;
    if (request.kind == WalkKind::Scan) {
        channels.push_back({"Objects scanned", std::to_string(count.walked), "Count", {}});
        // In a scan Slct selects the caption and the last field only; the count is the same either
        // way. 4 errors give 3, or 2 with "Slct=Fail", and no errors give 1.
        const bool fails = select && platform::contains(platform::toUpper(*select), "FAIL");
        channels.push_back({fails ? "Failed Objects" : "Error Objects", std::to_string(count.errors), "Count",
                            count.errors > 0 ? (fails ? 2 : 3) : 1});
    } else {
        channels.push_back({"Objects walked", std::to_string(count.listed), "Count", {}});
        channels.push_back({"Tables", std::to_string(count.tables.size()), "Count", {}});
    }
    channels.push_back({"Walk-Time", std::to_string(took.count()), "TimeResponse", {}});
    return outcome;
}

}  // namespace q::snmp
