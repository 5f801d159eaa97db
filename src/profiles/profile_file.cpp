/*
 * Converts a profile record into text lines and parses such lines back into a record. Writing
 * stacks a common head, one family body and, for a working profile, the command lines; the PRTG
 * server format has a writer of its own. Reading passes each line through readLine, which finds a
 * reader by the line's fixed-width key and lets it fill one field of the record. Both directions
 * depend on identical key texts, so a key changed in a writer must change in the tables too. A
 * caller runs clearBeforeRead first, since the read itself resets only the logons and a few flags.
 */
#include "profiles/profile_file.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <unordered_map>

#include "platform/text.h"

namespace q::profiles {

using platform::cols;
using platform::padLeft;
using platform::startsWith;

namespace {

constexpr const char* kCompany = "Quandrel Software";
constexpr const char* kWebAddress = "www.quandrel-software.com";
// Keys include their closing colon and space: "Client.....: " is exactly 13 characters, so its
// value begins in column 14, counted from 1.
constexpr std::size_t kKeyWidth = 13;
constexpr std::size_t kPrtgKeyWidth = 20;
// The longest value a reader takes from a line. The writers do not cut at this length, so a longer
// value comes back shortened; routerOf uses the same number to recognise that case.
constexpr std::size_t kMaxValue = 99;

std::string flag(bool on) {
    // The mark is one character because valueIsX looks at a single column. The dot keeps the line
    // present, which matters for the ABAP flag: a written "." is different from no line at all.
    return on ? "X" : ".";
}

std::string language(const std::string& text) {
    // Only the length is tested: "en" becomes "EN", while "" and "eng" both become "DE". The S7
    // body does not use this and writes its language unchanged.
    return text.size() == 2 ? platform::toUpper(text) : std::string("DE");
}

std::string scrambled(const app::Scrambler& scrambler, const std::string& password, const ServerProfile& profile,
                      const WriteContext& context) {
    // User, host and time go into the block, yet unscrambled passes only the block back. Reading
    // therefore does not depend on where the user and host lines stand in the file.
    return scrambler.scramblePassword(password, profile.user, profile.host, context.now);
}

void addPasswordLine(std::vector<std::string>& lines, const std::string& key, const std::string& password,
                     const app::Scrambler& scrambler, const ServerProfile& profile, const WriteContext& context) {
    // An empty password gives no line at all. It still reads back as empty, because readProfile
    // clears the password fields before the first line.
    if (!password.empty()) lines.push_back(key + scrambled(scrambler, password, profile, context));
}

void addHead(std::vector<std::string>& lines, const ServerProfile& profile, const WriteContext& context) {
    const std::string mode = fileModeWord(context.modeTag);
    // This must stay the first line of the file: startsOrdinaryProfile tests only the first line,
    // and without this key the "* " lines further down would be read as PRTG server settings.
    lines.push_back("File-Type..: " + mode + "-Profile");
    lines.push_back("File-Line..: ---------------");
    lines.push_back(std::string("Extcompany.: ") + kCompany);
    lines.push_back("Extproduct.: " + mode);
    lines.push_back(std::string("WEB-Access.: ") + kWebAddress);
    // Alias and instance are joined here for reference, for example "Prod.P00". The reader puts
    // this text into fileReference as a whole and does not split it, so the alias field is not
    // restored from it.
    lines.push_back("Alias-Name.: " + profile.alias + ".P" + profile.instance);
}

void addSapBody(std::vector<std::string>& lines, const ServerProfile& p, const WriteContext& context,
                const app::Scrambler& scrambler) {
    // One padded number serves both the "Sysnr" and the "Gwservice" line: instance "1" gives "01"
    // and "sapgw01". Reading takes exactly two columns for it, and three for the client.
    const std::string instance = padLeft(p.instance, 2, '0');
    lines.push_back("Destination: " + p.sid);
    lines.push_back("Client.....: " + padLeft(p.client, 3, '0'));
    lines.push_back("xUser......: " + p.controlUser);
    lines.push_back("yUser......: " + p.databaseUser);
    addPasswordLine(lines, "xPassword..: ", p.controlPassword, scrambler, p, context);
    addPasswordLine(lines, "yPassword..: ", p.databasePassword, scrambler, p, context);
    lines.push_back("User.......: " + p.user);
    addPasswordLine(lines, "Password...: ", p.password, scrambler, p, context);
    if (context.workingProfile && context.netConnector && !p.password.empty())
        lines.push_back("Passwort...: " + p.password);
    lines.push_back("Language...: " + language(p.language));
    lines.push_back("Mode.......: R/3");
    lines.push_back("Hostname...: " + p.host);
    lines.push_back("Sysnr......: " + instance);
    // Router and host share one value, so router "/H/gate/H/" and host "app1" give
    // "/H/gate/H/app1". routerOf separates them again with the help of the "Hostname" line, which
    // is why that line must carry the same host.
    lines.push_back("Gwhost.....: " + (p.router.empty() ? p.host : p.router + p.host));
    lines.push_back("Gwservice..: sapgw" + instance);
    lines.push_back("Description: " + p.description);
    lines.push_back("Release....: " + p.release);
    lines.push_back("OP-System..: " + p.os);
    // The spelling is changed on the way out, so "ORACLE" in the record comes back from the file
    // as "Oracle".
    lines.push_back("DB-System..: " + capitalised(p.dbSystem));
    lines.push_back("IP-Addr....: " + p.ipAddress);
    // The flag is written as "X" only together with a full logon. A record with the flag set but
    // no password is saved with ".", and the next read then leaves the flag off.
    lines.push_back("ABAP-Flag..: " + flag(p.abapFlag && !p.user.empty() && !p.password.empty()));
    lines.push_back("ICMx-Flag..: " +
                    flag(p.icmFlag && !p.controlUser.empty() && !p.controlPassword.empty()));
    // The four access lines come from one enum, so at most one holds "X", and None gives four
    // dots. ODBC below is a separate switch and can accompany any of them.
    lines.push_back("Cntrl/Wins.: " + flag(p.accessPath == AccessPath::SapControl));
    lines.push_back("Cntrl/Rfcx.: " + flag(p.accessPath == AccessPath::Rfc));
    lines.push_back("Cntrl/Java.: " + flag(p.accessPath == AccessPath::Java));
    lines.push_back("Cntrl/Hana.: " + flag(p.accessPath == AccessPath::Hana));
    lines.push_back("Cntrl/Odbc.: " + flag(p.odbc));
}

std::string connectionWord(ConnectionType type) {
    switch (type) {
        // The words must stay two characters long and equal to those in the "SPS-ConTyp.: "
        // reader, which compares columns 14 and 15 only.
        case ConnectionType::Pg:
            return "PG";
        case ConnectionType::Op:
            return "OP";
        case ConnectionType::S7:
            return "S7";
        case ConnectionType::None:
            break;
    }
    // Reached for None. It stands after the switch instead of in a default branch, so that a
    // compiler can still warn about an enum value without a case.
    return {};
}

void addS7Body(std::vector<std::string>& lines, const ServerProfile& p, const WriteContext& context,
               const app::Scrambler& scrambler) {
    lines.push_back("SPS-Type...: " + p.s7Type);
    lines.push_back("SPS-Rack...: " + p.rack);
    lines.push_back("SPS-Slot...: " + p.slot);
    lines.push_back("SPS-Local..: " + p.localTsap);
    lines.push_back("SPS-Remote.: " + p.remoteTsap);
    lines.push_back(std::string("SPS-Async..: ") + (p.async ? "Yes" : "No"));
    // None has no word in the file, so the line is left out instead of being written with an empty
    // value.
    if (p.connection != ConnectionType::None) lines.push_back("SPS-ConTyp.: " + connectionWord(p.connection));
    lines.push_back("SPS-Profile: " + p.fileName);
    lines.push_back("Language...: " + p.language);
    addPasswordLine(lines, "Password...: ", p.password, scrambler, p, context);
    lines.push_back("Hostname...: " + p.host);
    // An S7 profile has one address, written under both keys. After a read, host and ipAddress
    // therefore hold the same text, even if ipAddress held something else before the save.
    lines.push_back("IP-Addr....: " + p.host);
    lines.push_back("Alias......: " + p.alias);
    lines.push_back("Release....: 0.0.1");
    lines.push_back("SPS-Info...: " + p.s7Info);
    lines.push_back("Description: " + p.description);
}

void addSnmpBody(std::vector<std::string>& lines, const ServerProfile& p, const WriteContext& context,
                 const app::Scrambler& scrambler) {
    // As in the S7 body, the host fills both address lines. The separate ipAddress field is not
    // written for this family.
    lines.push_back("IP-Addr....: " + p.host);
    lines.push_back("Hostname...: " + p.host);
    lines.push_back("Alias......: " + p.alias);
    lines.push_back("Sysnr......: " + padLeft(p.instance, 2, '0'));
    lines.push_back("User.......: " + p.user);
    addPasswordLine(lines, "Password...: ", p.password, scrambler, p, context);
    lines.push_back("Device.....: " + p.deviceKind);
    lines.push_back("Object.....: " + p.objectId);
    lines.push_back("Community..: " + p.community);
    lines.push_back("Header.....: " + p.header);
    lines.push_back("Description: " + p.description);
}

// ---- Reading ----

struct ReadTools {
    // Readers are plain function pointers and cannot capture anything, so what they need travels
    // in this struct. It holds a reference and is used only while one read runs.
    const app::Scrambler& scrambler;
};

using LineReader = void (*)(ServerProfile&, std::string_view line, const ReadTools&);

std::string value(std::string_view line, std::size_t keyWidth) {
    // Columns count from 1 and both ends belong to the value: key width 13 gives columns 14 to
    // 112, key width 20 gives 21 to 119. That is 99 characters in both formats.
    return cols(line, keyWidth + 1, keyWidth + kMaxValue);
}
std::string value(std::string_view line) {
    return value(line, kKeyWidth);
}
bool valueIsX(std::string_view line) {
    // Only the first column of the value counts, so "X" followed by other text is still on, while
    // a lower-case "x" is off.
    return cols(line, kKeyWidth + 1, kKeyWidth + 1) == "X";
}

// A damaged block reads as empty; any damaged block marks the profile, so that one good block read
// later cannot hide an earlier bad one.
std::string unscrambled(ServerProfile& p, std::string_view line, const ReadTools& tools) {
    bool invalid = false;
    std::string password = tools.scrambler.unscramblePassword(value(line), invalid);
    // The mark is only ever switched on here. Neither clearBeforeRead nor readProfile takes it
    // back, so a record that is read again keeps the mark unless its owner resets it.
    p.passwordInvalid = p.passwordInvalid || invalid;
    return password;
}

// The gateway line holds router + host. A host that itself holds "/" is not part of the router:
// cutting at its "/" would make the router grow by a piece of the host on every save. When router
// and host together filled more than the line's value, the value ends in the host's beginning.
std::string routerOf(const std::string& gatewayHost, const std::string& host) {
    // A value of the full 99 characters may have lost its end, so only then is a partial host
    // accepted below. With a 95-character router and host "server01", the value ends in "serv",
    // and the loop shrinks hostPart from 8 to 4 before it matches.
    const bool cut = gatewayHost.size() >= kMaxValue;
    for (std::size_t hostPart = std::min(gatewayHost.size(), host.size()); hostPart > 0; --hostPart) {
        // Below full length the whole host must match. Accepting a shorter part of an uncut value
        // could take a chance likeness for the host and cut the router in the wrong place.
        if (hostPart < host.size() && !cut) break;
        if (!std::string_view(gatewayHost).ends_with(std::string_view(host).substr(0, hostPart))) continue;
        std::string router = gatewayHost.substr(0, gatewayHost.size() - hostPart);
        // What remains must be empty (no router) or end in "/". Gateway "/H/gate/H/app1" with host
        // "app1" leaves "/H/gate/H/"; gateway "myapp1" would leave "my", which is refused.
        if (router.empty() || router.back() == '/') return router;
    }
    // The gateway names some other host, or the file has no host line. Everything up to the last
    // "/" is taken as router; without a "/" there is none. An empty gateway also ends here and
    // gives an empty router.
    const auto slash = gatewayHost.rfind('/');
    return slash == std::string::npos ? std::string() : gatewayHost.substr(0, slash + 1);
}

const std::unordered_map<std::string_view, LineReader>& lineReaders() {
    // Built on the first call and then shared. The keys are views of string literals, so they stay
    // valid for the whole run. Each key must be exactly 13 characters, because readLine looks up
    // exactly that many; a key of another length would never be found. Where a value key occurs
    // twice in a file, the later line wins.
    static const std::unordered_map<std::string_view, LineReader> table = {
        {"Hostname...: ", [](ServerProfile& p, std::string_view l, const ReadTools&) { p.host = value(l); }},
        {"Alias-Name.: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) { p.fileReference = value(l); }},
        {"Destination: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) { p.sid = cols(l, 14, 16); }},
        {"Sysnr......: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) { p.instance = cols(l, 14, 15); }},
        {"Client.....: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) { p.client = cols(l, 14, 16); }},
        {"xUser......: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) { p.controlUser = value(l); }},
        {"yUser......: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) { p.databaseUser = value(l); }},
        {"User.......: ", [](ServerProfile& p, std::string_view l, const ReadTools&) { p.user = value(l); }},
        {"Description: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) { p.description = value(l); }},
        {"Release....: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) { p.release = value(l); }},
        {"OP-System..: ", [](ServerProfile& p, std::string_view l, const ReadTools&) { p.os = value(l); }},
        {"DB-System..: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) { p.dbSystem = value(l); }},
        {"IP-Addr....: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) { p.ipAddress = value(l); }},
        {"xPassword..: ", [](ServerProfile& p, std::string_view l,
                             const ReadTools& t) { p.controlPassword = unscrambled(p, l, t); }},
        {"yPassword..: ", [](ServerProfile& p, std::string_view l,
                             const ReadTools& t) { p.databasePassword = unscrambled(p, l, t); }},
        {"Password...: ",
         [](ServerProfile& p, std::string_view l, const ReadTools& t) { p.password = unscrambled(p, l, t); }},
        {"Gwhost.....: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) { p.router = value(l); }},  // see readProfile
        {"Language...: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) { p.language = cols(l, 14, 15); }},
        {"ABAP-Flag..: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) {
             // Noted even when the value is ".", so that readProfile can tell a flag switched off
             // from a file that says nothing about it.
             p.abapLinePresent = true;
             if (valueIsX(l)) p.abapFlag = true;
         }},
        {"ICMx-Flag..: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) {
             if (valueIsX(l)) p.icmFlag = true;
         }},
        {"Cntrl/Wins.: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) {
             // A dot changes nothing here. This lets the four access lines stand in any order: the
             // dots after an "X" do not erase it, and if several lines hold "X" the last one wins.
             if (valueIsX(l)) p.accessPath = AccessPath::SapControl;
         }},
        {"Cntrl/Rfcx.: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) {
             if (valueIsX(l)) p.accessPath = AccessPath::Rfc;
         }},
        {"Cntrl/Java.: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) {
             if (valueIsX(l)) p.accessPath = AccessPath::Java;
         }},
        {"Cntrl/Hana.: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) {
             if (valueIsX(l)) p.accessPath = AccessPath::Hana;
         }},
        {"Cntrl/Odbc.: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) {
             if (valueIsX(l)) p.odbc = true;
         }},
        {"SPS-Type...: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) { p.s7Type = value(l); }},
        {"SPS-Rack...: ", [](ServerProfile& p, std::string_view l, const ReadTools&) { p.rack = value(l); }},
        {"SPS-Slot...: ", [](ServerProfile& p, std::string_view l, const ReadTools&) { p.slot = value(l); }},
        {"SPS-Local..: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) { p.localTsap = value(l); }},
        {"SPS-Remote.: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) { p.remoteTsap = value(l); }},
        {"SPS-Async..: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) {
             // Only "Yes" acts; "No" relies on clearBeforeRead having set the field to false.
             if (startsWith(l, "SPS-Async..: Yes")) p.async = true;
         }},
        {"SPS-ConTyp.: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) {
             const std::string word = cols(l, 14, 15);
             // An unknown word matches none of the three and leaves the connection type as it was
             // before the line.
             if (word == "PG") p.connection = ConnectionType::Pg;
             if (word == "OP") p.connection = ConnectionType::Op;
             if (word == "S7") p.connection = ConnectionType::S7;
         }},
        {"SPS-Info...: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) { p.s7Info = value(l); }},
        {"Device.....: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) { p.deviceKind = value(l); }},
        {"Object.....: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) { p.objectId = value(l); }},
        {"Community..: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) { p.community = value(l); }},
        {"Header.....: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) { p.header = value(l); }},
    };
    return table;
}

std::string prtgValue(std::string_view line) {
    return value(line, kPrtgKeyWidth);
}

const std::unordered_map<std::string_view, LineReader>& prtgLineReaders() {
    // Same scheme with 20-character keys. Two switches are read differently: "Proxy-Usage" is on
    // only for exactly "True", while "Setting Parm01" is inverted, so https is on for any value
    // that does not begin with "True", even an empty one.
    static const std::unordered_map<std::string_view, LineReader> table = {
        {"* Host/IP.........: ", [](ServerProfile& p, std::string_view l,
                                    const ReadTools&) { p.host = platform::trim(prtgValue(l)); }},
        {"* User-ID.........: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) { p.user = prtgValue(l); }},
        {"* Password........: ",
         [](ServerProfile& p, std::string_view l, const ReadTools& t) {
             // Writing uses this same scrambleBytes call, so the format works only as long as
             // applying it twice gives back the original. Unlike the 13-character format there is
             // no validity result, and passwordInvalid is not touched.
             p.password = t.scrambler.scrambleBytes(prtgValue(l));
         }},
        {"* PRTG-Port.......: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) { p.port = prtgValue(l); }},
        {"* Proxy-Usage.....: ", [](ServerProfile& p, std::string_view l,
                                    const ReadTools&) { p.proxyUsage = prtgValue(l) == "True"; }},
        {"* Proxy-Host......: ", [](ServerProfile& p, std::string_view l,
                                    const ReadTools&) { p.proxyHost = platform::trim(prtgValue(l)); }},
        {"* Proxy-User......: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) { p.proxyUser = prtgValue(l); }},
        {"* Proxy-Pwd.......: ",
         [](ServerProfile& p, std::string_view l, const ReadTools& t) {
             p.proxyPassword = t.scrambler.scrambleBytes(prtgValue(l));
         }},
        {"* Proxy-Port......: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) { p.proxyPort = prtgValue(l); }},
        {"* Description.....: ",
         [](ServerProfile& p, std::string_view l, const ReadTools&) { p.description = prtgValue(l); }},
        {"* Setting Parm01..: ", [](ServerProfile& p, std::string_view l,
                                    const ReadTools&) { p.https = prtgValue(l).substr(0, 4) != "True"; }},
    };
    return table;
}

bool isCommandLine(std::string_view line) {
    return startsWith(line, "# Ctl") || startsWith(line, "# Snmp") || startsWith(line, "# Monx: ");
}

// A file that starts with the common head is an ordinary profile: its "* " lines are lines it keeps
// for other programs (S7 and access-kind profiles), never the PRTG server settings, which would
// otherwise override the host and the logon read from the head.
bool startsOrdinaryProfile(std::string_view firstLine) {
    return startsWith(firstLine, "File-Type..: ");
}

void readLine(std::string_view line, const ReadTools& tools, bool prtgKeys, ServerProfile& profile) {
    if (isCommandLine(line)) {
        // The line is copied, since the view may point into a buffer that lives only as long as
        // the read. It is stored whole, with its "# " prefix, and profileLines writes it back
        // unchanged.
        profile.commandLines.emplace_back(line);
        return;
    }
    const auto& readers = lineReaders();
    // A line shorter than 13 characters is no problem: substr then returns all of it, which
    // matches no key. The same happens to keys that are written but have no reader, such as
    // "Gwservice..: ", and they are skipped silently.
    if (auto it = readers.find(line.substr(0, kKeyWidth)); it != readers.end()) {
        it->second(profile, line, tools);
        return;
    }
    if (!prtgKeys || !startsWith(line, "* ")) return;  // every key of the PRTG server format starts so
    const auto& prtgReaders = prtgLineReaders();
    if (auto it = prtgReaders.find(line.substr(0, kPrtgKeyWidth)); it != prtgReaders.end())
        it->second(profile, line, tools);
}

}  // namespace

std::vector<std::string> profileLines(const ServerProfile& profile, const WriteContext& context,
                                      const app::Scrambler& scrambler) {
    std::vector<std::string> lines;
    // The SAP body is the longest with at most 27 lines, 33 with the head, so 40 plus the command
    // lines avoids growing the vector.
    lines.reserve(40 + profile.commandLines.size());
    addHead(lines, profile, context);
    switch (context.family) {
        case ProfileFamily::S7:
            addS7Body(lines, profile, context, scrambler);
            break;
        case ProfileFamily::Snmp:
            addSnmpBody(lines, profile, context, scrambler);
            break;
        case ProfileFamily::Sap:
        // The PRTG family shares the SAP body here. The settings of the PRTG server itself are a
        // different file format and come from prtgProfileLines.
        case ProfileFamily::Prtg:
            addSapBody(lines, profile, context, scrambler);
            break;
    }
    if (context.workingProfile)
        lines.insert(lines.end(), profile.commandLines.begin(), profile.commandLines.end());
    return lines;
}

std::vector<std::string> prtgProfileLines(const ServerProfile& p, const app::Scrambler& scrambler) {
    // The keys must match prtgLineReaders character by character. The first line lacks the
    // "File-Type" key, which is how a read recognises this format. Proxy usage is derived from a
    // non-empty proxy user and not taken from the proxyUsage field; "Setting Parm01" holds the
    // opposite of https.
    return {
        "* PrtgOrvs/Settings",
        "* -----------------",
        "* Host/IP.........: " + p.host,
        "* User-ID.........: " + p.user,
        "* Password........: " + scrambler.scrambleBytes(p.password),
        "* PRTG-Port.......: " + p.port,
        std::string("* Proxy-Usage.....: ") + (p.proxyUser.empty() ? "False" : "True"),
        "* Proxy-Host......: " + p.proxyHost,
        "* Proxy-Port......: " + p.proxyPort,
        "* Proxy-User......: " + p.proxyUser,
        "* Proxy-Pwd.......: " + scrambler.scrambleBytes(p.proxyPassword),
        "* Description.....: " + p.description,
        std::string("* Setting Parm01..: ") + (p.https ? "False" : "True"),
    };
}

void clearBeforeRead(ServerProfile& p, ProfileFamily family) {
    // Access path, language and the S7 and SNMP texts are not in this list, so a file without
    // those lines leaves them as they were. The router is included because readProfile cuts it
    // even when no gateway line came.
    for (std::string* field :
         {&p.alias, &p.host, &p.sid, &p.instance, &p.client, &p.user, &p.password, &p.router, &p.description,
          &p.ipAddress, &p.release, &p.os, &p.dbSystem, &p.fileReference})
        field->clear();
    p.commandLines.clear();
    // The readers of these two only ever set true, so without this reset a value from the previous
    // file would survive a "No" or ".".
    p.async = false;
    p.odbc = false;
    if (family == ProfileFamily::S7) p.connection = ConnectionType::Pg;
}

namespace {
// Reads every line `forEachLine` hands over, between the resets and the conclusions of a read.
template <typename ForEachLine>
void readProfile(ServerProfile& p, const app::Scrambler& scrambler, ForEachLine forEachLine) {
    // The flag readers can only switch on, so the flags start at false. The logons are cleared
    // here as well, because an empty password has no line and the one of an earlier file would
    // otherwise remain.
    p.abapFlag = p.icmFlag = p.abapLinePresent = false;
    for (std::string* field :
         {&p.user, &p.password, &p.controlUser, &p.controlPassword, &p.databaseUser, &p.databasePassword})
        field->clear();
    const ReadTools tools{scrambler};
    bool firstLine = true;
    bool prtgKeys = true;
    forEachLine([&](std::string_view line) {
        // The first line handed over settles the format for the whole read, even if it is empty.
        // With no lines at all this never runs, and the record keeps its cleared logons.
        if (std::exchange(firstLine, false)) prtgKeys = !startsOrdinaryProfile(line);
        readLine(line, tools, prtgKeys, p);
    });
    // This has to wait until all lines are read, because until then p.router holds the complete
    // gateway value and the host line may come before or after it.
    p.router = routerOf(p.router, p.host);  // the gateway value, cut once the host is known
    // A file without an ABAP line counts as flagged once it supplies both user and password. A
    // PRTG server file with a logon falls under this too, as it has no such line.
    if (!p.abapLinePresent && !p.user.empty() && !p.password.empty()) p.abapFlag = true;
}
}  // namespace

void readProfileLines(const std::vector<std::string>& lines, const app::Scrambler& scrambler, ServerProfile& p) {
    readProfile(p, scrambler, [&](const auto& read) {
        for (const std::string& line : lines) read(line);
    });
}

void readProfileText(std::string_view bytes, const app::Scrambler& scrambler, ServerProfile& p) {
    readProfile(p, scrambler, [&](const auto& read) { platform::forEachLine(bytes, read); });
}

std::vector<std::string> keptLines(const std::vector<std::string>& oldLines, bool keepStarLines) {
    std::vector<std::string> kept;
    // Command lines also begin with "# " and are therefore among the kept ones. A caller that
    // joins these to the profileLines of a working profile gets them from both sides if the old
    // file held them.
    for (const std::string& line : oldLines)
        if (startsWith(line, "# ") || (keepStarLines && startsWith(line, "* "))) kept.push_back(line);
    return kept;
}

std::string snmpFileName(const std::string& name) {
    std::string adjusted = name;
    const auto dot = adjusted.rfind('.');  // the extension: "sw1.lan.N01" keeps its name
    // Only one letter is replaced, so "sw1.lan.P01" becomes "sw1.lan.N01". A name without a dot,
    // or one ending in a dot, has no such letter and stays as it is.
    if (dot != std::string::npos && dot + 1 < adjusted.size()) adjusted[dot + 1] = 'N';
    return adjusted;
}

std::string firstLine(const std::string& text) {
    // Without a line break find_first_of returns npos and substr takes the whole text; "a\r\nb"
    // gives "a".
    return text.substr(0, text.find_first_of("\r\n"));
}

std::string fileModeWord(const std::string& modeTag) {
    // Meant for the raw tag and applied once: "Snm" gives "Snmp", but "Snmp" would give "Snmpp".
    return startsWith(modeTag, "Snm") ? "Snmp" + modeTag.substr(3) : modeTag;
}

std::string capitalised(const std::string& text) {
    // Needed because substr(1) throws on an empty string. Otherwise "ORACLE" becomes "Oracle".
    if (text.empty()) return text;
    return platform::toUpper(text.substr(0, 1)) + platform::toLower(text.substr(1));
}

}  // namespace q::profiles
