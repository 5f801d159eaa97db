#pragma once
// Symbol lines of an S7 profile file: "* " + address + ": " + description [";" unit [";" data]].
// These functions work on the lines alone; reading and writing the file is the caller's business.
#include <string>
#include <vector>

namespace q::plc_snmp {

inline constexpr char kSymbolMark[] = "* ";

bool isSymbolLine(const std::string& line);

// The parts of a symbol line as the symbol table shows them.
struct SymbolFields {
    std::string address;
    std::string description;
    std::string unit;
    std::string data;
};
SymbolFields symbolFields(const std::string& line);

// The type word of a stored address ("Bool", "Byte", "Word", "DBase", "SysFnc", ...), before the
// header and overlay marks.
std::string symbolTypeWord(const std::string& address);

// The overlay and header test over the symbol lines in file order: an entry is an overlay when it
// begins inside the byte span of the last entry of its area that was not one; a bit address without
// a bit number, or one without a number, is a header.
class OverlayScan {
public:
    struct Verdict {
        bool overlay = false;
        bool header = false;
    };
    // `text`: the symbol line from its third character.
    Verdict next(const std::string& text);

private:
    char area_ = 0;
    long start_ = 0;
    long span_ = 1;
    long size_ = 0;
};

// The lines with every symbol line moved to the end in key order (area, then address) and the
// lines that are blank after trimming removed; the other lines keep their order.
std::vector<std::string> sortedProfileLines(const std::vector<std::string>& lines);

// The sort key of one symbol line (18 characters for the usual addresses).
std::string symbolSortKey(const std::string& line);

// Lines without those that begin with `prefix`.
std::vector<std::string> withoutLinesStarting(const std::vector<std::string>& lines, const std::string& prefix);

// The line the single-entry panel stores: "-" as unit or data means none, and a data text without
// a unit keeps its empty unit field.
std::string panelSymbolLine(const std::string& address, const std::string& description, const std::string& unit,
                            const std::string& data);

// Merges the "126," records of an S7 symbol-table export into the profile lines: each record
// replaces the last symbol of its address and is appended. Records without area or number are
// skipped.
std::vector<std::string> importedSymbols(std::vector<std::string> profileLines,
                                         const std::vector<std::string>& exportLines);

// The data-type word of a result channel "address: label" in the labelling list.
std::string channelTypeWord(std::string channel);

}  // namespace q::plc_snmp
