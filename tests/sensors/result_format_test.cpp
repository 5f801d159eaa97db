// How values, names and units of an answer are written in the result list.
#include "sensors/result_format.h"

#include <gtest/gtest.h>

namespace q::sensors::test {

TEST(ResultFormat, ValuesInThousandsWithoutLeadingZeros) {
    const std::pair<const char*, const char*> cases[] = {
        {"1500", "1.500"},
        {"2000000", "2.000.000"},
        {"123456789", "123.456.789"},
        {"007", "7"},
        {"0.5", ".5"},
        {"0", "0"},
        {"1000", "1000"},
        {"12345.6", "12.346"},
        {"-5000", "-5000"},
        {"12.5", "12.5"},
        {"00", "0"},
        {"1e4", "10.000"},
        {"0012", "12"},
        {"999.999", "999.999"},
    };
    for (const auto& [text, shown] : cases) {
        const auto formatted = formatValue(text);
        ASSERT_TRUE(formatted.has_value()) << text;
        EXPECT_EQ(*formatted, shown) << text;
    }
}

// "inf", "nan" and "0x10" are listed because the C library's strtod would accept them; formatValue
// must not.
TEST(ResultFormat, TextsThatAreNoNumberAreRefused) {
    for (const char* text : {"abc", "", "1,5", "12abc", "inf", "nan", "0x10", "1.2.3", "-", "."})
        EXPECT_FALSE(formatValue(text).has_value()) << text;
}

// Dots count as thousands marks and are dropped: "1.2" is read as 12, giving 0000.1100. Results
// are held within 0 to 255, so 300 shows eight ones and -4 shows none.
TEST(ResultFormat, BitPatternOfTheValue) {
    const std::pair<const char*, const char*> cases[] = {
        {"13", "0000.1101"}, {"0", "0000.0000"},     {"255", "1111.1111"}, {"300", "1111.1111"},
        {"-4", "0000.0000"}, {"1.500", "1111.1111"}, {"1.2", "0000.1100"},
    };
    for (const auto& [value, bits] : cases) EXPECT_EQ(bitPattern(value).value_or("none"), bits) << value;
    EXPECT_FALSE(bitPattern("1.5.0").has_value());
    EXPECT_FALSE(bitPattern("abc").has_value());
}

// A text that mixes cases is taken as intended and left alone. Otherwise each word gets a capital,
// also after "_", "-", a bracket or a digit, as in "2Nd".
TEST(ResultFormat, CapitalisingKeepsMixedCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"CPU_USAGE", "Cpu_Usage"},
        {"disk-c:", "Disk-C:"},
        {"CPU Total", "CPU Total"},
        {"free space", "Free Space"},
        {"/xDec", "/xDec"},
        {"%", "%"},
        {"", ""},
        {"2ND(TRY)!OK", "2Nd(Try)!Ok"},
        {"a  b", "A  B"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(capitaliseWord(text), shown) << text;
}

// Colours count from 0, captions from 1.
TEST(ResultFormat, ColourCycleRepeatsAfterEight) {
    EXPECT_EQ(cycleColour(0), "clLime");
    EXPECT_EQ(cycleColour(7), "clMaroon");
    EXPECT_EQ(cycleColour(8), "clLime");
    EXPECT_EQ(channelCaption(1), "Chn.01:");
    EXPECT_EQ(channelCaption(12), "Chn.12:");
}

// A missing mark gives an empty text from textBetween but the whole text from textBefore.
// textAfter cuts at the first mark, so later ones survive.
TEST(ResultFormat, TextHelpersOfTheLineFormats) {
    EXPECT_EQ(textBetween("<Value>12</Value>", "<Value>", "<"), "12");
    EXPECT_EQ(textBetween("no tag", "<Value>", "<"), "");
    EXPECT_EQ(textBefore("Disk (C)", " ("), "Disk");
    EXPECT_EQ(textBefore("Disk", " ("), "Disk");
    EXPECT_EQ(textAfter("a: b: c", ": "), "b: c");
}

}  // namespace q::sensors::test
