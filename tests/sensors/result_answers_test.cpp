// The answer formats read into result rows, and the states and pictures of the rows.
#include "sensors/result_answers.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"
#include "ui/images.h"

namespace q::sensors::test {

namespace {

using Lines = std::vector<std::string>;

// "caption|image|name|value|unit|state" of every row.
Lines shown(const std::vector<ui::ListRow>& rows) {
    // The first four sub-items are read without a size check, so a row needs at least four. The
    // fifth is left out, and tests that care about it look at it directly. A row without caption
    // starts with the bar, as in "|41||5|#|.".
    Lines out;
    for (const ui::ListRow& row : rows) {
        std::string line = row.caption + "|" + std::to_string(row.image);
        for (std::size_t i = 0; i < 4; ++i) line += "|" + row.subItems[i];
        out.push_back(line);
    }
    return out;
}

// The family flags keep their defaults, and each test switches on the one it needs. The picture is
// what ordinary rows receive; some rows get another, such as 22 for a value that is no number.
AnswerSetting prtgSetting(int commandImage = 41) {
    AnswerSetting setting;
    setting.commandImage = commandImage;
    return setting;
}

// The "." in the fourth place means "no state", and assignStates replaces it by a digit or a
// colour. The captions are all alike because that function leaves them as they are.
ui::ListRow row(const std::string& name, const std::string& value, const std::string& unit, int image = 41) {
    return {"Chn.01:", image, {name, value, unit, ".", name}};
}

}  // namespace

// The title is cut before its last bracket and gets a leading blank, while raw keeps the line with
// its tags. Values and units are already in list form here, such as "1.500" and "mSec".
TEST(PrtgAnswer, ChannelsUnitsAndTitle) {
    const Answer answer = readPrtgAnswer(q::test::fixtureLines("sensors/sap_cpuusage.prtg"), prtgSetting());
    EXPECT_EQ(shown(answer.rows),
              (Lines{"Chn.01:|41|CPU Total|37|%|.", "Chn.02:|41|Response_Time|1.500|mSec|.",
                     "Chn.03:|41|Users|.5|Sessions|.", "Chn.04:|41|Disk|7|MegaByte|."}));
    EXPECT_EQ(answer.texts, Lines{" SAP CpuUsage"});
    EXPECT_EQ(answer.raw[1], "<Text>SAP CpuUsage (CPU-Usages: Total, User, System)</Text>");
    EXPECT_TRUE(answer.problems.empty());
    EXPECT_FALSE(answer.valueError);
}

// The name is taken only from a line that also carries the value. Here the value line still makes
// a row, but with empty caption and name, and with "#" as the unit because none was given.
TEST(PrtgAnswer, AChannelOnALineOfItsOwnHasNoName) {
    const Answer answer =
        readPrtgAnswer({"<Prtg>", "<Text>X (y)</Text>", "<Result>", "<Channel>Lost</Channel>",
                        "<Value>5</Value>", "</Result>", "</Prtg>"},
                       prtgSetting());
    EXPECT_EQ(shown(answer.rows), Lines{"|41||5|#|."});
}

// A second text tag is a problem, yet both titles are kept. A missing closing tag is reported
// separately, under its own message.
TEST(PrtgAnswer, TagCountsOtherThanOneAreReported) {
    const Lines good = {"<Prtg>", "<Text>A (b)</Text>", "</Prtg>"};
    EXPECT_TRUE(readPrtgAnswer(good, prtgSetting()).problems.empty());
    const Answer twoTexts =
        readPrtgAnswer({"<Prtg>", "<Text>A (b)</Text>", "<Text>C (d)</Text>", "</Prtg>"}, prtgSetting());
    EXPECT_EQ(twoTexts.problems, Lines{kTextTagProblem});
    EXPECT_TRUE(twoTexts.tagProblem);
    EXPECT_EQ(twoTexts.texts, (Lines{" A", " C"}));
    const Answer noClose = readPrtgAnswer({"<Prtg>", "<Text>A (b)</Text>"}, prtgSetting());
    EXPECT_EQ(noClose.problems, Lines{kPrtgTagProblem});
}

// One row for each special case. "abc" is kept but gets unit Error and picture 22. The unit
// "/xDec" turns 13 = 8 + 4 + 1 into 0000.1101 with unit States. A name starting with "*" gets
// picture 71, and its empty value becomes 0. The -5 of the last channel is also shown as 0.
TEST(PrtgAnswer, ValueErrorsAndBitPatterns) {
    const Answer answer = readPrtgAnswer(
        {"<Result><Channel>Status</Channel><Value>abc</Value></Result>",
         "<Result><Channel>Flags</Channel><Value>13</Value><CustomUnit>/xDec</CustomUnit></Result>",
         "<Result><Channel>* note</Channel><Value></Value></Result>",
         "<Result><Channel>OS Context Switches</Channel><Value>-5</Value></Result>"},
        prtgSetting());
    EXPECT_EQ(shown(answer.rows),
              (Lines{"Chn.01:|22|Status|abc|Error|.", "Chn.02:|41|Flags|0000.1101|States|.",
                     "Chn.03:|71|* Note|0|#|.", "Chn.04:|41|OS Context Switches|0|#|."}));
    EXPECT_TRUE(answer.valueError);
}

// With two bracket groups, the default family drops just the last one, while SNMP cuts at the
// first. Without any bracket the default title is a single blank, whereas S7 keeps the full text.
TEST(PrtgAnswer, TitlesByFamily) {
    const Lines lines = {"<Text>Snmp Drives (all disks) (local)</Text>"};
    AnswerSetting sap = prtgSetting();
    EXPECT_EQ(readPrtgAnswer(lines, sap).texts, Lines{" Snmp Drives (all disks)"});
    AnswerSetting snmp = prtgSetting();
    snmp.snmp = true;
    EXPECT_EQ(readPrtgAnswer(lines, snmp).texts, Lines{" Snmp Drives"});
    EXPECT_EQ(readPrtgAnswer({"<Text>No brackets</Text>"}, sap).texts, Lines{" "});
    AnswerSetting s7 = prtgSetting();
    s7.s7 = true;
    EXPECT_EQ(readPrtgAnswer({"<Text>SPS CpuState</Text>"}, s7).texts, Lines{" SPS CpuState"});
}

// The address in front of the colon is put wholly in capitals, so db1.dbx0 becomes DB1.DBX0, while
// ordinary words such as "pump on" only get capital initials.
TEST(PrtgAnswer, S7AddressesInUpperCase) {
    AnswerSetting s7 = prtgSetting(36);
    s7.s7 = true;
    const Answer answer =
        readPrtgAnswer({"<Result><Channel>db1.dbx0: pump on</Channel><Value>1</Value></Result>",
                        "<Result><Channel>flag m0: set</Channel><Value>1</Value></Result>"},
                       s7);
    EXPECT_EQ(shown(answer.rows),
              (Lines{"Chn.01:|36|DB1.DBX0: Pump On|1|#|.", "Chn.02:|36|Flag M0: Set|1|#|."}));
}

// The channel text is split at the comma: the front becomes the caption and, with a leading blank,
// an entry of sensorNames; the rest becomes the name. The value "x" passes without the Error unit,
// since a sensor list carries no measurements.
TEST(PrtgAnswer, SensorListAnswerNamesTheSensors) {
    AnswerSetting setting = prtgSetting();
    setting.sensorList = true;
    const Answer answer = readPrtgAnswer(
        {"<Result><Channel>SAP CPUUSAGE, Cpu load</Channel><Value>x</Value></Result>"}, setting);
    EXPECT_EQ(shown(answer.rows), Lines{"Sap Cpuusage|10|Cpu load|x|#|."});
    EXPECT_EQ(answer.sensorNames, Lines{" Sap Cpuusage"});
}

// The limit is reported but not enforced: all eleven rows are delivered along with the message.
// For the second pair, 2 * 1000 is shown as 2.000, and the bracketed PerCent moves out of the name
// into the unit as "%".
TEST(OrionAnswer, PairsMakeRowsAndElevenAreTooMany) {
    Lines lines = {"# Title: SAP CpuUsage (CPU)"};
    for (int i = 1; i <= 11; ++i) {
        lines.push_back("Message.Cpu" + std::to_string(i) + ": CPU " + std::to_string(i) + " (PerCent)");
        lines.push_back("Statistic.Cpu" + std::to_string(i) + ": " + std::to_string(i * 1000));
    }
    const Answer answer = readOrionAnswer(lines, prtgSetting());
    // The rows are indexed up to 10 below, so a wrong count has to end the test here.
    ASSERT_EQ(answer.rows.size(), 11u);
    EXPECT_EQ(shown(answer.rows)[1], "Chn.02:|41|Cpu 2|2.000|%|.");
    EXPECT_EQ(shown(answer.rows)[10], "Chn.11:|41|Cpu 11|11.000|%|.");
    // Unlike the Prtg title, this one keeps its bracket.
    EXPECT_EQ(answer.texts, Lines{"  SAP CpuUsage (CPU)"});
    EXPECT_EQ(answer.problems, Lines{"Item-Error at Coding\rPlease Check the Message-Lines !"});
}

// Three irregular inputs meet here. The text tag with an error fills errorText and raises the
// format problem. "Cpu-1" raises the ident problem but still gives a row, with 0 for its empty
// statistic. "Message.X" has no statistic and gives no row.
TEST(OrionAnswer, IdentTagsPrtgTagsAndErrorText) {
    const Answer answer = readOrionAnswer(
        {"<Text>Error RFC failed</Text>", "Message.Cpu-1: cpu load", "Statistic.Cpu-1:", "Message.X: free"},
        prtgSetting());
    EXPECT_EQ(shown(answer.rows), Lines{"Chn.01:|41|Cpu Load|0|#|."});
    EXPECT_EQ(answer.errorText, "Error RFC failed");
    EXPECT_EQ(answer.problems,
              (Lines{kFormatProblem, "Syntax-Error at Coding !\r\rPlease Check the Ident-Tags !"}));
    // With the S7 flag, a hyphen in the ident is accepted without a message.
    AnswerSetting s7 = prtgSetting();
    s7.s7 = true;
    EXPECT_EQ(readOrionAnswer({"Message.Db-1: x", "Statistic.Db-1: 1"}, s7).problems, Lines{});
}

// State lines split at the last colon, so "2: Dialog queue: 5 Entries" keeps "2: Dialog queue" as
// its name, and the leading digit is left for assignStates. Context lines have the value before
// the comma, and name and unit inside the angle brackets; an empty value becomes 0.
TEST(WhatsUpAnswer, StateLinesAndContextLines) {
    const Answer answer =
        readWhatsUpAnswer({"# SAP Queues (Dialog)", "> 2: Dialog queue: 5 Entries", "> Free: 12 MB",
                           "ConText.Cpu-1 1500,<CPU Total (%)>", "ConText.Empty ,<Spare (#)>"},
                          prtgSetting());
    EXPECT_EQ(shown(answer.rows), (Lines{"Chn.01:|41|2: Dialog queue|5|Entries|.", "Chn.02:|41|Free|12|Mb|.",
                                         "Chn.03:|41|CPU Total|1.500|%|.", "Chn.04:|41|Spare|0|#|."}));
    EXPECT_EQ(answer.problems, Lines{"Syntax-Error at Coding !\r\rPlease Check the Identification-Tags !"});
    // With whatsUpKeys off, the same kind of ident, "Cpu-1", brings no message.
    AnswerSetting sapMirt = prtgSetting();
    sapMirt.whatsUpKeys = false;
    EXPECT_TRUE(readWhatsUpAnswer({"ConText.Cpu-1 1,<CPU (%)>"}, sapMirt).problems.empty());
}

// These rows already carry their cycle colour in the fourth sub-item. The fifth joins the raw
// value, the shown value and a letter for the number style. For the channel without values the
// list shows 0, but both parts of the fifth stay empty.
TEST(ServerChannels, ValuesUnitsAndNumberStyle) {
    const ServerChannels channels =
        readServerChannels(q::test::fixtureLines("sensors/prtg_server_channels.xml"));
    EXPECT_EQ(shown(channels.rows),
              (Lines{"Chn.01:|29|Ping Time|12|mSec|clLime", "Chn.02:|29|State|0|Up|clYellow",
                     "Chn.03:|29|Disk|1.25|%|clAqua", "Chn.04:|29|Last|0|#|clFuchsia"}));
    EXPECT_EQ(channels.rows[0].subItems[4], "12.0000 / 12 / D");
    EXPECT_EQ(channels.rows[2].subItems[4], "1.2500 / 1.25 / E");
    EXPECT_EQ(channels.rows[3].subItems[4], " /  / E");
    EXPECT_TRUE(channels.englishNumbers);
    EXPECT_EQ(channels.raw.size(), 11u);
}

// The unit selects the treatment. State units put their value into the fourth sub-item and choose
// the picture by it, 74 for 1 and 75 for 2. Messages and tags only change the picture. Since the
// first row has a state, rows without one keep "." and get no colour.
TEST(ResultStates, StateUnitsMessagesAndTags) {
    std::vector<ui::ListRow> rows = {row("Server", "2", "State On/Off"), row("Queue", "1", "State"),
                                     row("Alerts", "3", "Msgs"),         row("Plain", "7", "#"),
                                     row("Marker", "0", "Tag"),          row("Other", "1", "Tag")};
    assignStates(rows, {});
    EXPECT_EQ(shown(rows), (Lines{"Chn.01:|75|Server|2|State On/Off|2", "Chn.01:|74|Queue|1|State|1",
                                  "Chn.01:|106|Alerts|3|Msgs|.", "Chn.01:|41|Plain|7|#|.",
                                  "Chn.01:|115|Marker|0|Tag|.", "Chn.01:|117|Other|1|Tag|."}));
}

// The same unit gave picture 106 after a state row. Here no state comes before the messages, so
// they keep 41 and the colour cycle fills the fourth sub-item.
TEST(ResultStates, MessagesBeforeAnyStateKeepTheirPicture) {
    std::vector<ui::ListRow> rows = {row("Alerts", "3", "Msgs"), row("More", "0", "Msgs")};
    assignStates(rows, {});
    EXPECT_EQ(rows[0].image, 41);
    EXPECT_EQ(rows[1].image, 41);
    EXPECT_EQ(rows[0].subItems[3], "clLime");
    EXPECT_EQ(rows[1].subItems[3], "clYellow");
}

// The digit before ": " is cut from the name and becomes the state. It outranks the value: "3:
// Broken" with value 9 gets state 3. "Plain" has no such prefix and stays unchanged.
TEST(ResultStates, NamePrefixesCarryTheState) {
    std::vector<ui::ListRow> rows = {row("1: * Disk full", "1", "#"), row("0: Idle", "0", "#"),
                                     row("3: Broken", "9", "#"), row("Plain", "1", "#")};
    assignStates(rows, {});
    EXPECT_EQ(shown(rows), (Lines{"Chn.01:|68|* Disk full|1|#|1", "Chn.01:|66|Idle|0|#|0",
                                  "Chn.01:|64|Broken|9|#|3", "Chn.01:|41|Plain|1|#|."}));
}

// With accessKind on, the prefix is still cut from the name, but the parameter decides what it
// yields: with "/Entr" alone the 3 selects picture 108, and the fourth sub-item gets a colour
// instead of the digit.
TEST(ResultStates, AccessKindOffsetsFollowTheParameter) {
    StateSetting setting;
    setting.accessKind = true;
    setting.parameter = " SystemLog /Entr";
    std::vector<ui::ListRow> rows = {row("3: Disk", "1", "#"), row("0: Idle", "0", "#")};
    assignStates(rows, setting);
    EXPECT_EQ(rows[0].image, 108);
    EXPECT_EQ(rows[0].subItems[0], "Disk");
    EXPECT_EQ(rows[1].image, ui::img::Neutral);
    EXPECT_EQ(rows[0].subItems[3], "clLime");
    // Adding "/Stat" brings back the state pictures, 75 for a 2, and the digit returns to the
    // fourth sub-item.
    setting.parameter = "/Entr /Stat";
    rows = {row("2: Count", "1", "#")};
    assignStates(rows, setting);
    EXPECT_EQ(rows[0].image, 75);
    EXPECT_EQ(rows[0].subItems[3], "2");
}

// The first row decides for the whole list. It has no state, so even the State row at index 3 gets
// the fourth colour, though its picture still follows its value. Index 8 starts the cycle again.
TEST(ResultStates, FirstRowWithoutStateGivesTheColourCycle) {
    std::vector<ui::ListRow> rows;
    for (int i = 0; i < 9; ++i) rows.push_back(row("R", "1", "#"));
    rows[3].subItems[2] = "State";
    assignStates(rows, {});
    EXPECT_EQ(rows[0].subItems[3], "clLime");
    EXPECT_EQ(rows[3].subItems[3], "clFuchsia");
    EXPECT_EQ(rows[3].image, 74);
    EXPECT_EQ(rows[8].subItems[3], "clLime");
}

// An S7 state of 0 gets the grey picture and does not count as a state digit, so the row receives
// a colour.
TEST(ResultStates, S7StateZeroIsGrey) {
    StateSetting setting;
    setting.s7 = true;
    std::vector<ui::ListRow> rows = {row("Run", "0", "State On/Off")};
    assignStates(rows, setting);
    EXPECT_EQ(rows[0].image, ui::img::StateGrey);
    EXPECT_EQ(rows[0].subItems[3], "clLime");
}

}  // namespace q::sensors::test
