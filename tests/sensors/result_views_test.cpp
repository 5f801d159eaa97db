// The views behind a result (sources, trace, data, raw data), reloading and closing the result
// screen, and the default bar for captions nobody handles.
#include "sensors/result_views.h"

#include <gtest/gtest.h>

#include "answered_run.h"
#include "app/bars.h"
#include "sensors/output.h"

namespace q::sensors::test {

namespace {

using Lines = std::vector<std::string>;

// Two channels, so a result that was read properly fills View07 with two rows.
const Lines kAnswer =
    prtgAnswer({channel("Disk C used", "1500", "PerCent"), channel("Disk D used", "800", "PerCent")});

// The leading blank is not counted: dashes(3) is " ---", and dashes(0) is a single blank.
std::string dashes(std::size_t count) {
    return " " + std::string(count, '-');
}

// CTL.P00 (SapControl) open and "Ctrl SystemLog" run with the probe's answer.
[[nodiscard]] testing::AssertionResult runControlSensor(const TempDir& dir, Headless& program) {
    // The files come first because the run reads them. Each later step needs the one before it,
    // and the first that fails is returned with its own message.
    installProbe(dir, "SAP SapCtrl.Exe");
    dir.writeLines("Probe.Answer", kAnswer);
    dir.writeLines("CTL.P00", controlProfile(program.app->scrambler(), {"Cntrl/Wins.: X"}));
    if (auto done = openProfile(program, "CTL.P00"); !done) return done;
    if (auto done = clickRange(program, 2); !done) return done;
    if (auto done = selectRow(program, "Ctrl SystemLog"); !done) return done;
    return clickBar(program, 211);
}

}  // namespace

TEST(TraceView, FirstTwoHundredFiftyLinesInFullThenWithoutResponses) {
    Lines file;
    for (int i = 1; i <= 252; ++i)
        file.push_back("10:00:00 " + std::string(i > 250 ? "RSP * " : "TRC * ") + "x");
    // The second blank moves the star one column to the right, so the fixed columns no longer read
    // " RSP * " and the line stays.
    file.push_back("10:00:00 RSP  * not a response line by its columns");
    const Lines shown = traceViewLines(file);
    // 250 lines in full, the one late line that is no response, and the overflow line make 252.
    // The overflow text gives the size of the file, 253, not the number of lines shown.
    ASSERT_EQ(shown.size(), 252u);
    EXPECT_EQ(shown[249], " 10:00:00 TRC * x");
    EXPECT_EQ(shown[250], " 10:00:00 RSP  * not a response line by its columns");
    EXPECT_EQ(shown[251], " 00.00.00 TRC * Overflow, there where 253 Entries available...");

    // Below the limit nothing is filtered, even when the whole trace consists of responses, and no
    // overflow line is added.
    const Lines short_ = traceViewLines(Lines(249, "10:00:00 RSP * y"));
    EXPECT_EQ(short_.size(), 249u);
    EXPECT_EQ(short_.back(), " 10:00:00 RSP * y");
    EXPECT_TRUE(traceViewLines({}).empty());
}

TEST(DataView, LastCapturedBlockWithoutTimesAndTags) {
    // The block runs from the last "CAP" line before the last dashed line up to that dashed line.
    // The older block above it and the "TRC" line behind it are left out, and the lower-case "cap"
    // counts as well.
    const Lines pane = {" 09:59:59 CAP Older block",
                        " 09:59:59 RSP ------",
                        " 10:00:00 TRC Connect",
                        " 10:00:01 cap Mandt Name",
                        " 10:00:02 RSP ----------",
                        " 10:00:03 RSP 000 Client",
                        " 10:00:04 RSP 0123456789012-cut here",
                        " 10:00:05 RSP ----------",
                        " 10:00:06 TRC Close"};
    // Time and tag take 13 characters with the indent, so " 10:00:01 cap Mandt Name" becomes "
    // Mandt Name". In the line with the thirteen digits these go too and the text starts at the
    // hyphen, while "000 Client" keeps its digits.
    EXPECT_EQ(dataRecordLines(pane),
              (Lines{" Mandt Name", " ----------", " 000 Client", " -cut here", " ----------"}));
    // Without a dashed line there is no end to search back from, so the result is empty; the data
    // view then shows its own message.
    EXPECT_TRUE(dataRecordLines({" 10:00:00 CAP Select", " 10:00:01 RSP row"}).empty());
    // A "CAP" line after the last separator ends the search before any block.
    EXPECT_TRUE(dataRecordLines({" 10:00:00 RSP ----", " 10:00:01 CAP late"}).empty());
}

TEST(RawView, HeadingCapitalisation) {
    // A letter that follows another letter becomes small, and one that follows a blank, sign or
    // digit becomes a capital, as in "a1b2.c3". Text in quotes keeps its case, but a quote in the
    // very first position does not protect: 'QUOTED TEXT' turns into 'quoted Text'.
    const std::pair<const char*, const char*> cases[] = {
        {"MANDT,NAME_FIRST", "Mandt,Name_First"},
        {"client name", "Client Name"},
        {"Mixed Case", "Mixed Case"},
        {"NAME 'ABC DEF'", "Name 'ABC DEF'"},
        {"'QUOTED TEXT'", "'quoted Text'"},
        {"X=Y\\Z&A/B(C)D!E", "X=Y\\Z&A/B(C)D!E"},
        {"a1b2.c3", "A1B2.C3"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(capitaliseHeading(text), expected) << text;
}

TEST(RawView, SapControlAndOdbcLayouts) {
    // The title comes from the third line for "Ctrl", with "SapCtrl = " before it, but from the
    // second line for "Odbc" below. The dash counts agree with 1.7 times the length of the line
    // above, indent included and the fraction dropped: 20 characters give 34, and 10 give 17. The
    // closing underline repeats the count of the column heading.
    EXPECT_EQ(
        formattedRawLines({"", "Header", "SystemLog", "OK", "TIME,TEXT", "10:00,Started"}, "Ctrl"),
        (Lines{" SapCtrl = SystemLog", dashes(34), " Time,Text", dashes(17), " 10:00,Started", dashes(17)}));
    EXPECT_EQ(formattedRawLines({"Head", "T000 CLIENTS", "x", "OK", "MANDT,MTEXT", "000,SAP"}, "Odbc"),
              (Lines{" T000 Clients", dashes(22), " Mandt,Mtext", dashes(20), " 000,SAP", dashes(20)}));
    // Without the "OK" line only the underlines are laid over the lines.
    EXPECT_EQ(formattedRawLines({"Name", "x", "Heads", "y"}, "Hana"),
              (Lines{" Name", dashes(8), " Heads", dashes(10), dashes(10)}));
    // With no third line there is no heading to measure, so the closing underline has length zero.
    // An empty input still yields this one line.
    EXPECT_EQ(formattedRawLines({"One"}, "Java"), (Lines{" One", dashes(0)}));
    EXPECT_EQ(formattedRawLines({}, "Odbc"), Lines{dashes(0)});
}

TEST(ResultViews, SourcesThenTransformReadsTheResultAgain) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn", "/NoDll", "/Source"});
    ASSERT_TRUE(runWithAnswer(dir, program, kAnswer));
    ASSERT_EQ(bar(program, 221), " Srce maroon");
    // The sources take the place of the result list, so View07 is hidden and the pane gets its
    // full height. The lines stand there without the indent they get elsewhere.
    ASSERT_TRUE(clickBar(program, 221));
    EXPECT_FALSE(program.control("View07").visible);
    EXPECT_EQ(paneLines(program).front(), "<Prtg>");
    EXPECT_EQ(program.control("MessagePane").height, kPaneHeight);
    EXPECT_EQ(bar(program, 241), "Monit gray");
    // The same button now transforms: the meaning of a click depends on the caption the button
    // carries at that moment, not on its number.
    ASSERT_TRUE(clickBar(program, 221));
    EXPECT_TRUE(program.control("View07").visible);
    EXPECT_EQ(program.control("View07").rows.size(), 2u);
    EXPECT_EQ(paneLines(program), Lines{" SAP CpuUsage"});
    EXPECT_EQ(barWithHint(program, 221), " Srce maroon Shows the Sources...");
    EXPECT_EQ(barWithHint(program, 241), "Monit maroon Monitor the Resulting(s)...");

    // " Back" (offered by the log view) shows the sources and reads them at once.
    app::setBarButton(*program.app, 221, " Back", "Back to Resulting...", ui::Colour::Maroon);
    // One click is enough here, where "Srce" needs a second one before the rows are back.
    ASSERT_TRUE(clickBar(program, 221));
    EXPECT_EQ(program.control("View07").rows.size(), 2u);
    EXPECT_EQ(bar(program, 221), " Srce maroon");
}

TEST(ResultViews, ReloadWhileTheResultFileIsKept) {
    TempDir dir;
    dir.writeLines("Dev_Rfc.Trc", {"10:00:00 TRC one"});
    // "/Keep" leaves the result file in place after the run, and reloading reads that file; the
    // next test shows the outcome without it.
    Headless program(dir.path(), {"/SapTarn", "/NoDll", "/Keep"});
    ASSERT_TRUE(runWithAnswer(dir, program, kAnswer));
    // The first click on 251 opens the trace and turns the button into the reload button, which
    // the second click below uses.
    ASSERT_TRUE(clickBar(program, 251));
    EXPECT_EQ(paneLines(program), Lines{" 10:00:00 TRC one"});
    EXPECT_FALSE(program.control("View07").visible);
    EXPECT_EQ(bar(program, 221), "Apply gray");
    EXPECT_EQ(bar(program, 241), "Monit maroon");  // "Data" only with an access kind
    // The hint of "Exec" is set by hand because the reload puts it into the pane as its text. As
    // an error text it also turns the pane red.
    program.control("Exec").hint = " Error Logon failed";
    // Gray beforehand, so that the maroon "Rfresh" at the end proves that the reload enabled the
    // button and kept its caption.
    app::setBarButton(*program.app, 241, "Rfresh", "", ui::Colour::Gray);
    ASSERT_TRUE(clickBar(program, 251));
    EXPECT_TRUE(program.control("View07").visible);
    EXPECT_EQ(program.control("View07").rows.size(), 2u);
    EXPECT_EQ(paneLines(program), Lines{" Error Logon failed"});
    EXPECT_EQ(program.control("MessagePane").colour, ui::Colour::Red);
    EXPECT_EQ(barWithHint(program, 251), "Trace maroon View the assigned Trace-File");
    EXPECT_EQ(bar(program, 241), "Rfresh maroon");
}

TEST(ResultViews, ReloadWithoutTheResultFileGivesTheDefaultBar) {
    TempDir dir;
    dir.writeLines("Dev_Rfc.Trc", {"10:00:00 TRC one"});
    Headless program(dir.path(), kRfcSwitches);
    ASSERT_TRUE(runWithAnswer(dir, program, kAnswer));
    // Makes sure that the run has removed its result file; otherwise the reload would succeed and
    // the test would check the wrong path.
    ASSERT_FALSE(dir.exists("Quandrel.Wxx"));
    // The first click opens the trace, the second asks for the reload that finds no file.
    ASSERT_TRUE(clickBar(program, 251));
    ASSERT_TRUE(clickBar(program, 251));
    EXPECT_TRUE(program.control("View02").rows.empty());
    // The captions have no leading blank here, unlike the bar of the sensor list with " Show", so
    // the comparison tells the two bars apart.
    EXPECT_EQ(barWithHint(program, 221), "Show maroon Shows/Edits the Server-Entry...");
    EXPECT_EQ(barWithHint(program, 231), "Flags maroon Shows the Server-Flags...");
    EXPECT_EQ(barWithHint(program, 241), "More gray Show more Functions...");
    EXPECT_EQ(barWithHint(program, 251), "View maroon Changes the Display...");
    EXPECT_EQ(bar(program, 211), "Done gray");
    ASSERT_EQ(program.control("View03").rows.size(), 1u);
    EXPECT_EQ(program.control("View03").rows[0].caption, " < Cmd... >");
    EXPECT_EQ(program.control("View03").rows[0].image, 10);
}

TEST(ResultViews, UnhandledCaptionBesideExecKeepsTheBar) {
    TempDir dir;
    Headless program(dir.path(), kRfcSwitches);
    dir.writeLines("PRD.P00", rfcProfile("Oracle"));
    ASSERT_TRUE(openProfile(program, "PRD.P00"));
    ASSERT_TRUE(clickRange(program, 1));
    // The captions are set directly to build a state in which 211 reads "Exec" and the clicked
    // caption has no handler.
    app::setBarButton(*program.app, 211, "Exec", "", ui::Colour::Maroon);
    app::setBarButton(*program.app, 251, "Save", "", ui::Colour::Maroon);
    app::setBarButton(*program.app, 231, "Info", "", ui::Colour::Maroon);
    ASSERT_TRUE(clickBar(program, 251));
    // The sensor list is cleared all the same, and 211 turns gray; the other buttons stay as they
    // were instead of getting the default bar.
    EXPECT_TRUE(program.control("View02").rows.empty());
    EXPECT_EQ(bar(program, 251), "Save maroon");
    EXPECT_EQ(bar(program, 231), "Info maroon");
    EXPECT_EQ(bar(program, 211), "Exec gray");
}

TEST(ResultViews, UnreadableTraceIsReported) {
    TempDir dir;
    Headless program(dir.path(), kRfcSwitches);
    ASSERT_TRUE(runWithAnswer(dir, program, kAnswer));
    // A directory under the name of the trace exists but cannot be read as a file, which forces
    // the read error without touching permissions.
    std::filesystem::create_directory(dir / "Dev_Rfc.Trc");
    // Set by hand so that the click reaches the trace view whatever the run left on the button.
    app::setBarButton(*program.app, 251, "Trace", "", ui::Colour::Maroon);
    ASSERT_TRUE(clickBar(program, 251));
    EXPECT_EQ(paneLines(program), Lines{" * Error - Reading TraceFile failed..."});
    EXPECT_TRUE(program.control("MessagePane").visible);
}

TEST(ResultViews, MissingTraceShowsAnEmptyTraceView) {
    TempDir dir;
    Headless program(dir.path(), kRfcSwitches);
    ASSERT_TRUE(runWithAnswer(dir, program, kAnswer));
    app::setBarButton(*program.app, 251, "Trace", "", ui::Colour::Maroon);
    ASSERT_TRUE(clickBar(program, 251));
    // A missing trace is no error: the pane stays empty but visible, and the button changes to
    // reload as for a trace that was found.
    EXPECT_TRUE(paneLines(program).empty());
    EXPECT_TRUE(program.control("MessagePane").visible);
    EXPECT_EQ(bar(program, 251), "Rload maroon");
}

TEST(ResultViews, DataAndRawViewsOfAControlRun) {
    TempDir dir;
    // The control run has its trace in this file, not in Dev_Rfc.Trc. It holds one complete block
    // between "CAP" and the last dashed line.
    dir.writeLines("Quandrel.Trc",
                   {"10:00:00 TRC Connect", "10:00:01 CAP Time,Text", "10:00:02 RSP ---------",
                    "10:00:03 RSP 10:00,Started", "10:00:04 RSP ---------", "10:00:05 TRC Close"});
    dir.writeLines("Quandrel.Xrf", {"", "Header", "SystemLog", "OK", "TIME,TEXT", "10:00,Started"});
    Headless program(dir.path(), kRfcSwitches);
    ASSERT_TRUE(runControlSensor(dir, program));
    // The data, raw and unformatted views are reached in this order through button 241, which
    // changes its caption with each step, so no click can be left out.
    ASSERT_EQ(bar(program, 251), "Trace maroon");
    ASSERT_TRUE(clickBar(program, 251));
    ASSERT_EQ(barWithHint(program, 241), "Data maroon Shows the Data-Records...");
    ASSERT_TRUE(clickBar(program, 241));
    // The data records are cut out of the trace, whereas the raw views below come from
    // Quandrel.Xrf.
    EXPECT_EQ(paneLines(program), (Lines{" Time,Text", " ---------", " 10:00,Started", " ---------"}));
    EXPECT_EQ(barWithHint(program, 241), " Raw maroon Show the ODBC Raw-Data...");
    ASSERT_TRUE(clickBar(program, 241));
    EXPECT_EQ(paneLines(program), (Lines{" SapCtrl = SystemLog", dashes(34), " Time,Text", dashes(17),
                                         " 10:00,Started", dashes(17)}));
    EXPECT_EQ(bar(program, 241), "(Raw) maroon");
    // This step shows the file as it is, with no indent, underlines or changed capitals; just the
    // empty first line is missing. The gray button marks the end of the chain.
    ASSERT_TRUE(clickBar(program, 241));
    EXPECT_EQ(paneLines(program), (Lines{"Header", "SystemLog", "OK", "TIME,TEXT", "10:00,Started"}));
    EXPECT_EQ(bar(program, 241), "(Raw) gray");
}

TEST(ResultViews, ClosingTheResultScreenGoesBackToTheSensorList) {
    TempDir dir;
    Headless program(dir.path(), kRfcSwitches);
    ASSERT_TRUE(runWithAnswer(dir, program, kAnswer));
    // Switched on by hand, as otherwise the last check would pass without the closing having
    // stopped anything.
    program.control("Timer2").enabled = true;
    ASSERT_TRUE(clickBar(program, 211));
    EXPECT_FALSE(program.control("MessagePane").visible);
    EXPECT_FALSE(program.control("View07").visible);
    EXPECT_TRUE(program.control("View02").visible);
    EXPECT_EQ(barWithHint(program, 211), "Exec maroon Runs the given Constellation...");
    EXPECT_EQ(barWithHint(program, 221), " Show maroon Shows/Edits the Server-Entry...");
    EXPECT_EQ(barWithHint(program, 231), "  Info maroon Get the System-Info of SAP-System...");
    EXPECT_EQ(barWithHint(program, 241), "Check maroon Checks the Login for the SAP-System...");
    EXPECT_EQ(bar(program, 251), "Trace gray");
    const ui::Control& profileView = program.control("View06");
    // The profile list is back with the profile that was open before the run, so another sensor
    // can be started at once.
    ASSERT_EQ(profileView.rows.size(), 1u);
    EXPECT_EQ(profileView.rows[0].caption, "PRD.P00");
    EXPECT_EQ(profileView.rows[0].image, 4);
    EXPECT_EQ(program.control("Paint01").tag, 9);
    EXPECT_FALSE(program.control("Timer2").enabled);
}

}  // namespace q::sensors::test
