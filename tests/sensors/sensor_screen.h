#pragma once
// Helpers for the sensor list and selection tests: profile files, opening them on the command
// screen and reading the sensor list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "app/screens.h"
#include "support/fixtures.h"
#include "support/steps.h"
#include "support/test_support.h"

namespace q::sensors::test {

using q::test::clicked;
using q::test::Headless;
using q::test::selected;
using q::test::TempDir;
using q::test::typed;

// Shows the profile `file` on the command screen, as the profile list's "Show" does.
[[nodiscard]] inline testing::AssertionResult openProfile(Headless& program, const std::string& file) {
    app::showProfileList(*program.app);
    const auto& rows = program.control("View01").rows;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].caption.starts_with(file)) {
            if (auto done = selected(program, "View01", {static_cast<int>(i)}); !done) return done;
            return clicked(program, "Label121");
        }
    return testing::AssertionFailure() << file << " is not listed";
}

[[nodiscard]] inline testing::AssertionResult clickRange(Headless& program, int range) {
    return clicked(program, "Radio0" + std::to_string(range));
}

inline std::vector<std::string> captions(Headless& program, const std::string& list = "View02") {
    std::vector<std::string> found;
    for (const auto& row : program.control(list).rows) found.push_back(row.caption);
    return found;
}

// "caption | state | image" of every sensor row.
inline std::vector<std::string> states(Headless& program) {
    std::vector<std::string> found;
    for (const auto& row : program.control("View02").rows)
        found.push_back(row.caption + " | " + (row.subItems.size() > 1 ? row.subItems[1] : "") + " | " +
                        std::to_string(row.image));
    return found;
}

inline int rowIndex(Headless& program, const std::string& caption, int occurrence = 0) {
    const auto& rows = program.control("View02").rows;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].caption == caption && occurrence-- == 0) return static_cast<int>(i);
    ADD_FAILURE() << caption << " is not in the sensor list";
    return -1;
}

[[nodiscard]] inline testing::AssertionResult selectRow(Headless& program, const std::string& caption,
                                                        int occurrence = 0) {
    const int index = rowIndex(program, caption, occurrence);
    if (index < 0) return testing::AssertionFailure() << caption << " is not in the sensor list";
    return selected(program, "View02", {index});
}

using q::test::bar;

// The RFC profile PRD.P00 (client 100, user basis, SID PRD) with the given database system.
inline std::vector<std::string> rfcProfile(const std::string& dbSystem,
                                           std::vector<std::string> definitions = {}) {
    std::vector<std::string> lines = q::test::fixtureLines("profiles/PRD.P00");
    for (std::string& line : lines)
        if (line.starts_with("DB-System..: ")) line = "DB-System..: " + dbSystem;
    lines.insert(lines.end(), definitions.begin(), definitions.end());
    return lines;
}

// A profile CTL.P00 reached through the SapControl family: `pathLines` choose the access kind.
inline std::vector<std::string> controlProfile(const app::Scrambler& scrambler,
                                               std::vector<std::string> pathLines,
                                               std::vector<std::string> definitions = {}) {
    const std::string block = scrambler.scramblePassword("pw", "", "sap09", {2024, 3, 5, 9, 7, 33});
    std::vector<std::string> lines = {"Alias-Name.: CTL.P00", "Hostname...: sap09", "xUser......: ctl",
                                      "xPassword..: " + block};
    lines.insert(lines.end(), pathLines.begin(), pathLines.end());
    lines.insert(lines.end(), definitions.begin(), definitions.end());
    return lines;
}

// An empty file standing for a sensor program.
inline void addProgram(const TempDir& dir, const std::string& name) {
    dir.write(name, "");
}

}  // namespace q::sensors::test
