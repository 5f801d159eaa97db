// A profile file of each family, read both ways the program reads one (the catalogue from the
// file's bytes, the editor from its lines), written again as the editor saves it, and read back:
// the fields the family writes must come back as the format stores them.
#include <algorithm>

#include "app/settings.h"
#include "fuzz_input.h"
#include "platform/text.h"
#include "profiles/profile_file.h"
#include "round_trip.h"

using namespace q;
using namespace q::profiles;

namespace {

const app::Scrambler& scrambler() {
    static const app::Scrambler instance{app::Settings::defaultScrambleKey(), app::Settings().byteKey};
    return instance;
}

WriteContext writeContext(ProfileFamily family) {
    WriteContext context;
    context.family = family;
    context.modeTag = "SapTarn";
    context.now = {2024, 3, 5, 9, 7, 33};
    return context;
}

// The file as the editor saves it: head and body, then the kept "# " lines (and "* " lines in
// the S7 family) of the file it replaces.
std::vector<std::string> savedLines(const ServerProfile& profile, ProfileFamily family,
                                    const std::vector<std::string>& oldLines) {
    if (family == ProfileFamily::Prtg) return prtgProfileLines(profile, scrambler());
    std::vector<std::string> lines = profileLines(profile, writeContext(family), scrambler());
    for (std::string& line : keptLines(oldLines, family == ProfileFamily::S7)) lines.push_back(std::move(line));
    return lines;
}

ServerProfile readLines(const std::vector<std::string>& lines, ProfileFamily family) {
    ServerProfile profile;
    clearBeforeRead(profile, family);
    readProfileLines(lines, scrambler(), profile);
    return profile;
}

std::string accessPathText(AccessPath path) {
    return std::to_string(static_cast<int>(path));
}

// A password as the scrambled block of a head or body line stores it: its first 20 characters;
// one holding a control byte cannot be stored (its block reads back as damaged, so empty).
std::string blockPassword(const std::string& password) {
    const std::string stored = password.substr(0, 20);
    const bool control = std::any_of(stored.begin(), stored.end(),
                                     [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    return control ? std::string() : stored;
}

// The router as the "Gwhost" line stores it: router and host share one value of at most 99
// characters, so a router whose host fills the line cannot come back whole.
std::string storedRouter(const ServerProfile& p) {
    constexpr std::size_t kValueWidth = 99;
    return (p.router + p.host).size() <= kValueWidth ? p.router : "(cut with the host)";
}

// The fields each family writes, in the form the file stores them: client and instance padded
// with zeros, the SAP language upper case ("DE" unless two characters), the DB system
// capitalised, the ABAP and ICM flags only with their logon, passwords as their block stores them; PRTG server profiles read their
// hosts trimmed and take proxy usage from the proxy user.
fuzz::Fields writtenFields(const ServerProfile& p, ProfileFamily family) {
    using platform::padLeft;
    const std::string commandLines = platform::join(p.commandLines, "\n");
    switch (family) {
        case ProfileFamily::Sap:
            return {{"sid", p.sid},
                    {"client", padLeft(p.client, 3, '0')},
                    {"controlUser", p.controlUser},
                    {"databaseUser", p.databaseUser},
                    {"controlPassword", blockPassword(p.controlPassword)},
                    {"databasePassword", blockPassword(p.databasePassword)},
                    {"user", p.user},
                    {"password", blockPassword(p.password)},
                    {"language", p.language.size() == 2 ? platform::toUpper(p.language) : "DE"},
                    {"host", p.host},
                    {"instance", padLeft(p.instance, 2, '0')},
                    {"router", storedRouter(p)},
                    {"description", p.description},
                    {"release", p.release},
                    {"os", p.os},
                    {"dbSystem", capitalised(p.dbSystem)},
                    {"ipAddress", p.ipAddress},
                    {"abapFlag", fuzz::flagText(p.abapFlag && !p.user.empty() && !blockPassword(p.password).empty())},
                    {"icmFlag", fuzz::flagText(p.icmFlag && !p.controlUser.empty() && !blockPassword(p.controlPassword).empty())},
                    {"accessPath", accessPathText(p.accessPath)},
                    {"odbc", fuzz::flagText(p.odbc)},
                    {"commandLines", commandLines}};
        case ProfileFamily::S7:
            return {{"s7Type", p.s7Type},
                    {"rack", p.rack},
                    {"slot", p.slot},
                    {"localTsap", p.localTsap},
                    {"remoteTsap", p.remoteTsap},
                    {"async", fuzz::flagText(p.async)},
                    {"connection", std::to_string(static_cast<int>(p.connection))},
                    {"language", p.language},
                    {"password", blockPassword(p.password)},
                    {"host", p.host},
                    {"s7Info", p.s7Info},
                    {"description", p.description},
                    {"commandLines", commandLines}};
        case ProfileFamily::Snmp:
            return {{"host", p.host},
                    {"instance", padLeft(p.instance, 2, '0')},
                    {"user", p.user},
                    {"password", blockPassword(p.password)},
                    {"deviceKind", p.deviceKind},
                    {"objectId", p.objectId},
                    {"community", p.community},
                    {"header", p.header},
                    {"description", p.description},
                    {"commandLines", commandLines}};
        case ProfileFamily::Prtg:
            break;
    }
    return {{"host", platform::trim(p.host)},
            {"user", p.user},
            {"password", p.password},
            {"port", p.port},
            {"proxyUsage", fuzz::flagText(!p.proxyUser.empty())},
            {"proxyHost", platform::trim(p.proxyHost)},
            {"proxyPort", p.proxyPort},
            {"proxyUser", p.proxyUser},
            {"proxyPassword", p.proxyPassword},
            {"description", p.description},
            {"https", fuzz::flagText(p.https)}};
}

// Read, save, read back: the same fields. Once saved, the file is in the form the format stores:
// saving what was read back, and again, gives the same lines.
void checkRoundTrip(const std::vector<std::string>& lines, ProfileFamily family) {
    const ServerProfile read = readLines(lines, family);
    const std::vector<std::string> written = savedLines(read, family, lines);
    const std::vector<std::string> writtenLines = fuzz::throughFile(written);
    const ServerProfile readBack = readLines(writtenLines, family);
    fuzz::expectSameFields(writtenFields(read, family), writtenFields(readBack, family), written);
    const std::vector<std::string> rewritten = savedLines(readBack, family, writtenLines);
    const std::vector<std::string> rewrittenLines = fuzz::throughFile(rewritten);
    fuzz::expectSameLines(rewritten, savedLines(readLines(rewrittenLines, family), family, rewrittenLines));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::inputFile(fuzz::bytesOf(data, size), "PRD.P00");
    const auto bytes = platform::readBytes(file).value_or(std::string());
    const auto lines = platform::readTextLines(file).value_or(std::vector<std::string>{});
    for (ProfileFamily family : {ProfileFamily::Sap, ProfileFamily::S7, ProfileFamily::Snmp, ProfileFamily::Prtg}) {
        ServerProfile fromBytes;
        clearBeforeRead(fromBytes, family);
        readProfileText(bytes, scrambler(), fromBytes);
        checkRoundTrip(lines, family);
    }
    return 0;
}
