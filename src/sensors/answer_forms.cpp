/*
 * Turns what a monitoring script printed into the line form that the result readers understand,
 * for PRTG, Orion and WhatsUp Gold. parseAnswer cuts the answer into trimmed lines that remember
 * their byte offsets, and the monitor's parser fills a ParsedAnswer with the values, their line
 * numbers and the layout it recognised. toLineForm needs that result together with the same answer
 * text and the run's exit code, because the Orion and WhatsUp Gold forms copy the remaining lines
 * from the text again. An answer that needs no rewriting, or whose XML or JSON is invalid, is
 * returned unchanged.
 */
#include "sensors/answer_forms.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/text.h"

namespace q::sensors {

using platform::startsWith;
using platform::toLower;
using platform::trim;

namespace {

// ---- Tables ----

// PRTG's unit names and the unit word the line form gives them (the readers show "PerCent" as "%"
// and "TimeResponse" as "mSec"; an empty word leaves the unit "#").
constexpr std::pair<std::string_view, std::string_view> kPrtgUnits[] = {
    {"percent", "PerCent"},     {"cpu", "PerCent"},          {"timeresponse", "TimeResponse"},
    {"timeseconds", "Sec"},     {"timehours", "Hours"},      {"temperature", "Degrees"},
    {"bytesbandwidth", "Bytes"}, {"bytesmemory", "Bytes"},   {"bytesdisk", "Bytes"},
    {"bytesfile", "Bytes"},     {"speeddisk", "Bytes/s"},    {"speednet", "Bit/s"},
    {"count", ""},              {"custom", ""},
};

// withState puts the state digit before a channel or message name, as in "3: Value"; an empty
// state adds nothing.
struct ExitRow {
    AnswerFormat monitor;
    int code;
    const char* meaning;
    const char* state;
};

// What the monitors make of a program's exit code. PRTG: the standard EXE/Script sensor's codes;
// Orion: the script monitor's component states; WhatsUp Gold: up on 0, else down.
constexpr ExitRow kExitCodes[] = {
    {AnswerFormat::Prtg, 0, "OK", ""},
    {AnswerFormat::Prtg, 1, "warning", "2"},
    {AnswerFormat::Prtg, 2, "system error", "3"},
    {AnswerFormat::Prtg, 3, "protocol error", "3"},
    {AnswerFormat::Prtg, 4, "content error", "3"},
    {AnswerFormat::Orion, 0, "up", ""},
    {AnswerFormat::Orion, 1, "down", "3"},
    {AnswerFormat::Orion, 2, "warning", "2"},
    {AnswerFormat::Orion, 3, "critical", "3"},
    {AnswerFormat::WhatsUp, 0, "up", ""},
};

// Codes outside the table.
std::string otherExitMeaning(AnswerFormat monitor) {
    switch (monitor) {
        case AnswerFormat::Prtg:
            return "error";
        case AnswerFormat::Orion:
            return "unknown";
        case AnswerFormat::WhatsUp:
            break;
    }
    return "down";
}

// trimmed does not remove these bytes, so they are cut off separately; otherwise a first line of
// "<prtg>" or "{" would not be recognised.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// ---- Lines of the answer ----

struct Line {
    std::size_t offset;  // of the line's first byte in the answer
    // A view into the answer, which must outlive the line.
    std::string_view text;  // trimmed
};

// Tag and key names are compared for every element and line: without copies.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // The sizes must be equal before std::equal runs, because it reads as many bytes from b as a
    // has. Only A to Z are folded; UTF-8 letters must match byte for byte.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&lower](char x, char y) { return lower(x) == lower(y); });
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// The loop also runs when from equals the size, so an empty answer gives one empty line, and a
// final line break is followed by an empty line. The list is therefore never empty and its first
// offset is 0, which lineAt relies on.
std::vector<Line> linesOf(std::string_view answer) {
    std::vector<Line> lines;
    std::size_t from = 0;
    while (from <= answer.size()) {
        std::size_t end = answer.find('\n', from);
        if (end == std::string_view::npos) end = answer.size();
        std::string_view line = answer.substr(from, end - from);
        if (from == 0 && startsWith(line, kBom)) line.remove_prefix(kBom.size());
        lines.push_back({from, trimmed(line)});
        from = end + 1;
    }
    return lines;
}

// The line (from 1) that holds the byte at `offset`.
int lineAt(const std::vector<Line>& lines, std::size_t offset) {
    // Finds the first line that begins after the offset; the number of lines before it is the line
    // number. With lines at 0, 10 and 25, offset 12 stops at the third line and gives 2.
    const auto after = std::upper_bound(lines.begin(), lines.end(), offset,
                                        [](std::size_t at, const Line& line) { return at < line.offset; });
    return static_cast<int>(after - lines.begin());
}

// Whitespace runs become one blank; angle brackets would end a field in the line form and become
// square ones.
std::string lineFormText(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    bool blank = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            // A run of whitespace is only remembered here and written before the next visible
            // character, so none is left at either end: "  a   b<c> " becomes "a b[c]".
            blank = !result.empty();
            continue;
        }
        if (blank) result += ' ';
        blank = false;
        result += c == '<' ? '[' : c == '>' ? ']' : c;
    }
    return result;
}

// ---- PRTG XML ----

bool isPrtgLineForm(const std::vector<Line>& lines) {
    // The line form has "<Prtg>" in exactly this case on a line of its own. An XML declaration or
    // a line that begins with "<channel>" marks ordinary PRTG XML, even after such a line.
    bool open = false;
    for (const Line& line : lines) {
        if (startsWithIgnoringCase(line.text, "<?xml") || startsWithIgnoringCase(line.text, "<channel>")) return false;
        open = open || line.text == "<Prtg>";
    }
    return open;
}

// Where the XML or JSON begins: its first line, or lines.size() when there is none.
std::size_t startOf(const std::vector<Line>& lines, bool json) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view text = lines[i].text;
        if (json ? startsWith(text, "{") : startsWithIgnoringCase(text, "<?xml") || startsWithIgnoringCase(text, "<prtg"))
            return i;
    }
    return lines.size();
}

void noteStrayOutput(ParsedAnswer& parsed, const std::vector<Line>& lines, std::size_t start) {
    for (std::size_t i = 0; i < start; ++i)
        if (!lines[i].text.empty()) {
            parsed.strayLine = static_cast<int>(i) + 1;
            return;
        }
}

// Text and CDATA of an element, whitespace folded.
std::string elementText(pugi::xml_node node) {
    const auto isText = [](pugi::xml_node child) {
        return child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata;
    };
    const pugi::xml_node first = node.first_child();
    if (isText(first) && !first.next_sibling()) return lineFormText(first.value());  // the usual case
    std::string text;
    for (pugi::xml_node child : node.children())
        if (isText(child)) text += child.value();
    return lineFormText(text);
}

// The node's offset counts from the start of the parsed buffer, so base must be the buffer's
// position in the answer. pugixml gives a negative offset when it has none; the result 0 then
// means that the line is not known.
int nodeLine(const std::vector<Line>& lines, std::size_t base, pugi::xml_node node) {
    const std::ptrdiff_t offset = node.offset_debug();
    return offset < 0 ? 0 : lineAt(lines, base + static_cast<std::size_t>(offset));
}

// Matches by prefix, so limitmaxerror and limitminwarning both count as limits while limitmode
// does not.
bool namesLimit(std::string_view name) {
    return startsWithIgnoringCase(name, "limitmax") || startsWithIgnoringCase(name, "limitmin");
}

// Child elements may come in any order, and a repeated one overrides the earlier. Only "1"
// switches float and limitmode on; "true" leaves them off.
PrtgChannel xmlChannel(pugi::xml_node result, const std::vector<Line>& lines, std::size_t base) {
    PrtgChannel channel;
    for (pugi::xml_node child : result.children()) {
        if (child.type() != pugi::node_element) continue;
        const char* name = child.name();
        if (equalsIgnoringCase(name, "channel")) channel.name = elementText(child);
        if (equalsIgnoringCase(name, "value")) channel.value = elementText(child);
        if (equalsIgnoringCase(name, "unit")) channel.unit = elementText(child);
        if (equalsIgnoringCase(name, "customunit")) channel.customUnit = elementText(child);
        if (equalsIgnoringCase(name, "volumesize")) channel.volumeSize = elementText(child);
        if (equalsIgnoringCase(name, "float")) channel.isFloat = elementText(child) == "1";
        if (equalsIgnoringCase(name, "limitmode")) channel.limitMode = elementText(child) == "1";
        if (namesLimit(name)) channel.hasLimit = true;
    }
    channel.line = nodeLine(lines, base, result);
    return channel;
}

void parsePrtgXml(ParsedAnswer& parsed, std::string_view answer, const std::vector<Line>& lines) {
    const std::size_t start = startOf(lines, false);
    noteStrayOutput(parsed, lines, start);
    const std::size_t base = start < lines.size() ? lines[start].offset : answer.size();
    std::string_view xml = answer.substr(base);
    if (start == 0 && startsWith(xml, kBom)) xml.remove_prefix(kBom.size());
    // The mark's three bytes are missing from the parsed buffer and must be added back to its
    // positions: with a mark before XML on the first line, base is 0, skipped is 3 and parser
    // offset 10 is byte 13 of the answer.
    const std::size_t skipped = answer.size() - base - xml.size();
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    // toLineForm tests parsed.invalid to hand back the raw answer, so this exit and the one for a
    // wrong outer element must both fill it.
    if (!result) {
        parsed.invalid = result.description();
        parsed.invalidLine = lineAt(lines, base + skipped + static_cast<std::size_t>(result.offset));
        return;
    }
    const pugi::xml_node root = document.document_element();
    if (!equalsIgnoringCase(root.name(), "prtg")) {
        parsed.invalid = std::string("the outer element is <") + root.name() + ">, not <prtg>";
        parsed.invalidLine = nodeLine(lines, base + skipped, root);
        return;
    }
    parsed.channels.reserve(static_cast<std::size_t>(std::distance(root.children().begin(), root.children().end())));
    for (pugi::xml_node child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        if (equalsIgnoringCase(child.name(), "result"))
            parsed.channels.push_back(xmlChannel(child, lines, base + skipped));
        if (equalsIgnoringCase(child.name(), "text")) parsed.text = elementText(child);
        if (equalsIgnoringCase(child.name(), "error") && elementText(child) == "1") {
            parsed.error = true;
            parsed.errorLine = nodeLine(lines, base + skipped, child);
        }
    }
}

// ---- PRTG JSON ----

using Json = nlohmann::json;

// Gives the first member whose name matches, or null for a non-object or a missing name, which
// jsonText accepts. The pointer leads into the document and is valid only as long as that lives.
const Json* memberNamed(const Json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (equalsIgnoringCase(it.key(), name)) return &it.value();
    return nullptr;
}

// Brings JSON values to the texts the XML gives: true and 1 both become "1", which the tests for
// float, limitmode and error expect. Null, arrays and objects become an empty text like a missing
// member.
std::string jsonText(const Json* value) {
    if (!value) return {};
    if (value->is_string()) return lineFormText(value->get<std::string>());
    if (value->is_boolean()) return value->get<bool>() ? "1" : "0";
    if (value->is_number()) return value->dump();
    return {};
}

std::string memberText(const Json& object, std::string_view name) {
    return jsonText(memberNamed(object, name));
}

// JSON keeps no positions: the n-th "channel" key of the text stands on the n-th channel's line.
std::vector<int> keyLines(std::string_view answer, const std::vector<Line>& lines, std::string_view key) {
    const std::string lower = toLower(answer);
    const std::string quoted = "\"" + std::string(key) + "\"";
    std::vector<int> found;
    for (std::size_t at = lower.find(quoted); at != std::string::npos; at = lower.find(quoted, at + 1))
        found.push_back(lineAt(lines, at));
    return found;
}

int lineOfKey(const std::vector<int>& keys, std::size_t n) {
    return n < keys.size() ? keys[n] : 0;
}

PrtgChannel jsonChannel(const Json& result, int line) {
    PrtgChannel channel;
    channel.name = memberText(result, "channel");
    channel.value = memberText(result, "value");
    channel.unit = memberText(result, "unit");
    channel.customUnit = memberText(result, "customunit");
    channel.volumeSize = memberText(result, "volumesize");
    channel.isFloat = memberText(result, "float") == "1";
    channel.limitMode = memberText(result, "limitmode") == "1";
    if (result.is_object())
        for (auto it = result.begin(); it != result.end(); ++it)
            if (namesLimit(it.key())) channel.hasLimit = true;
    channel.line = line;
    return channel;
}

void parsePrtgJson(ParsedAnswer& parsed, std::string_view answer, const std::vector<Line>& lines) {
    const std::size_t start = startOf(lines, true);
    noteStrayOutput(parsed, lines, start);
    const std::size_t base = start < lines.size() ? lines[start].offset : answer.size();
    Json document;
    try {
        document = Json::parse(answer.begin() + static_cast<std::ptrdiff_t>(base), answer.end());
    } catch (const Json::parse_error& error) {
        const std::string what = error.what();
        // nlohmann's messages begin with an id in square brackets, as in
        // "[json.exception.parse_error.101] "; only the text after it is kept.
        parsed.invalid = what.substr(std::min(what.size(), what.find("] ") + 2));
        // The parser counts bytes from 1, so its byte 1 is offset 0 of the parsed part; the test
        // keeps a 0 from wrapping round.
        parsed.invalidLine = lineAt(lines, base + (error.byte > 0 ? error.byte - 1 : 0));
        return;
    }
    const Json* prtg = memberNamed(document, "prtg");
    if (!prtg || !prtg->is_object()) {
        parsed.invalid = "no \"prtg\" object";
        parsed.invalidLine = lineAt(lines, base);
        return;
    }
    if (const Json* results = memberNamed(*prtg, "result")) {
        // A single channel may stand as an object instead of an array and is treated as a list of
        // one.
        const std::vector<Json> list = results->is_array() ? results->get<std::vector<Json>>()
                                                           : std::vector<Json>{*results};
        // parsed.channels.size() is the index of the channel about to be added, so the second
        // result takes the second "channel" key found in the text.
        const std::vector<int> channelLines = keyLines(answer, lines, "channel");
        for (const Json& result : list)
            parsed.channels.push_back(jsonChannel(result, lineOfKey(channelLines, parsed.channels.size())));
    }
    parsed.text = memberText(*prtg, "text");
    if (memberText(*prtg, "error") == "1") {
        parsed.error = true;
        parsed.errorLine = lineOfKey(keyLines(answer, lines, "error"), 0);
    }
}

// ---- PRTG standard EXE answer "value:message" ----

bool isNumber(std::string_view text) {
    // One leading minus is allowed, a plus is not. Both sides of a point need digits: "-3.5" and
    // "12" pass, "5." and ".5" do not; without a point the fraction counts as "0".
    if (startsWith(text, "-")) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "0" : text.substr(point + 1);
    const auto digits = [](std::string_view part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return digits(whole) && digits(fraction);
}

bool parsePrtgStandard(ParsedAnswer& parsed, const std::vector<Line>& lines) {
    std::vector<const Line*> filled;
    for (const Line& line : lines)
        if (!line.text.empty()) filled.push_back(&line);
    // The answer must be one filled line; blank lines around it are ignored. "12:All fine" gives
    // the channel Value with 12 and the text "All fine", while "Time: 12" is refused because
    // "Time" is no number.
    if (filled.size() != 1) return false;
    const std::string text(filled.front()->text);
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || !isNumber(text.substr(0, colon))) return false;
    PrtgChannel channel;
    channel.name = "Value";
    channel.value = text.substr(0, colon);
    channel.isFloat = true;  // the standard sensor takes decimals as they come
    channel.line = static_cast<int>(filled.front() - lines.data()) + 1;
    parsed.channels.push_back(channel);
    parsed.text = lineFormText(text.substr(colon + 1));
    return true;
}

void parsePrtg(ParsedAnswer& parsed, std::string_view answer, const std::vector<Line>& lines) {
    const bool lineForm = isPrtgLineForm(lines);
    // XML is tried first. The line form is parsed as XML as well, so that its channels are known,
    // but its layout makes toLineForm return the answer unchanged.
    if (startOf(lines, false) < lines.size()) {
        parsed.prtg = true;
        parsed.layout = lineForm ? AnswerLayout::LineForm : AnswerLayout::PrtgXml;
        return parsePrtgXml(parsed, answer, lines);
    }
    const std::size_t jsonStart = startOf(lines, true);
    if (jsonStart < lines.size() && platform::contains(toLower(answer), "\"prtg\"")) {
        parsed.prtg = parsed.json = true;
        parsed.layout = AnswerLayout::PrtgJson;
        return parsePrtgJson(parsed, answer, lines);
    }
    if (parsePrtgStandard(parsed, lines)) parsed.layout = AnswerLayout::PrtgStandard;
}

// ---- Orion ----

// "Statistic.<key>: value" and "Message.<key>: text", in any case; false for other lines.
bool orionLine(std::string_view line, std::string& kind, std::string& key, std::string& rest) {
    const std::string lower = toLower(line);
    for (const char* prefix : {"statistic.", "message."}) {
        // The prefixes contain no colon, so in a matching line the first colon lies behind the
        // prefix and the key's length cannot be negative. The outputs are set only for a match.
        const std::size_t colon = line.find(':');
        if (!startsWith(lower, prefix) || colon == std::string::npos) continue;
        kind = prefix;
        const std::size_t keyStart = kind.size();
        key = line.substr(keyStart, colon - keyStart);
        rest = trim(line.substr(colon + 1));
        return true;
    }
    return false;
}

void parseOrion(ParsedAnswer& parsed, const std::vector<Line>& lines) {
    std::string previousMessage;  // key of a line-form "Message." line directly before
    bool paired = true;
    std::vector<std::pair<std::string, std::string>> messages;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string kind, key, rest;
        if (!orionLine(lines[i].text, kind, key, rest)) continue;
        if (kind == "message.") {
            messages.emplace_back(key, rest);
            previousMessage = startsWith(lines[i].text, "Message.") ? key : std::string();
            continue;
        }
        // One statistic without its own message before it, or with another spelling of the prefix,
        // makes paired false for the whole answer. previousMessage is cleared so that one message
        // cannot serve two statistics.
        paired = paired && startsWith(lines[i].text, "Statistic.") && previousMessage == key;
        previousMessage.clear();
        parsed.statistics.push_back({key, rest, {}, false, static_cast<int>(i) + 1});
    }
    // Messages are matched after all lines are read, so they may also follow their statistic. Keys
    // match in any case, and the last message of a key wins.
    for (OrionStatistic& statistic : parsed.statistics)
        for (const auto& [key, text] : messages)
            if (equalsIgnoringCase(key, statistic.key)) {
                statistic.message = text;
                statistic.hasMessage = true;
            }
    // An answer with proper pairs keeps the default layout; toLineForm then rewrites it only to
    // add a state.
    if (!paired) parsed.layout = AnswerLayout::OrionScript;
}

// ---- WhatsUp Gold ----

std::string unquoted(std::string text) {
    text = trim(text);
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    return lineFormText(text);
}

void parseWhatsUp(ParsedAnswer& parsed, const std::vector<Line>& lines) {
    for (const Line& line : lines) {
        std::string lower = toLower(line.text);
        if (startsWith(lower, "$")) lower.erase(0, 1);
        const std::size_t open = lower.find('(');
        // The last bracket closes the call, so brackets within a message stay part of it.
        const std::size_t close = lower.rfind(')');
        if (!startsWith(lower, "context.") || open == std::string::npos || close == std::string::npos || close < open)
            continue;
        const std::string method = lower.substr(8, open - 8);
        // lower serves for finding and line.text for the words, so that messages keep their
        // capitals. After a removed "$" shift is 1: in $Context.SetResult(1, "Full") the opening
        // bracket is at 17 in lower and at 18 in line.text.
        const std::size_t shift = line.text.size() - lower.size();
        const std::string arguments(line.text.substr(open + 1 + shift, close - open - 1));
        WhatsUpCall call{method, {}, {}};
        if (method == "setvalue") call.code = trim(arguments);
        if (method == "setresult") {
            call.code = trim(arguments.substr(0, arguments.find(',')));
            if (arguments.find(',') != std::string::npos) call.text = unquoted(arguments.substr(arguments.find(',') + 1));
        }
        if (method == "logmessage") call.text = unquoted(arguments);
        // Other Context methods are not recorded, so an answer with only such calls does not get
        // the WhatsUp script layout.
        if (method == "setvalue" || method == "setresult" || method == "logmessage") parsed.whatsUpCalls.push_back(call);
    }
    if (!parsed.whatsUpCalls.empty()) parsed.layout = AnswerLayout::WhatsUpScript;
}

// ---- Line forms ----

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

std::string withState(const std::string& state, const std::string& name) {
    // A name that already begins with a digit from 0 to 3, a colon and a blank brings its own
    // state and keeps it: "2: Disk" stays, while "Disk" with state 3 becomes "3: Disk".
    const bool ownState = name.size() > 2 && name[0] >= '0' && name[0] <= '3' && name.substr(1, 2) == ": ";
    return state.empty() || ownState ? name : state + ": " + name;
}

std::string prtgUnitTags(const PrtgChannel& channel) {
    std::string word = channel.unit;
    for (const auto& [unit, shown] : kPrtgUnits)
        if (equalsIgnoringCase(channel.unit, unit)) word = shown;
    // The custom unit counts only when unit is empty or Custom. Custom with "Files" gives Files,
    // Percent gives PerCent, Count gives no CustomUnit tag, and a unit not in the table is passed
    // on as written.
    if (!channel.customUnit.empty() && (channel.unit.empty() || equalsIgnoringCase(channel.unit, "custom")))
        word = channel.customUnit;
    std::string tags = word.empty() ? std::string() : "<CustomUnit>" + word + "</CustomUnit>";
    if (!channel.volumeSize.empty()) tags += "<VolumeSize>" + channel.volumeSize + "</VolumeSize>";
    return tags;
}

// The readers take the title from before the explanation in brackets; a text without one gets an
// empty explanation so that it is not lost.
std::string prtgTextLine(const std::string& text) {
    return "<Text>" + text + (platform::contains(text, " (") ? "" : " ()") + "</Text>";
}

std::string prtgLineForm(const ParsedAnswer& parsed, const std::string& state) {
    if (parsed.error) {
        // An error is written without channels, and its text is made to begin with the word: "No
        // route" becomes "Error No route", while "error 5" stays.
        const bool named = startsWith(toLower(parsed.text), "error");
        return joined({"<Prtg>", "<Error>1</Error>", "<Text>" + std::string(named ? "" : "Error ") + parsed.text + "</Text>",
                       "</Prtg>"});
    }
    std::string text = "<Prtg>\n" + prtgTextLine(parsed.text) + "\n";
    text.reserve(text.size() + parsed.channels.size() * 80);
    for (const PrtgChannel& channel : parsed.channels)
        text.append("<Result><Channel>")
            .append(withState(state, channel.name))
            .append("</Channel><Value>")
            .append(channel.value)
            .append("</Value>")
            .append(prtgUnitTags(channel))
            .append("</Result>\n");
    return text + "</Prtg>\n";
}

// The answer's other lines stay (titles, logs); the statistics follow, each after its message.
std::string orionLineForm(const ParsedAnswer& parsed, const std::vector<Line>& lines, const std::string& state) {
    std::vector<std::string> result;
    std::string kind, key, rest;
    for (const Line& line : lines)
        if (!line.text.empty() && !orionLine(line.text, kind, key, rest)) result.emplace_back(line.text);
    for (const OrionStatistic& statistic : parsed.statistics) {
        // A statistic without a message gets its key as the name. With state 2, key cpu, message
        // "Load" and value 93, the lines are "Message.cpu: 2: Load" and "Statistic.cpu: 93".
        const std::string message = statistic.hasMessage ? statistic.message : statistic.key;
        result.push_back("Message." + statistic.key + ": " + withState(state, message));
        result.push_back("Statistic." + statistic.key + ": " + statistic.value);
    }
    return joined(result);
}

// SetResult's code: 0 is up (green), anything else down (red).
std::string whatsUpLineForm(const ParsedAnswer& parsed, const std::vector<Line>& lines) {
    std::vector<std::string> result;
    std::string value;
    // Lines that begin with a Context call are dropped, recorded or not; the recorded calls are
    // written anew after the rest.
    for (const Line& line : lines)
        if (!line.text.empty() && !startsWithIgnoringCase(line.text, "context.") &&
            !startsWithIgnoringCase(line.text, "$context."))
            result.emplace_back(line.text);
    for (const WhatsUpCall& call : parsed.whatsUpCalls) {
        if (call.method == "logmessage") result.push_back("# Text: " + call.text);
        if (call.method == "setvalue") value = call.code;
        if (call.method == "setresult") {
            std::string name = call.text.empty() ? "Result" : call.text;
            // A colon with a blank separates the fields of the line, so it may not occur in the
            // name. The search starts at the front each time because a replacement can make a new
            // match: "a:: b" becomes "a: - b" and then "a - - b".
            for (auto at = name.find(": "); at != std::string::npos; at = name.find(": ")) name.replace(at, 2, " - ");
            result.push_back("> " + std::string(call.code == "0" ? "1" : "3") + ": " + name + ": " + call.code);
        }
    }
    // Only the last SetValue counts, and its line comes after the results; without one no value
    // line is written.
    if (!value.empty()) result.push_back("ConText.Value " + value + ",<Value (#)>");
    return joined(result);
}

}  // namespace

ExitMeaning exitMeaning(AnswerFormat monitor, int exitCode) {
    for (const ExitRow& row : kExitCodes)
        if (row.monitor == monitor && row.code == exitCode) return {row.meaning, row.state};
    return {otherExitMeaning(monitor), ""};
}

ParsedAnswer parseAnswer(const std::string& answer, AnswerFormat monitor) {
    ParsedAnswer parsed;
    const std::vector<Line> lines = linesOf(answer);
    switch (monitor) {
        case AnswerFormat::Prtg:
            parsePrtg(parsed, answer, lines);
            break;
        case AnswerFormat::Orion:
            parseOrion(parsed, lines);
            break;
        case AnswerFormat::WhatsUp:
            parseWhatsUp(parsed, lines);
            break;
    }
    return parsed;
}

std::string toLineForm(const ParsedAnswer& parsed, const std::string& answer, const RunFacts& facts) {
    // A program that did not run counts as code 0, which adds no state.
    const int exitCode = facts.ran() ? facts.exitCode : 0;
    switch (parsed.layout) {
        case AnswerLayout::PrtgXml:
        case AnswerLayout::PrtgJson:
            return parsed.invalid.empty() ? prtgLineForm(parsed, "") : answer;
        case AnswerLayout::PrtgStandard:
            return prtgLineForm(parsed, exitMeaning(AnswerFormat::Prtg, exitCode).state);
        case AnswerLayout::WhatsUpScript:
            return whatsUpLineForm(parsed, linesOf(answer));
        case AnswerLayout::OrionScript:
        case AnswerLayout::LineForm:
            break;
    }
    const std::string orionState = exitMeaning(AnswerFormat::Orion, exitCode).state;
    // Well-paired Orion lines are rewritten only when the exit code adds a state. Statistics come
    // only from parseOrion, so the Orion lookup above does not touch an answer for PRTG or WhatsUp
    // Gold.
    const bool orion = parsed.layout == AnswerLayout::OrionScript || (!parsed.statistics.empty() && !orionState.empty());
    return orion ? orionLineForm(parsed, linesOf(answer), orionState) : answer;
}

}  // namespace q::sensors
