/*
 * Turns the facts of a sensor run into display lines, with the run time given in seconds.
 */
#include "sensors/run_facts.h"

#include <cstdio>

namespace q::sensors {

std::string secondsText(std::chrono::milliseconds time) {
    char text[32];
    // The division is done in floating point to keep the milliseconds: 1500 gives "1.500 s".
    std::snprintf(text, sizeof text, "%.3f s", static_cast<double>(time.count()) / 1000.0);
    return text;
}

std::vector<std::string> runFactLines(const RunFacts& facts) {
    if (!facts.ran()) return {};
    std::vector<std::string> lines = {" * Exit code: " + std::to_string(facts.exitCode),
                                      " * Run time: " + secondsText(facts.runTime)};
    for (const std::string& line : facts.standardError) lines.push_back(" * Standard error: " + line);
    return lines;
}

}  // namespace q::sensors
