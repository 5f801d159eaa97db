/*
 * Checks the fixed-column text of log and trace lines by writing entries and reading them back,
 * and the rows the log view builds from them. Columns are counted from 1 with both ends included.
 * readLogRows goes from the last line to the first, so mutex states build up in that direction
 * too.
 */
#include "dashboards/tile_log.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace q::dashboards {
namespace {

// Single-digit day, month, hour and minute show that each is padded with a zero.
const platform::DateTime kAt{2026, 3, 7, 9, 5, 30};

TEST(TileLog, LogLineColumns) {
    // Semicolons separate the fields from column 29 on, so the one inside "a;b" is written as a
    // blank. That keeps the count at four when the line is read back.
    const std::string line =
        logLine(kAt, "Strt", "0604", {"Running", "SAP SysInfo.Exe", "Sapdemo.P09", "a;b"});
    EXPECT_EQ(platform::cols(line, 1, 8), "07.03.26");
    EXPECT_EQ(platform::cols(line, 10, 17), "09:05:30");
    EXPECT_EQ(platform::cols(line, 19, 22), "Strt");
    EXPECT_EQ(platform::cols(line, 24, 27), "0604");
    EXPECT_EQ(platform::colsFrom(line, 29), "Running;SAP SysInfo.Exe;Sapdemo.P09;a b");
    const LogEntry entry = readLogLine(line);
    EXPECT_EQ(entry.token, "Strt");
    EXPECT_EQ(entry.key, "0604");
    EXPECT_EQ(entry.fields.size(), 4u);
}

TEST(TileLog, RowsNewestFirstWithTheTokensShown) {
    struct Case {
        const char* token;
        int picture;
        const char* state;
    };
    // An unknown token still gets a row, with picture 89 and its first field as the state.
    const Case cases[] = {{"Strt", 87, "<Start>"},   {"Stop", 88, "<Stop>"},    {"Fail", 22, "<Failed>"},
                          {"Warn", 100, "<Warng>"},  {"Alrt", 101, "<Alert!>"}, {"Rset", 102, "<ReSet>"},
                          {"Susp", 103, "<Suspnd>"}, {"Rsme", 102, "<Resme>"},  {"Odd?", 89, "First"}};
    std::vector<std::string> lines;
    for (const Case& c : cases)
        lines.push_back(logLine(kAt, c.token, "0102", {"First", "SAP SysInfo.Exe", "P.P09", "m"}));
    const auto rows = readLogRows(lines);
    ASSERT_EQ(rows.size(), std::size(cases));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows run opposite to the lines: with nine cases, row 0 belongs to case 8 and row 8 to
        // case 0.
        const Case& c = cases[std::size(cases) - 1 - i];
        EXPECT_EQ(rows[i].picture, c.picture) << c.token;
        EXPECT_EQ(rows[i].state, c.state) << c.token;
        EXPECT_EQ(rows[i].sensor, "SysInfo");
        EXPECT_EQ(rows[i].profile, "P.P09");
        EXPECT_EQ(rows[i].cell, "01/02");
        EXPECT_EQ(rows[i].message, "m");
        EXPECT_EQ(rows[i].time, "09:05:30");
    }
}

TEST(TileLog, TwentyMutexSlotsAndNoMore) {
    std::vector<std::string> lines;
    // Read from the last line up: mutexes M01..M21 are locked in that order, then M01 released.
    lines.push_back(logLine(kAt, "ULck", "0000", {"M01", "SAP X.Exe", "P"}));
    // Counting down puts M01 on the last line, which is read first.
    for (int i = 21; i >= 1; --i)
        lines.push_back(logLine(kAt, "Lock", "0000", {"M" + platform::zeroPadded(i), "SAP X.Exe", "P"}));
    const auto rows = readLogRows(lines);
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows[0].state, "M01");
    // Each message is a picture of the 20 slots: \xA5 is a held slot, '-' a free one and \xA4 the
    // one just released. Row 0 has M01 in the first slot, and row 19 has all twenty held.
    EXPECT_EQ(rows[0].message, std::string(1, '\xA5') + std::string(19, '-'));
    EXPECT_EQ(rows[19].message, std::string(20, '\xA5'));
    EXPECT_EQ(rows[20].message, std::string(20, '\xA5'));  // M21 found no slot
    EXPECT_EQ(rows[21].message, std::string(1, '\xA4') + std::string(19, '\xA5'));
}

TEST(TileLog, TraceLineColumns) {
    // The date is left empty because traceLine takes it from the time passed in. Names are padded
    // on the right and the value on the left, to ten columns here; reading back strips the value
    // to "12.5".
    const TraceEntry entry{"", "ValTrc", "CpuUsage", "Sapdemo.P09", "12.5", "%"};
    const std::string line = traceLine(kAt, entry);
    EXPECT_EQ(platform::cols(line, 1, 8), "07.03.26");
    EXPECT_EQ(platform::cols(line, 22, 27), "ValTrc");
    EXPECT_EQ(platform::cols(line, 29, 38), "CpuUsage  ");
    EXPECT_EQ(platform::cols(line, 40, 51), "Sapdemo.P09 ");
    EXPECT_EQ(platform::cols(line, 54, 63), "      12.5");
    EXPECT_EQ(platform::cols(line, 65, 70), "%");
    const TraceEntry back = readTraceLine(line);
    EXPECT_EQ(back.date, "07.03.26");
    EXPECT_EQ(back.kind, "ValTrc");
    EXPECT_EQ(back.value, "12.5");
    EXPECT_EQ(back.unit, "%");
}

}  // namespace
}  // namespace q::dashboards
