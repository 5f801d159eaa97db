// The sensor list and selection through the script driver, run as a real process.
#include <gtest/gtest.h>

#include "app/settings.h"
#include "sensor_screen.h"

namespace q::sensors::test {

namespace {

using q::test::runDriver;

std::vector<std::string> outputLines(const std::string& out) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < out.size()) {
        const std::size_t end = out.find('\n', start);
        lines.push_back(out.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// The lines `rows View02` printed: "image<TAB>caption<TAB>description<TAB>state".
std::vector<std::string> sensorRows(const std::string& out) {
    std::vector<std::string> rows;
    for (const std::string& line : outputLines(out)) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos || line.find(" kind=") != std::string::npos) continue;
        std::string rest = line.substr(tab + 1);
        const auto samples = rest.rfind('\t');
        rows.push_back(rest.substr(0, samples));
    }
    return rows;
}

std::string get(const std::string& out, const std::string& name) {
    for (const std::string& line : outputLines(out))
        if (line.starts_with(name + " kind=")) return line;
    return "<no " + name + ">";
}

app::Scrambler scrambler() {
    return {app::Settings::defaultScrambleKey(), app::Settings().byteKey};
}

const std::string kOpenFirstProfile = "click menu1\nselect View01 0\nclick 121\n";

}  // namespace

TEST(SensorDriver, RfcBasicsAndParameters) {
    TempDir dir;
    dir.writeLines("PRD.P00",
                   rfcProfile("Oracle", {"# Mon1: ALPHA      First", "# Mon1: BETA       Second"}));
    addProgram(dir, "SAP CpuUsage.Exe");
    addProgram(dir, "SAP DiskUsage.Exe");
    const std::string out =
        runDriver(dir.path(), "start /SapTarn\n" + kOpenFirstProfile +
                                  "click Radio01\nrows View02\n"
                                  "select View02 1\nget Combo01\nitems Combo01\nget Bld01\n"
                                  "pick Combo01 1\nget Bld01\n"
                                  "select View02 0\nget Combo01\nget 211\n"
                                  "select View02 16\nget 211\nget 231\nget 241\nget 251\n"
                                  "close\n");
    const auto rows = sensorRows(out);
    ASSERT_EQ(rows.size(), 21u) << out;
    EXPECT_EQ(rows[0], "41\tSAP CpuUsage\tCPU-Usages: Total, User, System\tAvailable");
    EXPECT_EQ(rows[15], "77\tSAP WrkUsage\tUsed Workprocesses, Types\tMissing !");
    EXPECT_EQ(rows[16],
              "67\t--------------------------\t------------------------------------------------------");
    EXPECT_EQ(rows[17], "77\tSAP Monitoring\tDefine a new Sensor (RZ20)\tMissing !");
    EXPECT_EQ(rows[18], "67\t--------------------------\t---- User-Defined Sensors ----");
    EXPECT_EQ(rows[19], "84\tMon ALPHA\tFirst\tAvailable");
    EXPECT_EQ(rows[20], "84\tMon BETA\tSecond\tAvailable");

    EXPECT_NE(get(out, "Combo01").find("enabled=1 caption=\" (Parameters available)\""), std::string::npos);
    EXPECT_NE(out.find("\n *\n Disk=\n Disk=DM-1 (Sample)\n"), std::string::npos) << out;
    const auto lines = outputLines(out);
    std::vector<std::string> overlay, exec;
    for (const auto& line : lines) {
        if (line.starts_with("Bld01 kind=")) overlay.push_back(line);
        if (line.starts_with("Label211 kind=")) exec.push_back(line);
    }
    ASSERT_EQ(overlay.size(), 2u);
    EXPECT_NE(overlay[0].find("visible=1"), std::string::npos);
    EXPECT_NE(overlay[1].find("visible=0"), std::string::npos);
    ASSERT_EQ(exec.size(), 2u);
    EXPECT_NE(exec[0].find("caption=\"Exec\" hint=\"Runs the given Konstellation...\" colour=maroon"),
              std::string::npos);
    EXPECT_NE(exec[1].find("colour=gray"), std::string::npos);
    EXPECT_NE(out.find("enabled=0 caption=\" (No Parameters available)\""), std::string::npos);
    for (const char* button : {"Label231", "Label241", "Label251"})
        EXPECT_NE(get(out, button).find("colour=gray"), std::string::npos) << button;
    EXPECT_TRUE(out.ends_with("closed\n"));
}

TEST(SensorDriver, ControlProfileWithoutItsProgram) {
    TempDir dir;
    dir.writeLines("CTL.P00", controlProfile(scrambler(), {"Cntrl/Wins.: X"}));
    const std::string out =
        runDriver(dir.path(), "start /SapTarn\n" + kOpenFirstProfile + "click Radio01\nrows View02\n");
    EXPECT_EQ(sensorRows(out), (std::vector<std::string>{
                                   "65\tCtrl AccPoints\tNo. of active AccessPoints\tInActive",
                                   "65\tCtrl CpuUsage\tOverview of CPU-Activities\tInActive",
                                   "65\tCtrl Memories\tMemory/Paging Activities\tInActive",
                                   "65\tCtrl SysCheck\tCheck for SapCtrl-Access \tInActive",
                                   "65\tCtrl SysInfo\tInfo about SapCtrl-Access\tInActive",
                                   "65\tCtrl Threads\tOverview about ICM-Threads\tInActive",
                                   "77\tSAP SapCtrl\tSapControl User-Access...\tMissing !",
                                   "67\t--------------------------\t---- User-Defined Sensors ----",
                               }))
        << out;
}

TEST(SensorDriver, DemoProfileNetConnectorSnmpAndGlobals) {
    TempDir demo;
    demo.writeLines("SapDemo.P09", rfcProfile("Oracle"));
    for (const std::string& row : sensorRows(
             runDriver(demo.path(), "start /SapTarn\n" + kOpenFirstProfile + "click Radio02\nrows View02\n")))
        if (row.find("\t-----") == std::string::npos) {
            EXPECT_TRUE(row.ends_with("\tAvailable")) << row;
        }

    TempDir nco;
    nco.writeLines("PRD.P00", rfcProfile("Oracle"));
    addProgram(nco, "NCo CpuUsage.Exe");
    const auto ncoRows = sensorRows(
        runDriver(nco.path(), "start /SapTarn /NCo\n" + kOpenFirstProfile + "click Radio01\nrows View02\n"));
    ASSERT_FALSE(ncoRows.empty());
    EXPECT_EQ(ncoRows[0], "41\tNCo CpuUsage\tCPU-Usages: Total, User, System\tAvailable");

    TempDir snmp;
    snmp.writeLines("LJ4.N02", {"Hostname...: lj4", "Device.....: Printer"});
    const auto printer = sensorRows(
        runDriver(snmp.path(), "start /SnmpTarn\n" + kOpenFirstProfile + "click Radio04\nrows View02\n"));
    ASSERT_EQ(printer.size(), 9u);
    // No program is present: every row reads "Missing !" with its picture.
    EXPECT_TRUE(printer[0].starts_with("77\tSnmp PrtQueues\t")) << printer[0];
    EXPECT_TRUE(printer[1].starts_with("77\tSnmp MibGrps\t")) << printer[1];
    EXPECT_TRUE(printer[2].starts_with("77\tSnmp MibFields\t")) << printer[2];
    for (int i = 4; i < 8; ++i) EXPECT_TRUE(printer[i].starts_with("77\tSnmp Walking\t")) << printer[i];

    TempDir global;
    global.writeLines("PRD.P00", rfcProfile("Oracle"));
    global.writeLines("SAP Quandrel.Gbl", {"# Gbl3: ELSEWHERE  Allocated elsewhere",
                                           "# Gblx: ELSEWHERE  Mset=A", "# Gblg: ELSEWHERE  #QAS.P10#"});
    const auto globals = sensorRows(
        runDriver(global.path(), "start /SapTarn\n" + kOpenFirstProfile + "click Radio03\nrows View02\n"));
    ASSERT_FALSE(globals.empty());
    EXPECT_EQ(globals.back(), "80\tGbl ELSEWHERE\tAllocated elsewhere\tUnSelct !");
}

TEST(SensorDriver, OdbcSqlBox) {
    TempDir dir;
    dir.writeLines("CTL.P00", controlProfile(scrambler(), {"Cntrl/Hana.: X", "Cntrl/Odbc.: X"}));
    addProgram(dir, "SAP SapOdbc.Exe");
    const std::string out =
        runDriver(dir.path(), "start /SapTarn\n" + kOpenFirstProfile +
                                  "click Radio04\nselect View02 3\nget Combo01\n"
                                  "pick Combo01 0\nclick 231\nget Sql01\n"
                                  "type Sql01 \"Select Name from Sys.M_System_Overview\"\n"
                                  "get Combo01\n");
    const auto lines = outputLines(out);
    std::vector<std::string> parameter;
    for (const auto& line : lines)
        if (line.starts_with("Combo01 kind=")) parameter.push_back(line);
    ASSERT_EQ(parameter.size(), 2u) << out;
    EXPECT_NE(parameter[0].find("caption=\" Sys.M_System_Overview\""), std::string::npos);
    EXPECT_NE(get(out, "Sql01").find("visible=1 enabled=1 caption=\" Select * from Sys.M_System_Overview\""),
              std::string::npos)
        << out;
    EXPECT_NE(parameter[1].find("caption=\" <SapSql>Sys.M_System_Overview\""), std::string::npos) << out;
}

}  // namespace q::sensors::test
