/*
 * Checks that moving a fixed clock by milliseconds carries correctly through seconds, minutes,
 * hours, days, months and years, forwards and backwards. Each table row builds a start moment,
 * advances a new clock once and compares the result as text, so that one comparison covers all
 * seven fields. A second test advances the same clock twice to show that the steps accumulate.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace q::platform {

namespace {

using std::chrono::milliseconds;

DateTime at(int year, int month, int day, int hour, int minute, int second, int millisecond = 0) {
    DateTime moment;
    moment.year = year;
    moment.month = month;
    moment.day = day;
    moment.hour = hour;
    moment.minute = minute;
    moment.second = second;
    moment.millisecond = millisecond;
    return moment;
}

std::string text(const DateTime& moment) {
    // The text takes 23 characters and a closing zero, so 32 bytes are enough for four-digit
    // years.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%03d", moment.year, moment.month,
                  moment.day, moment.hour, moment.minute, moment.second, moment.millisecond);
    return buffer;
}

}  // namespace

TEST(FixedClock, AdvanceCarriesIntoEveryField) {
    struct Case {
        DateTime from;
        // A leap year is 31,622,400,000 ms, which does not fit into 32 bits.
        long long by;  // milliseconds
        const char* expected;
    };
    const Case cases[] = {
        {at(2024, 5, 10, 12, 0, 0), 0, "2024-05-10 12:00:00.000"},
        {at(2024, 5, 10, 12, 0, 0, 999), 1, "2024-05-10 12:00:01.000"},
        {at(2024, 5, 10, 12, 0, 59), 1'000, "2024-05-10 12:01:00.000"},
        {at(2024, 5, 10, 12, 59, 30), 45'000, "2024-05-10 13:00:15.000"},
        {at(2024, 5, 10, 23, 59, 59, 500), 700, "2024-05-11 00:00:00.200"},
        {at(2024, 4, 30, 23, 0, 0), 3'600'000, "2024-05-01 00:00:00.000"},   // 30-day month
        {at(2024, 1, 31, 23, 59, 59), 1'000, "2024-02-01 00:00:00.000"},     // 31-day month
        {at(2024, 2, 28, 23, 59, 59), 1'000, "2024-02-29 00:00:00.000"},     // leap year
        {at(2023, 2, 28, 23, 59, 59), 1'000, "2023-03-01 00:00:00.000"},     // common year
        {at(1900, 2, 28, 12, 0, 0), 86'400'000, "1900-03-01 12:00:00.000"},  // century: no leap day
        {at(2000, 2, 28, 12, 0, 0), 86'400'000, "2000-02-29 12:00:00.000"},  // 400th year: leap day
        {at(2024, 12, 31, 23, 59, 59, 900), 100, "2025-01-01 00:00:00.000"},
        {at(2024, 3, 1, 0, 0, 0), -1'000, "2024-02-29 23:59:59.000"},              // backwards
        {at(2024, 1, 1, 0, 0, 0), 366LL * 86'400'000, "2025-01-01 00:00:00.000"},  // a whole leap year
    };
    for (const Case& c : cases) {
        FixedClock clock(c.from);
        clock.advance(milliseconds(c.by));
        EXPECT_EQ(text(clock.now()), c.expected) << text(c.from) << " + " << c.by << " ms";
    }
}

TEST(FixedClock, AdvancesAddUp) {
    FixedClock clock(at(2024, 2, 29, 23, 59, 58));
    // The first step ends at 23:59:59.500, and the second needs that half second to pass midnight:
    // 500 + 600 ms leaves 100 ms and carries one second, from 29 February into March.
    clock.advance(milliseconds(1'500));
    clock.advance(milliseconds(600));
    EXPECT_EQ(text(clock.now()), "2024-03-01 00:00:00.100");
    EXPECT_EQ(clock.now().timeText(), "00:00:00");
    EXPECT_EQ(clock.now().dateText(), "01.03.24");
}

}  // namespace q::platform
