#pragma once
// The download server's directory listing "Sensors.Txt": one published file per line, laid out
// like a directory listing:
//
//   date        time      size        file name (may hold blanks)
//   29.09.2022  14:03     1.234.567   SAP SysInfo.Exe
//   2022-09-29  14:03:12  1234567     Quandrel.Exe
//
// Dates read as DD.MM.YYYY, DD.MM.YY or YYYY-MM-DD. The size may group thousands with "." or ",".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q::update {

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
    auto operator<=>(const Date&) const = default;
};

// "DD.MM.YY" (the program's short date form).
std::string shortDate(const Date& date);

// A listing date word, or nothing when the word is no valid date.
std::optional<Date> parseListingDate(std::string_view word);

struct ListingEntry {
    Date date;
    std::string time;  // as listed
    std::string size;  // as listed
    std::string name;  // the rest of the line after the size
};

// One line, or nothing when its first word is not a date or a field is missing.
std::optional<ListingEntry> parseListingLine(std::string_view line);

// The size in bytes: the size word without its "." and "," groupings; nothing when not a number.
std::optional<unsigned long long> listedBytes(const ListingEntry& entry);

// The last line whose name field is `fileName` (ignoring case); lines that are no entry are skipped.
std::optional<ListingEntry> findPublished(const std::vector<std::string>& listing, const std::string& fileName);

}  // namespace q::update
