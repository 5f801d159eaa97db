#pragma once
// Helpers for the S7 symbol tests: the profile PLC1.S00.01 with symbol lines, opened on the command
// screen of an S7 start, and what the symbol table and the bar show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sensors/sensor_screen.h"
#include "support/fixtures.h"

namespace q::plc_snmp::test {

using q::sensors::test::bar;
using q::sensors::test::openProfile;
using q::test::clicked;
using q::test::Headless;
using q::test::selected;
using q::test::TempDir;
using q::test::typed;
using Lines = std::vector<std::string>;

inline constexpr char kProfile[] = "PLC1.S00.01";

// The head of PLC1.S00.01 followed by `symbols`.
inline void writeProfile(const TempDir& dir, const Lines& symbols) {
    Lines lines = q::test::fixtureLines("plc_snmp/PLC1.S00.01");
    lines.insert(lines.end(), symbols.begin(), symbols.end());
    dir.writeLines(kProfile, lines);
}

// The symbol lines of the profile file, in file order.
inline Lines symbolLines(const TempDir& dir) {
    Lines found;
    for (const std::string& line : dir.lines(kProfile))
        if (line.starts_with("* ")) found.push_back(line);
    return found;
}

// "address | description | unit | data | type | image" of every symbol table row.
inline Lines tableRows(Headless& program) {
    Lines found;
    for (const auto& row : program.control("View91").rows) {
        std::string text = row.caption;
        for (std::size_t i = 0; i + 1 < row.subItems.size(); ++i) text += " | " + row.subItems[i];
        found.push_back(text + " | " + std::to_string(row.image));
    }
    return found;
}

// PLC1.S00.01 shown on the command screen of an S7 start and its symbol table opened.
[[nodiscard]] inline testing::AssertionResult openSymbolTable(Headless& program) {
    if (auto done = openProfile(program, kProfile); !done) return done;
    if (bar(program, 211) != "Symbl maroon") return testing::AssertionFailure() << "211 shows " << bar(program, 211);
    return clicked(program, "Label211");
}

}  // namespace q::plc_snmp::test
