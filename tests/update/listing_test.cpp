/*
 * Checks how lines of a download listing become entries, how the newest published program is
 * picked from them, how sizes are written and which server addresses count as loopback. Most tests
 * walk a table of inputs and print the failing input with the message. The tests share no state,
 * so they can run alone or in any order.
 */
#include "update/listing.h"

#include <gtest/gtest.h>

#include "update/comparison.h"
#include "update/update_settings.h"

namespace q::update {

TEST(Listing, ReadsTheFieldsOfALine) {
    struct Case {
        const char* line;
        Date date;
        const char* time;
        const char* size;
        const char* name;
    };
    // Dates come day first or as ISO: "01.02.23" is 1 February 2023. Blanks or tabs separate the
    // fields, the blank inside a name stays, and trailing blanks go.
    const Case cases[] = {
        {"29.09.2022  14:03     1.234.567   SAP SysInfo.Exe", {2022, 9, 29}, "14:03", "1.234.567", "SAP SysInfo.Exe"},
        {"2022-09-29 14:03:12 1234567 Quandrel.Exe", {2022, 9, 29}, "14:03:12", "1234567", "Quandrel.Exe"},
        {"01.02.23\t09:00\t512\tSnmp Walking.Exe  ", {2023, 2, 1}, "09:00", "512", "Snmp Walking.Exe"},
        {"29.02.2024  00:00  1  Leap.Exe", {2024, 2, 29}, "00:00", "1", "Leap.Exe"},
    };
    for (const Case& c : cases) {
        const auto entry = parseListingLine(c.line);
        // ASSERT instead of EXPECT, because the lines below dereference the entry.
        ASSERT_TRUE(entry) << c.line;
        EXPECT_EQ(entry->date, c.date) << c.line;
        EXPECT_EQ(entry->time, c.time) << c.line;
        EXPECT_EQ(entry->size, c.size) << c.line;
        EXPECT_EQ(entry->name, c.name) << c.line;
    }
}

TEST(Listing, SkipsLinesThatAreNoEntry) {
    // The date must exist: 29.02.2023 fails here while 29.02.2024 passes above. A line without a
    // name, a three-digit year and day-first dashes are refused too.
    for (const char* line : {" Volume in drive C has no label", "Directory of C:\\Download", "", "31.02.2022 10:00 5 X.Exe",
                             "2022-13-01 10:00 5 X.Exe", "29.02.2023 10:00 5 X.Exe", "29.09.2022 14:03 512",
                             "29.09.202 14:03 512 X.Exe", "29-09-2022 14:03 512 X.Exe"})
        EXPECT_FALSE(parseListingLine(line)) << line;
}

TEST(Listing, MatchesTheExactNameAndTakesTheLastLine) {
    // Sizes 100 and 400 match, since case is ignored, and the later one wins. The 500 line comes
    // last but has no date, so it is no entry.
    const std::vector<std::string> listing = {
        " Directory of the download server",
        "01.09.2022  10:00  100  SAP SysInfo.Exe",
        "02.09.2022  11:00  200  SAP SysInfo.Exe.Old",
        "03.09.2022  12:00  300  My SAP SysInfo.Exe",
        "04.09.2022  13:00  400  sap sysinfo.exe",
        "not a date  05:00  500  SAP SysInfo.Exe",
    };
    const auto found = findPublished(listing, "SAP SysInfo.Exe");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->size, "400");
    EXPECT_EQ(shortDate(found->date), "04.09.22");
    EXPECT_FALSE(findPublished(listing, "SysInfo.Exe"));
}

TEST(Listing, SizeInBytesIgnoresGroupings) {
    struct Case {
        const char* size;
        std::optional<unsigned long long> bytes;
    };
    // Dots and commas are dropped; a text with letters or without digits gives no value, not zero.
    const Case cases[] = {{"1.234.567", 1234567}, {"1,234", 1234}, {"512", 512}, {"12kB", std::nullopt},
                          {"..", std::nullopt}};
    for (const Case& c : cases) {
        ListingEntry entry;
        entry.size = c.size;
        EXPECT_EQ(listedBytes(entry), c.bytes) << c.size;
    }
}

TEST(Comparison, SizesInKilobytesGroupedByThousands) {
    struct Case {
        std::uintmax_t bytes;
        const char* text;
    };
    // Below 1000 bytes the text is padded to three decimals behind "0.", so 512 becomes "0.512".
    const Case cases[] = {{0, "0.000"},           {512, "0.512"},
                          {999999, "999.999"},    {1000, "1.000"},
                          {1234567, "1.234.567"}, {12345678, "12.345.678"},
                          {123456789, "123.456.789"}, {1234567890, "1.234.567.890"}};
    for (const Case& c : cases) EXPECT_EQ(formatFileSize(c.bytes), c.text) << c.bytes;
}

TEST(Settings, LoopbackAddresses) {
    struct Case {
        const char* address;
        bool loopback;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/files", true}, {"https://127.1.2.3", true},     {"http://localhost/x", true},
        {"http://LOCALHOST:81", true},         {"http://[::1]:8080/", true},    {"http://user@127.0.0.1/", true},
        {"http://127.0.0.1.example.com/", false}, {"http://128.0.0.1/", false}, {"https://example.com/127.0.0.1", false},
        {"http://127.0.0.256/", false},        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isLoopbackAddress(c.address), c.loopback) << c.address;
    // The callback answers false, yet a loopback server counts as reachable; for other hosts its
    // answer decides.
    EXPECT_TRUE(serverReachable("http://127.0.0.1:1", [] { return false; }));
    EXPECT_FALSE(serverReachable("https://example.com", [] { return false; }));
    EXPECT_TRUE(serverReachable("https://example.com", [] { return true; }));
}

}  // namespace q::update
