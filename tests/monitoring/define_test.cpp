// Defining and deleting user sensors through the define panel and the bar.
#include <gtest/gtest.h>

#include "monitoring/monitoring_state.h"
#include "monitoring_screen.h"
#include "profiles/profile_state.h"
#include "sensors/run_state.h"
#include "support/file_size_limit.h"

namespace q::monitoring::test {

namespace {

// The head line carries the range digit, the name padded to ten characters, a blank and the title.
// The second line repeats the padded name and holds the parameters.
const Lines kMonitorSensor = {"# Mon2: CPU01      Dialog response",
                              "# Monx: CPU01      Monitor=Dialog,Mset=Basis,Value=0000012345,Id=Response"};

// Takes the first list by value, so the caller's profile stays unchanged and can still serve as
// the expected content later.
Lines appended(Lines lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

}  // namespace

TEST(DefineSensor, PanelOpensWithTheResultTitleAndRange) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    dir.writeLines("PRD.P00", sensors::test::rfcProfile("Oracle"));
    ASSERT_TRUE(openProfile(program, "PRD.P00"));
    ASSERT_TRUE(clickRange(program, 2));
    // Set directly in place of a sensor run, since the panel takes its proposed title from here.
    // It has to be set before the panel opens.
    sensors::runState(*program.app).resultTitle = "Dialog response (avg)";
    ASSERT_TRUE(openDefinePanel(program, " Monitor=Dialog,Mset=Basis,Value=0000012345"));
    EXPECT_TRUE(program.control("Panel042").visible);
    EXPECT_EQ(program.control("Group03").caption, " Define Mon-Sensor ");
    EXPECT_EQ(program.control("Edit072").caption, "Dialog response (avg)");
    // The panel proposes the range that the list shows, here 2 from clickRange.
    EXPECT_TRUE(program.control("Radio072").checked);
    EXPECT_EQ(sensors::test::bar(program, 211), "Define gray");
    EXPECT_EQ(sensors::test::bar(program, 221), "Done maroon");
    ASSERT_TRUE(typed(program, "Edit071", "CPU01"));
    EXPECT_EQ(sensors::test::bar(program, 211), "Define maroon");
    // A filled name field is not enough: "Check" is not accepted as a sensor name and turns Define
    // gray again.
    ASSERT_TRUE(typed(program, "Edit071", "Check"));
    EXPECT_EQ(sensors::test::bar(program, 211), "Define gray");
}

TEST(DefineSensor, MonitorSensorAppendsHeadAndParameterLines) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    const Lines profile = sensors::test::rfcProfile("Oracle");
    dir.writeLines("PRD.P00", profile);
    ASSERT_TRUE(openProfile(program, "PRD.P00"));
    // The list starts on range 1 while the sensor is defined for range 2, so the checks at the end
    // can tell that the list moved to the sensor's range.
    ASSERT_TRUE(clickRange(program, 1));
    sensors::runState(*program.app).resultTitle = "Dialog response (avg)";
    ASSERT_TRUE(openDefinePanel(program, " Monitor=Dialog,Mset=Basis,Value=0000012345,Id=Response"));
    // Takes the messages shown so far, so that the exact comparison after define sees just those
    // that it causes.
    program.shown();
    ASSERT_TRUE(define(program, "CPU01", "Dialog response (avg)", 2));
    // The old lines stay in place and the two new ones follow them. The title loses its "(avg)" on
    // the way into the head line.
    EXPECT_EQ(dir.lines("PRD.P00"), appended(profile, kMonitorSensor));
    EXPECT_EQ(program.shown(), Lines{"message: Sensor " + kQuote + "CPU01" + kQuote + " created !"});
    // The run profile in memory has to follow the file, so that the new sensor can be used without
    // opening the profile again.
    EXPECT_EQ(profiles::profileState(*program.app).record.commandLines.back(), kMonitorSensor[1]);
    // The list shows range 2 with the new row.
    EXPECT_TRUE(program.control("Radio02").checked);
    EXPECT_GE(sensors::test::rowIndex(program, "Mon CPU01"), 0);
    EXPECT_FALSE(program.control("Panel042").visible);
}

TEST(DefineSensor, DuplicateInAnyCaseIsRefusedAndNothingChanges) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    const Lines profile = sensors::test::rfcProfile("Oracle", kMonitorSensor);
    dir.writeLines("PRD.P00", profile);
    ASSERT_TRUE(openProfile(program, "PRD.P00"));
    ASSERT_TRUE(clickRange(program, 1));
    // The lines in memory are compared as well as the file, because a refusal must leave both as
    // they were.
    const Lines before = profiles::profileState(*program.app).record.commandLines;
    ASSERT_TRUE(openDefinePanel(program, " Monitor=Other"));
    program.shown();
    ASSERT_TRUE(define(program, "cpu01", "Another", 1));
    // The names are compared without regard to case, but the message repeats the name as it was
    // typed.
    EXPECT_EQ(program.shown(), Lines{"message: Sensor " + kQuote + "cpu01" + kQuote + " already defined !"});
    EXPECT_EQ(dir.lines("PRD.P00"), profile);
    EXPECT_EQ(profiles::profileState(*program.app).record.commandLines, before);
}

TEST(DefineSensor, LongNameIsStoredWithItsFirstTenCharacters) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    dir.writeLines("PRD.P00", sensors::test::rfcProfile("Oracle"));
    ASSERT_TRUE(openProfile(program, "PRD.P00"));
    ASSERT_TRUE(clickRange(program, 1));
    ASSERT_TRUE(openDefinePanel(program, " 4711"));
    program.shown();
    // "ResponseTime" has twelve characters and is cut to "ResponseTi" in both lines and in the
    // message. The parameter " 4711" has no "Monitor=" and is stored as "Usr=4711".
    ASSERT_TRUE(define(program, "ResponseTime", "Times", 1));
    const Lines lines = dir.lines("PRD.P00");
    EXPECT_EQ(lines[lines.size() - 2], "# Mon1: ResponseTi Times");
    EXPECT_EQ(lines.back(), "# Monx: ResponseTi Usr=4711");
    EXPECT_EQ(program.shown(), Lines{"message: Sensor " + kQuote + "ResponseTi" + kQuote + " created !"});
}

// A write that fails leaves the file and the run profile's lines as they were.
TEST(DefineSensor, FailedWriteKeepsFileAndRunLines) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    const Lines profile = sensors::test::rfcProfile("Oracle");
    dir.writeLines("PRD.P00", profile);
    ASSERT_TRUE(openProfile(program, "PRD.P00"));
    ASSERT_TRUE(clickRange(program, 1));
    ASSERT_TRUE(openDefinePanel(program, " Monitor=Dialog"));
    program.shown();
    {
        // The limit equals the present size of the profile, so its old content would fit but the
        // added sensor lines would not. The braces keep the limit to this one call.
        q::test::FileSizeLimit limit(dir.read("PRD.P00").size());
        ASSERT_TRUE(define(program, "CPU01", "Dialog", 1));
    }
    EXPECT_EQ(program.shown(), Lines{"message: Error at PRD.P00 Saving !"});
    EXPECT_EQ(dir.lines("PRD.P00"), profile);
    // The profile was opened without user sensors, so an empty list means that the failed
    // definition left nothing behind in memory.
    EXPECT_TRUE(profiles::profileState(*program.app).record.commandLines.empty());
}

TEST(DefineSensor, ControlSensorWithSqlWritesOnlyTheSqlLine) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    dir.writeLines("CTL.P00", sensors::test::controlProfile(program.app->scrambler(), {"Cntrl/Wins.: X"}));
    // The sensor program has to be in the directory before the profile is opened. Its name without
    // "SAP " and ".Exe" ends up as <SapCtrl> in the head line.
    sensors::test::addProgram(dir, "SAP SapCtrl.Exe");
    ASSERT_TRUE(openProfile(program, "CTL.P00"));
    ASSERT_TRUE(clickRange(program, 1));
    ASSERT_TRUE(openDefinePanel(program, " 42 Alerts"));
    EXPECT_EQ(program.control("Group03").caption, " Define Ctrl-Sensor ");
    ASSERT_TRUE(define(program, "ALERTS", "Alert summary", 1));
    Lines lines = dir.lines("CTL.P00");
    EXPECT_EQ(Lines(lines.end() - 2, lines.end()),
              (Lines{"# Ctl1: ALERTS     Alert summary <SapCtrl>", "# Ctlx: ALERTS     Usr=42 Alerts"}));

    // The tag marks the SQL text as edited, and define then stores that text, trimmed, in a "Ctls"
    // line. The head line stands directly before it, so no "Ctlx" line is written and the
    // parameter " Tables" isn't stored.
    program.control("Sql01").tag = sensors::kSqlEdited;
    program.control("Sql01").caption = " Select * from T000 ";
    ASSERT_TRUE(openDefinePanel(program, " Tables"));
    ASSERT_TRUE(define(program, "TABLES", "Tables", 1));
    lines = dir.lines("CTL.P00");
    EXPECT_EQ(lines.back(), "# Ctls: TABLES     Select * from T000");
    EXPECT_EQ(lines[lines.size() - 2], "# Ctl1: TABLES     Tables <SapCtrl>");
}

TEST(DefineSensor, BuiltInCommandWordIsRefused) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    const Lines profile = sensors::test::controlProfile(program.app->scrambler(), {"Cntrl/Wins.: X"});
    dir.writeLines("CTL.P00", profile);
    sensors::test::addProgram(dir, "SAP SapCtrl.Exe");
    ASSERT_TRUE(openProfile(program, "CTL.P00"));
    ASSERT_TRUE(clickRange(program, 1));
    ASSERT_TRUE(openDefinePanel(program, " x"));
    program.shown();
    // The profile has no user sensors, so the refusal comes from the built-in command words. Case
    // is ignored here too, but the message shows the built-in spelling "Accpoints" instead of the
    // typed one.
    ASSERT_TRUE(define(program, "accpoints", "Mine", 1));
    EXPECT_EQ(program.shown(), Lines{"message: Sorry, Sensor ->Accpoints<- already exists!"});
    EXPECT_EQ(dir.lines("CTL.P00"), profile);
}

TEST(DeleteSensor, RemovesBothLinesAfterTheQuestion) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    const Lines profile = sensors::test::rfcProfile("Oracle");
    dir.writeLines("PRD.P00", appended(profile, kMonitorSensor));
    ASSERT_TRUE(openProfile(program, "PRD.P00"));
    ASSERT_TRUE(clickRange(program, 2));
    ASSERT_TRUE(selectRow(program, "Mon CPU01"));
    EXPECT_EQ(sensors::test::bar(program, 251), "Delete maroon");
    program.shown();
    // No answer is queued for this click, so the question counts as not confirmed and the file
    // must keep both lines.
    ASSERT_TRUE(clicked(program, "Label251"));
    EXPECT_EQ(program.shown(),
              Lines{"ask: Really Delete the User-Sensor " + kQuote + "CPU01" + kQuote + " ?"});
    EXPECT_EQ(dir.lines("PRD.P00"), appended(profile, kMonitorSensor));

    // The answer has to be queued before the click, because the question is asked while the click
    // is handled.
    program.dialogs.queueAnswer("yes");
    ASSERT_TRUE(clicked(program, "Label251"));
    EXPECT_EQ(program.shown().back(), "message: Sensor " + kQuote + "CPU01" + kQuote + " now deleted !");
    // Equal to the profile before the sensor was added: the head line and the parameter line are
    // both gone and no other line has changed.
    EXPECT_EQ(dir.lines("PRD.P00"), profile);
    EXPECT_TRUE(profiles::profileState(*program.app).record.commandLines.empty());
}

// The stored name differs in case from the row: nothing is deleted and the user is told so.
TEST(DeleteSensor, NameThatMatchesNoLineIsReportedAndNothingWritten) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    const Lines profile = sensors::test::rfcProfile("Oracle", kMonitorSensor);
    dir.writeLines("PRD.P00", profile);
    ASSERT_TRUE(openProfile(program, "PRD.P00"));
    ASSERT_TRUE(clickRange(program, 2));
    ASSERT_TRUE(selectRow(program, "Mon CPU01"));
    // Changes the row on the screen alone, while the file still says CPU01. Deleting compares
    // names with regard to case, unlike the check for duplicates when defining.
    program.control("View03").rows[0].caption = "Mon cpu01";
    program.shown();
    program.dialogs.queueAnswer("yes");
    ASSERT_TRUE(clicked(program, "Label251"));
    EXPECT_EQ(program.shown().back(), "message: Sensor " + kQuote + "cpu01" + kQuote + " not found !");
    EXPECT_EQ(dir.lines("PRD.P00"), profile);
}

TEST(StoredCommand, ShowsTheControlSensorsCommand) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    dir.writeLines("CTL.P00", sensors::test::controlProfile(program.app->scrambler(), {"Cntrl/Wins.: X"},
                                                            {"# Ctl1: ALERTS     Alert summary <SapCtrl>",
                                                             "# Ctlx: ALERTS     Show Alerts"}));
    sensors::test::addProgram(dir, "SAP SapCtrl.Exe");
    ASSERT_TRUE(openProfile(program, "CTL.P00"));
    ASSERT_TRUE(clickRange(program, 1));
    ASSERT_TRUE(selectRow(program, "User ALERTS"));
    EXPECT_EQ(sensors::test::bar(program, 241), "SCmd maroon");
    ASSERT_TRUE(clicked(program, "Label241"));
    // The text comes from the "Ctlx" line and gets a leading blank, the form in which parameters
    // stand in the input field.
    EXPECT_EQ(sensors::parameterText(*program.app), " Show Alerts");
    EXPECT_TRUE(program.control("Combo01").enabled);
    // Once the command is shown, SCmd turns gray, while Combo01 stays enabled so that the text can
    // be edited.
    EXPECT_EQ(sensors::test::bar(program, 241), "SCmd gray");
}

}  // namespace q::monitoring::test
