/*
 * Splits, builds, sorts and merges symbol lines as plain text, without touching the disk or the
 * app. symbolFields and panelSymbolLine are the two directions of the line format, while
 * symbolSortKey gives sortedProfileLines its order. Addresses are judged by letters at 1-based
 * columns, and later rules refine earlier ones. OverlayScan alone keeps state between calls, so
 * each pass over the lines needs a fresh one.
 */
#include "plc_snmp/symbol_lines.h"

#include <algorithm>
#include <cctype>

#include "platform/text.h"

namespace q::plc_snmp {

using platform::cols;
using platform::colsFrom;
using platform::contains;
using platform::startsWith;
using platform::trim;

namespace {

// The cast matters: std::isdigit is undefined for negative values, which a character beyond ASCII
// can have where char is signed.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Character `n` (1-based) of the text, or 0 past its end.
char at(const std::string& text, std::size_t n) { return n >= 1 && n <= text.size() ? text[n - 1] : 0; }

// Without the mark the whole text comes back, since substr accepts npos as a length.
std::string upTo(const std::string& text, char mark) { return text.substr(0, text.find(mark)); }

std::string after(const std::string& text, const std::string& mark) {
    const auto found = text.find(mark);
    return found == std::string::npos ? std::string() : text.substr(found + mark.size());
}

// The last `width` characters of the text after `width` zeros.
std::string zeroFilled(const std::string& text, std::size_t width) {
    // The fixed width makes text comparison follow numeric order: 9 and 10 become 00000009 and
    // 00000010. A text longer than the width loses its front.
    const std::string filled = std::string(width, '0') + text;
    return filled.substr(filled.size() - width);
}

bool isNumber(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

}  // namespace

bool isSymbolLine(const std::string& line) { return startsWith(line, kSymbolMark); }

SymbolFields symbolFields(const std::string& line) {
    // The added ";" gives the data a closing character that can be cut below. "* MW4: Speed;rpm;x"
    // yields MW4, Speed, rpm and "x;", and further semicolons stay in the data.
    const std::string text = colsFrom(line, 3) + ";";
    SymbolFields fields;
    fields.address = upTo(colsFrom(line, 3), ':');
    std::string rest = contains(text, ": ") ? after(text, ": ") : after(text, ":");
    fields.description = upTo(rest, ';');
    rest = after(rest, ";");
    fields.unit = upTo(rest, ';');
    rest = after(rest, ";");
    fields.data = rest.empty() ? rest : rest.substr(0, rest.size() - 1);  // without the closing ";"
    return fields;
}

// Later rules override earlier ones.
std::string symbolTypeWord(const std::string& address) {
    // The order of the blocks decides: DB1.DBW4 is Byte by its second letter, then Word by ".DBW";
    // SDB1 goes from DWord to S.Z.L to SysData. M0.1 matches nothing and stays Bool.
    std::string word = "Bool";
    switch (at(address, 2)) {
        case 'B': word = "Byte"; break;
        case 'W': word = "Word"; break;
        case 'D': word = "DWord"; break;
    }
    switch (at(address, 1)) {
        case 'S': word = "S.Z.L"; break;
        case 'T': word = "Timer"; break;
        case 'Z': word = "Countr"; break;
    }
    for (const auto& [part, type] : {std::pair{".DBX", "Bool"}, {".DBB", "Byte"}, {".DBW", "Word"}, {".DBD", "DWord"}})
        if (contains(address, part)) word = type;
    if (!contains(address, ".") && startsWith(address, "DB")) word = "DBase";
    for (const auto& [head, type] : {std::pair{"FC", "Func"}, {"FB", "FncBlk"}, {"OB", "OrgBlk"}, {"SFB", "SFncBlk"},
                                     {"SFC", "SysFnc"}, {"SDB", "SysData"}})
        if (startsWith(address, head)) word = type;
    return word;
}

OverlayScan::Verdict OverlayScan::next(const std::string& text) {
    Verdict verdict;
    // Entries of other areas get neither mark and leave the scan's state as it was.
    if (text.empty() || !contains("EADM", std::string(1, text[0]))) return verdict;
    std::string a = upTo(text, ':');
    // A data block's bytes count as area "D": DB1.DBX0.1 becomes DX0.1, DW10 becomes D10.
    if (a[0] == 'D') a = "D" + (contains(a, ".") ? colsFrom(after(a, "."), 3) : colsFrom(a, 3));
    // M0.1 becomes MX0.1, so the kind stands in column 2 and the number starts in column 3. The
    // dot has to be tested before the next cut removes it.
    if (isDigit(at(a, 2))) a.insert(1, "X");
    const bool bitNumber = contains(a, ".");
    a = upTo(a, '.');
    long n = 0;
    const std::string number = colsFrom(a, 3);
    if (!isNumber(number) || !platform::parseInt(number, n)) {
        n = 0;
        verdict.header = true;
    }
    const char kind = at(a, 2);
    if (kind == 'X' && !bitNumber) verdict.header = true;
    if (!verdict.header) {
        if (kind == 'X' || kind == 'B') size_ = 1;
        if (kind == 'W') size_ = 2;
        if (kind == 'D') size_ = 4;
        // The first entry after a change of area is never an overlay, nor is a bit address, but a
        // bit can be the start others are tested against: after M10.0, MB10 is an overlay. A
        // number below the start counts too, so the order of the lines matters.
        if (a[0] == area_) {
            verdict.overlay = kind != 'X' && (start_ >= n || n < start_ + span_);
        } else {
            area_ = a[0];
        }
    }
    // An overlay leaves start and span alone, so the next entry is measured against the same base.
    // After MD10 (bytes 10 to 13), MW12 is an overlay and MW14 begins a new span of 2.
    if (!verdict.overlay) {
        start_ = n;
        span_ = size_;
    }
    return verdict;
}

// Key (18 characters): rank of the area letter in "ADEFMOSTZ" and "0", then the number part of
// the address right-aligned in 8 (blocks of "F" and "S" keep their three-letter kind in front),
// then "00000000"; data blocks: the block number and the address inside the block, each in 8.
std::string symbolSortKey(const std::string& line) {
    static const std::string ranks = "ADEFMOSTZ";
    const char area = at(line, 3);
    const auto rank = area == 0 ? std::string::npos : ranks.find(area);
    // A gives "10" and M gives "50"; an unlisted letter gives "00" and sorts first.
    const std::string head = std::to_string(rank == std::string::npos ? 0 : rank + 1) + "0";
    const std::string address = upTo(colsFrom(line, 3), ':');
    if (startsWith(line, "* DB")) {
        // DB12.DBW4 gives "20", "00000012" and "00000004", so the block number weighs more than
        // the address inside it.
        const std::string block = upTo(upTo(colsFrom(line, 5), ':'), '.');
        const std::string inside = contains(address, ".DB") ? colsFrom(after(address, ".DB"), 2) : colsFrom(address, 2);
        return head + zeroFilled(block, 8) + zeroFilled(inside, 8);
    }
    const std::string a = upTo(address, '.');
    std::string part = a;
    // The number may follow one to three letters, as in M10, MW10 and SFB10. With no digit in
    // columns 2 to 4 the whole address is used.
    for (std::size_t from : {2, 3, 4})
        if (isDigit(at(a, from))) {
            part = colsFrom(a, from);
            break;
        }
    std::string p = zeroFilled(part, 8);
    if (area == 'F' || area == 'S') p = cols(a, 1, 3) + p.substr(3);
    return head + p + "00000000";
}

std::vector<std::string> sortedProfileLines(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    std::vector<std::pair<std::string, std::string>> symbols;  // sort text, line
    for (const std::string& line : lines) {
        if (trim(line).empty()) continue;
        // The text after the mark breaks ties: M10.1, MB10 and MW10 share one key and then sort in
        // that order.
        if (isSymbolLine(line))
            symbols.emplace_back(symbolSortKey(line) + colsFrom(line, 3), line);
        else
            kept.push_back(line);
    }
    std::stable_sort(symbols.begin(), symbols.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& symbol : symbols) kept.push_back(std::move(symbol.second));
    return kept;
}

// The prefix should run through the colon to hit a single address: "* MW1" also removes "* MW10:
// ...".
std::vector<std::string> withoutLinesStarting(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> kept;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(kept),
                 [&prefix](const std::string& line) { return !startsWith(line, prefix); });
    return kept;
}

std::string panelSymbolLine(const std::string& address, const std::string& description, const std::string& unit,
                            const std::string& data) {
    const auto none = [](const std::string& text) { return text == "-" ? std::string() : text; };
    const std::string unitText = none(trim(unit));
    const std::string dataText = none(trim(data));
    std::string line = kSymbolMark + platform::toUpper(trim(address)) + ": " + trim(description);
    if (!unitText.empty() || !dataText.empty()) {
        // The unit's semicolon is written even for an empty unit, so that symbolFields finds the
        // data in its own place: MW4 with unit "-" and data "x" ends in ";;x".
        line += ";" + unitText;
        if (!dataText.empty()) line += ";" + dataText;
    }
    return line;
}

// A symbol record of the export:
//   columns 1-4   "126,"
//   columns 5-24  symbol name
//   columns 29-31 area (E, A, M, MW, DB, ...)
//   columns 33-39 number
std::vector<std::string> importedSymbols(std::vector<std::string> profileLines,
                                         const std::vector<std::string>& exportLines) {
    // Records are merged one by one, so when two share an address the later one replaces the line
    // the earlier one appended.
    for (const std::string& record : exportLines) {
        if (!startsWith(record, "126,")) continue;
        const std::string name = trim(cols(record, 5, 24));
        const std::string area = trim(cols(record, 29, 31));
        const std::string number = trim(cols(record, 33, 39));
        if (area.empty() || number.empty()) continue;
        // The new line has no unit or data, so those of a replaced symbol go with it.
        const std::string line = kSymbolMark + area + number + ": " + name;
        // The key includes the colon, which keeps MW1 from matching MW10.
        const std::string key = line.substr(0, line.find(':') + 1);
        const auto last = std::find_if(profileLines.rbegin(), profileLines.rend(),
                                       [&key](const std::string& old) { return startsWith(old, key); });
        // A reverse iterator's base() points one element further on, so stepping once first makes
        // erase hit the match itself.
        if (last != profileLines.rend()) profileLines.erase(std::next(last).base());
        profileLines.push_back(line);
    }
    return profileLines;
}

// Later rules override earlier ones. A data-block address is first cut to its part inside the
// block (DB1.DBW4: ... becomes DBW4: ...).
std::string channelTypeWord(std::string channel) {
    // The digit in column 3 tells a full address such as DB1.DBW4 from one that is already cut,
    // such as DBW4.
    if (startsWith(channel, "DB") && isDigit(at(channel, 3)) && contains(channel, "."))
        channel = after(channel, ".");
    // Stays empty when no rule matches, where symbolTypeWord falls back to Bool. Some words also
    // differ, such as Counter and Countr, so the two tables cannot be merged.
    std::string word;
    const char first = at(channel, 1);
    if (first != 0 && contains("EAMDX", std::string(1, first))) word = "Bool";
    if (first == 'S') word = "Szl.Entry";
    const std::string two = cols(channel, 1, 2);
    const char second = at(channel, 2);
    if (first != 0 && contains("EAMD", std::string(1, first))) {
        if (second == 'B') word = "Byte";
        if (second == 'W') word = "Word";
        if (second == 'D') word = "DWord";
    }
    // DBW4 has become Byte by its second letter; comparing three letters turns it into Word.
    const std::string three = cols(channel, 1, 3);
    for (const auto& [head, type] : {std::pair{"DBX", "Bool"}, {"DBB", "Byte"}, {"DBW", "Word"}, {"DBD", "DWord"}})
        if (three == head) word = type;
    if (first == 'T') word = "Timer";
    if (first == 'Z') word = "Counter";
    for (const auto& [head, type] : {std::pair{"FB", "Fnc.Blk"}, {"FC", "Function"}, {"OB", "Org.Blk"}})
        if (two == head) word = type;
    for (const auto& [head, type] : {std::pair{"SDB", "Sys.Data"}, {"SFB", "SysFncBlk"}, {"SFC", "Sys.Fnc"}})
        if (three == head) word = type;
    // This has to come after the rule for "S", which has already set Szl.Entry.
    if (cols(channel, 1, 4) == "SZL.") word = "Szl.Group";
    return word;
}

}  // namespace q::plc_snmp
