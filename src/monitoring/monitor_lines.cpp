/*
 * Reads fixed-column answer lines and turns them into set names, monitor positions, tree items,
 * pictures and log rows. Nothing is remembered between calls: callers pass the line vector in, and
 * positions come back as 0-based indexes into it. monitorLines finds the monitors' own lines, and
 * monitorItems starts from such an index and walks on through the items below it. Tree pictures
 * come from one table by family and state digit, which familyImage and inFamily share.
 */
#include "monitoring/monitor_lines.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/text.h"
#include "ui/images.h"

namespace q::monitoring {

using platform::cols;
using platform::contains;
using platform::startsWith;
using platform::trim;

namespace {

// Pictures by family (SmMain numbers); kByDigit: the family has no picture of its own for "0 0".
//
//   | family  | no data | "0" | "1" | "2" | "3" | other |
//   |---------|---------|-----|-----|-----|-----|-------|
//   | monitor | 114     | 36  | 59  | 60  | 61  | 36    |
//   | summary | 109     | 110 | 111 | 112 | 113 | 65    |
//   | state   | 77      | 73  | 74  | 75  | 76  | 77    |
//   | value   | digit   | 66  | 62  | 63  | 64  | 65    |
//   | message | 104     | 105 | 106 | 107 | 108 | 104   |
//   | text    | digit   | 71  | 68  | 69  | 70  | 72    |
constexpr int kByDigit = -1;

struct FamilyImages {
    int noData;
    std::array<int, 4> digits;
    int other;
};

const FamilyImages& imagesOf(Family family) {
    // Rows are picked by the enum's numeric value, so they must stay in the order in which Family
    // declares its members.
    static const FamilyImages table[] = {
        {114, {36, 59, 60, 61}, 36},        // Monitor
        {109, {110, 111, 112, 113}, 65},    // Summary
        {77, {73, 74, 75, 76}, 77},         // State
        {kByDigit, {66, 62, 63, 64}, 65},   // Value
        {104, {105, 106, 107, 108}, 104},   // Message
        {kByDigit, {71, 68, 69, 70}, 72},   // Text
    };
    return table[static_cast<int>(family)];
}

constexpr std::size_t kNameEnd = 46;
constexpr std::size_t kSetNameEnd = 47;

bool wordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// Replaces every occurrence of `word` in `text` that is not part of a longer word; `search` is the
// text the occurrences are looked for in (the same text, or its upper-case form).
std::string replaceWholeWords(const std::string& text, const std::string& search, const std::string& word,
                              const std::string& by) {
    if (word.empty()) return text;
    std::string out;
    std::size_t from = 0;
    // Positions found in `search` are used to cut `text`, so both must have the same length. For
    // the word PRD, "PRD_PRDX" becomes "%S%_PRDX": the underscore ends a word, while the X makes
    // the second hit part of a longer one.
    for (std::size_t at = search.find(word); at != std::string::npos; at = search.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        const bool whole = (at == 0 || !wordChar(search[at - 1])) && (end == search.size() || !wordChar(search[end]));
        // The search goes on one character after each hit, so a hit may overlap the one just
        // replaced; such a hit is skipped.
        if (!whole || at < from) continue;
        out += text.substr(from, at - from) + by;
        from = end;
    }
    return out + text.substr(from);
}

std::string logCaption(const std::string& line, bool sapMon) {
    return cols(line, 3, sapMon ? 8 : 10);
}

// Without a state the text runs from column 12 to the end of the line. With "State=" at index 40
// it covers columns 12 to 38, which drops the two characters before that word. Anything from the
// first " #" on is cut off.
std::string logText(const std::string& line) {
    const std::size_t state = line.find("State=");
    std::string text = state == std::string::npos ? platform::colsFrom(line, 12)
                                                  : cols(line, 12, state >= 2 ? state - 2 : 0);
    return text.substr(0, text.find(" #"));
}

// Later assignments win, so the order of the tests is their priority, with the state words on top.
// logRows passes an empty state for SapMon lines, which therefore keep the MonitorSet picture.
int logImage(const std::string& line, const std::string& state, bool sapMon) {
    int image = ui::img::GlobalProfile;
    if (contains(line, "Quandrel.Prf")) image = ui::img::Command;
    if (state.empty()) image = contains(line, "Global") ? ui::img::MonitorSet : ui::img::LogNoState;
    if (startsWith(line, "* RfcError")) image = ui::img::ValueError;
    if (sapMon) image = ui::img::MonitorSet;
    const std::pair<const char*, int> byState[] = {{"Processed", ui::img::MonitorYellow},
                                                   {"Executing", ui::img::Executing},
                                                   {"Rfc Failure", ui::img::ValueError},
                                                   {"Not Found", ui::img::NotFound}};
    for (const auto& [word, picture] : byState)
        if (startsWith(state, word)) image = picture;
    return image;
}

}  // namespace

bool monitorHeader(const std::string& line) {
    return cols(line, kActualColumn, kActualColumn) == "M";
}

bool noData(const std::string& line) {
    return cols(line, kActualColumn, kHighestColumn) == "0 0";
}

std::string stateDigit(const std::string& line, std::size_t column) {
    return cols(line, column, column);
}

int lineLevel(const std::string& line) {
    long level = 0;
    // The range check also keeps monitorItems in bounds, which uses the level as an index into ten
    // flags.
    if (!platform::parseInt(cols(line, 55, 56), level) || level < 1 || level > 9) return 0;
    return static_cast<int>(level);
}

std::string itemName(const std::string& line, int level) {
    // Names are indented one column per level, so level 3 reads columns 3 to 46; level 0 falls
    // back to column 1.
    return platform::trimRight(cols(line, static_cast<std::size_t>(std::max(level, 1)), kNameEnd));
}

std::string itemIdentifier(const std::string& line) {
    return cols(line, 88, 97);
}

std::string itemClass(const std::string& line) {
    return cols(line, 99, 101);
}

bool classIn(const std::string& line, std::initializer_list<const char*> classes) {
    const std::string found = itemClass(line);
    return std::any_of(classes.begin(), classes.end(), [&](const char* c) { return found == c; });
}

std::optional<int> familyImage(Family family, const std::string& line, std::size_t column) {
    const FamilyImages& images = imagesOf(family);
    // Value and Text go on to their digit instead: "0 0" gives 66 for Value, while State gives 77.
    if (noData(line) && images.noData != kByDigit) return images.noData;
    const std::string digit = stateDigit(line, column);
    if (digit.size() != 1 || digit[0] < '0' || digit[0] > '3') return std::nullopt;
    return images.digits[static_cast<std::size_t>(digit[0] - '0')];
}

int familyImageOrOther(Family family, const std::string& line, std::size_t column) {
    return familyImage(family, line, column).value_or(imagesOf(family).other);
}

bool inFamily(Family family, int image) {
    const FamilyImages& images = imagesOf(family);
    return image == images.noData || image == images.other ||
           std::find(images.digits.begin(), images.digits.end(), image) != images.digits.end();
}

std::vector<std::string> monitorSetNames(const std::vector<std::string>& lines) {
    std::vector<std::string> names;
    // The test adds 2 to i because size - 2 would wrap round for an answer of fewer than two
    // lines. Seven lines yield indexes 2, 3 and 4.
    for (std::size_t i = 2; i + 2 < lines.size(); ++i) names.push_back(trim(cols(lines[i], 1, kSetNameEnd)));
    return names;
}

std::vector<int> monitorLines(const std::vector<std::string>& lines) {
    std::vector<int> found;
    for (std::size_t i = 1; i + 2 < lines.size(); ++i)
        if (monitorHeader(lines[i])) found.push_back(static_cast<int>(i + 1));
    return found;
}

std::vector<MonitorItem> monitorItems(const std::vector<std::string>& lines, int ownLine) {
    std::vector<MonitorItem> items;
    // Which levels have a parent to hang under: the monitor itself is level 1.
    std::array<bool, 10> parentMet{};
    parentMet[1] = true;
    for (std::size_t i = static_cast<std::size_t>(ownLine) + 1; i + 2 < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (monitorHeader(line) || startsWith(line, "* ") || startsWith(line, "--")) break;
        const int level = lineLevel(line);
        if (level < 2 || !parentMet[static_cast<std::size_t>(level - 1)]) continue;
        items.push_back({level, itemName(line, level), static_cast<int>(i)});
        // Meeting an item opens the level below it and closes all deeper ones. For levels 2, 3, 2,
        // 4 the last item is dropped, because the second 2 cleared the flag of level 3.
        parentMet[static_cast<std::size_t>(level)] = true;
        std::fill(parentMet.begin() + level + 1, parentMet.end(), false);
    }
    return items;
}

std::string shortName(const std::string& text) {
    const std::size_t blank = text.find(' ');
    return blank == std::string::npos ? text : text.substr(blank + 1);
}

// With SID PRD and instance 00, "A\host1_PRD_00\CPU" becomes "A\%H%\CPU". The host token has to go
// first: replacing the SID beforehand would turn _PRD_ into _%S%_, and the token would not be
// found. `sid` is compared as given, so with `upperSid` the caller must pass it in upper case.
std::string generalisedName(const std::string& text, const std::string& sid, const std::string& instance,
                            bool upperSid) {
    std::string name = text;
    const std::string token = "_" + sid + "_" + instance;
    if (const std::size_t at = name.find(token); !sid.empty() && at != std::string::npos) {
        const std::size_t slash = name.rfind('\\', at);
        const std::size_t from = slash == std::string::npos ? 0 : slash + 1;
        name.replace(from, at + token.size() - from, "%H%");
    }
    return replaceWholeWords(name, upperSid ? platform::toUpper(name) : name, sid, "%S%");
}

std::vector<ui::ListRow> logRows(const std::vector<std::string>& lines) {
    std::vector<ui::ListRow> rows;
    for (const std::string& line : lines) {
        if (!startsWith(line, "* ")) continue;
        const bool sapMon = startsWith(line, "* SapMon  ");
        const std::size_t at = line.find("State=");
        const std::string state = sapMon ? "Sap-Ccms" : at == std::string::npos ? "" : line.substr(at + 6);
        rows.push_back({logCaption(line, sapMon), logImage(line, sapMon ? "" : state, sapMon),
                        {logText(line), "", state}});
    }
    return rows;
}

}  // namespace q::monitoring
