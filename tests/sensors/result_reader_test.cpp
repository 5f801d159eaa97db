// Reading an answer from the message pane into the result list, the title and the bar.
#include "sensors/result_reader.h"

#include <gtest/gtest.h>

#include "app/bars.h"
#include "profiles/profile_state.h"
#include "run_support.h"
#include "sensors/result_answers.h"
#include "sensors/run_state.h"

namespace q::sensors::test {

namespace {

using Lines = std::vector<std::string>;

// The pane as the output loader leaves it, and the command row of a sensor.
void loadPane(Headless& program, const Lines& lines, const std::string& command = "SAP CpuUsage",
              int image = 41) {
    // Pane lines carry a leading blank, which readResult has to strip before it parses them. The
    // command row matters as well: its text can supply the title and its picture is passed on to
    // the result rows.
    Lines pane;
    for (const std::string& line : lines) pane.push_back(" " + line);
    program.control("MessagePane").lines = pane;
    program.control("View03").rows = {{command, image}};
}

// Exactly one text tag and one closing tag are written, so answers built here raise no tag
// messages by themselves.
Lines prtg(const std::string& text, const Lines& results) {
    Lines lines = {"<Prtg>", "<Text>" + text + "</Text>"};
    lines.insert(lines.end(), results.begin(), results.end());
    lines.push_back("</Prtg>");
    return lines;
}

// Everything stands on one line because the reader finds a channel's name only next to its value.
// Without a unit the tag is left out entirely, which is different from an empty tag.
std::string channel(const std::string& name, const std::string& value, const std::string& unit = "") {
    return "<Result><Channel>" + name + "</Channel><Value>" + value + "</Value>" +
           (unit.empty() ? "" : "<CustomUnit>" + unit + "</CustomUnit>") + "</Result>";
}

// at() throws if a row has too few sub-items, so a malformed row fails the test and is not read
// out of bounds.
Lines column(Headless& program, std::size_t sub) {
    Lines values;
    for (const ui::ListRow& row : program.control("View07").rows) values.push_back(row.subItems.at(sub));
    return values;
}

}  // namespace

// The way of an answer through the controls: its rows go to View07, its untouched lines to Wrkx,
// and the pane shrinks to the title alone. The pane's title has a leading blank, while resultTitle
// has none.
TEST(ReadResult, RowsTitleUnitAndBar) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    const Lines answer =
        prtg("SAP CpuUsage (CPU-Usages: Total, User, System)",
             {channel("CPU Total", "37", "PerCent"), channel("CPU User", "1500", "PerCent")});
    loadPane(program, answer);
    readResult(*program.app);
    EXPECT_EQ(captions(program, "View07"), (Lines{"Chn.01:", "Chn.02:"}));
    EXPECT_EQ(column(program, 1), (Lines{"37", "1.500"}));
    EXPECT_EQ(column(program, 3), (Lines{"clLime", "clYellow"}));
    EXPECT_EQ(paneLines(program), Lines{" SAP CpuUsage"});
    EXPECT_EQ(program.control("MessagePane").height, 20);
    EXPECT_EQ(program.control("Wrkx").lines, answer);
    EXPECT_EQ(program.control("Work").lines, Lines{" SAP CpuUsage"});
    EXPECT_TRUE(program.control("View07").visible);
    EXPECT_FALSE(program.control("View02").visible);
    EXPECT_EQ(sensors::runState(*program.app).resultTitle, "SAP CpuUsage");
    EXPECT_EQ(sensors::runState(*program.app).resultUnit, "%");
    EXPECT_EQ(bar(program, 231), "Chart maroon");
    EXPECT_EQ(program.control("Paint01").tag, 41);
    EXPECT_EQ(program.control("View07").columns[1].width, 150);
}

TEST(ReadResult, ValueThatIsNoNumber) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    // The button is switched on first, so that the gray found afterwards is the work of
    // readResult.
    app::setBarButton(*program.app, 241, "Monit", "", ui::Colour::Maroon);
    loadPane(program, prtg("SAP X (y)", {channel("Status", "abc", "Units")}));
    readResult(*program.app);
    EXPECT_EQ(column(program, 1), Lines{"abc"});
    EXPECT_EQ(column(program, 2), Lines{"Error"});
    EXPECT_EQ(program.control("View07").rows[0].image, 22);
    EXPECT_EQ(bar(program, 241), "Monit gray");
}

// The cases change one condition at a time. The tag message needs the caption " Srce" in maroon;
// with the button gray or captioned "Apply" the same faulty answer stays silent. In demo mode
// another message takes its place.
TEST(ReadResult, TextTagMessagesOnlyWhileTheSourcesAreOffered) {
    const Lines twoTexts = {"<Prtg>", "<Text>A (a)</Text>", "<Text>B (b)</Text>", "</Prtg>"};
    struct Case {
        const char* caption;
        ui::Colour colour;
        bool demo;
        Lines shown;
    };
    const Case cases[] = {
        {" Srce",
         ui::Colour::Maroon,
         false,
         {"message: Syntax-Error at XML-Coding\rPlease Check the Text-Tags !"}},
        {" Srce", ui::Colour::Gray, false, {}},
        {"Apply", ui::Colour::Maroon, false, {}},
        {" Srce", ui::Colour::Maroon, true, {"message:  Sorry, Function for Demo not yet supported..."}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        Headless program(dir.path(), {"/SapTarn"});
        program.app->ctx.demoActive = c.demo;
        app::setBarButton(*program.app, 221, c.caption, "", c.colour);
        loadPane(program, twoTexts);
        // Messages from the start-up are taken out here, so that the comparison below sees just
        // those of readResult.
        program.shown();
        readResult(*program.app);
        EXPECT_EQ(program.shown(), c.shown) << c.caption << " " << c.demo;
    }
}

// The message about too many pairs does not stop the reading: the list still gets its eleven rows,
// and the title is set from the text after "# Orion: ".
TEST(ReadResult, OrionWithElevenPairs) {
    TempDir dir;
    Headless program(dir.path(), {"/SapHalvo"});
    Lines lines = {"# Orion: SAP Queues (all)"};
    for (int i = 1; i <= 11; ++i) {
        lines.push_back("Message.Q" + std::to_string(i) + ": Queue " + std::to_string(i));
        lines.push_back("Statistic.Q" + std::to_string(i) + ": " + std::to_string(i));
    }
    loadPane(program, lines);
    program.shown();
    readResult(*program.app);
    EXPECT_EQ(program.control("View07").rows.size(), 11u);
    EXPECT_EQ(program.shown(), Lines{"message: Item-Error at Coding\rPlease Check the Message-Lines !"});
    EXPECT_EQ(sensors::runState(*program.app).resultTitle, "SAP Queues (all)");
}

// A Prtg answer does not fit this mode, but its error text is still used: it goes to the pane
// behind the name of the mode, and the button offers the sources for checking.
TEST(ReadResult, PrtgErrorAnswerInTheOrionMode) {
    TempDir dir;
    Headless program(dir.path(), {"/SapHalvo"});
    loadPane(program, {"<Prtg>", "<Text>Error RFC logon failed</Text>", "</Prtg>"});
    program.shown();
    readResult(*program.app);
    EXPECT_EQ(program.shown(),
              Lines{"message: Syntax-Error at Sensors-Data !\r\rPlease Check the RFC-Access !"});
    EXPECT_EQ(paneLines(program), Lines{" SapHalvo -> Error RFC logon failed"});
    EXPECT_EQ(bar(program, 221), " Srce maroon");
}

// The last bracket group goes first, then a leading "Monitor:" or "Monitoring:" part is dropped.
// Any other text before a colon is kept and the rest cut, so "Disk: C (local)" gives "Disk". "Free
// (GB) space (x) (y)" ends after its first bracket. "Plain" yields no title, so the command "SAP
// CpuUsage" supplies it without "SAP".
TEST(ReadResult, ShortTitles) {
    const std::pair<const char*, const char*> cases[] = {
        {"Monitor: Dialog Response (avg) (x)", "Dialog Response (avg)"},
        {"SAP Monitoring: Buffers (all) (x)", "Buffers (all)"},
        {"Disk: C (local)", "Disk"},
        {"Free (GB) space (x) (y)", "Free (GB)"},
        {"Plain", "CpuUsage"},
    };
    for (const auto& [text, title] : cases) {
        TempDir dir;
        Headless program(dir.path(), {"/SapTarn"});
        loadPane(program, prtg(text, {channel("A", "1")}));
        readResult(*program.app);
        EXPECT_EQ(sensors::runState(*program.app).resultTitle, title) << text;
    }
}

// The answer does contain a valid channel, so the empty list shows that the error tag discards the
// rows. The title goes to the pane behind "Error -> ", with its bracket cut off, and the pane
// turns red.
TEST(ReadResult, S7ErrorAnswerEmptiesTheList) {
    TempDir dir;
    Headless program(dir.path(), {"/SpsTarn"});
    loadPane(program,
             {"<Prtg>", "<Error>1</Error>", "<Text>SPS CpuState (no connection)</Text>",
              channel("db1.dbx0: run", "0", "State"), "</Prtg>"},
             "SPS CpuState", 36);
    readResult(*program.app);
    EXPECT_TRUE(program.control("View07").rows.empty());
    EXPECT_EQ(paneLines(program), Lines{" Error -> SPS CpuState"});
    EXPECT_EQ(program.control("MessagePane").colour, ui::Colour::Red);
    EXPECT_EQ(program.control("View07").columns[1].width, 156);
}

// "Server" takes its state from its unit and the third row from its name prefix, which disappears
// from the name. "Plain" shows "." and no colour, because the first row has a state.
TEST(ReadResult, StateDigitsOrColoursFillColumnFour) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    loadPane(program, prtg("SAP States (x)", {channel("Server", "2", "State"), channel("Plain", "5"),
                                              channel("1: * Disk full", "1")}));
    readResult(*program.app);
    EXPECT_EQ(column(program, 3), (Lines{"2", ".", "1"}));
    EXPECT_EQ(column(program, 0), (Lines{"Server", "Plain", "* Disk full"}));
    const auto& rows = program.control("View07").rows;
    EXPECT_EQ(rows[0].image, 75);
    EXPECT_EQ(rows[2].image, 68);
}

TEST(ReadResult, SensorListAnswerFillsTheParameterBox) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    // The box is filled with other entries first, to show that the answer replaces them and does
    // not append. The caption " Sensor(s)" becomes the first entry of the new list.
    program.control("Combo01").caption = " Sensor(s)";
    program.control("Combo01").items = {" a", " b"};
    loadPane(program, prtg("SAP Sensors (list)", {channel("SAP CPUUSAGE, Cpu load", "1")}), "SAP Monitoring",
             84);
    readResult(*program.app);
    EXPECT_EQ(program.control("Combo01").items, (Lines{" Sensor(s)", " Sap Cpuusage"}));
    EXPECT_EQ(captions(program, "View07"), Lines{"Sap Cpuusage"});
    // A list of sensors has nothing to chart or monitor, so both buttons go gray while the logs
    // stay available.
    EXPECT_EQ(bar(program, 231).ends_with("gray"), true);
    EXPECT_EQ(bar(program, 241).ends_with("gray"), true);
    EXPECT_EQ(bar(program, 251), "Log(s) maroon");
    EXPECT_EQ(program.control("Paint01").tag, 9);
}

// In this mode the answer comes from a file named after the profile, Srv.Wxx for Srv.Prf, and not
// from the message pane.
TEST(ReadResult, PrtgServerChannels) {
    TempDir dir;
    Headless program(dir.path(), {"/PrtgOrvs"});
    profiles::profileState(*program.app).record.fileName = "Srv.Prf";
    dir.writeLines("Srv.Wxx", {"<name>Ping Time</name>", "<lastvalue>1,234 TimeResponse</lastvalue>",
                               "<lastvalue_raw>1234.0</lastvalue_raw>"});
    // The file is already there, but without prtgAnswerReady it must not be taken as an answer;
    // the button stays gray.
    readResult(*program.app);
    EXPECT_EQ(bar(program, 221).ends_with("gray"), true);  // no request made yet

    sensors::runState(*program.app).prtgAnswerReady = true;
    readResult(*program.app);
    EXPECT_EQ(captions(program, "View07"), Lines{"Chn.01:"});
    EXPECT_EQ(column(program, 2), Lines{"mSec"});
    // Raw 1234.0 against shown 1,234 has the comma as thousands mark, hence the style letter E,
    // which is also stored in ctx.valueFormat.
    EXPECT_EQ(column(program, 4), Lines{"1234.0 / 1,234 / E"});
    EXPECT_EQ(program.app->ctx.valueFormat, 'E');
    EXPECT_EQ(program.control("View07").columns[1].caption, "Description...");
    EXPECT_EQ(bar(program, 221), " Srce maroon");
    EXPECT_EQ(bar(program, 231), "Chart maroon");
    EXPECT_EQ(program.control("Label231").hint, "Shows the " + program.app->ctx.targetWord + "-Graphics...");
    EXPECT_EQ(bar(program, 241), "S.Orv gray");
    EXPECT_FALSE(program.control("MessagePane").visible);
}

}  // namespace q::sensors::test
