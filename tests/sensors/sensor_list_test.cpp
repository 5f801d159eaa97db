// The sensor list: catalogue rows per family and range, the listing rules, user and global rows.
#include "sensors/sensor_list.h"

#include <gtest/gtest.h>

#include "sensor_screen.h"
#include "sensors/catalogue_tables.h"
#include "sensors/selection.h"
#include "sensors/sensor_state.h"
#include "profiles/profile_state.h"

namespace q::sensors::test {

namespace {

const std::string kSeparator = "--------------------------";

const std::vector<std::string> kRfcBasics = {
    "SAP CpuUsage",  "SAP DiskUsage", "SAP FreeSpace", "SAP MemUsage", "SAP NetUsage",  "SAP PageUsage",
    "SAP ProcUsage", "SAP QueUsage",  "SAP SysCheck",  "SAP SysInfo",  "SAP SysServer", "SAP SysUsage",
    "SAP TrnsCheck", "SAP UsedSpace", "SAP UserTable", "SAP WrkUsage"};

std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST(SensorList, RfcBasicsSortedThenMonitoringThenUserRows) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    dir.writeLines("PRD.P00",
                   rfcProfile("Oracle", {"# Mon1: ALPHA      Alpha sensor", "# Monx: ALPHA      Mset=A",
                                         "# Mon1: BETA       Beta sensor", "# Monx: BETA       Mset=B",
                                         "# Mon2: GAMMA      Other range"}));
    ASSERT_TRUE(openProfile(program, "PRD.P00"));
    ASSERT_TRUE(clickRange(program, 1));
    EXPECT_EQ(captions(program),
              concat(kRfcBasics, {kSeparator, "SAP Monitoring", kSeparator, "Mon ALPHA", "Mon BETA"}));
    const auto& rows = program.control("View02").rows;
    EXPECT_EQ(rows[16].subItems, (std::vector<std::string>{std::string(54, '-'), std::string(13, '-')}));
    EXPECT_EQ(rows[18].subItems[0], "---- User-Defined Sensors ----");
    EXPECT_EQ(rows[18].image, kImageSeparator);
    // The profile's values are put into the sample lists.
    EXPECT_EQ(rows[6].subItems[2],
              ";User=*;User=basis;User=SAP* (Sample);Proc=*;Proc=PRD*;Proc=SAP* (Sample)");
    EXPECT_EQ(rows[8].subItems[2], ";Client=100;");
    EXPECT_EQ(sensors::sensorState(*program.app).rangeCaption, "Basics");
    EXPECT_EQ(captions(program, "View03"), std::vector<std::string>{kCommandPlaceholder});
}

// Collected definition lines are taken in name order, whatever order the file has.
TEST(SensorList, UserRowsKeepTheirFileOrder) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    dir.writeLines("PRD.P00", rfcProfile("Oracle", {"# Mon1: ZULU       Last", "# Mon1: ALPHA      First"}));
    ASSERT_TRUE(openProfile(program, "PRD.P00"));
    ASSERT_TRUE(clickRange(program, 1));
    const auto names = captions(program);
    EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()),
              (std::vector<std::string>{"Mon ZULU", "Mon ALPHA"}));
}

TEST(SensorList, DatabaseRowsFollowTheDatabaseSystem) {
    struct Case {
        const char* db;
        const char* present;
        std::vector<const char*> absent;
    };
    const Case cases[] = {{"Oracle", "SAP OraCritical", {"SAP MaxCurSize", "SAP Db4Infos"}},
                          {"Ada", "SAP MaxCurSize", {"SAP OraCritical", "SAP Db4Infos"}},
                          {"Db4", "SAP Db4Usage", {"SAP OraCritical", "SAP MaxCurSize"}}};
    for (const Case& c : cases) {
        TempDir dir;
        Headless program(dir.path(), {"/SapTarn"});
        dir.writeLines("PRD.P00", rfcProfile(c.db));
        ASSERT_TRUE(openProfile(program, "PRD.P00"));
        ASSERT_TRUE(clickRange(program, 4));
        const auto names = captions(program);
        EXPECT_NE(std::find(names.begin(), names.end(), c.present), names.end()) << c.db;
        for (const char* absent : c.absent)
            EXPECT_EQ(std::find(names.begin(), names.end(), absent), names.end());
        EXPECT_EQ(names.front(), "SAP BufferTunes") << c.db;
    }
}

TEST(SensorList, GigabyteRowsNeedTheirPrograms) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    dir.writeLines("PRD.P00", rfcProfile("Oracle"));
    addProgram(dir, "sap freespgb.exe");
    ASSERT_TRUE(openProfile(program, "PRD.P00"));
    ASSERT_TRUE(clickRange(program, 1));
    const auto names = captions(program);
    EXPECT_EQ(names[2], "SAP FreeSpace");
    EXPECT_EQ(names[3], "SAP FreeSpGb");
    EXPECT_EQ(std::count(names.begin(), names.end(), "SAP UsedSpGb"), 0);
    EXPECT_EQ(program.control("View02").rows[3].subItems[1], kAvailable);
}

TEST(SensorList, AvailabilityFollowsTheProgramsIgnoringCase) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    dir.writeLines("PRD.P00", rfcProfile("Oracle"));
    addProgram(dir, "SAP CPUUSAGE.EXE");  // the program under another case
    addProgram(dir, "SAP MemUsage");      // or without the extension
    ASSERT_TRUE(openProfile(program, "PRD.P00"));
    ASSERT_TRUE(clickRange(program, 1));
    const auto found = states(program);
    EXPECT_EQ(found[0], "SAP CpuUsage | Available | 41");
    EXPECT_EQ(found[1], "SAP DiskUsage | Missing ! | 77");
    EXPECT_EQ(found[3], "SAP MemUsage | Available | 56");
}

TEST(SensorList, ControlProfileListsItsOwnRowsSorted) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    dir.writeLines("CTL.P00", controlProfile(program.app->scrambler(), {"Cntrl/Wins.: X"}));
    ASSERT_TRUE(openProfile(program, "CTL.P00"));
    ASSERT_EQ(profiles::profileState(*program.app).accessKind, "Ctrl");
    ASSERT_TRUE(clickRange(program, 1));
    EXPECT_EQ(states(program), (std::vector<std::string>{
                                   "Ctrl AccPoints | InActive | 65",
                                   "Ctrl CpuUsage | InActive | 65",
                                   "Ctrl Memories | InActive | 65",
                                   "Ctrl SysCheck | InActive | 65",
                                   "Ctrl SysInfo | InActive | 65",
                                   "Ctrl Threads | InActive | 65",
                                   "SAP SapCtrl | Missing ! | 77",
                                   kSeparator + " | ------------- | 67",
                               }));
    EXPECT_NE(sensors::sensorState(*program.app).knownWords.find(" THREADS "), std::string::npos);
    EXPECT_NE(sensors::sensorState(*program.app).knownWords.find(" SYSINFO SYSCHECK "), std::string::npos);
    EXPECT_EQ(program.control("Label002").caption, "ctl  / <SapCtrl>");

    addProgram(dir, "SAP SapCtrl.Exe");
    ASSERT_TRUE(clickRange(program, 1));
    for (const std::string& line : states(program))
        if (!line.starts_with("-")) {
            EXPECT_NE(line.find("| Available |"), std::string::npos) << line;
        }
}

TEST(SensorList, ControlCommandRowCarriesTheRangesCommands) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    dir.writeLines("CTL.P00", controlProfile(program.app->scrambler(), {"Cntrl/Wins.: X"}));
    addProgram(dir, "SAP SapCtrl.Exe");
    ASSERT_TRUE(openProfile(program, "CTL.P00"));
    ASSERT_TRUE(clickRange(program, 4));
    const auto& rows = program.control("View02").rows;
    EXPECT_EQ(captions(program),
              (std::vector<std::string>{"Ctrl ChckReqs", "Ctrl Processes", "Ctrl ShowData", "Ctrl ShowFlds",
                                        "Ctrl ShowTrce", "SAP SapCtrl", kSeparator}));
    EXPECT_EQ(rows[0].subItems[2], "GetProcessList;GetAccessPointList;");
    EXPECT_EQ(rows[5].image, kImageCommand);
    EXPECT_EQ(rows[5].subItems[2],
              "GetProcessList /Check;GetProcessList /Fields;GetProcessList /Trace;GetProcessList /Data;*;"
              "GetProcessList /Fields=2/3;*;<SapControl-Command...>");
}

TEST(SensorList, OdbcRangeFourNamesTheSqlAccess) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    dir.writeLines("CTL.P00", controlProfile(program.app->scrambler(), {"Cntrl/Hana.: X", "Cntrl/Odbc.: X"}));
    ASSERT_TRUE(openProfile(program, "CTL.P00"));
    ASSERT_EQ(profiles::profileState(*program.app).accessKind, "Odbc");
    ASSERT_TRUE(clickRange(program, 4));
    const auto& rows = program.control("View02").rows;
    const int odbc = rowIndex(program, "SAP SapOdbc");
    ASSERT_GE(odbc, 0);
    EXPECT_EQ(rows[static_cast<std::size_t>(odbc)].subItems[0], "<SapSql> User-Access...");
    ASSERT_TRUE(clickRange(program, 1));
    EXPECT_EQ(rows[static_cast<std::size_t>(rowIndex(program, "SAP SapOdbc"))].subItems[0],
              "SapOdbc User-Access...");
}

TEST(SensorList, ControlUserRowsBecomeUserRowsOfTheirOwnKind) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    dir.writeLines(
        "CTL.P00",
        controlProfile(program.app->scrambler(), {"Cntrl/Wins.: X"},
                       {"# Ctl2: ALERTS     Alert summary <SapCtrl>", "# Ctlx: ALERTS     GetAlerts",
                        "# Ctl2: HANASQL    Belongs to Hana <SapHana>", "# Mon2: RZ20       A monitor"}));
    ASSERT_TRUE(openProfile(program, "CTL.P00"));
    ASSERT_TRUE(clickRange(program, 2));
    const auto found = states(program);
    const auto separator = std::find(found.begin(), found.end(), kSeparator + " | ------------- | 67");
    ASSERT_NE(separator, found.end());
    // The Hana line does not belong to a SapControl profile; a monitor line is no SapControl row.
    EXPECT_EQ(std::vector<std::string>(separator + 1, found.end()),
              (std::vector<std::string>{"User ALERTS | InActive | 65"}));
    const auto& rows = program.control("View02").rows;
    EXPECT_EQ(rows.back().subItems[0], "Alert summary");
    EXPECT_EQ(rows.back().subItems[2], "ALERTS <SapCtrl>");
}

TEST(SensorList, RfcProfileHidesSapControlUserRows) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    dir.writeLines("PRD.P00", rfcProfile("Oracle", {"# Ctl1: ALERTS     Alert summary <SapCtrl>"}));
    ASSERT_TRUE(openProfile(program, "PRD.P00"));
    ASSERT_TRUE(clickRange(program, 1));
    EXPECT_EQ(captions(program).back(), kSeparator);
}

TEST(SensorList, DemoModeMakesEveryRowAvailable) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    dir.writeLines("SapDemo.P09", rfcProfile("Oracle", {"# Mon2: CPU01      Demo monitor"}));
    ASSERT_TRUE(openProfile(program, "SapDemo.P09"));
    ASSERT_TRUE(program.app->ctx.demoActive);
    for (int range = 1; range <= 4; ++range) {
        ASSERT_TRUE(clickRange(program, range));
        for (const std::string& line : states(program))
            if (!line.starts_with("-")) {
                EXPECT_NE(line.find("| Available |"), std::string::npos) << line;
            }
    }
}

TEST(SensorList, NetConnectorRenamesSapRows) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn", "/NCo"});
    dir.writeLines("PRD.P00", rfcProfile("Oracle"));
    addProgram(dir, "NCo CpuUsage.Exe");
    addProgram(dir, "SAP MemUsage.Exe");
    ASSERT_TRUE(openProfile(program, "PRD.P00"));
    ASSERT_TRUE(clickRange(program, 1));
    const auto found = states(program);
    EXPECT_EQ(found[0], "NCo CpuUsage | Available | 41");
    EXPECT_EQ(found[3], "NCo MemUsage | Missing ! | 77");
    EXPECT_EQ(captions(program)[17], "NCo Monitoring");
}

TEST(SensorList, SnmpDeviceTypesChooseTheirRows) {
    struct Case {
        const char* device;
        int range;
        std::vector<std::string> rows;
    };
    const std::vector<std::string> walking = {kSeparator,     "Snmp Walking", "Snmp Walking",
                                              "Snmp Walking", "Snmp Walking", kSeparator};
    const Case cases[] = {
        {"Printer", 4, concat({"Snmp PrtQueues", "Snmp MibGrps", "Snmp MibFields"}, walking)},
        {"Windows", 2,
         concat({"Snmp IcmpStates", "Snmp IpStates", "Snmp Snmpstates", "Snmp TcpStates", "Snmp TcpPorts",
                 "Snmp UdpStates", "Snmp UdpPorts"},
                walking)},
        {"Wago", 4, concat({"Snmp MibGrps", "Snmp MibFields"}, walking)},
        {"SPS's", 3, concat({"Snmp HtmlFlds"}, walking)},  // Html rows are offered to every device
    };
    for (const Case& c : cases) {
        TempDir dir;
        Headless program(dir.path(), {"/SnmpTarn"});
        dir.writeLines("DEV.N01", {"Hostname...: printer7", "Device.....: " + std::string(c.device)});
        ASSERT_TRUE(openProfile(program, "DEV.N01"));
        ASSERT_TRUE(clickRange(program, c.range));
        EXPECT_EQ(captions(program), c.rows) << c.device;
        EXPECT_EQ(program.control("Label231").hint, "Get the System-Info of Snmp-System...");
    }
}

TEST(SensorList, DeviceTypeMaskTable) {
    EXPECT_EQ(deviceTypeMask("Windows", 2), ".XXXXXX");
    EXPECT_EQ(deviceTypeMask("Printer", 4), "..X...XX");
    EXPECT_EQ(deviceTypeMask("Html", 1), "XXXXXXX");
}

TEST(SensorList, SnmpUsersRangeComesFromTheMibFile) {
    TempDir dir;
    Headless program(dir.path(), {"/SnmpTarn"});
    dir.writeLines("DEV.N01", {"Hostname...: unix4", "Device.....: Unix", "# Snmp3: DISKS      Disk walk"});
    dir.writeLines("DEV.N01.Mib", q::test::fixtureLines("sensors/unix.mib"));
    addProgram(dir, "Snmp UsersMib.Exe");
    addProgram(dir, "Snmp Walking.Exe");
    ASSERT_TRUE(openProfile(program, "DEV.N01"));
    ASSERT_EQ(program.control("Radio03").caption, "User's");
    ASSERT_TRUE(clickRange(program, 3));
    const auto& rows = program.control("View02").rows;
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0].caption, "Snmp UsersMib");
    EXPECT_EQ(rows[0].subItems[0], "Unix Disk table");
    EXPECT_EQ(rows[0].subItems[2], "Mib=ObjId.1.3.6.1.4.1;Mib=ObjId.1.3.6.1.4.1,Idx=1;");
    EXPECT_EQ(rows[0].image, kImageMibSection);
    EXPECT_EQ(rows[1].subItems[2], "Mib=ObjId.1.3.6.1.4.1.10;");
    EXPECT_EQ(captions(program).back(), "Walk DISKS");
    EXPECT_EQ(rows.back().image, kImageWalkSensor);
    EXPECT_EQ(rows.back().subItems[2], "DISKS <Monitoring>");
}

TEST(SensorList, GlobalSensorsShowMembershipGradeAndImage) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    dir.writeLines("PRD.P00", rfcProfile("Oracle"));
    dir.writeLines(kGlobalFile,
                   {"* SapTarn Global Profiles...", "* Please do not modify...",
                    "# Gbl1: CPUALL     All CPUs of the landscape", "# Gblx: CPUALL     Mset=A,GblGrd=1,Info",
                    "# Gblg: CPUALL     #AAA.P00#", "# Gblg: CPUALL     #PRD.P00#",
                    "# Gbl1: OTHERS     Not for this profile", "# Gblx: OTHERS     Mset=B",
                    "# Gblg: OTHERS     #QAS.P10#", "# Gsn1: CPUFIX     Fixed CPU check",
                    "# Gsnx: CPUFIX     Total,Sensor=\"SAP CpuUsage\",Image=41",
                    "# Gsng: CPUFIX     #PRD.P00#", "# Gbl2: LATER      Another range"});
    ASSERT_TRUE(openProfile(program, "PRD.P00"));
    ASSERT_TRUE(clickRange(program, 1));
    const auto found = states(program);
    EXPECT_EQ(std::vector<std::string>(found.end() - 3, found.end()),
              (std::vector<std::string>{"Gbl CPUALL | Available | 85", "Gbl OTHERS | UnSelct ! | 80",
                                        "Gsn CPUFIX | Available | 41"}));
    const auto& rows = program.control("View02").rows;
    EXPECT_EQ(rows.back().subItems[2], "CPUFIX <CpuUsage>");
    EXPECT_EQ(rows[rows.size() - 3].subItems[2], "CPUALL <Monitoring>");
    EXPECT_EQ(sensors::sensorState(*program.app).infoRecords, "#Gbl CPUALL#");
}

TEST(SensorList, UnreadableProfileStopsTheRebuild) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    dir.writeLines("PRD.P00", rfcProfile("Oracle"));
    ASSERT_TRUE(openProfile(program, "PRD.P00"));
    program.shown();
    std::filesystem::remove(dir / "PRD.P00");
    ASSERT_TRUE(clickRange(program, 1));
    EXPECT_EQ(program.shown(), std::vector<std::string>{"message: Error at PRD.P00 loading !"});
    EXPECT_EQ(captions(program).back(), "SAP Monitoring");  // the rows added so far stay
}

TEST(SensorList, RangeClickResetsTheBarAndTheSqlFile) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    dir.writeLines("PRD.P00", rfcProfile("Oracle"));
    dir.write(kSqlFile, "select 1");
    ASSERT_TRUE(openProfile(program, "PRD.P00"));
    ASSERT_TRUE(clickRange(program, 2));
    EXPECT_FALSE(dir.exists(kSqlFile));
    EXPECT_EQ(bar(program, 211), "Exec gray");
    EXPECT_EQ(bar(program, 221), " Show maroon");
    EXPECT_EQ(bar(program, 231), "  Info maroon");
    EXPECT_EQ(bar(program, 241), "Check maroon");
    EXPECT_EQ(bar(program, 251), "Trace gray");
    EXPECT_EQ(program.control("Label241").hint, "Checks the Login for the SAP-System...");
    EXPECT_TRUE(program.control("View06").visible);
    EXPECT_EQ(program.control("View03").width, 112);
    EXPECT_EQ(sensors::sensorState(*program.app).rangeCaption, "Monitr");
}

TEST(SensorList, UnsavedEditsAreOfferedForSavingFirst) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    dir.writeLines("PRD.P00", rfcProfile("Oracle"));
    ASSERT_TRUE(openProfile(program, "PRD.P00"));
    ASSERT_TRUE(program.app->win.typeText("Edit09", "Changed"));
    program.shown();
    ASSERT_TRUE(clickRange(program, 1));  // the save prompt is answered No
    EXPECT_EQ(program.shown(),
              std::vector<std::string>{"ask: Profile PRD.P00 not saved !\r\rSave the Profile now ?"});
    EXPECT_TRUE(program.control("View02").rows.empty());
}

}  // namespace q::sensors::test

namespace q::sensors::test {

// A demo S7 profile runs the SapControl block, which ends the rebuild: no user rows follow.
TEST(SensorList, SpsDemoRowsKeepTheirTableOrder) {
    TempDir dir;
    Headless program(dir.path(), {"/SpsTarn", "/Shrink=20"});
    dir.writeLines("SpsDemo.S00.01",
                   {"SPS-Type...: S7 - 300", "Hostname...: plc1", "# Mon1: TANK       Tank level"});
    ASSERT_TRUE(openProfile(program, "SpsDemo.S00.01"));
    ASSERT_TRUE(program.app->ctx.demoActive);
    ASSERT_TRUE(clickRange(program, 1));
    EXPECT_EQ(captions(program),
              (std::vector<std::string>{"SPS ConnPrm", "SPS Directory", "SPS LedStates", "SPS MemUsag",
                                        "SPS SysAreas", "SPS SysBlcks", "SPS SysInfo", "SPS SysCheck"}));
    EXPECT_EQ(program.control("View02").columns[1].width, 128);  // narrowed by "/Shrink="
    EXPECT_EQ(captions(program, "View03"), std::vector<std::string>{kCommandPlaceholder});
}

TEST(SensorList, RangeClickWhileBusyStopsTheProgram) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    dir.writeLines("PRD.P00", rfcProfile("Oracle"));
    ASSERT_TRUE(openProfile(program, "PRD.P00"));
    bool ended = false;
    program.app->svc.endProcess = [&ended] { ended = true; };
    program.shown();
    program.app->win.setBusy(true);
    ASSERT_TRUE(clickRange(program, 1));
    EXPECT_TRUE(ended);
    EXPECT_EQ(program.shown(), std::vector<std::string>{"message: Quandrel is stopping..."});
    EXPECT_TRUE(program.control("View02").rows.empty());
}

}  // namespace q::sensors::test
