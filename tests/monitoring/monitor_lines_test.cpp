// Reading the monitoring program's answer lines: columns, pictures, items, names and log lines.
#include "monitoring/monitor_lines.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "support/fixtures.h"

namespace q::monitoring {
namespace {

using Lines = std::vector<std::string>;

// An answer line: name from the column of its level, states, level, identifier and class.
std::string answerLine(const std::string& name, int level, const std::string& states, const std::string& cls) {
    // The level has to be a single digit from 1 up: it sets the indent (level 3 puts two blanks
    // before the name) and is printed as one character. Counted from 0, the name fills 0 to 46,
    // the three characters of states sit at 47 to 49, the level digit at 55, the identifier at 87
    // to 96 and the class from 98. A states text of another length would shift everything after
    // it.
    return platform::padRight(std::string(static_cast<std::size_t>(level - 1), ' ') + name, 47) + states +
           "    0" + std::to_string(level) + platform::padRight("", 31) + "0000000042 " + cls;
}

TEST(MonitorLines, ReadsTheColumnsOfAnItemLine) {
    const std::string line = answerLine("ResponseTime", 3, "1 2", "100");
    EXPECT_EQ(lineLevel(line), 3);
    EXPECT_EQ(itemName(line, 3), "ResponseTime");
    EXPECT_EQ(stateDigit(line, kActualColumn), "1");
    EXPECT_EQ(stateDigit(line, kHighestColumn), "2");
    EXPECT_EQ(itemIdentifier(line), "0000000042");
    EXPECT_EQ(itemClass(line), "100");
    // Short lines read as what they hold, never past their end.
    EXPECT_EQ(itemClass("short"), "");
    EXPECT_EQ(lineLevel("short"), 0);
    EXPECT_FALSE(monitorHeader(""));
}

TEST(MonitorLines, PicturesByFamilyAndDigit) {
    struct Case {
        Family family;
        std::string states;
        std::size_t column;
        int image;
    };
    // The two "3 1" rows read one line at both columns: digit 3 gives picture 61, digit 1 gives
    // 59. "x", "9", "?" and "-" have no picture of their own and get the family's fallback. The
    // State rows "0 0" and "0 1" are both read at the actual column yet expect 77 and 73, so in
    // that family the second digit counts too.
    const Case cases[] = {
        {Family::Monitor, "0 0", kActualColumn, 114}, {Family::Monitor, "3 1", kActualColumn, 61},
        {Family::Monitor, "3 1", kHighestColumn, 59}, {Family::Monitor, "x 1", kActualColumn, 36},
        {Family::Summary, "0 0", kHighestColumn, 109}, {Family::Summary, "2 0", kActualColumn, 112},
        {Family::Summary, "9 0", kActualColumn, 65},  {Family::State, "0 0", kActualColumn, 77},
        {Family::State, "0 1", kActualColumn, 73},    {Family::Value, "0 0", kActualColumn, 66},
        {Family::Value, "3 3", kActualColumn, 64},    {Family::Value, "? 3", kActualColumn, 65},
        {Family::Message, "0 0", kActualColumn, 104}, {Family::Message, "2 2", kActualColumn, 107},
        {Family::Text, "0 0", kActualColumn, 71},     {Family::Text, "- -", kActualColumn, 72},
    };
    for (const Case& c : cases)
        EXPECT_EQ(familyImageOrOther(c.family, answerLine("X", 2, c.states, "100"), c.column), c.image)
            << static_cast<int>(c.family) << " " << c.states;
    EXPECT_TRUE(inFamily(Family::State, 77));
    EXPECT_FALSE(inFamily(Family::State, 111));
}

TEST(MonitorLines, SetNamesAreTheLinesInsideTheFrame) {
    // Five lines are the smallest answer with a name in it: head, frame, name, frame, closing
    // line. The blanks around the name are trimmed off.
    EXPECT_EQ(monitorSetNames({"head", "----", "  Basis Set  ", "----", "2 found"}), Lines{"Basis Set"});
    for (std::size_t count = 0; count < 5; ++count)
        EXPECT_TRUE(monitorSetNames(Lines(count, "x")).empty()) << count;
    EXPECT_EQ(monitorSetNames(q::test::fixtureLines("monitoring/sets.ans")), (Lines{"Basis Set", "Other Set"}));
}

TEST(MonitorLines, ItemsHangOnlyUnderTheirRealParent) {
    const Lines lines = {"head",
                         answerLine("Monitor: M", 1, "M 1", "050"),
                         answerLine("M", 1, "1 1", "050"),
                         answerLine("A", 2, "1 1", "070"),
                         answerLine("B", 3, "1 1", "070"),
                         answerLine("C", 2, "1 1", "070"),
                         answerLine("D", 4, "1 1", "100"),  // no level 3 since C: left out
                         answerLine("E", 1, "1 1", "100"),  // level 1 is the monitor's own
                         answerLine("F", 3, "1 1", "100"),
                         "* end",
                         answerLine("G", 2, "1 1", "100"),
                         "frame",
                         "frame"};
    // The result is the line after the "Monitor: " header, and that index is what monitorItems
    // takes as its start.
    EXPECT_EQ(monitorLines(lines), std::vector<int>{2});
    std::vector<std::string> found;
    for (const MonitorItem& item : monitorItems(lines, 2))
        found.push_back(std::to_string(item.level) + item.name + std::to_string(item.line));
    EXPECT_EQ(found, (Lines{"2A3", "3B4", "2C5", "3F8"}));
}

TEST(MonitorLines, GeneralisedNamesReplaceHostAndWholeSids) {
    struct Case {
        std::string text;
        bool upper;
        std::string expected;
    };
    // A host is replaced together with its SID and number, so "prdhost_PRD_00" becomes "%H%" and
    // not "prdhost_%S%_00". A SID counts as a whole word, which keeps PRDX and XPRD. The flag lets
    // lower-case text match the upper-case SID.
    const Case cases[] = {
        {"Prefix\\prdhost_PRD_00\\Tail PRD", false, "Prefix\\%H%\\Tail %S%"},
        {"prdhost_PRD_00", false, "%H%"},
        {"Device on PRD", false, "Device on %S%"},
        {"PRDX and XPRD stay", false, "PRDX and XPRD stay"},
        {"prd lower", true, "%S% lower"},
        {"prd lower", false, "prd lower"},
        {"No sid here", false, "No sid here"},
    };
    for (const Case& c : cases) EXPECT_EQ(generalisedName(c.text, "PRD", "00", c.upper), c.expected) << c.text;
    // An item named like the SID's start stays itself.
    EXPECT_EQ(generalisedName("Device", "DEV", "00", true), "Device");
}

TEST(MonitorLines, ShortNameIsTheWholeNameWithoutBlank) {
    EXPECT_EQ(shortName("Enqueue Requests"), "Requests");
    EXPECT_EQ(shortName("ResponseTime"), "ResponseTime");
}

TEST(MonitorLines, LogRowsFromTheStarLines) {
    Lines rows;
    // Joining the fields with bars makes a wrong field visible in the failure text; three
    // sub-items per row are required here.
    for (const ui::ListRow& row : logRows(q::test::fixtureLines("monitoring/value.ans")))
        rows.push_back(row.caption + "|" + std::to_string(row.image) + "|" + row.subItems[0] + "|" + row.subItems[1] +
                       "|" + row.subItems[2]);
    // The caption keeps its trailing blank, as in "PRD.P00 ". The state moves to the third
    // sub-item, and the second stays empty in these rows.
    EXPECT_EQ(rows, (Lines{"SapMon|39|Monitor Dialog of Basis Set||Sap-Ccms",
                           "PRD.P00 |60|Connected to prdhost with Quandrel.Prf||Processed",
                           "QAS.P10 |22|Connected to qashost||Rfc Failure", "RfcError|22|Logon failed||"}));
    // A "State=" at the very start of the text leaves nothing before it, and no crash.
    EXPECT_EQ(logRows({"* State=Executing"})[0].subItems, (Lines{"", "", "Executing"}));
    EXPECT_EQ(logRows({"* Global Quandrel.Prf"})[0].image, 39);
}

}  // namespace
}  // namespace q::monitoring
