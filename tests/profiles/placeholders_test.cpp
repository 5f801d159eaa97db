/*
 * Checks the replacement of % placeholders in a text by clock values, machine data and fields cut
 * from an entry line. Most cases fill a PlaceholderSources by hand through at, which fixes the
 * clock and makes the results repeatable. Entry data is added by entryLineWith, with passwords
 * encoded by stored under the same key. The last test takes the other route and lets a program
 * instance build the entry line, which ties the hand-made layout to the real one.
 */
#include "profiles/placeholders.h"

#include <gtest/gtest.h>

#include "profiles/editor.h"
#include "profiles/profile_state.h"
#include "support/test_support.h"

namespace q::profiles {

namespace {

// The entry line stays empty unless a test sets it. The key must match the one given to stored, or
// %Pass would come out garbled.
PlaceholderSources at(int year, int month, int day, int hour = 9, int minute = 7, int second = 33) {
    PlaceholderSources sources;
    sources.productWord = "Quandrel";
    sources.computerName = "Office7";
    sources.localAddress = "10.1.2.3";
    sources.now = {year, month, day, hour, minute, second};
    sources.entryKey = 0x9B;
    return sources;
}

// An entry line whose tail carries user, password and the two parameters.
std::string entryLineWith(const std::string& user, const std::string& storedPassword,
                          const std::string& first, const std::string& second) {
    // The first 185 characters are addressed by position: two at 9 for %Is and three at 16 for
    // %Clt. What follows is split at the bars, which puts the user in field 3, the password in 4
    // and the parameters in 5 and 6.
    std::string line(185, '.');
    line.replace(9, 2, "42");
    line.replace(16, 3, "100");
    return line + " 1.00 | | | " + user + " | " + storedPassword + " | " + first + " | " + second +
           " | | | |";
}

// XOR with the same key undoes itself, so this encodes what the expansion decodes. With 0x9B each
// ASCII character gets its high bit set, so no encoded character can look like a separating bar.
std::string stored(const std::string& password, unsigned char key) {
    std::string out = password;
    for (char& c : out) c = static_cast<char>(c ^ key);
    return out;
}

}  // namespace

TEST(Placeholders, ExamplesWithAFixedClock) {
    struct Case {
        const char* text;
        PlaceholderSources sources;
        const char* expected;
    };
    // %WEEK gives the Monday of the week: Wednesday 6 March 2024 leads to 4 March, and a Monday to
    // itself. %MONTH gives the first of the month, so 14 months back from March 2024 is January
    // 2023. Hours wrap at midnight, 00:20 less one being 23:20. A minus without digits is
    // swallowed and counts as zero, text after the digits stays, and a second occurrence of the
    // same placeholder is left alone.
    const Case cases[] = {
        {"Ping %Host -n 1", at(2024, 3, 5), "Ping Office7 -n 1"},
        {"%Date %Time", at(2024, 3, 5, 9, 7, 33), "05.03.24 09:07"},
        {"from %DATE-3 on", at(2024, 3, 5), "from 02.03.24 on"},
        {"%WEEK", at(2024, 3, 6), "04.03.24"},
        {"%WEEK-1", at(2024, 3, 6), "26.02.24"},
        {"%WEEK", at(2024, 3, 4), "04.03.24"},
        {"%MONTH-1", at(2024, 3, 15), "01.02.24"},
        {"%MONTH", at(2024, 3, 1), "01.03.24"},
        {"%Time-1", at(2024, 3, 5, 10, 15), "09:15"},
        {"%Time-1", at(2024, 3, 5, 13, 5), "12:05"},
        {"%Time-1", at(2024, 3, 5, 1, 5), "00:05"},
        {"%Time-1", at(2024, 3, 5, 0, 20), "23:20"},
        {"%Host and %Host", at(2024, 3, 5), "Office7 and %Host"},
        {"%date-10x", at(2024, 3, 5), "24.02.24x"},
        {"%DATE-", at(2024, 3, 5), "05.03.24"},
        {"%DATE-abc", at(2024, 3, 5), "05.03.24abc"},
        {"%Sid on %Unknown", at(2024, 3, 5), "Quandrel on %Unknown"},
        {"%MONTH-14", at(2024, 3, 15), "01.01.23"},
    };
    for (const Case& c : cases) EXPECT_EQ(expandPlaceholders(c.text, c.sources), c.expected) << c.text;
}

// Nine digits of count are read; the walk back must still end at once with a date.
TEST(Placeholders, HugeCountsStillGiveADate) {
    for (const char* text : {"%DATE-999999999", "%WEEK-999999999", "%MONTH-999999999"})
        EXPECT_EQ(expandPlaceholders(text, at(2024, 3, 6)).size(), 8u) << text;
}

TEST(Placeholders, AddressKeepsAFixedWidthLine) {
    const std::string line = "Addr=%IP" + std::string(12, ' ') + "|end";
    const std::string expanded = expandPlaceholders(line, at(2024, 3, 5));
    EXPECT_EQ(expanded, "Addr=10.1.2.3       |end");
    EXPECT_EQ(expanded.size(), line.size());
}

TEST(Placeholders, EntryLineFields) {
    PlaceholderSources sources = at(2024, 3, 5);
    // A user name with a blank comes back in quotes, while "jdoe" below does not. The braces
    // around the decoded password are stripped.
    sources.entryLine = entryLineWith("John Doe", stored("}s3cret}", 0x9B), "P1", "P2");
    EXPECT_EQ(expandPlaceholders("%Is/%Clt %User %Pass %Prm1 %Prm2", sources),
              "42/100 \"John Doe\" s3cret P1 P2");
    sources.entryLine = entryLineWith("jdoe", stored("pw", 0x9B), "", "");
    EXPECT_EQ(expandPlaceholders("[%User][%Pass][%Prm1][%Prm2]", sources), "[jdoe][pw][][]");
    // With no entry line the fields expand to nothing, although they are normally cut from fixed
    // positions.
    sources.entryLine.clear();
    EXPECT_EQ(expandPlaceholders("[%Is][%Clt][%User][%Pass]", sources), "[][][][]");
}

// A later placeholder may be found inside an earlier replacement, never the other way round.
TEST(Placeholders, OrderAndFirstOccurrence) {
    PlaceholderSources sources = at(2024, 3, 5);
    sources.computerName = "%Prm1";
    // %Host turns into %Prm1, and that into the literal "%Host", which stays because the host step
    // is already over.
    sources.entryLine = entryLineWith("u", "", "%Host", "x");
    EXPECT_EQ(expandPlaceholders("%Host", sources), "%Host");
    sources.productWord = "%Time";
    EXPECT_EQ(expandPlaceholders("%Sid", sources), "09:07");
}

TEST(Placeholders, NewBuildsTheEntryLineFromItsTemplate) {
    test::TempDir dir;
    test::Headless program(dir.path(), {"/SapTarn"}, {2024, 3, 5, 9, 7, 33});
    profiles::newProfile(*program.app);
    const std::string& entry = profiles::profileState(*program.app).entryLine;
    EXPECT_EQ(entry.size(), 208u);
    // The time stamp fills 171 to 184, so the separated fields begin at 185, as in entryLineWith.
    EXPECT_EQ(entry.substr(171, 14), "05.03.24 09:07");
    EXPECT_EQ(entry.substr(0, 19), "Lcl_Host 00 Wnt 000");
    EXPECT_EQ(entryLineField(entry, 0), "1.00");
    EXPECT_EQ(entryLineField(entry, 3), "");
    // Reads positions 9 and 16 of the template, the "00" and "000" checked above.
    EXPECT_EQ(expandPlaceholders(*program.app, "%Is-%Clt"), "00-000");
}

}  // namespace q::profiles
