/*
 * Pins down the text helpers with plain values: cutting columns, splitting lines, parsing numbers,
 * converting between Windows-1252 and UTF-8, trimming and comparing. Columns count from 1 and
 * include both ends. Ranges outside the text and empty input give an empty result or false, not an
 * exception.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace q::platform {

TEST(Text, ColumnsNeverReadPastTheEnd) {
    // "Host.......: " fills 13 columns, so the value starts at 14.
    EXPECT_EQ(cols("Host.......: sap01", 14, 18), "sap01");
    EXPECT_EQ(cols("short", 3, 40), "ort");
    EXPECT_EQ(cols("short", 9, 18), "");
    EXPECT_EQ(cols("", 1, 1), "");
    EXPECT_EQ(cols("abc", 3, 2), "");
    EXPECT_EQ(colsFrom("abcdef", 4), "def");
    EXPECT_EQ(colsFrom("abc", 10), "");
}

TEST(Text, SplitsLinesWithLfOrCrLf) {
    EXPECT_EQ(splitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
    // A line end closes a line and opens no new one: two ends give "a" and one empty line, not a
    // third.
    EXPECT_EQ(splitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(splitLines("").empty());
}

TEST(Text, ParsesOnlyWholeNumbers) {
    long value = 0;
    EXPECT_TRUE(parseInt("120", value));
    EXPECT_EQ(value, 120);
    EXPECT_FALSE(parseInt("12a", value));
    EXPECT_FALSE(parseInt("", value));
    EXPECT_FALSE(parseInt("1.5", value));
}

TEST(Text, Windows1252RoundTripsThroughUtf8) {
    std::string all;
    // Windows-1252 leaves a few byte values without a character; they have to survive the round
    // trip too.
    for (int byte = 1; byte < 256; ++byte) all += static_cast<char>(byte);
    const std::string utf8 = cp1252ToUtf8(all);
    EXPECT_TRUE(isValidUtf8(utf8));
    EXPECT_EQ(utf8ToCp1252(utf8), all);
    EXPECT_EQ(cp1252ToUtf8("\x80\xA7\xE4"), "\u20AC\u00A7\u00E4");
    EXPECT_EQ(utf8ToCp1252("\u20AC \u00E4"), "\x80 \xE4");
    EXPECT_EQ(utf8ToCp1252("plain ASCII"), "plain ASCII");
    EXPECT_FALSE(isValidUtf8("\xE4x"));
}

TEST(Text, TrimsAndComparesWithoutCase) {
    EXPECT_EQ(trimView(" \t Web 1 \r\n"), "Web 1");
    EXPECT_EQ(trimView("  "), "");
    EXPECT_EQ(trim("\tx"), "x");
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    // The last pair is a small and a capital umlaut in Windows-1252: case is ignored for ASCII
    // letters, not for these.
    const Case cases[] = {{"Ping", "PING", true}, {"ping", "pinG", true}, {"", "", true},
                          {"ping", "pong", false}, {"pin", "ping", false}, {"\xE4", "\xC4", false}};
    for (const Case& c : cases) EXPECT_EQ(equalsIgnoringCase(c.a, c.b), c.equal) << c.a << " " << c.b;
}

}  // namespace q::platform
