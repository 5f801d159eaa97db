/*
 * Fills a text's placeholders with values from the profile-entry line, the computer and the clock.
 * Each placeholder is replaced once, at its first occurrence. The fixed ones are matched exactly
 * and handled first; the date ones ignore case and may carry a count that reaches back in days,
 * weeks or months.
 */
#include "profiles/placeholders.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "app/app.h"
#include "platform/text.h"
#include "profiles/profile_state.h"

namespace q::profiles {

namespace chr = std::chrono;
using platform::DateTime;

namespace {

// Larger counts would leave the calendar's range; these already reach back to year 1.
constexpr long kMaxCount = 99999;

chr::sys_days dayOf(const DateTime& at) {
    return chr::year_month_day{chr::year(at.year), chr::month(static_cast<unsigned>(at.month)),
                               chr::day(static_cast<unsigned>(at.day))};
}

// Far-back counts stop at the first day of year 1, where two-digit years still print.
std::string dateText(chr::sys_days day) {
    const chr::sys_days first = chr::year(1) / chr::January / chr::day(1);
    const chr::year_month_day ymd{std::max(day, first)};
    DateTime at;
    at.year = static_cast<int>(ymd.year());
    at.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    at.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    return at.dateText();
}

// The Monday of the week `weeks` weeks before the current one.
chr::sys_days mondayBefore(chr::sys_days today, long weeks) {
    // Weekday subtraction wraps around and gives 0 to 6, so a Sunday goes back six days and still
    // belongs to the week that began on the Monday before.
    const chr::days sinceMonday = chr::weekday(today) - chr::Monday;
    return today - sinceMonday - chr::weeks(weeks);
}

// The first day of the month `months` months before the current one.
chr::sys_days firstOfMonthBefore(chr::sys_days today, long months) {
    const chr::year_month_day ymd{today};
    // Counting in whole months carries over the year and cannot hit a missing day such as 31
    // February. Four months before 15 March 2024 gives 1 November 2023.
    const chr::year_month month = chr::year_month{ymd.year(), ymd.month()} - chr::months(months);
    return month.year() / month.month() / chr::day(1);
}

// "%Time-1": the hour before the current one; just after midnight that is 23.
std::string hourBefore(const DateTime& now) {
    return platform::zeroPadded(now.hour == 0 ? 23 : now.hour - 1) + ":" + platform::zeroPadded(now.minute);
}

// Replaces the first `length` characters at the first occurrence of `placeholder`.
void replaceFirst(std::string& text, const std::string& placeholder, const std::string& value,
                  std::size_t length) {
    // A length greater than the placeholder's also overwrites the characters after it, which keeps
    // later columns in place when the value has that same width.
    const auto at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, length, value);
}

void replaceFirst(std::string& text, const std::string& placeholder, const std::string& value) {
    replaceFirst(text, placeholder, value, placeholder.size());
}

// "%DATE", "%WEEK", "%MONTH", optionally followed by "-" and a count, found without regard to case.
// Returns the count and how many characters the placeholder with its count spans.
struct CountedPlaceholder {
    std::size_t at = std::string::npos;
    std::size_t length = 0;
    long count = 0;
};

// The word must be given in upper case, because it is searched in an upper-cased copy. "%Week-2"
// gives count 2 and length 7, and "%Date" alone gives count 0. A dash without digits is still part
// of the span, but blanks after it are not.
CountedPlaceholder findCounted(const std::string& text, const std::string& word) {
    CountedPlaceholder found;
    found.at = platform::toUpper(text).find(word);
    if (found.at == std::string::npos) return found;
    found.length = word.size();
    const std::size_t dash = found.at + word.size();
    if (dash >= text.size() || text[dash] != '-') return found;
    found.length += 1;
    const std::string after = text.substr(dash + 1, 9);
    std::size_t i = 0;
    while (i < after.size() && static_cast<unsigned char>(after[i]) <= ' ') ++i;
    const std::size_t digitsFrom = i;
    while (i < after.size() && after[i] >= '0' && after[i] <= '9') {
        // Capping at every digit keeps the count from overflowing, however many digits follow.
        found.count = std::min(found.count * 10 + (after[i] - '0'), kMaxCount);
        ++i;
    }
    if (i > digitsFrom) found.length += i;
    return found;
}

void replaceCounted(std::string& text, const std::string& word, chr::sys_days (*dayFor)(chr::sys_days, long),
                    chr::sys_days today) {
    const CountedPlaceholder found = findCounted(text, word);
    if (found.at != std::string::npos)
        text.replace(found.at, found.length, dateText(dayFor(today, found.count)));
}

std::string quotedWhenBlank(const std::string& text) {
    return text.find(' ') == std::string::npos ? text : "\"" + text + "\"";
}

// The XOR has to come first, since the braces are looked for in its result. One "}" is dropped at
// each end if present, and the second emptiness test covers a password that was a single "}".
std::string entryPassword(const std::string& stored, unsigned char key) {
    std::string password = stored;
    for (char& c : password) c = static_cast<char>(c ^ key);
    if (!password.empty() && password.front() == '}') password.erase(0, 1);
    if (!password.empty() && password.back() == '}') password.pop_back();
    return password;
}

}  // namespace

// Fields are counted from 0, starting at column 186. With the rest " a | b | c |" and n = 1, the
// erase leaves " b | c |" and the result is "b". Too few separators give an empty text.
std::string entryLineField(const std::string& entryLine, int n) {
    std::string rest = platform::colsFrom(entryLine, 186);
    for (int i = 0; i < n; ++i) {
        const auto separator = rest.find(" | ");
        if (separator == std::string::npos) return {};
        // Neighbouring separators share a blank, as in " | | ". Erasing it too would hide the next
        // separator and shift the fields after an empty one.
        rest.erase(0, separator + 2);  // keeps the separator's last blank
    }
    const auto end = rest.find(" |");
    // A separator right at the start means that the field is empty.
    if (end == 0 || rest.empty()) return {};
    return platform::trim(rest.substr(1, end == std::string::npos ? std::string::npos : end - 1));
}

std::string expandPlaceholders(std::string text, const PlaceholderSources& s) {
    const std::string time = s.now.timeText();
    replaceFirst(text, "%Sid", s.productWord);
    replaceFirst(text, "%Is", platform::cols(s.entryLine, 10, 11));
    replaceFirst(text, "%Clt", platform::cols(s.entryLine, 17, 19));
    // The address is padded to 15 characters and replaces 15, so "%IP" and the 12 characters after
    // it give way and the columns behind them do not move.
    replaceFirst(text, "%IP", platform::padRight(s.localAddress, 15), 15);
    // This must run before "%Time", which would otherwise match inside "%Time-1" and leave "-1"
    // behind.
    replaceFirst(text, "%Time-1", hourBefore(s.now));
    replaceFirst(text, "%Time", time.substr(0, 5));
    replaceFirst(text, "%User", quotedWhenBlank(entryLineField(s.entryLine, 3)));
    replaceFirst(text, "%Pass", entryPassword(entryLineField(s.entryLine, 4), s.entryKey));
    replaceFirst(text, "%Host", s.computerName);
    replaceFirst(text, "%Prm1", entryLineField(s.entryLine, 5));
    replaceFirst(text, "%Prm2", entryLineField(s.entryLine, 6));
    const chr::sys_days today = dayOf(s.now);
    replaceCounted(
        text, "%DATE", [](chr::sys_days day, long n) { return day - chr::days(n); }, today);
    replaceCounted(text, "%WEEK", mondayBefore, today);
    replaceCounted(text, "%MONTH", firstOfMonthBefore, today);
    return text;
}

// The clock is read once, so all dates and times in the text belong to the same moment, even
// around midnight.
std::string expandPlaceholders(const app::App& app, const std::string& text) {
    PlaceholderSources sources;
    sources.entryLine = profiles::profileState(app).entryLine;
    sources.productWord = app::kProductWord;
    sources.computerName = app.ctx.computerName;
    sources.localAddress = app.ctx.localAddress;
    sources.now = app.svc.clock.now();
    sources.entryKey = app.settings.byteKey;
    return expandPlaceholders(text, sources);
}

}  // namespace q::profiles
