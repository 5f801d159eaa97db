#pragma once
// Helpers for the sensor-run tests: the probe sensor program installed under a sensor's name, and
// what it recorded.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "sensor_screen.h"

namespace q::sensors::test {

// Installs the probe sensor program (tests/helpers/sensor_probe.cpp) as `name`.
inline void installProbe(const TempDir& dir, const std::string& name) {
    namespace fs = std::filesystem;
    fs::copy_file(q::test::helperProgram("sensor_probe"), dir / name, fs::copy_options::overwrite_existing);
    fs::permissions(dir / name, fs::perms::owner_all);
}

// The lines the probe appended to "Probe.Log".
inline std::vector<std::string> probeLog(const TempDir& dir) {
    return dir.lines("Probe.Log");
}

// The probe's "arg=" lines, without the prefix.
inline std::vector<std::string> probeArguments(const TempDir& dir) {
    std::vector<std::string> arguments;
    for (const std::string& line : probeLog(dir))
        if (line.starts_with("arg=")) arguments.push_back(line.substr(4));
    return arguments;
}

// The wall clock, so the probe finds the call stamp's time of day near its own.
inline platform::DateTime wallClock() {
    return platform::SystemClock().now();
}

inline std::vector<std::string> paneLines(Headless& program) {
    return program.control("MessagePane").lines;
}

}  // namespace q::sensors::test
