// The trace, sources and data views through the script driver, run as a real process after a
// real sensor run.
#include <gtest/gtest.h>

#include "answered_run.h"

namespace q::sensors::test {

namespace {

using Lines = std::vector<std::string>;
using q::test::runDriver;

// Text behind the last newline is dropped, so "a\nb" gives just "a"; blank lines stay as empty
// strings.
Lines outputLines(const std::string& out) {
    Lines lines;
    std::size_t start = 0;
    while (start < out.size()) {
        const std::size_t end = out.find('\n', start);
        if (end == std::string::npos) break;
        lines.push_back(out.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// A trace of `count` lines; every third one a " RSP * " line.
Lines trace(int count) {
    Lines lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back("10:00:00 " + std::string(i % 3 == 0 ? "RSP *" : "TRC -") + " entry " +
                        std::to_string(i));
    return lines;
}

// What the script printed between the markers "get Form" writes before and after the view.
Lines viewLines(const std::string& out) {
    // The script must put "get Form" directly before and after "lines MessagePane", since
    // everything between the first two markers counts as the view.
    Lines lines = outputLines(out);
    const auto isMarker = [](const std::string& line) { return line.starts_with("Form kind="); };
    const auto first = std::find_if(lines.begin(), lines.end(), isMarker);
    // Starts one past the first marker, otherwise the search would find the same line again and
    // the view would come out empty.
    const auto last = std::find_if(first + 1, lines.end(), isMarker);
    // Prints the whole driver output when the second marker is missing, because the script's
    // printout is the one trace of what went wrong in the other process.
    EXPECT_NE(last, lines.end()) << out;
    return Lines(first + 1, last);
}

// PRD.P00 with "SAP CpuUsage" as the first sensor of range 1, run and then the steps.
std::string runRfcSensor(const TempDir& dir, const std::string& switches, const Lines& answer,
                         const std::string& steps) {
    // Profile, probe and answer must be on disk before the driver starts: it runs as its own
    // process and shares nothing with the test but this directory.
    dir.writeLines("PRD.P00", rfcProfile("Oracle"));
    installProbe(dir, "SAP CpuUsage.Exe");
    dir.writeLines("Probe.Answer", answer);
    // The sensor row can be selected only after the profile and the range are open, and 211 then
    // starts the run. The steps must end with a newline because "close" is appended directly to
    // them.
    return runDriver(dir.path(),
                     "start /SapTarn /NoDll " + switches +
                         "\nclick menu1\nselect View01 0\nclick 121\nclick Radio01\nselect View02 0\n"
                         "click 211\n" +
                         steps + "close\n");
}

const Lines kAnswer = prtgAnswer({channel("Disk C used", "1500", "PerCent")});

}  // namespace

TEST(ResultViewsDriver, TraceOfThreeHundredLinesLeavesOutLaterResponses) {
    TempDir dir;
    dir.writeLines("Dev_Rfc.Trc", trace(300));
    const std::string out = runRfcSensor(
        dir, "", kAnswer, "click 251\nget Form\nlines MessagePane\nget Form\nget 211\nget 251\n");
    const Lines shown = viewLines(out);
    Lines expected;
    const Lines file = trace(300);
    // Index 0 to 249 is the part shown in full. The time fills columns 0 to 7, so the seven
    // characters from column 8 are exactly " RSP * " on a response line.
    for (int i = 0; i < 300; ++i)
        if (i < 250 || file[i].substr(8, 7) != " RSP * ") expected.push_back(" " + file[i]);
    expected.push_back(" 00.00.00 TRC * Overflow, there where 300 Entries available...");
    EXPECT_EQ(shown, expected);
    // Entry 251 is no multiple of three, so it survives the filter and follows entry 250 directly.
    EXPECT_EQ(shown[250], " 10:00:00 TRC - entry 251");
    EXPECT_EQ(shown.size(), 250u + 33u + 1u);  // 251..300 without their 17 response lines
    EXPECT_NE(out.find("caption=\"Done\" hint=\"Close the Trace-Messages...\" colour=maroon"),
              std::string::npos);
    EXPECT_NE(out.find("caption=\"Rload\" hint=\"ReLoads the Resulting...\" colour=maroon"),
              std::string::npos);
}

// The overflow line appears as soon as the limit is reached, not when it is passed: 250 entries
// give 251 shown lines although nothing was left out.
TEST(ResultViewsDriver, TraceOfExactlyTwoHundredFiftyLinesShowsAllAndTheOverflowLine) {
    TempDir dir;
    dir.writeLines("Dev_Rfc.Trc", trace(250));
    const std::string out =
        runRfcSensor(dir, "", kAnswer, "click 251\nget Form\nlines MessagePane\nget Form\n");
    Lines expected;
    for (const std::string& line : trace(250)) expected.push_back(" " + line);
    expected.push_back(" 00.00.00 TRC * Overflow, there where 250 Entries available...");
    EXPECT_EQ(viewLines(out), expected);
}

TEST(ResultViewsDriver, SourcesLeaveOutStarLines) {
    TempDir dir;
    const Lines answer = {"<Prtg>", "* Logon as BASIS", channel("Disk C used", "1500", "PerCent"),
                          "<Text>SAP CpuUsage (Disks)</Text>", "</Prtg>"};
    // The first click on 221 shows the sources; the second transforms them, so that View07 has a
    // row to print.
    const std::string out =
        runRfcSensor(dir, "/Source", answer,
                     "get 221\nclick 221\nget Form\nlines MessagePane\nget Form\nget 221\n"
                     "click 221\nrows View07\n");
    EXPECT_EQ(viewLines(out), (Lines{"<Prtg>", channel("Disk C used", "1500", "PerCent"),
                                     "<Text>SAP CpuUsage (Disks)</Text>", "</Prtg>"}));
    EXPECT_NE(out.find("caption=\" Trns\" hint=\"Transform the Sources...\""), std::string::npos) << out;
    // The value 1500 is shown with a dot between the thousands, and the unit PerCent as a percent
    // sign.
    EXPECT_NE(out.find("0\t41\tChn.01:\tDisk C used\t1.500\t%"), std::string::npos) << out;
}

TEST(ResultViewsDriver, DataViewWithoutSeparatorHasNoData) {
    TempDir dir;
    {
        // The profile needs the scrambler of a program object, which is gone again before another
        // program opens the same directory.
        Headless program(dir.path());
        dir.writeLines("CTL.P00", controlProfile(program.app->scrambler(), {"Cntrl/Wins.: X"}));
    }
    installProbe(dir, "SAP SapCtrl.Exe");
    dir.writeLines("Quandrel.Trc", {"10:00:00 CAP Select", "10:00:01 RSP row 1", "10:00:02 RSP row 2"});
    int row = -1;
    {
        // The script selects rows by index, so the index of the sensor is looked up here first,
        // with the same switch as the driver gets.
        Headless program(dir.path(), {"/SapTarn"});
        ASSERT_TRUE(openProfile(program, "CTL.P00"));
        ASSERT_TRUE(clickRange(program, 2));
        row = rowIndex(program, "Ctrl SystemLog");
    }
    // 241 offers "Data" after the trace view has been opened with 251, hence the click on 251
    // before it. The captured lines hold no dashed separator, so there is no block to cut out.
    const std::string out = runDriver(dir.path(),
                                      "start /SapTarn\nclick menu1\nselect View01 0\nclick 121\n"
                                      "click Radio02\nselect View02 " +
                                          std::to_string(row) +
                                          "\nclick 211\nclick 251\nget 241\nclick 241\n"
                                          "get Form\nlines MessagePane\nget Form\nget 241\nclose\n");
    EXPECT_NE(
        out.find(
            "Label241 kind=BarButton visible=1 enabled=1 caption=\"Data\" hint=\"Shows the Data-Records...\" "
            "colour=maroon"),
        std::string::npos)
        << out;
    EXPECT_EQ(viewLines(out), Lines{" No Data vailable..."});
    EXPECT_NE(out.find("caption=\"Data\" hint=\"Shows the Data-Records...\" colour=gray"), std::string::npos)
        << out;
}

}  // namespace q::sensors::test
