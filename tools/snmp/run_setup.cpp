/*
 * Turns the command line and the run profile into one Call, or into an "Error - " text for the
 * first check that fails. readCall drives the steps: the started name is looked up in the two
 * catalogue tables, the profile lines are read, the kind of call or its stamp is settled, and only
 * then are host, community and user taken from the profile. Parameter cuts its text once when it
 * is built, and its lookups search those parts.
 */
#include "run_setup.h"

#include <cstdlib>

#include "app/settings.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/text.h"
#include "profiles/profile_file.h"
#include "sensors/call_stamp.h"
#include "sensors/catalogue_tables.h"

namespace q::snmp {

using platform::equalsIgnoringCase;

namespace {

constexpr long kStampSeconds = 100000;
constexpr long kDaySeconds = 86400;
constexpr long kStampTolerance = 300;
constexpr const char* kFileTypeKey = "File-Type..: ";

// Parts are trimmed and empty ones dropped, so "A=1, ,Full" gives "A=1" and "Full".
std::vector<std::string> splitParts(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        const std::string part = platform::trim(text.substr(start, comma - start));
        if (!part.empty()) parts.push_back(part);
        start = comma + 1;
    }
    return parts;
}

// The key is 13 characters long, so its value starts at column 14. Without such a line the result
// is empty.
std::string fileType(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        if (platform::startsWith(line, kFileTypeKey)) return platform::colsFrom(line, 14);
    return "";
}

}  // namespace

Parameter::Parameter(std::string text) : text_(std::move(text)), parts_(splitParts(text_)) {}

std::optional<std::string> Parameter::option(const std::string& key) const {
    for (const std::string& part : parts_) {
        // Only the first '=' divides key from value: "A=b=c" gives "b=c", and "A=" gives an empty
        // value rather than nullopt. With a repeated key the first part wins.
        const std::size_t equals = part.find('=');
        if (equals != std::string::npos && equalsIgnoringCase(part.substr(0, equals), key))
            return part.substr(equals + 1);
    }
    return std::nullopt;
}

bool Parameter::hasWord(const std::string& word) const {
    for (const std::string& part : parts_)
        if (equalsIgnoringCase(part, word)) return true;
    return false;
}

long Parameter::count(const std::string& key, long fallback) const {
    long value = 0;
    const std::optional<std::string> text = option(key);
    // Zero, negative and unreadable numbers all give the fallback.
    return text && platform::parseInt(*text, value) && value > 0 ? value : fallback;
}

std::string programName(const std::string& argv0) {
    std::string name = argv0.substr(argv0.find_last_of("/\\") == std::string::npos ? 0 : argv0.find_last_of("/\\") + 1);
    // The length test keeps a name that is nothing but ".exe" from becoming empty.
    if (name.size() > 4 && equalsIgnoringCase(name.substr(name.size() - 4), ".exe")) name.resize(name.size() - 4);
    return name;
}

bool catalogueEntry(const std::string& name, std::string& program, std::string& description) {
    for (const auto* rows : {&sensors::snmpRows(), &sensors::snmpWalkingRows()})
        for (const sensors::CatalogueRow& row : *rows)
            if (equalsIgnoringCase(row.name, name)) {
                program = row.name;
                description = row.description;
                return true;
            }
    return false;
}

bool stampFits(const std::string& stamp, const std::string& name) {
    if (stamp.size() < 2 || std::string("#@$").find(stamp[0]) == std::string::npos) return false;
    long number = 0;
    if (!platform::parseInt(stamp.substr(1), number) || number < 0) return false;
    // The last five decimal digits are the second of the day, those before them the name's check:
    // 4286340 is check 42 at second 86340.
    if (number / kStampSeconds != sensors::stampCheck(name)) return false;
    const platform::DateTime now = platform::SystemClock().now();
    const long seconds = now.hour * 3600L + now.minute * 60L + now.second;
    const long apart = std::labs(seconds - number % kStampSeconds) % kDaySeconds;
    // The shorter way round midnight counts: at 00:02:00 (120) a stamp of 86340 is 86220 apart,
    // yet 86400 - 86220 = 180 lies within the tolerance.
    return std::min(apart, kDaySeconds - apart) <= kStampTolerance;
}

std::optional<Call> readCall(const std::vector<std::string>& args, const std::string& argv0,
                             const std::filesystem::path& dir, std::string& error, Monitor& monitor) {
    Call call;
    const std::string name = programName(argv0);
    if (!catalogueEntry(name, call.program, call.description)) {
        error = "Error - " + name + " is no Snmp-Program";
        return std::nullopt;
    }
    if (args.empty() || !equalsIgnoringCase(args.front(), profiles::kWorkingProfile)) {
        error = "Error - Profile-Word " + std::string(profiles::kWorkingProfile) + " expected";
        return std::nullopt;
    }
    const std::optional<std::vector<std::string>> lines = platform::readTextLines(dir / args.front());
    if (!lines) {
        error = "Error - Profile " + args.front() + " is missing";
        return std::nullopt;
    }
    // Set as soon as the profile is read, so the caller knows the monitor for every later error
    // too; the earlier returns leave it untouched.
    call.monitor = monitor = monitorOfFileType(fileType(*lines));
    if (args.size() >= 2 && (args[1] == "/Info" || args[1] == "/Check")) {
        call.kind = args[1] == "/Info" ? CallKind::Info : CallKind::Check;
    } else {
        // The stamp is always the last argument, with the optional parameter between it and the
        // profile.
        if (args.size() < 2 || args.size() > 3 || !stampFits(args.back(), name)) {
            error = "Error - Call-Stamp missing or invalid";
            return std::nullopt;
        }
        if (args.size() == 3) call.parameter = Parameter(args[1]);
    }
    const app::Settings settings;
    const app::Scrambler scrambler(settings.scrambleKey, settings.byteKey);
    profiles::ServerProfile profile;
    profiles::readProfileLines(*lines, scrambler, profile);
    call.target = parseTarget(platform::trim(profile.host), platform::trim(profile.community));
    call.target.user = platform::trim(profile.user);
    call.target.password = profile.password;
    // An unreadable password matters only with a user, since without one the session runs on the
    // community.
    if (!call.target.user.empty() && profile.passwordInvalid) {
        error = "Error - Password of Snmp-User " + call.target.user + " in Profile " + args.front() + " is invalid";
        return std::nullopt;
    }
    // Tested after parseTarget, because a profile host such as ":161" becomes empty only once the
    // port is cut off.
    if (call.target.host.empty()) {
        error = "Error - No Hostname in Profile " + args.front();
        return std::nullopt;
    }
    return call;
}

}  // namespace q::snmp
