/*
 * Checks what a program start derives from its command line and its folder: the mode with its
 * words and caption, the numeric switches, the default files and the picture lists. Files a start
 * should find are written first, then a Headless program is built and its context, controls or
 * messages are read. The helpers at the top state the naming rules apart from the mode table, so
 * the sweep over that table compares two independent sources. Later tests pin literal values,
 * which also catches a mistake made alike in rule and table.
 */
#include "app/startup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <set>

#include "app/app.h"
#include "app/modes.h"
#include "platform/system_info.h"
#include "platform/text.h"
#include "support/test_support.h"

namespace q::app {

using test::Headless;
using test::TempDir;
namespace fs = std::filesystem;

namespace {

// The switch that selects a tag: "/" and the tag, the SNMP family spelling its stem "Snmp".
std::string switchFor(const std::string& tag) {
    // "SnmMirt" gives "/SnmpMirt", while "SapTarn" simply becomes "/SapTarn".
    return "/" + (tag.starts_with("Snm") ? "Snmp" + tag.substr(3) : tag);
}

// The tag from its fourth character on, where that names a monitor by its kind word: the monitor.
std::string targetWordFor(const std::string& tag) {
    // The cut is always after three characters, even where the stem is longer: "PrtgOrvs" yields
    // "gOrvs", which is the expected word. A tag shorter than three characters would make substr
    // throw.
    const std::string kind = tag.substr(3);
    if (kind == "Tarn" || kind == "Clnt") return "Prtg";
    if (kind == "Halvo") return "Orion";
    if (kind == "Mirt") return "Gold";
    return kind;
}

// The tag's stem in upper case where it names the S7, SNMP or fourth family; SAP otherwise.
std::string systemWordFor(const std::string& tag) {
    // "SnmDemo" gives "SNM", but "PrtgOrvs" gives "PRT", which is none of the three and so falls
    // back to "SAP".
    const std::string stem = platform::toUpper(tag.substr(0, 3));
    return stem == "SPS" || stem == "SNM" || stem == "ITE" ? stem : "SAP";
}

// Dashboard modes name their objects after the switch without its slash and plural "s".
std::string familyWordFor(const std::string& tag) {
    // The plural is cut from the switch and not from the tag, so a tag "SnmOrvs" passes through
    // "/SnmpOrvs" and ends as "SnmpOrv". Tags without the "Orvs" ending share one default word.
    if (!tag.ends_with("Orvs")) return "SapOrv";
    const std::string word = switchFor(tag).substr(1);
    return word.substr(0, word.size() - 1);
}

// Only two stems have a library of their own; the ITE and Prtg tags take the last line together
// with the SAP ones.
std::string libraryFor(const std::string& tag) {
    if (tag.starts_with("Sps")) return "SpsSnsr.Dll";
    if (tag.starts_with("Snm")) return "SnmpSnsr.Dll";
    return "LibRfc32.Dll";
}

}  // namespace

TEST(StartUp, EveryModeTagFollowsTheRuleFromItsSwitchToItsWords) {
    std::set<std::string> tags;
    for (const ModeInfo& mode : modeTable()) {
        const std::string tag = mode.tag;
        SCOPED_TRACE(tag);
        tags.insert(tag);
        EXPECT_EQ(mode.switchText, switchFor(tag));
        TempDir dir;
        Headless program(dir.path(), {switchFor(tag)});
        const RunContext& ctx = program.app->ctx;
        EXPECT_EQ(ctx.modeTag, tag);
        EXPECT_EQ(ctx.startModeTag, tag);
        EXPECT_EQ(ctx.targetWord, targetWordFor(tag));
        EXPECT_EQ(ctx.systemWord, systemWordFor(tag));
        EXPECT_EQ(ctx.familyWord, familyWordFor(tag));
        EXPECT_EQ(ctx.sensorLibrary, libraryFor(tag));
        EXPECT_EQ(ctx.spsFamily, tag.starts_with("Sps"));
        EXPECT_EQ(ctx.snmpFamily, tag.starts_with("Snm"));
        EXPECT_EQ(program.control("Form").caption, mode.caption);
        EXPECT_EQ(ctx.startCaption, mode.caption);
    }
    // The set drops repeated tags, so this demands 21 different ones. Adding or removing a mode
    // means changing this number as well as the table.
    EXPECT_EQ(tags.size(), 21u);
}

// Two mode switches: the one lower in the table wins, whichever comes first on the command line.
TEST(StartUp, TheLaterTableRowWinsWhateverTheArgumentOrder) {
    // Visits each pair of rows once and starts it in both argument orders; 21 rows make 210 pairs
    // and 420 starts. The table's row order is therefore behaviour, and moving a row changes which
    // mode wins.
    const std::vector<ModeInfo>& table = modeTable();
    for (std::size_t earlier = 0; earlier < table.size(); ++earlier)
        for (std::size_t later = earlier + 1; later < table.size(); ++later) {
            TempDir dir;
            Headless forward(dir.path(), {table[earlier].switchText, table[later].switchText});
            Headless backward(dir.path(), {table[later].switchText, table[earlier].switchText});
            EXPECT_EQ(forward.app->ctx.modeTag, table[later].tag) << table[earlier].tag;
            EXPECT_EQ(backward.app->ctx.modeTag, table[later].tag) << table[earlier].tag;
        }
}

// One mode of every family and kind, with the words and caption as the user meets them.
TEST(StartUp, RepresentativeModesGiveTheirWordsAndCaption) {
    struct Case {
        const char* switchText;
        const char* mode;
        const char* systemWord;
        const char* targetWord;
        const char* familyWord;
        const char* library;
        const char* caption;
    };
    // The empty switch in the first row shows the default mode. Captions are compared exactly,
    // including the leading blank that the "/PrtgOrvs" one lacks.
    const Case cases[] = {
        {"", "SapQuan", "SAP", "Quan", "SapOrv", "LibRfc32.Dll", " SAP/SPS/Snmp-Quandrel for Verify..."},
        {"/SapClnt", "SapClnt", "SAP", "Prtg", "SapOrv", "LibRfc32.Dll",
         " SAP-Quandrel for Paessler's PRTG..."},
        {"/PrtgOrvs", "PrtgOrvs", "SAP", "gOrvs", "PrtgOrv", "LibRfc32.Dll",
         "-Quandrel for Paessler's PRTG Orvs..."},
        {"/SpsHalvo", "SpsHalvo", "SPS", "Orion", "SapOrv", "SpsSnsr.Dll",
         " SPS-Quandrel for SolarWinds Orion..."},
        {"/SpsOrvs", "SpsOrvs", "SPS", "Orvs", "SpsOrv", "SpsSnsr.Dll", " Quandrel for SPS-Orvs..."},
        {"/SnmpMirt", "SnmMirt", "SNM", "Gold", "SapOrv", "SnmpSnsr.Dll",
         " Snmp-Quandrel for Ipswitch WhatsUp Gold..."},
        {"/IteTarn", "IteTarn", "ITE", "Prtg", "SapOrv", "LibRfc32.Dll",
         " ITE-Quandrel for Paessler's PRTG..."},
        {"/SapDemo", "SapDemo", "SAP", "Demo", "SapOrv", "LibRfc32.Dll", " SAP-Quandrel for Monitoring..."},
        {"/SnmpDemo", "SnmDemo", "SNM", "Demo", "SapOrv", "SnmpSnsr.Dll",
         " Snmp-Quandrel for Paessler's PRTG..."},
    };
    for (const Case& c : cases) {
        TempDir dir;
        Headless program(dir.path(), {c.switchText});
        const RunContext& ctx = program.app->ctx;
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(ctx.modeTag, c.mode);
        EXPECT_EQ(ctx.systemWord, c.systemWord);
        EXPECT_EQ(ctx.targetWord, c.targetWord);
        EXPECT_EQ(ctx.familyWord, c.familyWord);
        EXPECT_EQ(ctx.sensorLibrary, c.library);
        EXPECT_EQ(program.control("Form").caption, c.caption);
    }
}

TEST(StartUp, FamilyProgramsAndDefaults) {
    TempDir dir;
    Headless s7(dir.path(), {"/SpsMirt"});
    EXPECT_EQ(s7.app->ctx.infoProgram, "SPS SysInfo.Exe");
    EXPECT_EQ(s7.app->ctx.checkProgram, "SPS SysCheck.Exe");
    EXPECT_EQ(s7.app->ctx.defaultRelease, "1.0");
    Headless snmp(dir.path(), {"/SnmpDemo"});
    EXPECT_EQ(snmp.app->ctx.infoProgram, "Snmp SysInfo.Exe");
    EXPECT_EQ(snmp.app->ctx.checkProgram, "Snmp SysCheck.Exe");
    Headless sap(dir.path());
    EXPECT_EQ(sap.app->ctx.infoProgram, "SAP SysInfo.Exe");
    // Without a SapOrvs.Pth in the folder, the dashboard directory is the base directory itself.
    EXPECT_EQ(sap.app->ctx.baseDir, dir.path());
    EXPECT_EQ(sap.app->ctx.dashboardDir, dir.path());
    EXPECT_EQ(sap.app->ctx.userName, platform::userName());
    const std::string& name = sap.app->ctx.computerName;
    // Must be an ASSERT: with an empty name the test has to stop here, because substr(1) below
    // would throw.
    ASSERT_FALSE(name.empty());
    // The name is expected with a capital first and the rest in lower case, as "BUILD-7" would
    // become "Build-7". A first character that is no letter passes as it is. The casts are needed
    // because the character functions are undefined for negative char values.
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0])) ||
                !std::isalpha(static_cast<unsigned char>(name[0])));
    EXPECT_EQ(name.substr(1), platform::toLower(name.substr(1)));
    EXPECT_EQ(sap.control("View03").rows.at(0).caption, " < Cmd... >");
}

TEST(StartUp, SwitchLineAndItsNumbers) {
    TempDir dir;
    Headless program(dir.path(), {"/Delay=1200", "", " /Items=150 ", "/Shrink=25", "x/NCoy"});
    const RunContext& ctx = program.app->ctx;
    // Arguments are trimmed and joined by one blank. The empty one keeps its place, which leaves
    // two blanks before "/Items=150".
    EXPECT_EQ(ctx.switchLine, "/Delay=1200  /Items=150 /Shrink=25 x/NCoy");
    // The delay is scaled by 1000, as 5 gives 5000 further down, yet 1200 yields 120000 and not
    // 1200000. The item count of 150 is likewise held to 99.
    EXPECT_EQ(ctx.chartDelay, 120000);
    EXPECT_EQ(ctx.chartItems, 99);
    EXPECT_EQ(ctx.listShrink, 25);
    // The lookup accepts a match anywhere in the line, here inside "x/NCoy", but it is
    // case-sensitive.
    EXPECT_TRUE(ctx.hasSwitch("/NCo"));
    EXPECT_FALSE(ctx.hasSwitch("/nco"));

    // A value that is not purely digits is dropped as a whole, so "1x" is not read as 1 and each
    // setting keeps its default.
    Headless odd(dir.path(), {"/Delay=1x", "/Items=-5", "/Shrink=wide"});
    EXPECT_EQ(odd.app->ctx.chartDelay, 60000);
    EXPECT_EQ(odd.app->ctx.chartItems, 20);
    EXPECT_EQ(odd.app->ctx.listShrink, 0);

    // Two switches inside one argument both count, so a number also ends at a blank.
    Headless spaced(dir.path(), {"/Delay=5 /Items=7"});
    EXPECT_EQ(spaced.app->ctx.chartDelay, 5000);
    EXPECT_EQ(spaced.app->ctx.chartItems, 7);
}

TEST(StartUp, OnlyTenArgumentsAndExactHideAndTest) {
    TempDir dir;
    // Ten fillers push the mode switch to eleventh place, where it is ignored and the default mode
    // stays.
    std::vector<std::string> eleven(10, "/x");
    eleven.push_back("/SapDemo");
    Headless program(dir.path(), eleven);
    EXPECT_EQ(program.app->ctx.modeTag, "SapQuan");

    // In third and fourth place these two switches have no effect, while below they work in first
    // and second place. They must also match the whole argument, so "/Hidey" does not hide.
    Headless third(dir.path(), {"/SapTarn", "/a", "/Hide", "/Test!"});
    EXPECT_FALSE(third.app->ctx.hideSwitch());
    EXPECT_FALSE(third.app->ctx.testSwitch());
    Headless second(dir.path(), {"/Test!", "/Hide"});
    EXPECT_TRUE(second.app->ctx.hideSwitch());
    EXPECT_TRUE(second.app->ctx.testSwitch());
    Headless longer(dir.path(), {"/Hidey"});
    EXPECT_FALSE(longer.app->ctx.hideSwitch());
}

TEST(StartUp, DashboardModesCreateTheirFileWithTheHeaderLine) {
    const std::pair<const char*, std::pair<const char*, const char*>> cases[] = {
        {"/SapOrvs", {"SapOrvs.Prf", "0604 SapOrvs... 0 . X . . 02"}},
        {"/SpsOrvs", {"SpsOrvs.Prf", "0604 SpsOrvs... 0 X . . 02 02"}},
        {"/SnmpOrvs", {"SnmpOrvs.Prf", "0604 SnmpOrvs.. 0 X . . 02 02"}},
        {"/PrtgOrvs", {"PrtgOrvs.Prf", "0604 PrtgOrvs.. 0 X . . 02 02"}},
    };
    for (const auto& [switchText, expected] : cases) {
        TempDir dir;
        // The path file and the folder it names must exist before the start. The line ends in a
        // slash, but the context is expected without it, since filesystem paths that differ in a
        // trailing slash compare unequal.
        dir.writeLines("SapOrvs.Pth", {dir.path().string() + "/boards/"});
        fs::create_directories(dir / "boards");
        Headless program(dir.path(), {switchText});
        // Created in the dashboard directory, where the dashboards read it.
        EXPECT_EQ(dir.read(std::string("boards/") + expected.first), std::string(expected.second) + "\r\n")
            << switchText;
        EXPECT_FALSE(dir.exists(expected.first)) << switchText;
        EXPECT_EQ(program.app->ctx.dashboardDir, dir / "boards");
        EXPECT_EQ(dir.exists("SAP Quandrel.Gbl"), std::string(switchText) == "/SapOrvs");
        EXPECT_TRUE(program.shown().empty());
    }
    // An existing file, whatever its case, is left alone.
    TempDir dir;
    // On a case-sensitive file system, a lookup by exact spelling would miss this file and create
    // a second one beside it.
    dir.writeLines("spsorvs.prf", {"0808 SpsOrvs... 8 X X X 04 04"});
    Headless program(dir.path(), {"/SpsOrvs"});
    EXPECT_FALSE(dir.exists("SpsOrvs.Prf"));
    EXPECT_EQ(dir.lines("spsorvs.prf"), (std::vector<std::string>{"0808 SpsOrvs... 8 X X X 04 04"}));
}

TEST(StartUp, ReportsADefaultFileThatCannotBeWritten) {
    // Root ignores permission bits, so the write would succeed and no message would appear.
    if (geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
    TempDir dir;
    // Read and execute let the program list and enter the folder but create nothing in it. Full
    // rights come back before the checks, so that the folder can be cleaned up.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    Headless program(dir.path(), {"/SapOrvs"});
    fs::permissions(dir.path(), fs::perms::owner_all);
    // Both messages are expected in this order: the first failure does not keep the second file
    // from being tried, and the mode is still set.
    EXPECT_EQ(program.shown(), (std::vector<std::string>{"message: Creating of Sap Quandrel.Gbl failed!",
                                                         "message: Creating of SapOrvs.Prf failed!"}));
    EXPECT_EQ(program.app->ctx.modeTag, "SapOrvs");
}

TEST(StartUp, GaugePairsStopAtTheFirstEmptyPairWhileImagesMayHaveGaps) {
    TempDir dir;
    for (const char* name :
         {"Gauges/Gauge00.Jpg", "Gauges/gauge01.jpg", "Gauges/Gauge03.Jpg", "Gauges/Gauge06.Jpg",
          "Images/Image00.Jpg", "Images/Image07.Jpg", "Images/Image99.Jpg"})
        dir.write(name, "jpg");
    Headless program(dir.path());
    // Gauges go in pairs 00/01, 02/03, 04/05 and so on. Pair 02/03 counts because 03 exists, pair
    // 04/05 is empty and ends the search, so 06 is not listed. Images are taken up to 99 despite
    // the gaps.
    EXPECT_EQ(program.app->ctx.gaugeTypes, (std::vector<std::string>{"Typ 00", "Typ 01", "Typ 03"}));
    EXPECT_EQ(program.app->ctx.imageTypes, (std::vector<std::string>{"Img 00", "Img 07", "Img 99"}));
}

}  // namespace q::app
