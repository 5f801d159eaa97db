/*
 * Turns calendar fields into text, weekday and day number, parses them back, and supplies the
 * current local time or a settable one. Fields are plain integers without a time zone. Only
 * parsing checks their ranges; the other methods take them as they are.
 */
#include "platform/clock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/text.h"

namespace q::platform {

std::string DateTime::timeText() const {
    return zeroPadded(hour) + ":" + zeroPadded(minute) + ":" + zeroPadded(second);
}

std::string DateTime::dateText() const {
    return zeroPadded(day) + "." + zeroPadded(month) + "." + zeroPadded(year % 100);
}

int DateTime::dayOfWeek() const {
    const std::chrono::year_month_day ymd{std::chrono::year(year), std::chrono::month(month),
                                          std::chrono::day(day)};
    // c_encoding() counts from Sunday as 0, hence the 1 added: 1 January 2000, a Saturday, gives 6
    // + 1 = 7.
    return static_cast<int>(std::chrono::weekday(std::chrono::sys_days(ymd)).c_encoding()) + 1;
}

int DateTime::dayOfYear() const {
    using namespace std::chrono;
    const sys_days date =
        year_month_day{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    const sys_days first = year_month_day{std::chrono::year(year), January, std::chrono::day(1)};
    // 1 March 2024 lies 31 + 29 = 60 days after 1 January, so it is day 61.
    return static_cast<int>((date - first).count()) + 1;
}

std::optional<DateTime> parseDateTime(const std::string& text) {
    DateTime at;
    char trailing = 0;
    // The final %c matches only when text follows the seconds; the count is then 7 and the text is
    // refused, as it is with fewer than six fields.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &at.year, &at.month, &at.day, &at.hour,
                    &at.minute, &at.second, &trailing) != 6)
        return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year(at.year), std::chrono::month(at.month),
                                          std::chrono::day(at.day)};
    // ok() refuses dates such as 30 February. %2d also accepts a sign, so "-1" reaches this test
    // as a number and needs the lower bounds.
    if (!ymd.ok() || at.hour > 23 || at.minute > 59 || at.second > 59 || at.hour < 0 || at.minute < 0 ||
        at.second < 0)
        return std::nullopt;
    return at;
}

DateTime SystemClock::now() const {
    // Read on each call; an unset or unparsable value falls through to the system clock.
    if (const char* fixed = std::getenv("QUANDREL_NOW"))
        if (auto at = parseDateTime(fixed)) return *at;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    DateTime at;
    at.year = local.tm_year + 1900;
    at.month = local.tm_mon + 1;
    at.day = local.tm_mday;
    at.hour = local.tm_hour;
    at.minute = local.tm_min;
    at.second = local.tm_sec;
    at.millisecond = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    return at;
}

void FixedClock::advance(std::chrono::milliseconds by) {
    using namespace std::chrono;
    const sys_days date =
        year_month_day{std::chrono::year(at_.year), std::chrono::month(at_.month), std::chrono::day(at_.day)};
    const sys_time<milliseconds> moment = date + hours(at_.hour) + minutes(at_.minute) + seconds(at_.second) +
                                          milliseconds(at_.millisecond) + by;
    // floor, unlike a cast, also rounds down before 1970, so the time of day is never negative. 31
    // December 2023 23:59:59.500 plus 700 ms becomes 1 January 2024 00:00:00.200.
    const sys_days newDate = floor<days>(moment);
    const year_month_day ymd{newDate};
    const hh_mm_ss<milliseconds> time{moment - newDate};
    at_.year = static_cast<int>(ymd.year());
    at_.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    at_.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    at_.hour = static_cast<int>(time.hours().count());
    at_.minute = static_cast<int>(time.minutes().count());
    at_.second = static_cast<int>(time.seconds().count());
    at_.millisecond = static_cast<int>(time.subseconds().count());
}

}  // namespace q::platform
