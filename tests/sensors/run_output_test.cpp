// The output loader, message lines, the end-of-run tidy-up and the call stamp.
#include <gtest/gtest.h>

#include "app/bars.h"
#include "run_support.h"
#include "sensors/call_stamp.h"
#include "sensors/output.h"
#include "sensors/run_files.h"

namespace q::sensors::test {

namespace {
using Lines = std::vector<std::string>;

Lines numbered(int count) {
    Lines lines;
    for (int i = 1; i <= count; ++i) lines.push_back("line " + std::to_string(i));
    return lines;
}
}  // namespace

TEST(LoadOutput, KeptLinesAreTrimmedAndIndented) {
    TempDir dir;
    Headless program(dir.path());
    // Blank lines and the abort notice are dropped, while another line with a star is kept at
    // first.
    dir.writeLines("Answer.Txt",
                   {"  <Prtg>  ", "", "   ", "* Pgrm aborted by user", "* log line", "\tvalue\t"});
    // Set beforehand so that the check below proves that loading ends the busy state.
    program.app->win.setBusy(true);
    EXPECT_TRUE(loadOutput(*program.app, dir / "Answer.Txt"));
    EXPECT_EQ(paneLines(program), (Lines{" <Prtg>", " * log line", " value"}));
    const ui::Control& pane = program.control("MessagePane");
    EXPECT_TRUE(pane.visible);
    EXPECT_EQ(pane.height, kPaneHeight);
    EXPECT_EQ(program.control("View03").top, 184);
    EXPECT_FALSE(program.control("View04").visible);
    EXPECT_FALSE(program.app->win.busy());

    app::setBarButton(*program.app, 231, "Joblog", "", ui::Colour::Maroon);
    // With "Joblog" on button 231 the same file loses its star line as well, so the caption of the
    // button decides what is shown.
    loadOutput(*program.app, dir / "Answer.Txt");
    EXPECT_EQ(paneLines(program), (Lines{" <Prtg>", " value"}));
}

TEST(LoadOutput, AHugeAnswerIsReadOnlyAsFarAsItIsShown) {
    TempDir dir;
    Headless program(dir.path());
    dir.writeLines("Huge.Txt", {"<Prtg>", "<Result><Channel>CPU</Channel><Value>7</Value></Result>", "</Prtg>"});
    // 64 GB, almost all of it a hole: reading the whole file could not be done on any test machine.
    std::filesystem::resize_file(dir / "Huge.Txt", std::uintmax_t{64} << 30);
    // The loader has to stop at its limit without asking for the whole content. The zero bytes
    // behind the third line are not shown as text; they just lead to the closing note.
    EXPECT_TRUE(loadOutput(*program.app, dir / "Huge.Txt"));
    EXPECT_EQ(paneLines(program), (Lines{" <Prtg>", " <Result><Channel>CPU</Channel><Value>7</Value></Result>",
                                         " </Prtg>", " * and so on..."}));
}

TEST(LoadOutput, AtMostAThousandLines) {
    TempDir dir;
    Headless program(dir.path());
    dir.writeLines("Long.Txt", numbered(1005));
    loadOutput(*program.app, dir / "Long.Txt");
    Lines pane = paneLines(program);
    // A thousand lines and the note that more follow.
    ASSERT_EQ(pane.size(), 1001u);
    EXPECT_EQ(pane[999], " line 1000");
    EXPECT_EQ(pane[1000], " * and so on...");

    dir.writeLines("Full.Txt", numbered(1000));
    loadOutput(*program.app, dir / "Full.Txt");
    pane = paneLines(program);
    // Exactly a thousand lines get no note, since nothing was left out; the trace view differs
    // here and adds its overflow line on reaching the limit.
    ASSERT_EQ(pane.size(), 1000u);
    EXPECT_EQ(pane.back(), " line 1000");
}

TEST(LoadOutput, Utf8OutputIsShownInTheWindowCodePage) {
    TempDir dir;
    Headless program(dir.path());
    // The two-byte and three-byte sequences each become one byte: C3 B6 turns into F6, and E2 82
    // AC into 80. The literal is split because the "e" would otherwise be read as another hex
    // digit of the escape before it.
    dir.write("Utf8.Txt",
              "Gr\xC3\xB6\xC3\x9F"
              "e 5 \xE2\x82\xAC\r\n");
    loadOutput(*program.app, dir / "Utf8.Txt");
    EXPECT_EQ(paneLines(program), Lines{" Gr\xF6\xDF"
                                        "e 5 \x80"});
    // F6 DF is no valid UTF-8, so these bytes are taken as already being in the code page and stay
    // unchanged.
    dir.write("Ansi.Txt",
              "Gr\xF6\xDF"
              "e\r\n");
    loadOutput(*program.app, dir / "Ansi.Txt");
    EXPECT_EQ(paneLines(program), Lines{" Gr\xF6\xDF"
                                        "e"});
}

TEST(LoadOutput, AMissingFileLeavesAnEmptyPane) {
    TempDir dir;
    Headless program(dir.path());
    // Gives the pane a line that must be gone afterwards: it is cleared even when the file cannot
    // be opened.
    addMessage(*program.app, "old");
    EXPECT_FALSE(loadOutput(*program.app, dir / "Nothing.Txt"));
    EXPECT_TRUE(paneLines(program).empty());
}

TEST(AddMessage, LinesCarryTheirColour) {
    TempDir dir;
    Headless program(dir.path());
    addMessage(*program.app, "Error - Processing Error occured...");
    addMessage(*program.app, "Warning - Trace incomplete");
    addMessage(*program.app, "Done");
    const Lines pane = paneLines(program);
    ASSERT_EQ(pane.size(), 3u);
    EXPECT_EQ(pane[0], " * Error - Processing Error occured...");
    // The colour is derived from the text of the line. The second argument is the fallback for
    // lines that are neither error nor warning, which is why "Done" comes back as navy.
    EXPECT_EQ(paneLineColour(pane[0], ui::Colour::Black), ui::Colour::Red);
    EXPECT_EQ(paneLineColour(pane[1], ui::Colour::Black), ui::Colour::Maroon);
    EXPECT_EQ(paneLineColour(pane[2], ui::Colour::Navy), ui::Colour::Navy);
    EXPECT_TRUE(program.control("MessagePane").visible);
}

TEST(TidyUp, TallDataListAndWorkingFiles) {
    const Lines files = {"Quandrel.Wrk", "Quandrel.Wxx", "Quandrel.Erf", "Quandrel.Rrf", "Quandrel.Prf"};
    // Runs once without and once with "/Test!", the switch that keeps the working files for
    // inspection.
    for (bool testSwitch : {false, true}) {
        TempDir dir;
        Headless program(dir.path(), testSwitch ? Lines{"/Test!"} : Lines{});
        for (const std::string& name : files) dir.write(name, "secret");
        ui::Control& data = program.control("View04");
        // Six rows give a height of 131 and five give 111, so the sixth row adds 20.
        data.rows.assign(6, ui::ListRow{"p"});
        program.app->win.setBusy(true);
        tidyUpAfterRun(*program.app);
        EXPECT_EQ(data.height, 131);
        EXPECT_EQ(program.control("View03").top, 204);
        EXPECT_FALSE(program.app->win.busy());
        // The files must exist exactly when the switch is set, so one comparison covers both
        // passes.
        for (const std::string& name : files) EXPECT_EQ(dir.exists(name), testSwitch) << name;
        data.rows.resize(5);
        // A second call on the same window shows that the height is worked out anew and shrinks
        // again with fewer rows.
        tidyUpAfterRun(*program.app);
        EXPECT_EQ(data.height, 111);
    }
}

TEST(CallStamp, NameCheckAndTimeOfDay) {
    // Directory, case and the ".Exe" ending do not count, so one program gets the same number
    // however it is called.
    EXPECT_EQ(stampCheck("SAP CpuUsage.Exe"), 5677);
    EXPECT_EQ(stampCheck("sap cpuusage"), 5677);
    EXPECT_EQ(stampCheck("/opt/quandrel/SAP CPUUSAGE.EXE"), 5677);
    EXPECT_NE(stampCheck("SAP DiskUsage.Exe"), 5677);
    // The last five digits are the seconds since midnight: 10 * 3600 + 30 * 60 + 45 = 37845,
    // behind the name check 5677. At midnight they are 00000, so the name check keeps its place.
    EXPECT_EQ(stampNumber("SAP CpuUsage.Exe", {2024, 3, 5, 10, 30, 45}), 567737845);
    EXPECT_EQ(stampNumber("SAP CpuUsage.Exe", {2024, 3, 5, 0, 0, 0}), 567700000);
}

TEST(CallStamp, MarkerByInstallationAndMode) {
    TempDir dir;
    {
        // The time is fixed through the third argument, as the stamp would otherwise change with
        // every second. The marker "#" stands before the number.
        Headless program(dir.path(), {"/SapTarn"}, {2024, 3, 5, 10, 30, 45});
        EXPECT_EQ(callStamp(*program.app, "SAP CpuUsage.Exe"), "#567737845");
    }
    {
        // Each program ends with its block before the next one starts in the same directory.
        Headless program(dir.path(), {"/SapHalvo"});
        EXPECT_EQ(stampMarker(*program.app), '$');
    }
    Headless program(dir.path(), {"/SapOrvs"});  // creates "SapOrvs.Prf"
    EXPECT_EQ(stampMarker(*program.app), '@');
}

}  // namespace q::sensors::test
