#pragma once
// The round-trip property of the readers that have a writer: the record a reader made, written
// by the program's writer and read back by the same reader, is the same record. Records are
// compared as named fields so that a failure names the field; the run stops with abort() so
// that libFuzzer keeps the input.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/text.h"

namespace q::fuzz {

using Fields = std::vector<std::pair<std::string, std::string>>;

inline std::string flagText(bool on) {
    return on ? "yes" : "no";
}

[[noreturn]] inline void roundTripFailed(const std::string& what, const std::vector<std::string>& written) {
    std::fprintf(stderr, "round trip failed: %s\nwritten lines:\n", what.c_str());
    for (const std::string& line : written) std::fprintf(stderr, "  [%s]\n", line.c_str());
    std::abort();
}

// Stops on the first field in which the records differ.
inline void expectSameFields(const Fields& read, const Fields& readBack, const std::vector<std::string>& written) {
    if (read.size() != readBack.size())
        roundTripFailed("the records have " + std::to_string(read.size()) + " and " +
                            std::to_string(readBack.size()) + " fields",
                        written);
    for (std::size_t i = 0; i < read.size(); ++i)
        if (read[i] != readBack[i])
            roundTripFailed(read[i].first + " was [" + read[i].second + "], read back [" + readBack[i].first + "] [" +
                                readBack[i].second + "]",
                            written);
}

// Writing what was read back must give the same lines again.
inline void expectSameLines(const std::vector<std::string>& first, const std::vector<std::string>& second) {
    if (first != second) {
        std::vector<std::string> both = first;
        both.emplace_back("---- written the second time:");
        both.insert(both.end(), second.begin(), second.end());
        roundTripFailed("the second writing differs from the first", both);
    }
}

// The lines as a file of the program holds them once written with the program's line writer
// (CR LF after each line) and read back with its line reader.
inline std::vector<std::string> throughFile(const std::vector<std::string>& lines) {
    return platform::splitLines(platform::joinCrLf(lines));
}

}  // namespace q::fuzz
