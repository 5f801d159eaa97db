#pragma once
// What a sensor run leaves besides its answer: the exit code, the run time and what the program
// wrote to standard error. The monitors act on all three, so they are kept and shown.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace q::sensors {

struct RunFacts {
    std::filesystem::path output;  // the answer file of the run; empty when no program ran
    int exitCode = 0;
    std::chrono::milliseconds runTime{0};
    std::vector<std::string> standardError;  // its lines, as written

    bool ran() const { return !output.empty(); }
};

// The facts as lines of the sources view; none when no program ran.
std::vector<std::string> runFactLines(const RunFacts& facts);

// "12.345 s".
std::string secondsText(std::chrono::milliseconds time);

}  // namespace q::sensors
