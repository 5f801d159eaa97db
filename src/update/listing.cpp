/*
 * Parses the text of a directory listing into entries and looks up a file in it. findPublished()
 * hands each line to parseListingLine(), which reads words from left to right and gives up when
 * the first is no date. Malformed input yields an empty optional, so a heading or blank line
 * simply drops out. The string views used on the way point into the caller's line, and the entry
 * copies what it keeps.
 */
#include "update/listing.h"

#include "platform/text.h"

namespace q::update {

using platform::zeroPadded;

namespace {
bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool validDate(const Date& date) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (date.month < 1 || date.month > 12 || date.day < 1) return false;
    // February gets its extra day here: 29.02.2024 passes, 29.02.2023 does not, and neither does
    // 29.02.1900, a century year not divisible by 400.
    const int days = kDays[date.month - 1] + (date.month == 2 && isLeapYear(date.year) ? 1 : 0);
    return date.day <= days;
}

// A number written with minWidth to maxWidth digits and nothing else.
std::optional<int> number(std::string_view text, std::size_t minWidth, std::size_t maxWidth) {
    long value = 0;
    if (text.size() < minWidth || text.size() > maxWidth) return std::nullopt;
    // Checked by hand so that a sign or blank is refused whatever parseInt() accepts. The callers
    // allow at most four digits, which keeps the cast to int in range.
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    if (!platform::parseInt(text, value)) return std::nullopt;
    return static_cast<int>(value);
}

std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string_view::npos; from = at + 1)
        parts.push_back(text.substr(from, at - from));
    // The rest after the last separator is a part too, even when empty, so n separators give n + 1
    // parts; "29..2022" has three, and number() then refuses the empty month.
    parts.push_back(text.substr(from));
    return parts;
}

// The next blank-separated word from `at`; `at` moves past it.
std::string_view nextWord(std::string_view line, std::size_t& at) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    const std::size_t start = at;
    while (at < line.size() && line[at] != ' ' && line[at] != '\t') ++at;
    return line.substr(start, at - start);
}
}  // namespace

std::string shortDate(const Date& date) {
    return zeroPadded(date.day) + "." + zeroPadded(date.month) + "." + zeroPadded(date.year % 100);
}

std::optional<Date> parseListingDate(std::string_view word) {
    std::optional<int> year, month, day;
    if (const auto parts = splitAt(word, '.'); parts.size() == 3) {
        day = number(parts[0], 1, 2);
        month = number(parts[1], 1, 2);
        year = number(parts[2], 2, 4);
        // number() lets two to four digits through, so three are dropped here. Two mean this
        // century: "22" becomes 2022 and "99" becomes 2099.
        if (year && parts[2].size() == 3) year.reset();
        if (year && parts[2].size() == 2) *year += 2000;
    } else if (const auto iso = splitAt(word, '-'); iso.size() == 3) {
        year = number(iso[0], 4, 4);
        month = number(iso[1], 2, 2);
        day = number(iso[2], 2, 2);
    }
    if (!year || !month || !day) return std::nullopt;
    const Date date{*year, *month, *day};
    if (!validDate(date)) return std::nullopt;
    return date;
}

std::optional<ListingEntry> parseListingLine(std::string_view line) {
    std::size_t at = 0;
    const auto date = parseListingDate(nextWord(line, at));
    if (!date) return std::nullopt;
    ListingEntry entry;
    entry.date = *date;
    entry.time = nextWord(line, at);
    entry.size = nextWord(line, at);
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    entry.name = platform::trimRight(line.substr(at));
    if (entry.time.empty() || entry.size.empty() || entry.name.empty()) return std::nullopt;
    return entry;
}

std::optional<unsigned long long> listedBytes(const ListingEntry& entry) {
    std::string digits;
    for (char c : entry.size) {
        if (c == '.' || c == ',') continue;
        if (c < '0' || c > '9') return std::nullopt;
        digits += c;
    }
    // Eighteen digits stay below the 64-bit limit, so stoull() cannot throw; "1.234.567" arrives
    // here as "1234567".
    if (digits.empty() || digits.size() > 18) return std::nullopt;
    return std::stoull(digits);
}

std::optional<ListingEntry> findPublished(const std::vector<std::string>& listing, const std::string& fileName) {
    std::optional<ListingEntry> found;
    for (const std::string& line : listing)
        if (auto entry = parseListingLine(line); entry && platform::equalsIgnoringCase(entry->name, fileName))
            found = std::move(entry);
    return found;
}

}  // namespace q::update
