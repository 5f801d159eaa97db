// The command line of the window program: options before start-up, the help text and manual page
// from one table, and the demo copied out of the installed files.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/demo_copy.h"
#include "app/modes.h"
#include "app/settings.h"
#include "app/usage.h"
#include "support/test_support.h"

namespace q::app {

namespace fs = std::filesystem;
using test::TempDir;

// Each row lists one argument list and the value expected in every field. Arguments starting with
// "/" pass through to switches in their order, and the family is "sap" wherever the command line
// names none.
TEST(ProgramOptions, SplitsOwnOptionsFromStartSwitches) {
    struct Case {
        std::vector<std::string> arguments;
        bool help, home, demo;
        std::string family, dir;
        std::vector<std::string> switches;
        // Empty means the arguments were accepted. The "--version" row expects the error and
        // otherwise the default fields.
        std::string error;
    };
    // The words after --demo are optional. "snmp" is taken as the family, "try" is no family and
    // so becomes the directory, and in "--demo /Keep" the slash word stays a switch, which leaves
    // the directory empty.
    const Case cases[] = {
        {{"/SapTarn", "/Delay=5"}, false, false, false, "sap", "", {"/SapTarn", "/Delay=5"}, ""},
        {{"--help"}, true, false, false, "sap", "", {}, ""},
        {{"-h", "/Hide"}, true, false, false, "sap", "", {"/Hide"}, ""},
        {{"--home", "/SnmpTarn"}, false, true, false, "sap", "", {"/SnmpTarn"}, ""},
        {{"--demo"}, false, false, true, "sap", "", {}, ""},
        {{"--demo", "snmp"}, false, false, true, "snmp", "", {}, ""},
        {{"--demo", "s7", "/tmp/try", "/Demo"}, false, false, true, "s7", "/tmp/try", {"/Demo"}, ""},
        {{"--demo", "/Keep"}, false, false, true, "sap", "", {"/Keep"}, ""},
        {{"--demo", "try", "/SapTarn"}, false, false, true, "sap", "try", {"/SapTarn"}, ""},
        {{"--version"}, false, false, false, "sap", "", {}, "unknown option --version"},
    };
    for (const Case& c : cases) {
        // Needs at least one argument in every row. Five rows start with "--demo", so for those
        // the failing values have to tell which row it was.
        SCOPED_TRACE(c.arguments.front());
        const ProgramOptions options = parseProgramOptions(c.arguments);
        EXPECT_EQ(options.help, c.help);
        EXPECT_EQ(options.home, c.home);
        EXPECT_EQ(options.demo, c.demo);
        EXPECT_EQ(options.demoFamily, c.family);
        EXPECT_EQ(options.demoDir, fs::path(c.dir));
        EXPECT_EQ(options.switches, c.switches);
        EXPECT_EQ(options.error, c.error);
    }
    // The start switch is looked up, not built from the family word: "s7" gives "/SpsDemo". An
    // unknown word gives an empty text.
    EXPECT_EQ(demoSwitch("s7"), "/SpsDemo");
    EXPECT_EQ(demoSwitch("snmp"), "/SnmpDemo");
    EXPECT_EQ(demoSwitch("plc"), "");
}

TEST(ProgramOptions, HelpAndManualNameEverySwitch) {
    const std::string help = usageText();
    const std::string manual = manualPage();
    // These are kept by hand. The mode switches are added from modeTable() below, so a new mode is
    // checked without a change here.
    std::vector<std::string> names = {"/Delay=", "/Items=", "/Shrink=", "/Hide", "/Test!", "/NoDll", "/NoCheck",
                                      "/NCo", "/Keep", "/Exec", "/Source", "/Verify", "/Demo"};
    for (const auto& mode : modeTable()) names.push_back(mode.switchText);
    for (const auto& name : names) {
        // The two blanks tie the match to an indented entry, so a mention after a single blank in
        // running text does not count. It is a prefix match, which is why "/Delay=" needs no
        // value.
        EXPECT_NE(help.find("  " + name), std::string::npos) << name;
        EXPECT_NE(manual.find(".B " + name), std::string::npos) << name;
    }
    for (const std::string option : {"help", "home", "demo"}) {
        EXPECT_NE(help.find("  --" + option), std::string::npos) << option;
        EXPECT_NE(manual.find(".B \\-\\-" + option), std::string::npos) << option;  // roff needs "\-"
    }
    EXPECT_EQ(manual.rfind(".TH QUANDREL 1", 0), 0u);
    EXPECT_NE(help.find("SNMP devices, sensors for SolarWinds Orion"), std::string::npos);  // /SnmpHalvo
}

TEST(DemoCopy, CopiesIntoAFreshFolderAndNeverIntoAFullOne) {
    TempDir root;
    root.write("installed/demo/SapDemo.Dat", "data");
    root.write("installed/demo/SapDemo.P09", "profile");
    // The default option replaces all permission bits, so the source is left with owner read
    // alone. A copy that kept this mode would fail the write check below.
    fs::permissions(root / "installed/demo/SapDemo.P09", fs::perms::owner_read);
    root.write("home/Quandrel-Demo/mine.txt", "the user's own");

    const fs::path fresh = freshDemoDir(root / "home");
    EXPECT_EQ(fresh, root / "home/Quandrel-Demo-2");
    const DemoCopy copy = copyDemo(root / "installed/demo", fresh);
    ASSERT_EQ(copy.error, "");
    EXPECT_EQ(root.read("home/Quandrel-Demo-2/SapDemo.Dat"), "data");
    // The copy is the user's to change, even where the installed file is read-only.
    EXPECT_TRUE((fs::status(fresh / "SapDemo.P09").permissions() & fs::perms::owner_write) != fs::perms::none);

    // The folder already holds mine.txt, so the refusal has to come before the first file is
    // copied.
    const DemoCopy refused = copyDemo(root / "installed/demo", root / "home/Quandrel-Demo");
    EXPECT_NE(refused.error.find("is not empty"), std::string::npos);
    EXPECT_EQ(root.read("home/Quandrel-Demo/mine.txt"), "the user's own");
    EXPECT_FALSE(root.exists("home/Quandrel-Demo/SapDemo.Dat"));

    // A missing source must be noticed before the target folder is created.
    const DemoCopy missing = copyDemo(root / "nowhere", root / "home/other");
    EXPECT_NE(missing.error.find("No demo found"), std::string::npos);
    EXPECT_FALSE(root.exists("home/other"));
}

// An empty scale stands both for a line without the setting and for a refused value; the refused
// list tells them apart. "2x" is refused although it starts with a number.
TEST(ProgramOptions, ScaleSettingIsANumberFromHalfToEight) {
    struct Case {
        std::string line;
        std::optional<double> scale;
        bool refused;
    };
    const Case cases[] = {{"Scale=2", 2.0, false},   {"Scale = 1.5", 1.5, false}, {"Scale=0.25", {}, true},
                          {"Scale=9", {}, true},     {"Scale=big", {}, true},     {"Scale=2x", {}, true},
                          {"Other=1", {}, false}};
    for (const Case& c : cases) {
        TempDir dir;
        dir.writeLines("Quandrel.Set", {c.line});
        const Settings settings = loadSettings(dir.path());
        EXPECT_EQ(settings.scale, c.scale) << c.line;
        EXPECT_EQ(settings.refused.size(), c.refused ? 1u : 0u) << c.line;
    }
}

}  // namespace q::app
