#pragma once
// Fixture files under tests/data: captured sensor answers and profile files, kept as the programs
// write them rather than rebuilt line by line in the tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"

namespace q::test {

// The lines of tests/data/`name` (LF or CR LF); a missing fixture fails the test.
inline std::vector<std::string> fixtureLines(const std::string& name) {
    const std::filesystem::path path = std::filesystem::path(QUANDREL_TEST_DATA) / name;
    auto lines = platform::readTextLines(path);
    if (!lines) ADD_FAILURE() << "missing fixture " << path;
    return lines.value_or(std::vector<std::string>{});
}

}  // namespace q::test
