// Symbol lines on their own: fields, type words, the overlay and header test, the sort key order,
// the panel's stored line, the import of an S7 symbol export and the labelling type words.
#include "plc_snmp/symbol_lines.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace q::plc_snmp {
namespace {

using Lines = std::vector<std::string>;

// Calls the functions that read, classify, sort and build symbol lines directly, without a program
// or a profile directory. A line has the form "* address: description;unit;data", and the tests
// follow it from its fields through type word and sort key to the lines built by the panel and the
// import. OverlayScan is the one piece that keeps state between calls: its verdict on a line
// depends on the lines before it, so the order of the texts is part of each case.
TEST(SymbolLines, FieldsSplitAtColonAndSemicolons) {
    struct Case {
        std::string line, address, description, unit, data;
    };
    // Only the first two semicolons separate fields, so "Level;mm;a;b" has the unit mm and the
    // data "a;b". An empty unit keeps its place and the data does not move up. A line without a
    // colon is all address.
    for (const Case& c : std::vector<Case>{
             {"* MW10: Temperature;C;Tank 1", "MW10", "Temperature", "C", "Tank 1"},
             {"* M0.1: Pump", "M0.1", "Pump", "", ""},
             {"* E0.0: Start;;push", "E0.0", "Start", "", "push"},
             {"* DB1.DBW2: Level;mm;a;b", "DB1.DBW2", "Level", "mm", "a;b"},
             {"* T5", "T5", "", "", ""},
         }) {
        const SymbolFields fields = symbolFields(c.line);
        EXPECT_EQ(fields.address, c.address) << c.line;
        EXPECT_EQ(fields.description, c.description) << c.line;
        EXPECT_EQ(fields.unit, c.unit) << c.line;
        EXPECT_EQ(fields.data, c.data) << c.line;
    }
}

TEST(SymbolLines, TypeWordsFollowTheLastMatchingRule) {
    // Later rules override earlier ones: DB1 alone is "DBase", but DB1.DBW2 is "Word", and SFB4 is
    // "SFncBlk" although it contains FB4. An empty address ends up as "Bool".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"E0.0", "Bool"},      {"MB10", "Byte"},    {"MW10", "Word"},       {"MD4", "DWord"},
        {"T5", "Timer"},       {"Z3", "Countr"},    {"SZL.0x11", "S.Z.L"},  {"DB1.DBX0.1", "Bool"},
        {"DB1.DBB3", "Byte"},  {"DB1.DBW2", "Word"}, {"DB1.DBD8", "DWord"}, {"DB1", "DBase"},
        {"FC10", "Func"},      {"FB1", "FncBlk"},   {"OB1", "OrgBlk"},      {"SFB4", "SFncBlk"},
        {"SFC46", "SysFnc"},   {"SDB0", "SysData"}, {"", "Bool"},
    };
    for (const auto& [address, word] : cases) EXPECT_EQ(symbolTypeWord(address), word) << address;
}

// "overlay header" per line, in file order.
Lines verdicts(const Lines& texts) {
    // One scan serves all texts of a call, and each call starts with a fresh one.
    OverlayScan scan;
    Lines found;
    for (const std::string& text : texts) {
        const auto verdict = scan.next(text + ";");
        found.push_back(std::string(verdict.overlay ? "overlay" : "-") + " " + (verdict.header ? "header" : "-"));
    }
    return found;
}

TEST(SymbolLines, OverlayAndHeaderTest) {
    // MW10 occupies the bytes 10 and 11, so MB11 lies inside it. MW12 in the next check starts
    // just behind it and is free.
    EXPECT_EQ(verdicts({"MW10: a", "MB11: b"}), (Lines{"- -", "overlay -"}));
    EXPECT_EQ(verdicts({"MW10: a", "MW12: b"}), (Lines{"- -", "- -"}));
    EXPECT_EQ(verdicts({"MW10: a", "MW10: b"}), (Lines{"- -", "overlay -"}));
    // Two different bits of one byte do not overlay each other.
    EXPECT_EQ(verdicts({"E0.0: a", "E0.1: b"}), (Lines{"- -", "- -"}));
    EXPECT_EQ(verdicts({"EX3: bits"}), (Lines{"- header"}));
    // DB1.DBW4 covers the bytes 4 and 5 of its block, so DB1.DBB5 overlays it.
    EXPECT_EQ(verdicts({"DB1.DBW4: a", "DB1.DBB5: b", "DW10: c"}), (Lines{"- -", "overlay -", "- header"}));
    EXPECT_EQ(verdicts({"MW10: a", "EB11: b"}), (Lines{"- -", "- -"}));  // another area
    EXPECT_EQ(verdicts({"T5: a", "FC1: b", "M"}), (Lines{"- -", "- -", "- header"}));
}

TEST(SymbolLines, SortPutsSymbolsLastInKeyOrderAndDropsBlankLines) {
    const Lines lines = {"File-Type..: SpsTarn-Profile", "* MB10: a",  "* E0.0: a", "* DB1.DBW4: a",
                         "  ",                           "* DB1.DBX0.1: a", "# Mon1: TANK",    "* DB5: a",
                         "* T5: a",                      "* FC10: a", "* FC9: a",  "* M0.1: a",
                         "* M0.0: a",                    "* SFC46: a", "Description: x"};
    // Lines that are no symbols come first and keep their order, and the line of blanks is
    // dropped. Bits come in numeric order, M0.0 before M0.1, but FC10 stands before FC9, so
    // function numbers are not sorted by value.
    EXPECT_EQ(sortedProfileLines(lines),
              (Lines{"File-Type..: SpsTarn-Profile", "# Mon1: TANK", "Description: x", "* DB1.DBX0.1: a",
                     "* DB1.DBW4: a", "* DB5: a", "* E0.0: a", "* FC10: a", "* FC9: a", "* M0.0: a", "* M0.1: a",
                     "* MB10: a", "* SFC46: a", "* T5: a"}));
}

TEST(SymbolLines, SortKeepsEverySymbolLine) {
    Lines lines = {"Alias-Name.: PLC1.P00"};
    // The addresses run from MW800 down to MW2. Sorted by number MW2 comes first and MW800 last,
    // while plain text order would put MW800 before MW98.
    for (int i = 400; i > 0; --i) lines.push_back("* MW" + std::to_string(2 * i) + ": word " + std::to_string(i));
    const Lines sorted = sortedProfileLines(lines);
    ASSERT_EQ(sorted.size(), lines.size());
    EXPECT_EQ(sorted[1], "* MW2: word 1");
    EXPECT_EQ(sorted.back(), "* MW800: word 400");
}

TEST(SymbolLines, SortKeysHaveTheirWidth) {
    // A key has 18 characters: one digit for the area, nine places for the first number and eight
    // for the second. MB10 is 5, 000000010, 00000000, and DB1.DBW4 is 2, 000000001, 00000004. The
    // fixed width is what makes a comparison as text give numeric order.
    EXPECT_EQ(symbolSortKey("* MB10: a"), "500000001000000000");
    EXPECT_EQ(symbolSortKey("* FC10: a"), "40FC10001000000000");
    EXPECT_EQ(symbolSortKey("* DB1.DBW4: a"), "200000000100000004");
    EXPECT_EQ(symbolSortKey("* X: odd"), "000000000X00000000");  // no number: the address as a whole
}

TEST(SymbolLines, PanelLineLeavesOutNoneAndKeepsAnEmptyUnitBeforeData) {
    EXPECT_EQ(panelSymbolLine(" m0.1 ", " Pump ", " - ", " - "), "* M0.1: Pump");
    // The empty unit must stay as ";;", otherwise "Tank 1" would be read back as the unit.
    EXPECT_EQ(panelSymbolLine("mw10", "Temp", "", "Tank 1"), "* MW10: Temp;;Tank 1");
    EXPECT_EQ(panelSymbolLine("MW10", "Temp", "C", ""), "* MW10: Temp;C");
    EXPECT_EQ(panelSymbolLine("MW10", "Temp", "C", "-"), "* MW10: Temp;C");
    EXPECT_EQ(panelSymbolLine("MW10", "Temp", "C", "x"), "* MW10: Temp;C;x");
}

TEST(SymbolLines, ImportReplacesTheSymbolOfTheSameAddressAndSkipsIncompleteRecords) {
    const Lines profile = {"Alias-Name.: PLC1.P00", "* MW10: Old text;C", "* MW100: Other", "* M0.1: Pump"};
    // The imported MW10 replaces the old line together with its unit C, while MW100 is another
    // address and stays. New symbols are added at the end in the order of the export; this
    // function does not sort.
    EXPECT_EQ(importedSymbols(profile, test::fixtureLines("plc_snmp/Symbols.Asc")),
              (Lines{"Alias-Name.: PLC1.P00", "* MW100: Other", "* M0.1: Pump", "* E0.0: Start Conveyor",
                     "* MW10: Temperature Tank 1", "* DB5: Batch counter"}));
}

TEST(SymbolLines, ChannelTypeWords) {
    // These words differ from those of symbolTypeWord: a counter is "Counter" here and "Countr"
    // there, and a bare data block is "Byte" here and "DBase" there. A channel that fits no rule
    // has an empty word.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"DB1.DBW4: Level", "Word"}, {"MW10: Temperature", "Word"}, {"T5: Delay", "Timer"},
        {"E0.0: Start", "Bool"},     {"AB3: Out", "Byte"},          {"MD8: x", "DWord"},
        {"DB1.DBX0.1: a", "Bool"},   {"DB1.DBD2: a", "DWord"},      {"DB5: block", "Byte"},
        {"Z3: Count", "Counter"},    {"FB1: a", "Fnc.Blk"},         {"FC10: a", "Function"},
        {"OB1: a", "Org.Blk"},       {"SFC46: a", "Sys.Fnc"},       {"SFB4: a", "SysFncBlk"},
        {"SDB0: a", "Sys.Data"},     {"SZL.0x11: a", "Szl.Group"},  {"S7 entry", "Szl.Entry"},
        {"Work-Memory used", ""},
    };
    for (const auto& [channel, word] : cases) EXPECT_EQ(channelTypeWord(channel), word) << channel;
}

}  // namespace
}  // namespace q::plc_snmp
