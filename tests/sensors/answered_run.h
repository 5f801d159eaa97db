#pragma once
// A finished sensor run to look at: PRD.P00 open, "SAP CpuUsage" run through Exec with the probe
// program printing the given answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_support.h"

namespace q::sensors::test {

inline const std::vector<std::string> kRfcSwitches = {"/SapTarn", "/NoDll"};

// One PRTG channel line.
inline std::string channel(const std::string& name, const std::string& value, const std::string& unit) {
    return "<Result><Channel>" + name + "</Channel><Value>" + value + "</Value><Unit>" + unit +
           "</Unit></Result>";
}

// A PRTG answer of these channel lines.
inline std::vector<std::string> prtgAnswer(const std::vector<std::string>& channels) {
    std::vector<std::string> lines = {"<Prtg>"};
    lines.insert(lines.end(), channels.begin(), channels.end());
    lines.push_back("<Text>SAP CpuUsage (CPU-Usages: Total, User, System)</Text>");
    lines.push_back("</Prtg>");
    return lines;
}

[[nodiscard]] inline testing::AssertionResult runWithAnswer(const TempDir& dir, Headless& program,
                                                            const std::vector<std::string>& answer) {
    installProbe(dir, "SAP CpuUsage.Exe");
    dir.writeLines("Probe.Answer", answer);
    dir.writeLines("PRD.P00", rfcProfile("Oracle"));
    if (auto done = openProfile(program, "PRD.P00"); !done) return done;
    if (auto done = clickRange(program, 1); !done) return done;
    if (auto done = selectRow(program, "SAP CpuUsage"); !done) return done;
    if (auto done = clicked(program, "Label211"); !done) return done;
    if (program.control("View07").rows.empty())
        return testing::AssertionFailure()
               << "no result rows: " << testing::PrintToString(paneLines(program));
    return testing::AssertionSuccess();
}

[[nodiscard]] inline testing::AssertionResult clickBar(Headless& program, int number) {
    return clicked(program, "Label" + std::to_string(number));
}

// "caption colour hint" of a bar button.
inline std::string barWithHint(Headless& program, int number) {
    const ui::Control& button = program.control("Label" + std::to_string(number));
    return bar(program, number) + " " + button.hint;
}

}  // namespace q::sensors::test
