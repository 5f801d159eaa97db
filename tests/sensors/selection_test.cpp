// Selecting a sensor: the command row, the parameter box and its overlay, the profile row, the
// SQL box and the bar.
#include "sensors/selection.h"

#include <gtest/gtest.h>

#include "app/bars.h"
#include "profiles/editor_fields.h"
#include "sensor_screen.h"
#include "sensors/sensor_list.h"
#include "sensors/sensor_state.h"

namespace q::sensors::test {

namespace {

// PRD.P00 on the command screen with the range clicked; the named programs exist.
[[nodiscard]] testing::AssertionResult openRfc(TempDir& dir, Headless& program, int range,
                                               std::vector<std::string> programs,
                                               std::vector<std::string> definitions = {}) {
    dir.writeLines("PRD.P00", rfcProfile("Oracle", definitions));
    for (const std::string& name : programs) addProgram(dir, name);
    if (auto done = openProfile(program, "PRD.P00"); !done) return done;
    return clickRange(program, range);
}

std::vector<std::string> items(Headless& program) {
    return program.control("Combo01").items;
}

const std::string& text(Headless& program, const std::string& name) {
    return program.control(name).caption;
}

}  // namespace

TEST(Selection, KeywordSamplesFillTheParameterBox) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    ASSERT_TRUE(openRfc(dir, program, 1, {"SAP DiskUsage.Exe"}));
    ASSERT_TRUE(selectRow(program, "SAP DiskUsage"));
    const ui::Control& box = program.control("Combo01");
    EXPECT_EQ(box.caption, kParametersAvailable);
    EXPECT_EQ(items(program), (std::vector<std::string>{" *", " Disk=", " Disk=DM-1 (Sample)"}));
    EXPECT_TRUE(box.enabled);
    EXPECT_TRUE(box.visible);
    EXPECT_EQ(sensors::sensorState(*program.app).sampleCount, 3);
    EXPECT_TRUE(program.control("Bld01").visible);
    EXPECT_EQ(text(program, "Bld01"), kParametersAvailable);
    EXPECT_EQ(commandName(*program.app), "SAP DiskUsage");
    EXPECT_EQ(program.control("View03").rows[0].image, 51);
    EXPECT_EQ(captions(program, "View06"), std::vector<std::string>{"PRD.P00"});
    EXPECT_EQ(program.control("View06").rows[0].image, 4);
    EXPECT_EQ(bar(program, 211), "Exec maroon");
    EXPECT_EQ(program.control("Label211").hint, "Runs the given Konstellation...");
    EXPECT_EQ(bar(program, 231), "  Info maroon");
    EXPECT_EQ(bar(program, 241), "Check gray");
    EXPECT_EQ(bar(program, 251), "UpGr maroon");
    EXPECT_EQ(selectedSensor(*program.app)->caption, "SAP DiskUsage");

    ASSERT_TRUE(program.app->win.pickItem("Combo01", 1));
    EXPECT_EQ(parameterText(*program.app), " Disk=");
    EXPECT_FALSE(program.control("Bld01").visible);
    EXPECT_EQ(text(program, "Bld01"), " Disk=");
    EXPECT_EQ(program.control("Label211").hint, "Executes the given Command...");
}

TEST(Selection, NoSamplesMeanNoParameters) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    ASSERT_TRUE(openRfc(dir, program, 1, {"SAP CpuUsage.Exe"}));
    ASSERT_TRUE(selectRow(program, "SAP CpuUsage"));
    EXPECT_EQ(parameterText(*program.app), kNoParameters);
    EXPECT_TRUE(items(program).empty());
    EXPECT_FALSE(program.control("Combo01").enabled);
    EXPECT_FALSE(program.control("Bld01").visible);
    EXPECT_EQ(bar(program, 211), "Exec maroon");
    EXPECT_TRUE(parameterIsNone(parameterText(*program.app)));
}

TEST(Selection, SeparatorRowOffersNothing) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    ASSERT_TRUE(openRfc(dir, program, 1, {"SAP CpuUsage.Exe"}));
    ASSERT_TRUE(selectRow(program, "SAP CpuUsage"));
    ASSERT_TRUE(selectRow(program, "--------------------------"));
    EXPECT_EQ(bar(program, 211), "Exec gray");
    EXPECT_EQ(bar(program, 231), "  Info gray");
    EXPECT_EQ(bar(program, 241), "Check gray");
    EXPECT_EQ(bar(program, 251), "View gray");
    EXPECT_EQ(parameterText(*program.app), kNoParameters);
    EXPECT_FALSE(program.control("Combo01").enabled);
}

TEST(Selection, MissingProgramRefusesTheRun) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    ASSERT_TRUE(openRfc(dir, program, 1, {}));
    ASSERT_TRUE(selectRow(program, "SAP NetUsage"));
    EXPECT_EQ(parameterText(*program.app), kSensorNotAvailable);
    EXPECT_FALSE(program.control("Combo01").enabled);
    EXPECT_EQ(bar(program, 211), "Exec gray");
    EXPECT_EQ(bar(program, 251), "DnLd maroon");
    EXPECT_EQ(program.control("Label251").hint, "Download the SAP-Sensor via WEB...");
}

// Keyword parameters can only be picked: the overlay covers the text unless the text holds "=" or
// begins with a digit.
TEST(Selection, OverlayFollowsTheParameterText) {
    struct Case {
        const char* typed;
        bool overlay;
    };
    const Case cases[] = {{" Total", true}, {"12", false}, {" 7 days", false}, {"Disk=C", false}, {"", true}};
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    ASSERT_TRUE(openRfc(dir, program, 1, {"SAP DiskUsage.Exe"}));
    ASSERT_TRUE(selectRow(program, "SAP DiskUsage"));
    for (const Case& c : cases) {
        ASSERT_TRUE(program.app->win.typeText("Combo01", c.typed));
        EXPECT_EQ(program.control("Bld01").visible, c.overlay) << c.typed;
        EXPECT_EQ(text(program, "Bld01"), c.typed);
        EXPECT_EQ(bar(program, 211), "Exec maroon");
    }
    ASSERT_TRUE(program.app->win.pickItem("Combo01", 0));  // the separator " *"
    EXPECT_EQ(bar(program, 211), "Exec gray");
}

TEST(Selection, DefinitionsKeepTheirParameterAndOfferDelete) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    ASSERT_TRUE(openRfc(dir, program, 1, {},
                        {"# Mon1: CPU01      Dialog response", "# Monx: CPU01      Mset=A,Info"}));
    ASSERT_TRUE(selectRow(program, "Mon CPU01"));
    EXPECT_EQ(parameterText(*program.app), " CPU01 <Monitoring>");
    EXPECT_FALSE(program.control("Combo01").enabled);
    EXPECT_EQ(bar(program, 251), "Delete maroon");
    EXPECT_EQ(program.control("Label251").hint, "Delete the Local-Sensor...");
    EXPECT_TRUE(program.control("Check17").checked);
    EXPECT_FALSE(program.control("Check17").visible);
    EXPECT_EQ(bar(program, 211), "Exec maroon");
}

TEST(Selection, GlobalSensorRunsAgainstGlobal) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    dir.writeLines(kGlobalFile, {"# Gbl1: CPUALL     All CPUs", "# Gblx: CPUALL     Mset=A",
                                 "# Gblg: CPUALL     #PRD.P00#"});
    ASSERT_TRUE(openRfc(dir, program, 1, {}));
    ASSERT_TRUE(selectRow(program, "Gbl CPUALL"));
    EXPECT_TRUE(sensors::sensorState(*program.app).globalSensor);
    EXPECT_EQ(captions(program, "View06"), std::vector<std::string>{"Global"});
    EXPECT_EQ(program.control("View06").rows[0].image, 2);
    EXPECT_EQ(bar(program, 241), " Edit maroon");
    EXPECT_EQ(program.control("Label241").hint, "Edits the Global-Sensor...");
    EXPECT_EQ(bar(program, 251), "Delete maroon");
    EXPECT_EQ(program.control("Label251").hint, "Delete the Global-Sensor...");
    EXPECT_EQ(parameterText(*program.app), " CPUALL <Monitoring>");
    ASSERT_TRUE(selectRow(program, "SAP CpuUsage"));
    EXPECT_FALSE(sensors::sensorState(*program.app).globalSensor);
    EXPECT_EQ(captions(program, "View06"), std::vector<std::string>{"PRD.P00"});
}

TEST(Selection, ControlRowsAndTheirBar) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    dir.writeLines("CTL.P00", controlProfile(program.app->scrambler(), {"Cntrl/Wins.: X"},
                                             {"# Ctl1: ALERTS     Alert summary <SapCtrl>"}));
    addProgram(dir, "SAP SapCtrl.Exe");
    ASSERT_TRUE(openProfile(program, "CTL.P00"));
    ASSERT_TRUE(clickRange(program, 1));

    ASSERT_TRUE(selectRow(program, "Ctrl AccPoints"));
    EXPECT_EQ(bar(program, 211), "Exec maroon");
    EXPECT_EQ(bar(program, 231), "  Info maroon");
    EXPECT_EQ(bar(program, 241), "SCmd gray");
    EXPECT_EQ(bar(program, 251), "Delete gray");
    EXPECT_FALSE(program.control("Bld01").visible);  // an access kind types its parameters

    ASSERT_TRUE(selectRow(program, "Ctrl SysInfo"));
    EXPECT_EQ(bar(program, 241), "SCmd gray");
    EXPECT_EQ(bar(program, 251), "Delete gray");

    ASSERT_TRUE(selectRow(program, "User ALERTS"));
    EXPECT_EQ(parameterText(*program.app), " ALERTS <SapCtrl>");
    EXPECT_FALSE(program.control("Combo01").enabled);
    EXPECT_EQ(bar(program, 241), "SCmd maroon");
    EXPECT_EQ(bar(program, 251), "Delete maroon");
    EXPECT_FALSE(program.control("Combo02").visible);

    ASSERT_TRUE(selectRow(program, "SAP SapCtrl"));
    const ui::Control& box = program.control("Combo01");
    EXPECT_EQ(box.left, 128);
    EXPECT_EQ(box.width, 251);
    EXPECT_EQ(program.control("Bld01").width, 232);
    EXPECT_FALSE(program.control("View06").visible);
    EXPECT_EQ(items(program).front(), " GetProcessList /Fields=2/3");
    EXPECT_EQ(items(program).back(), " <SapControl-Command...>");
}

TEST(Selection, OdbcSqlBoxFromATableName) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    dir.writeLines("CTL.P00", controlProfile(program.app->scrambler(), {"Cntrl/Hana.: X", "Cntrl/Odbc.: X"}));
    addProgram(dir, "SAP SapOdbc.Exe");
    ASSERT_TRUE(openProfile(program, "CTL.P00"));
    ASSERT_TRUE(clickRange(program, 4));
    ASSERT_TRUE(selectRow(program, "Odbc ShowData"));
    EXPECT_EQ(parameterText(*program.app), " Sys.M_System_Overview");
    EXPECT_EQ(bar(program, 231), "  Info maroon");

    ASSERT_TRUE(program.app->win.pickItem("Combo01", 0));
    EXPECT_EQ(bar(program, 231), "SQL maroon");
    EXPECT_EQ(program.control("Label231").hint, "Shows the attached SQL-Command...");
    ASSERT_TRUE(program.app->win.click("Label231"));
    const ui::Control& sql = program.control("Sql01");
    EXPECT_TRUE(sql.visible);
    EXPECT_FALSE(sql.readOnly);
    EXPECT_EQ(sql.caption, " Select * from Sys.M_System_Overview");
    EXPECT_EQ(sql.height, 19);
    EXPECT_EQ(program.control("View02").height, 93);
    EXPECT_EQ(sqlState(*program.app), kSqlGenerated);

    // Typing a parameter while the box is open follows it, and forgets an old statement file.
    dir.write(kSqlFile, "old");
    ASSERT_TRUE(program.app->win.typeText("Combo01", " Sys.M_Rs_Memory /Hide"));
    EXPECT_EQ(sql.caption, " Select * from Sys.M_Rs_Memory");
    EXPECT_FALSE(dir.exists(kSqlFile));

    ASSERT_TRUE(program.app->win.typeText("Sql01", " Select Host from Sys.M_Rs_Memory"));
    EXPECT_EQ(parameterText(*program.app), " <SapSql> /Hide");
    EXPECT_EQ(sqlState(*program.app), kSqlEdited);
    EXPECT_EQ(sqlStatement(*program.app), " Select Host from Sys.M_Rs_Memory");

    ASSERT_TRUE(program.app->win.click("Label231"));  // closes: an edited statement needs a new one
    EXPECT_FALSE(sql.visible);
    EXPECT_EQ(program.control("View02").height, 111);
    EXPECT_EQ(bar(program, 211), "Exec gray");
}

TEST(Selection, OdbcCommandRowOpensTheBoxForSqlCommands) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    dir.writeLines("CTL.P00", controlProfile(program.app->scrambler(), {"Cntrl/Hana.: X", "Cntrl/Odbc.: X"}));
    addProgram(dir, "SAP SapOdbc.Exe");
    ASSERT_TRUE(openProfile(program, "CTL.P00"));
    ASSERT_TRUE(clickRange(program, 4));
    ASSERT_TRUE(selectRow(program, "SAP SapOdbc"));
    EXPECT_EQ(bar(program, 231), "SQL maroon");
    EXPECT_EQ(program.control("Combo01").left, 11);
    EXPECT_EQ(program.control("Combo01").width, 368);
    EXPECT_FALSE(program.control("View03").visible);
    const auto& list = items(program);
    const auto sqlItem =
        std::find(list.begin(), list.end(), " Sys.M_System_Overview /Split /Field2=Memory /Sql");
    ASSERT_NE(sqlItem, list.end());
    ASSERT_TRUE(program.app->win.pickItem("Combo01", static_cast<int>(sqlItem - list.begin())));
    EXPECT_TRUE(program.control("Sql01").visible);
    EXPECT_EQ(text(program, "Sql01"), " Select * from Sys.M_System_Overview");
    ASSERT_TRUE(program.app->win.typeText("Sql01", " Select * from Sys.M_Memory"));
    EXPECT_EQ(parameterText(*program.app), " <SapSql> /Split /Field2=Memory /Sql");
    // Choosing another item closes the box.
    ASSERT_TRUE(program.app->win.pickItem("Combo01", 0));
    EXPECT_FALSE(program.control("Sql01").visible);
    EXPECT_EQ(sqlState(*program.app), kSqlNone);
}

TEST(Selection, WalkSensorRunsTheWalkingProgram) {
    TempDir dir;
    Headless program(dir.path(), {"/SnmpTarn"});
    dir.writeLines("DEV.N01", {"Hostname...: unix4", "Sysnr......: 01", "Device.....: Unix",
                               "# Snmp1: DISKS      Disk walk"});
    addProgram(dir, "Snmp Walking.Exe");
    ASSERT_TRUE(openProfile(program, "DEV.N01"));
    ASSERT_TRUE(clickRange(program, 1));
    ASSERT_TRUE(selectRow(program, "Walk DISKS"));
    EXPECT_EQ(commandName(*program.app), "Snmp Walking");
    EXPECT_EQ(parameterText(*program.app), " DISKS <Walking>");
    EXPECT_EQ(bar(program, 251), "Delete maroon");
    EXPECT_EQ(captions(program, "View06"), std::vector<std::string>{"DEV.P01"});
}

TEST(Selection, EditsOfTheCommandRowAndProfileChoice) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    dir.writeLines("SapDemo.P09", rfcProfile("Oracle"));
    dir.writeLines("QAS.P10", rfcProfile("Oracle"));
    ASSERT_TRUE(openRfc(dir, program, 1, {"SAP CpuUsage.Exe"}));
    ASSERT_TRUE(selectRow(program, "SAP CpuUsage"));

    ASSERT_TRUE(program.app->win.editRow("View03", 0, "SAP MyUsage"));
    EXPECT_EQ(commandName(*program.app), "SAP MyUsage");
    EXPECT_EQ(program.control("Label211").hint, "Executes the given Command...");
    EXPECT_EQ(bar(program, 251), "Save maroon");
    EXPECT_EQ(program.control("Label251").hint, "Saves the modified Command...");

    fillProfileDropDown(*program.app);
    auto profiles = program.control("Combo02").items;
    std::sort(profiles.begin(), profiles.end());
    EXPECT_EQ(profiles, (std::vector<std::string>{" PRD.P00", " QAS.P10"}));
    app::setBarColour(*program.app, 211, ui::Colour::Gray);
    ASSERT_TRUE(program.app->win.pickItem("Combo02", 1));
    EXPECT_EQ(bar(program, 211), "Exec maroon");
    EXPECT_EQ(bar(program, 241), "Check gray");

    resetBarAfterTest(*program.app);
    EXPECT_EQ(program.control("Label211").hint, "Executes the given Command...");
    EXPECT_EQ(program.control("View01").hint, "Shows the available Profiles(s)...");
}

TEST(Selection, DemoProfileShowsTheRecordsBox) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    dir.writeLines("SapDemo.P09", rfcProfile("Oracle"));
    ASSERT_TRUE(openProfile(program, "SapDemo.P09"));
    ASSERT_TRUE(clickRange(program, 1));
    ASSERT_TRUE(selectRow(program, "SAP DiskUsage"));
    EXPECT_TRUE(program.control("Check17").visible);
    EXPECT_TRUE(program.control("Bld01").visible);
    EXPECT_FALSE(program.control("Combo02").enabled);
    EXPECT_EQ(bar(program, 211), "Exec maroon");
}

}  // namespace q::sensors::test
