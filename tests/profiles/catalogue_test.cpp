/*
 * Runs the program headless on a temporary directory and checks which profile files reach the list
 * View01 and how its rows and columns look. A test writes its files first, then builds Headless
 * with the switch that picks the file family, then calls app::showProfileList and reads the
 * control or the shared profile state. That order matters, because the directory is read once per
 * run and files added later are ignored. A new value in ctx.listDisplayMode takes effect at the
 * next showProfileList. The last test calls the pattern and known-name functions directly, without
 * a program.
 */
#include "profiles/catalogue.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/app.h"
#include "app/screens.h"
#include "profiles/profile_io.h"
#include "profiles/profile_state.h"
#include "support/test_support.h"
#include "ui/images.h"

namespace q::profiles {

using test::Headless;
using test::TempDir;

namespace {

// Destination and Sysnr are cut out of the file name: "PRD.P00" gives "PRD" and "00". The name
// needs at least two characters, since size() - 2 would otherwise wrap and substr would throw.
void writeSap(const TempDir& dir, const std::string& name, const std::string& host,
              const std::string& description, std::vector<std::string> extra = {}) {
    std::vector<std::string> lines = {"Hostname...: " + host,
                                      "Destination: " + name.substr(0, 3),
                                      "Sysnr......: " + name.substr(name.size() - 2),
                                      "Client.....: 100",
                                      "User.......: bASIS",
                                      "Gwhost.....: /H/rt/S/3299/H/" + host,
                                      "IP-Addr....: 10.0.0.1",
                                      "Description: " + description,
                                      "OP-System..: Linux",
                                      "DB-System..: Hdb",
                                      "Release....: 754"};
    // Extra lines go after the fixed block, so a test can add definition lines such as "# Mon1:
    // CPU" without disturbing the header fields.
    lines.insert(lines.end(), extra.begin(), extra.end());
    dir.writeLines(name, lines);
}

// Sorted, so that a comparison does not depend on the order in which the directory delivers its
// entries. In display mode 0 a caption also holds the description, so callers expecting bare names
// write profiles without one.
std::vector<std::string> captions(Headless& program) {
    std::vector<std::string> out;
    for (const auto& row : program.control("View01").rows) out.push_back(row.caption);
    std::sort(out.begin(), out.end());
    return out;
}

// Kept in column order, unlike captions(), because the position of a width is what the display
// mode tests compare.
std::vector<int> widths(Headless& program) {
    std::vector<int> out;
    for (const auto& column : program.control("View01").columns) out.push_back(column.width);
    return out;
}

}  // namespace

TEST(Catalogue, ListsTheFamilysProfilesOnce) {
    TempDir dir;
    writeSap(dir, "PRD.P00", "sap01", "");
    writeSap(dir, "QAS.P10", "sap02", "");
    writeSap(dir, "SapDemo.P09", "demo", "");
    writeSap(dir, "X.P5", "short", "");
    writeSap(dir, "Quandrel.Prf", "work", "");
    writeSap(dir, "SapOrvs.Prf", "dash", "");
    writeSap(dir, "PLC.S00.01", "plc", "");
    std::filesystem::create_directory(dir / "DIR.P01");
    Headless program(dir.path(), {"/SapTarn"});
    app::showProfileList(*program.app);

    EXPECT_EQ(captions(program), (std::vector<std::string>{"PRD.P00", "QAS.P10", "SapDemo.P09"}));
    const ProfileState& state = profiles::profileState(*program.app);
    // Only the length is compared, as the order of the names inside the string may vary: 7 + 7 +
    // 11 characters plus four separators make 29.
    EXPECT_EQ(state.knownProfiles.size(), std::string("#PRD.P00#QAS.P10#SAPDEMO.P09#").size());
    EXPECT_TRUE(isKnownProfile(state, "prd.p00"));
    EXPECT_TRUE(isKnownProfile(state, "SAPDEMO.P09"));
    EXPECT_FALSE(isKnownProfile(state, "X.P5"));
    // A copy is sorted because the state is const here. The demo profile is listed and known, yet
    // it is left out of the choices.
    auto choices = state.choiceList;
    std::sort(choices.begin(), choices.end());
    EXPECT_EQ(choices, (std::vector<std::string>{"PRD.P00", "QAS.P10"}));
    EXPECT_TRUE(program.app->ctx.catalogueLoaded);
    for (const auto& row : program.control("View01").rows)
        EXPECT_EQ(row.image, row.caption == "SapDemo.P09" ? ui::img::DemoProfile : ui::img::Profile);

    // Loaded once per run: a file added later is not read by showing the list again.
    writeSap(dir, "NEW.P01", "sap03", "");
    // The second call must neither add NEW.P01 nor append the three existing rows again.
    app::showProfileList(*program.app);
    EXPECT_EQ(program.control("View01").rows.size(), 3u);
}

TEST(Catalogue, RowCarriesTheProfilesFacts) {
    TempDir dir;
    writeSap(dir, "PRD.P00", "sap01", "Production");
    Headless program(dir.path(), {"/SapTarn"});
    app::showProfileList(*program.app);
    // The caption belongs to the first column, so subItems[0] belongs to the second. Release comes
    // before client here, although the file has them the other way round. "bASIS" turns into
    // "Basis", and the gateway loses its trailing host: "/H/rt/S/3299/H/sap01" becomes
    // "/H/rt/S/3299/H/".
    const ui::ListRow& row = program.control("View01").rows.at(0);
    EXPECT_EQ(row.caption, "PRD.P00\nProduction");  // large symbols: the description as second line
    EXPECT_EQ(row.subItems,
              (std::vector<std::string>{"sap01", "PRD", "00", "754", "100", "Basis", "/H/rt/S/3299/H/",
                                        "10.0.0.1", "Production", "Linux", "Hdb"}));
    // The files are not read again, but the caption is still rebuilt for the new mode, dropping
    // the second line.
    program.app->ctx.listDisplayMode = 1;
    app::showProfileList(*program.app);
    EXPECT_EQ(program.control("View01").rows.at(0).caption, "PRD.P00");
}

TEST(Catalogue, HideMasksTheRouterButNotTheAddress) {
    TempDir dir;
    writeSap(dir, "PRD.P00", "sap01", "");
    Headless program(dir.path(), {"/SapTarn", "/Hide"});
    app::showProfileList(*program.app);
    const ui::ListRow& row = program.control("View01").rows.at(0);
    // Neither the router name "rt" nor the port 3299 from the file shows up in the masked text.
    // The neighbouring address column keeps its value.
    EXPECT_EQ(row.subItems[6], "/H/***.***.eu/W/***/H/");
    EXPECT_EQ(row.subItems[7], "10.0.0.1");
}

TEST(Catalogue, DisplayModes) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    struct Case {
        int mode;
        std::vector<int> widths;
        bool strip;
        int top, height, picture;
    };
    // Columns are hidden by width 0 and never removed, so there are twelve widths in each mode.
    // The strip takes its room from the top of the list while the lower edge stays put: 11 + 198
    // and 64 + 145 both give 209.
    const Case cases[] = {
        {0, {100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false, 11, 198, ui::img::HeaderDetails},
        {1, {100, 68, 34, 24, 34, 30, 64, 0, 0, 0, 0, 0}, true, 64, 145, ui::img::HeaderDetails},
        {2, {100, 0, 0, 0, 0, 0, 0, 152, 100, 0, 0, 0}, true, 64, 145, ui::img::HeaderRouter},
        {3, {100, 0, 0, 0, 0, 0, 0, 0, 0, 112, 68, 68}, true, 64, 145, ui::img::HeaderSystem},
    };
    // One program runs through the modes in turn, so each mode has to reset the widths and
    // positions left by the one before.
    for (const Case& c : cases) {
        program.app->ctx.listDisplayMode = c.mode;
        app::showProfileList(*program.app);
        const ui::Control& list = program.control("View01");
        EXPECT_EQ(widths(program), c.widths) << "mode " << c.mode;
        EXPECT_EQ(program.control("Panel039").visible, c.strip);
        EXPECT_EQ(list.top, c.top);
        EXPECT_EQ(list.height, c.height);
        EXPECT_EQ(list.viewStyle, c.mode == 0 ? ui::ViewStyle::Icon : ui::ViewStyle::Report);
        // Mode 0 hides the strip, so the picture in its case is not compared.
        if (c.strip) {
            EXPECT_EQ(program.control("Image039").tag, c.picture);
        }
    }
    // Read while mode 3 is active, which shows that hidden columns keep their captions too.
    std::vector<std::string> names;
    for (const auto& column : program.control("View01").columns) names.push_back(column.caption);
    EXPECT_EQ(names,
              (std::vector<std::string>{"~  Profile...", "Host", "Sid", "Is", "Rel", "Clt", "User", "Gateway",
                                        "IP-Addr", "Description...", "OS-System", "DB-System"}));
}

TEST(Catalogue, S7Variant) {
    TempDir dir;
    dir.writeLines("PLC1.S00.02",
                   {"SPS-Type...: S7 - 300", "SPS-Rack...: 00", "SPS-Slot...: 02", "Hostname...: 10.0.0.7",
                    "SPS-Info...: CPU 315 / 2DP", "Description: Press"});
    // A profile of the other family in the same directory, which the single expected row proves is
    // skipped.
    writeSap(dir, "PRD.P00", "sap01", "");
    Headless program(dir.path(), {"/SpsTarn"});
    const std::pair<int, std::vector<int>> cases[] = {
        {1, {110, 96, 64, 38, 34, 0, 0, 0, 0, 0, 0, 0}},
        {2, {110, 0, 0, 0, 0, 0, 0, 230, 0, 0, 0, 0}},
        {3, {110, 0, 0, 0, 0, 0, 0, 0, 0, 162, 68, 0}},
    };
    for (const auto& [mode, expected] : cases) {
        program.app->ctx.listDisplayMode = mode;
        app::showProfileList(*program.app);
        EXPECT_EQ(widths(program), expected) << "mode " << mode;
    }
    const ui::Control& list = program.control("View01");
    EXPECT_EQ(list.columns[2].caption, "Type");
    EXPECT_EQ(list.columns[3].caption, "Rack");
    EXPECT_EQ(list.columns[4].caption, "Slot");
    EXPECT_EQ(list.columns[7].caption, "SPS-Info...");
    ASSERT_EQ(list.rows.size(), 1u);
    // Unused fields stay as empty strings so that later values keep their columns. The type
    // appears twice, under "Type" and again in the OS-System position.
    EXPECT_EQ(list.rows[0].subItems,
              (std::vector<std::string>{"10.0.0.7", "S7 - 300", "00", "02", "", "", "CPU 315 / 2DP", "",
                                        "Press", "S7 - 300", ""}));
    EXPECT_EQ(program.app->ctx.traceFile.filename(), "Quandrel.Trc");
}

TEST(Catalogue, SnmpRowsCarryTheHostOnly) {
    TempDir dir;
    dir.writeLines("SW1.N01", {"Hostname...: switch1", "Description: Core"});
    Headless program(dir.path(), {"/SnmpTarn"});
    app::showProfileList(*program.app);
    const ui::Control& list = program.control("View01");
    ASSERT_EQ(list.rows.size(), 1u);
    EXPECT_EQ(list.rows[0].caption, "SW1.N01");
    // The row has one sub-item instead of eleven, so "Core" appears nowhere. The caption stays on
    // one line even though the display mode is left at its default, where an SAP row would carry
    // the description.
    EXPECT_EQ(list.rows[0].subItems, std::vector<std::string>{"switch1"});
}

TEST(Catalogue, PrtgServersSkipDashboardFilesAndWipeTheirOutput) {
    TempDir dir;
    // All five names fit "*.Prf", so leaving out four of them takes a check on the name itself.
    for (const char* name : {"Main.Prf", "PrtgOrvs.Prf", "SapOrvs.Prf", "PrtgOrv01.Prf", "Quandrel.Prf"})
        dir.writeLines(name, {"* Host/IP.........: prtg"});
    // Showing the list has an effect on disk: this output file must exist beforehand for the later
    // check to prove that it was deleted.
    dir.writeLines("Main.Wxx", {"old output"});
    Headless program(dir.path(), {"/PrtgOrvs"});
    app::showProfileList(*program.app);
    EXPECT_EQ(captions(program), std::vector<std::string>{"Main.Prf"});
    EXPECT_TRUE(program.control("View01").rows[0].subItems.empty());
    EXPECT_FALSE(dir.exists("Main.Wxx"));
}

TEST(Catalogue, ConfigurationNamesOtherTestPrograms) {
    TempDir dir;
    // The unrelated key in the middle shows that reading continues past it, and the values show
    // that blanks inside a program name survive.
    dir.writeLines("quandrel.cfg", {"Info=My Info.Exe", "Other=1", "Check=My Check.Exe"});
    Headless program(dir.path(), {"/SapTarn"});
    app::showProfileList(*program.app);
    EXPECT_EQ(program.app->ctx.infoProgram, "My Info.Exe");
    EXPECT_EQ(program.app->ctx.checkProgram, "My Check.Exe");
}

TEST(Catalogue, SelectingARowReadsItAndRelabelsBarOne) {
    TempDir dir;
    writeSap(dir, "PRD.P00", "sap01", "Production", {"# Mon1: CPU"});
    writeSap(dir, "QAS.P01", "sap02", "");
    Headless program(dir.path(), {"/SapTarn"});
    app::showProfileList(*program.app);
    ui::Control& list = program.control("View01");
    // The order counts: PRD.P00 comes first so that the second pass proves its description, colour
    // and View05 row are replaced and not carried over to QAS.P01.
    for (const char* name : {"PRD.P00", "QAS.P01"}) {
        // A prefix is searched because the default mode appends the description to the caption, as
        // in "PRD.P00\nProduction".
        const auto it = std::find_if(list.rows.begin(), list.rows.end(),
                                     [&](const ui::ListRow& row) { return row.caption.starts_with(name); });
        ASSERT_TRUE(program.app->win.selectRows("View01", {static_cast<int>(it - list.rows.begin())}));
        const bool production = std::string(name) == "PRD.P00";
        const std::string hint = production ? "Profile: PRD.P00 - Production" : "Profile: QAS.P01";
        EXPECT_EQ(profiles::profileState(*program.app).currentProfile, name);
        EXPECT_EQ(list.hint, hint);
        EXPECT_EQ(program.control("Label111").caption, "Verify");
        EXPECT_EQ(program.control("Label111").colour, production ? ui::Colour::Maroon : ui::Colour::Gray);
        EXPECT_EQ(program.control("Label121").caption, "Show");
        EXPECT_EQ(program.control("Label131").caption, "Erase");
        EXPECT_EQ(program.control("Label131").colour, ui::Colour::Maroon);
        ASSERT_EQ(program.control("View05").rows.size(), 1u);
        EXPECT_EQ(program.control("View05").rows[0].caption, hint);
        EXPECT_EQ(program.control("Status01").caption, hint);
    }
    EXPECT_EQ(program.control("View03").rows.at(0).caption, " < Cmd... >");
}

TEST(Catalogue, AnUnreadableProfileIsReportedAndStillListed) {
    // Permission bits do not stop root from reading, so the error this test waits for would not
    // occur.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    TempDir dir;
    writeSap(dir, "PRD.P00", "sap01", "");
    std::filesystem::permissions(dir / "PRD.P00", std::filesystem::perms::none);
    Headless program(dir.path(), {"/SapTarn"});
    app::showProfileList(*program.app);
    EXPECT_EQ(program.shown(), std::vector<std::string>{"message: Error at PRD.P00 loading !"});
    EXPECT_EQ(captions(program), std::vector<std::string>{"PRD.P00"});
}

TEST(Catalogue, PatternsAndKnownProfiles) {
    EXPECT_TRUE(matchesPattern("prd.p00", "*.P??"));
    EXPECT_TRUE(matchesPattern("a.b.P00", "*.P??"));
    EXPECT_FALSE(matchesPattern("X.P5", "*.P??"));
    EXPECT_FALSE(matchesPattern("X.P005", "*.P??"));
    EXPECT_TRUE(matchesPattern("PLC1.S00.01", "*.S??.??"));
    EXPECT_FALSE(matchesPattern("PLC1.S00", "*.S??.??"));
    EXPECT_TRUE(matchesPattern("Main.PRF", "*.Prf"));
    // Names are stored in upper case and neighbours share one "#". Removing "Prd.P00" from
    // "#PRD.P00#QAS.P10#" therefore leaves "#QAS.P10#", and an emptied list is "#", not an empty
    // string.
    ProfileState state;
    addKnownProfile(state, "PRD.P00");
    addKnownProfile(state, "qas.p10");
    EXPECT_EQ(state.knownProfiles, "#PRD.P00#QAS.P10#");
    removeKnownProfile(state, "Prd.P00");
    EXPECT_EQ(state.knownProfiles, "#QAS.P10#");
    removeKnownProfile(state, "QAS.P10");
    EXPECT_EQ(state.knownProfiles, "#");
}

}  // namespace q::profiles
