// Global sensors: defining one while the global access is on, the global panel, the allocation
// list and deleting.
#include <gtest/gtest.h>

#include <algorithm>

#include "monitoring/monitoring_state.h"
#include "monitoring_screen.h"
#include "profiles/profile_file.h"
#include "profiles/profile_state.h"
#include "sensors/run_support.h"
#include "ui/images.h"

namespace q::monitoring::test {

namespace {

const std::string kGlobalFile = "SAP Quandrel.Gbl";

// A sensor owns a head line, whose digit is its range, a payload line marked x and an allocation
// line marked g. SPACE has the indexes 2 to 4 and DIALOG 5 to 7, and tests below use these
// positions. The description of DIALOG ends with the word SPACE, so a search through the whole
// line instead of the name field would hit the wrong sensor.
const Lines kGlobalLines = {
    "* SapTarn Global Profiles...",
    "* Please do not modify...",
    "# Gsn1: SPACE      Free space of PSAPUSR",
    "# Gsnx: SPACE      Tablespace Item=PSAP:USR,Profile,Sensor=\"SAP FreeSpace\",Image=14",
    "# Gsng: SPACE      #PRD.P00#",
    "# Gbl1: DIALOG     Dialog response SPACE",
    "# Gblx: DIALOG     Monitor=Dialog:Overview,Mset=Basis,GblGrd=Dialog,Id=Response:Time,Alias",
    "# Gblg: DIALOG     #PRD.P00#QAS.P10#",
};

// Twelve profiles run from S10.P00 to S21.P00. The names have equal length, which makes the line
// lengths of the allocations predictable. The second line of each profile is rewritten so that its
// alias matches the file name.
void writeProfiles(const TempDir& dir, int count) {
    for (int i = 0; i < count; ++i) {
        Lines lines = sensors::test::rfcProfile("Oracle");
        const std::string name = "S" + std::to_string(10 + i) + ".P00";
        lines[1] = "Alias-Name.: " + name;
        dir.writeLines(name, lines);
    }
}

}  // namespace

TEST(GlobalSensor, DefinedWithAllocationLinesOfFiftyCharacters) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    writeProfiles(dir, 12);
    ASSERT_TRUE(openProfile(program, "S10.P00"));
    ASSERT_TRUE(clickRange(program, 1));
    ASSERT_TRUE(selectRow(program, "SAP CpuUsage"));
    // Fills the system list by hand with every profile shown, marked by the caption 1 and the
    // ticked image. The sensor is allocated to these systems when it is defined.
    auto& systems = program.control("View09").rows;
    for (const auto& row : program.control("View01").rows)
        systems.push_back({"1", ui::img::Ticked, {profiles::firstLine(row.caption)}});
    // With this switch on, the define panel writes to the global file and not to the open profile.
    // It has to be set before the panel opens, as the caption check below shows.
    monitoringState(*program.app).globalAccess = true;
    // Kept before the panel opens, because the payload line must store the image of this sensor.
    const int image = program.control("View03").rows[0].image;
    ASSERT_TRUE(openDefinePanel(program, " Total Item=CPU 1"));
    EXPECT_EQ(program.control("Group03").caption, " Define Gbl-Sensor ");
    program.shown();
    ASSERT_TRUE(define(program, "CPUALL", "All the CPUs (total)", 3));
    const Lines lines = dir.lines(kGlobalFile);
    // Two comment lines, the head, the payload and three allocation lines.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 4),
              (Lines{"* SapTarn Global Profiles...", "* Please do not modify...",
                     "# Gsn3: CPUALL     All the CPUs (total)",
                     "# Gsnx: CPUALL     Total Item=CPU:1,Sensor=\"SAP CpuUsage\",Image=" +
                         std::to_string(image)}));
    // Prefix, name field and blank take 19 characters, the first system 9 and a further one 8.
    // Three systems give 44 and the fourth 52, so a line is closed once it has passed fifty, and
    // the next starts with its own prefix and separator.
    EXPECT_EQ(Lines(lines.begin() + 4, lines.end()),
              (Lines{"# Gsng: CPUALL     #S10.P00#S11.P00#S12.P00#S13.P00#",
                     "# Gsng: CPUALL     #S14.P00#S15.P00#S16.P00#S17.P00#",
                     "# Gsng: CPUALL     #S18.P00#S19.P00#S20.P00#S21.P00#"}));
    // The file did not exist, so its creation is reported before that of the sensor.
    EXPECT_EQ(program.shown(), (Lines{"message: Global-File " + kQuote + kGlobalFile + kQuote + " created !",
                                      "message: Sensor " + kQuote + "CPUALL" + kQuote + " created !"}));
    // The new sensor is in the list at once, without opening the profile again.
    EXPECT_GE(sensors::test::rowIndex(program, "Gsn CPUALL"), 0);

    // The same name again is refused, the file stays.
    ASSERT_TRUE(openDefinePanel(program, " Total"));
    ASSERT_TRUE(define(program, "CPUALL", "Again", 3));
    EXPECT_EQ(program.shown().back(),
              "message: Global Sensor " + kQuote + "CPUALL" + kQuote + " already defined !");
    EXPECT_EQ(dir.lines(kGlobalFile), lines);
}

// An empty global file (as start-up creates it) is accepted as it is.
TEST(GlobalSensor, EmptyGlobalFileGetsNoCommentLines) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    writeProfiles(dir, 1);
    // The file exists but has no lines, which differs from a missing file: the comment lines
    // belong to creating it.
    dir.write(kGlobalFile, "");
    ASSERT_TRUE(openProfile(program, "S10.P00"));
    ASSERT_TRUE(clickRange(program, 1));
    ASSERT_TRUE(selectRow(program, "SAP CpuUsage"));
    monitoringState(*program.app).globalAccess = true;
    ASSERT_TRUE(openDefinePanel(program, " Total"));
    ASSERT_TRUE(define(program, "CPUALL", "All", 1));
    EXPECT_EQ(dir.lines(kGlobalFile).front(), "# Gsn1: CPUALL     All");
}

TEST(GlobalSensor, PanelShowsTheStoredRequest) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    dir.writeLines("PRD.P00", sensors::test::rfcProfile("Oracle"));
    dir.writeLines(kGlobalFile, kGlobalLines);
    ASSERT_TRUE(openProfile(program, "PRD.P00"));
    ASSERT_TRUE(clickRange(program, 1));
    ASSERT_TRUE(selectRow(program, "Gsn SPACE"));
    EXPECT_TRUE(program.control("Panel045").visible);
    EXPECT_EQ(program.control("Label10").caption, "Global\nAccess");
    EXPECT_EQ(program.control("Label11").caption, "Global..:");
    EXPECT_EQ(program.control("Label16").caption, "SPACE / Free space of PSAPUSR");
    // Stored colons are shown as blanks again, so PSAP:USR appears as PSAP USR. The Sensor and
    // Image parts are left out here; the sensor name goes to the next label with .Exe added.
    EXPECT_EQ(program.control("Label17").caption, "Tablespace Item=PSAP USR,Profile");
    EXPECT_EQ(program.control("Label18").caption, kQuote + "SAP FreeSpace.Exe" + kQuote);
    EXPECT_EQ(program.control("Label19").caption, kQuote + "Global SPACE" + kQuote);
    // The radio button shows the kind of the global sensor and is locked, so it cannot be switched
    // here.
    EXPECT_TRUE(program.control("Radio05").checked);
    EXPECT_FALSE(program.control("Radio05").enabled);

    // The same labels are filled anew for the other kind: Mset, Monitor, GblGrd and Id of the
    // payload take the four value labels, and the first radio button must lose its mark.
    ASSERT_TRUE(selectRow(program, "Gbl DIALOG"));
    EXPECT_EQ(program.control("Label13").caption, "Grades..:");
    EXPECT_EQ(program.control("Label16").caption, "Basis");
    EXPECT_EQ(program.control("Label17").caption, "Dialog Overview");
    EXPECT_EQ(program.control("Label18").caption, "Dialog");
    EXPECT_EQ(program.control("Label19").caption, "Response Time");
    EXPECT_TRUE(program.control("Radio06").checked);
    EXPECT_FALSE(program.control("Radio05").checked);
}

TEST(GlobalSensor, AllocationIsEditedAndSavedWithEightyCharacterLines) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    writeProfiles(dir, 12);
    Lines global = kGlobalLines;
    // One allocated system out of twelve, so the ticks set on opening can be told from those set
    // by Select.
    global[4] = "# Gsng: SPACE      #S10.P00#";
    dir.writeLines(kGlobalFile, global);
    ASSERT_TRUE(openProfile(program, "S10.P00"));
    ASSERT_TRUE(clickRange(program, 1));
    ASSERT_TRUE(selectRow(program, "Gsn SPACE"));
    EXPECT_EQ(sensors::test::bar(program, 241), " Edit maroon");
    ASSERT_TRUE(clicked(program, "Label241"));
    EXPECT_TRUE(program.control("Panel043").visible);
    // A reference, so the checks after later clicks read the list as it then stands.
    const auto& rows = program.control("View09").rows;
    ASSERT_EQ(rows.size(), 12u);
    // An unknown name gives the number of rows, which is past the end. The check for less than 12
    // below catches that before the result is used as an index.
    const auto rowOf = [&rows](const std::string& name) {
        return static_cast<int>(
            std::find_if(rows.begin(), rows.end(),
                         [&](const ui::ListRow& row) { return row.subItems[0] == name; }) -
            rows.begin());
    };
    ASSERT_LT(rowOf("S13.P00"), 12);
    EXPECT_EQ(rows[rowOf("S10.P00")].caption, "1");
    EXPECT_EQ(rows[rowOf("S10.P00")].image, ui::img::Ticked);
    EXPECT_EQ(rows[rowOf("S11.P00")].caption, "0");
    EXPECT_EQ(sensors::test::bar(program, 241), "Select maroon");
    EXPECT_EQ(sensors::test::bar(program, 251), "UnSlct maroon");

    // Label 241 has turned from Edit into Select. This click ticks all the systems and brings up
    // Save.
    ASSERT_TRUE(clicked(program, "Label241"));
    EXPECT_EQ(sensors::test::bar(program, 221), "Save maroon");
    // Choosing a single row flips its tick, so S13.P00 goes back to 0 and must be missing from the
    // saved lines.
    ASSERT_TRUE(q::test::selected(program, "View09", {rowOf("S13.P00")}));
    EXPECT_EQ(rows[rowOf("S13.P00")].caption, "0");
    program.shown();
    ASSERT_TRUE(clicked(program, "Label221"));
    EXPECT_EQ(program.shown().back(), "message: Global Allocations now saved !");
    const Lines lines = dir.lines(kGlobalFile);
    Lines expected = kGlobalLines;
    // Saving removes the old allocation line and appends the new ones at the end of the file,
    // behind the lines of DIALOG. They are found by their prefix and name, so they need not follow
    // their head line.
    expected.erase(expected.begin() + 4);
    // The wider limit of this path: seven systems give 19 + 9 + 6 * 8 = 76 characters and the
    // eighth 84, which closes the line past eighty.
    expected.push_back(
        "# Gsng: SPACE      #S10.P00#S11.P00#S12.P00#S14.P00#S15.P00#S16.P00#S17.P00#S18.P00#");
    expected.push_back("# Gsng: SPACE      #S19.P00#S20.P00#S21.P00#");
    EXPECT_EQ(lines, expected);
}

TEST(GlobalSensor, DeleteRemovesOnlyThatSensorsLines) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    dir.writeLines("PRD.P00", sensors::test::rfcProfile("Oracle"));
    dir.writeLines(kGlobalFile, kGlobalLines);
    ASSERT_TRUE(openProfile(program, "PRD.P00"));
    ASSERT_TRUE(clickRange(program, 1));
    ASSERT_TRUE(selectRow(program, "Gsn SPACE"));
    EXPECT_EQ(sensors::test::bar(program, 251), "Delete maroon");
    program.shown();
    // The answer must be waiting before the click, because the question is asked while the click
    // is handled.
    program.dialogs.queueAnswer("yes");
    ASSERT_TRUE(clicked(program, "Label251"));
    EXPECT_EQ(program.shown(),
              (Lines{"ask: Really Delete the global Sensor " + kQuote + "SPACE" + kQuote + " ?",
                     "message: Sensor " + kQuote + "SPACE" + kQuote + " now deleted !"}));
    Lines expected = kGlobalLines;
    // Removes the indexes 2, 3 and 4, since the end of the range is not included. The comment
    // lines and DIALOG stay, although its description contains SPACE.
    expected.erase(expected.begin() + 2, expected.begin() + 5);
    EXPECT_EQ(dir.lines(kGlobalFile), expected);
}

}  // namespace q::monitoring::test

namespace q::monitoring::test {

// A global run hands its systems through the run profile and leaves the profile's own definitions.
TEST(GlobalSensor, RunKeepsTheProfilesDefinitionLines) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn", "/NoDll"}, sensors::test::wallClock());
    const Lines own = {"# Mon1: CPU01      Dialog", "# Monx: CPU01      Monitor=Dialog"};
    dir.writeLines("PRD.P00", sensors::test::rfcProfile("Oracle", own));
    dir.writeLines(kGlobalFile, kGlobalLines);
    // The probe gets the name in the Sensor part of the payload with .Exe added, since a global
    // run starts that program.
    sensors::test::installProbe(dir, "SAP FreeSpace.Exe");
    ASSERT_TRUE(openProfile(program, "PRD.P00"));
    ASSERT_TRUE(clickRange(program, 1));
    ASSERT_TRUE(selectRow(program, "Gsn SPACE"));
    // The run takes its systems from this list, so one ticked row is enough.
    program.control("View09").rows = {{"1", ui::img::Ticked, {"PRD.P00"}}};
    ASSERT_TRUE(clicked(program, "Label211"));
    // The record keeps the payload line without the head line. Finding it unchanged after the run
    // shows that the global systems did not replace it.
    EXPECT_EQ(profiles::profileState(*program.app).record.commandLines, Lines{own[1]});
    // The word Global comes first, which tells the program that a global sensor is being run.
    EXPECT_EQ(sensors::test::probeArguments(dir).front(), "Global");
}

}  // namespace q::monitoring::test
