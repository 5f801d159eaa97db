// Answers in the layouts the monitors accept, printed by a real sensor program and read through
// Exec into rows and a title; the run's exit code, run time and standard error beside them.
#include "sensors/answer_forms.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/bars.h"
#include "platform/files.h"
#include "platform/text.h"
#include "run_support.h"
#include "sensors/run_state.h"

namespace q::sensors::test {

namespace {

using Lines = std::vector<std::string>;

// Uses EXPECT because the ASSERT macros need a function returning void. A missing file gives an
// empty answer, so the test goes on and its later comparisons fail as well.
std::string fixture(const std::string& name) {
    const auto bytes = platform::readBytes(std::filesystem::path(QUANDREL_TEST_DATA) / "answers" / name);
    EXPECT_TRUE(bytes.has_value()) << name;
    return bytes.value_or("");
}

// Runs "SAP CpuUsage" on PRD.P00 with the probe printing `answer`, writing `errors` to standard
// error and ending with `exitCode`.
void runProbe(const TempDir& dir, Headless& program, const std::string& answer, int exitCode = 0,
              const std::string& errors = "") {
    // The program and all files that steer it have to be in place before Label211 is clicked,
    // because that click runs the sensor.
    installProbe(dir, "SAP CpuUsage.Exe");
    dir.write("Probe.Answer", answer);
    dir.writeLines("Probe.Exit", {std::to_string(exitCode)});
    if (!errors.empty()) dir.write("Probe.Stderr", errors);
    dir.writeLines("PRD.P00", rfcProfile("Oracle"));
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on to compare
    // rows and pane lines of a run that never took place.
    ASSERT_TRUE(openProfile(program, "PRD.P00"));
    ASSERT_TRUE(clickRange(program, 1));
    ASSERT_TRUE(selectRow(program, "SAP CpuUsage"));
    ASSERT_TRUE(program.app->win.click("Label211"));
}

// "name | value | unit | state" of every result row.
Lines resultRows(Headless& program) {
    // The fourth column is either a colour name, for a row without a state, or a state mark such
    // as the digit 2.
    Lines rows;
    for (const ui::ListRow& row : program.control("View07").rows)
        rows.push_back(row.subItems[0] + " | " + row.subItems[1] + " | " + row.subItems[2] + " | " + row.subItems[3]);
    return rows;
}

// One answer file with the monitor switch and exit code it is run under. A file may appear twice,
// since the exit code changes both the states and the warnings.
struct LayoutCase {
    const char* file;
    const char* mode;
    int exitCode;
    Lines rows;
    Lines pane;  // title (or error text) and warnings
};

// Rows without a state take their colour by position: clLime, clYellow, clAqua. A non-zero exit
// code puts one state on all rows, and that state is the monitor's reading of the code, not the
// code itself: PRTG takes 1 as warning, state 2, while Orion takes 3 as critical, state 3.
// Integers are shown with a thousands dot, so 1500 appears as 1.500, and error answers leave no
// rows.
const LayoutCase kLayouts[] = {
    {"prtg_indented.xml", "/SapTarn", 0,
     {"Queue length | 17 | # | clLime", "Pick rate | 83.5 | % | clYellow", "Scan time | 2.400 | mSec | clAqua"},
     {" Packing line & buffer"}},
    {"prtg_upper_cdata.xml", "/SapTarn", 0,
     {"Belt [north] | 12 | Crates | clLime", "Motor temperature | 61 | Degrees | clYellow"},
     {" Conveyor"}},
    {"prtg_channels.json", "/SapTarn", 0,
     {"Open orders | 230 | # | clLime", "Fill level | 72.25 | % | clYellow"},
     {" Order desk"}},
    {"prtg_error.xml", "/SapTarn", 0, {},
     {" Error Scale controller not reachable",
      " * Warning - line 3: the answer reports an error (<Error>1</Error>); PRTG shows the sensor as down "
      "with the message \"Scale controller not reachable\""}},
    {"prtg_error.json", "/SapTarn", 0, {},
     {" Error Order desk closed",
      " * Warning - line 1: the answer reports an error (\"error\": 1); PRTG shows the sensor as down with "
      "the message \"Order desk closed\""}},
    {"prtg_standard.txt", "/SapTarn", 0, {"Value | 42 | # | clLime"}, {" Silo level read"}},
    {"prtg_standard.txt", "/SapTarn", 1, {"Value | 42 | # | 2"},
     {" Silo level read", " * Warning - exit code 1: PRTG takes it as warning"}},
    {"orion_script.txt", "/SapHalvo", 0,
     {"Pallets waiting | 58 | # | clLime", "Dwell time | 1.500 | # | clYellow"},
     {"Statistic.Dwell: 1500"}},
    {"orion_script.txt", "/SapHalvo", 3,
     {"Pallets waiting | 58 | # | 3", "Dwell time | 1.500 | # | 3"},
     {"Statistic.Dwell: 1500", " * Warning - exit code 3: Orion takes it as critical"}},
    {"whatsup_script.txt", "/SapMirt", 0, {"Doors closed | 0 |  | 1", "Value | 7 | # | ."}, {" Dock doors"}},
    {"line_form.txt", "/SapTarn", 0, {"CPU Total | 37 | % | clLime", "Response | 1.500 | mSec | clYellow"},
     {" SAP CpuUsage"}},
};

}  // namespace

TEST(AnswerForms, EachMonitorsLayoutIsReadIntoRows) {
    for (const LayoutCase& layout : kLayouts) {
        SCOPED_TRACE(std::string(layout.file) + " " + layout.mode + " exit " + std::to_string(layout.exitCode));
        // A fresh directory and program for each case keep files and state of one run out of the
        // next. The directory is declared first so that it is destroyed last, after the program
        // working in it.
        TempDir dir;
        // The first switch selects the monitor whose layouts and exit codes apply: /SapTarn for
        // PRTG, /SapHalvo for Orion and /SapMirt for WhatsUp.
        Headless program(dir.path(), {layout.mode, "/NoDll"});
        runProbe(dir, program, fixture(layout.file), layout.exitCode);
        EXPECT_EQ(resultRows(program), layout.rows);
        EXPECT_EQ(paneLines(program), layout.pane);
    }
}

TEST(AnswerForms, LineFormAnswersReachTheReaderAsPrinted) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn", "/NoDll"});
    const std::string answer = fixture("line_form.txt");
    EXPECT_EQ(parseAnswer(answer, AnswerFormat::Prtg).layout, AnswerLayout::LineForm);
    // An answer already in line form has to come back unchanged to the byte, so the conversion can
    // be applied to it without harm.
    EXPECT_EQ(toLineForm(parseAnswer(answer, AnswerFormat::Prtg), answer, {}), answer);
    runProbe(dir, program, answer);
    EXPECT_EQ(program.control("Wrkx").lines, platform::splitLines(answer));
}

TEST(AnswerForms, ForeignLayoutsBecomeTheLineForm) {
    const std::string xml = fixture("prtg_indented.xml");
    const ParsedAnswer parsed = parseAnswer(xml, AnswerFormat::Prtg);
    EXPECT_EQ(parsed.layout, AnswerLayout::PrtgXml);
    // The title gains an empty " ()" and units turn into their line-form names: % into PerCent,
    // mSec into TimeResponse. A channel without a unit gets no unit element. The value stays 2400,
    // since the thousands dot belongs to the result rows only, and the decoded & is not escaped
    // again.
    EXPECT_EQ(platform::splitLines(toLineForm(parsed, xml, {})),
              (Lines{"<Prtg>", "<Text>Packing line & buffer ()</Text>",
                     "<Result><Channel>Queue length</Channel><Value>17</Value></Result>",
                     "<Result><Channel>Pick rate</Channel><Value>83.5</Value><CustomUnit>PerCent</CustomUnit></Result>",
                     "<Result><Channel>Scan time</Channel><Value>2400</Value><CustomUnit>TimeResponse</CustomUnit>"
                     "</Result>",
                     "</Prtg>"}));
    EXPECT_EQ(parseAnswer(fixture("prtg_channels.json"), AnswerFormat::Prtg).layout, AnswerLayout::PrtgJson);
    EXPECT_EQ(parseAnswer(fixture("prtg_standard.txt"), AnswerFormat::Prtg).layout, AnswerLayout::PrtgStandard);
    EXPECT_EQ(parseAnswer(fixture("orion_script.txt"), AnswerFormat::Orion).layout, AnswerLayout::OrionScript);
    EXPECT_EQ(parseAnswer(fixture("whatsup_script.txt"), AnswerFormat::WhatsUp).layout, AnswerLayout::WhatsUpScript);
    // Text that only looks like a standard answer, and listings of other kinds, stay as they are.
    for (const char* other : {"12:30 backup started\nsecond line\n", "Monitor-Sets\nSAP CCMS\n", "Message.A: x\n"})
        EXPECT_EQ(parseAnswer(other, AnswerFormat::Prtg).layout, AnswerLayout::LineForm) << other;
}

TEST(AnswerForms, ExitCodeRunTimeAndStandardErrorAreKeptAndShownInTheSources) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn", "/NoDll", "/Source"});
    runProbe(dir, program, fixture("line_form.txt"), 3, "disk cache cold\nretrying\n");
    // This is a reference into the program's state, so the facts are checked before a further
    // click can change them.
    const RunFacts& facts = sensors::runState(*program.app).lastRun;
    EXPECT_EQ(facts.exitCode, 3);
    EXPECT_EQ(facts.standardError, (Lines{"disk cache cold", "retrying"}));
    // The real duration varies from run to run, so only its being measured can be checked.
    EXPECT_GT(facts.runTime.count(), 0);
    EXPECT_FALSE(dir.exists("Quandrel.Err"));
    EXPECT_EQ(paneLines(program),
              (Lines{" SAP CpuUsage", " * Warning - exit code 3: PRTG takes it as protocol error",
                     " * Warning - standard error line 1 of 2: \"disk cache cold\"; PRTG reads standard output "
                     "only, this text is lost"}));
    EXPECT_EQ(program.control("MessagePane").lines.size(), 3u);

    ASSERT_EQ(bar(program, 221), " Srce maroon");
    ASSERT_TRUE(program.app->win.click("Label221"));
    const Lines sources = paneLines(program);
    // Nine lines are the five of the answer, then the exit code, the run time and one line for
    // each of the two lines on standard error. This must hold before the fixed indexes below are
    // used.
    ASSERT_EQ(sources.size(), 9u);
    EXPECT_EQ(sources[3], "<Result><Channel>Response</Channel><Value>1500</Value><Unit>TimeResponse</Unit></Result>");
    EXPECT_EQ(sources[5], " * Exit code: 3");
    EXPECT_TRUE(sources[6].starts_with(" * Run time: ")) << sources[6];
    EXPECT_EQ(sources[7], " * Standard error: disk cache cold");
    EXPECT_EQ(sources[8], " * Standard error: retrying");

    // Reading the sources again reads the answer alone.
    ASSERT_TRUE(program.app->win.click("Label221"));
    // The rows now have their colours by position and no state derived from exit code 3, and Wrkx
    // holds the five answer lines without the four lines of run facts.
    EXPECT_EQ(resultRows(program), (Lines{"CPU Total | 37 | % | clLime", "Response | 1.500 | mSec | clYellow"}));
    EXPECT_EQ(program.control("Wrkx").lines.size(), 5u);
}

}  // namespace q::sensors::test
