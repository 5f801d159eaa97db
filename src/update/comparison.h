#pragma once
// The comparison of an installed program file with its line in the download listing: the texts of
// the two groups of the comparison panel and what they mean for the download offer.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "update/listing.h"

namespace q::update {

// A byte count in kilobytes with three decimals, thousands grouped by points
// (512 -> "0.512", 999999 -> "999.999", 1234567 -> "1.234.567", 12345678 -> "12.345.678").
std::string formatFileSize(std::uintmax_t bytes);

struct Comparison {
    // " Your Sensor ": the installed file (empty texts when it is not installed).
    std::string installedDate;  // DD.MM.YY
    std::string installedTime;  // hh:mm:ss
    std::string installedSize;  // right-aligned in ten places, or "No Info"
    // " New Sensor ": the last listing line naming the file.
    std::string publishedDate;
    std::string publishedTime;
    std::string publishedSize;  // as listed, right-aligned in ten places

    std::optional<Date> installedDay;
    std::optional<std::uintmax_t> installedBytes;
    std::optional<Date> publishedDay;
    std::optional<unsigned long long> publishedBytes;

    // Same day and same size: nothing to download.
    bool upToDate() const;
    // Both days known and the published one earlier: the installed copy is newer.
    bool installedNewer() const;
    // The sizes differ, or one of them is unknown.
    bool sizesDiffer() const;
};

// The installed program file: "X.Exe" in `dir` ignoring case, or "X" without the extension.
std::optional<std::filesystem::path> installedFile(const std::filesystem::path& dir, const std::string& fileName);

// Compares the installed `fileName` in `dir` with the listing.
Comparison compareWithListing(const std::filesystem::path& dir, const std::string& fileName,
                              const std::vector<std::string>& listing);

}  // namespace q::update
