/*
 * Fills a `Comparison` from two independent sources, the file on disk and its listing line, and
 * derives from it what to say about a download. When a source is missing its half keeps the
 * defaults, so the optionals tell what is known. Days and sizes decide the answers; the times play
 * no part in them.
 */
#include "update/comparison.h"

#include <chrono>
#include <ctime>

#include "platform/files.h"
#include "platform/process.h"
#include "platform/text.h"

namespace q::update {

namespace fs = std::filesystem;
using platform::padLeft;
using platform::zeroPadded;

namespace {
constexpr std::size_t kSizeWidth = 10;
constexpr const char* kNoInfo = "No Info";

std::string groupThousands(std::uintmax_t value) {
    std::string digits = std::to_string(value);
    // Working from the right keeps the remaining positions valid: 1234567 gets a point at 4, then
    // at 1, giving "1.234.567".
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ".");
    return digits;
}

std::tm localTime(fs::file_time_type stamp) {
    const auto system = std::chrono::file_clock::to_sys(stamp);
    const std::time_t seconds = std::chrono::system_clock::to_time_t(system);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

void describeInstalled(const fs::path& file, Comparison& comparison) {
    std::error_code ec;
    const auto stamp = fs::last_write_time(file, ec);
    if (!ec) {
        const std::tm local = localTime(stamp);
        // `std::tm` counts years from 1900 and months from 0.
        const Date day{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
        comparison.installedDay = day;
        comparison.installedDate = shortDate(day);
        comparison.installedTime =
            zeroPadded(local.tm_hour) + ":" + zeroPadded(local.tm_min) + ":" + zeroPadded(local.tm_sec);
    }
    // A successful call clears `ec`, so an unreadable date does not stop the size from being
    // reported.
    const std::uintmax_t bytes = fs::file_size(file, ec);
    if (ec) {
        comparison.installedSize = kNoInfo;
        return;
    }
    comparison.installedBytes = bytes;
    comparison.installedSize = padLeft(formatFileSize(bytes), kSizeWidth);
}

void describePublished(const ListingEntry& entry, Comparison& comparison) {
    comparison.publishedDay = entry.date;
    comparison.publishedDate = shortDate(entry.date);
    comparison.publishedTime = entry.time;
    comparison.publishedSize = padLeft(entry.size, kSizeWidth);
    comparison.publishedBytes = listedBytes(entry);
}
}  // namespace

std::string formatFileSize(std::uintmax_t bytes) {
    // The padding keeps the remainder a true decimal part: 1005 gives "1.005", not "1.5".
    return groupThousands(bytes / 1000) + "." + zeroPadded(static_cast<long>(bytes % 1000), 3);
}

bool Comparison::upToDate() const {
    // Two empty optionals compare equal, so `installedDay` is tested first; two unknown days are
    // not the same day.
    return installedDay && installedDay == publishedDay && !sizesDiffer();
}

bool Comparison::installedNewer() const {
    return installedDay && publishedDay && *publishedDay < *installedDay;
}

bool Comparison::sizesDiffer() const {
    // An unknown size counts as different, which keeps `upToDate` false until both are known.
    return !installedBytes || !publishedBytes || *installedBytes != *publishedBytes;
}

std::optional<fs::path> installedFile(const fs::path& dir, const std::string& fileName) {
    const fs::path program = platform::findProgram(dir, fileName);
    std::error_code ec;
    // A directory that happens to have the program's name does not count as installed.
    if (program.empty() || !fs::is_regular_file(program, ec)) return std::nullopt;
    return program;
}

Comparison compareWithListing(const fs::path& dir, const std::string& fileName,
                              const std::vector<std::string>& listing) {
    Comparison comparison;
    if (const auto file = installedFile(dir, fileName)) describeInstalled(*file, comparison);
    if (const auto entry = findPublished(listing, fileName)) describePublished(*entry, comparison);
    return comparison;
}

}  // namespace q::update
