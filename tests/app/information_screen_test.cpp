/*
 * Checks the screen that opens on Impressum and shares Panel01 with the profile list. Each test
 * starts a headless program in a temporary directory, clicks controls by name and reads captions,
 * hints, colours and visibility back. The bar is coloured when the screen opens, so the connection
 * service and the settings have to be in place before the click. The language tests compare the
 * displayed notes with purposeNote, which builds the text for a family in English or German.
 */
#include "app/information_screen.h"

#include <gtest/gtest.h>

#include "app/app.h"
#include "support/test_support.h"

namespace q::app {

using test::Headless;
using test::TempDir;
using ui::Colour;

TEST(InformationScreen, ShowsTheNotesWithItsBar) {
    TempDir dir;
    Headless program(dir.path(), {"/SpsTarn"});
    // Replaced before the click, because opening the screen asks for the connection and colours
    // the upgrade button by the answer.
    program.app->svc.internetConnection = [] { return true; };
    program.app->win.click("Impressum");
    EXPECT_TRUE(program.control("Panel01").visible);
    // The notes take the place of the list view on the same panel, so the one has to be hidden
    // while the others show.
    EXPECT_FALSE(program.control("View01").visible);
    for (const char* note : {"Notes00", "Notes01", "Notes02", "Notes03", "Contact1", "Contact2"})
        EXPECT_TRUE(program.control(note).visible) << note;
    const ui::Control& ok = program.control("Label111");
    EXPECT_EQ(ok.caption, "  OK");
    EXPECT_EQ(ok.hint, "Returns to previous Screen...");
    EXPECT_EQ(ok.colour, Colour::Maroon);
    const ui::Control& upgrade = program.control("Label121");
    EXPECT_EQ(upgrade.caption, "UpGr");
    EXPECT_EQ(upgrade.hint, "Download/Upgrade the SPS-Quandrel from WEB...");
    EXPECT_EQ(upgrade.colour, Colour::Maroon);
    // The three remaining bar buttons have no use here and must not keep a live colour from
    // another screen.
    for (const char* gray : {"Label131", "Label141", "Label151"})
        EXPECT_EQ(program.control(gray).colour, Colour::Gray) << gray;

    program.app->win.click("Label111");
    EXPECT_FALSE(program.control("Panel01").visible);
    // Leaving must end on the start screen, with neither the list panel nor the command panel left
    // open.
    EXPECT_FALSE(program.control("Panel02").visible);

    // The list shown afterwards has its catalogue back.
    program.app->win.click("Menu1");
    EXPECT_TRUE(program.control("View01").visible);
    EXPECT_FALSE(program.control("Notes01").visible);
}

// The two conditions are tried one after the other in one program; a second click on Impressum
// colours the bar anew.
TEST(InformationScreen, UpgradeNeedsAnInternetConnectionOrADeveloperMachine) {
    TempDir dir;
    Headless program(dir.path());
    App& app = *program.app;
    app.svc.internetConnection = [] { return false; };
    app.win.click("Impressum");
    EXPECT_EQ(program.control("Label121").colour, Colour::Gray);

    // The full computer name serves as its own prefix. The connection still answers false, so the
    // maroon button can come from this setting alone.
    app.settings.developerPrefixes = {app.ctx.computerName};
    app.win.click("Impressum");
    EXPECT_EQ(program.control("Label121").colour, Colour::Maroon);
}

TEST(InformationScreen, LanguageSwitchGoesBackAndForth) {
    TempDir dir;
    Headless program(dir.path(), {"/SnmpMirt"});
    // Joins the four notes into one string, so a single comparison shows whether the text changed
    // or came back completely.
    const auto notes = [&] {
        std::string all;
        for (const char* note : {"Notes00", "Notes01", "Notes02", "Notes03"})
            all += program.control(note).caption + "|";
        return all;
    };
    const std::string english = notes();
    EXPECT_EQ(program.control("Notes00").caption, "Notes:");
    // The family is passed as the three letters SNM, while the text itself spells it Snmp.
    EXPECT_EQ(program.control("Notes01").caption, purposeNote("SNM", false));
    EXPECT_NE(program.control("Notes01").caption.find("Snmp-Systems"), std::string::npos);

    program.app->win.click("DeEn");
    EXPECT_EQ(program.control("Notes00").caption, "Hinweise:");
    EXPECT_EQ(program.control("Notes01").caption, purposeNote("SNM", true));
    EXPECT_NE(notes(), english);
    program.app->win.click("DeEn");
    EXPECT_EQ(notes(), english);

    program.control("Notes00").caption = "Impressum";  // any other heading stays as it is
    program.app->win.click("DeEn");
    EXPECT_EQ(program.control("Notes00").caption, "Impressum");
    // This third click would bring German again if the switch merely alternated. The note is
    // English, so the heading on display decides the direction, and an unknown heading does not
    // lead to German.
    EXPECT_EQ(program.control("Notes01").caption, purposeNote("SNM", false));
}

TEST(InformationScreen, PurposeNoteNamesTheFamily) {
    EXPECT_EQ(
        purposeNote("SAP", false),
        "This program creates and tests the profiles and sensors for your SAP-Systems and prepares them for "
        "your monitoring.");
    EXPECT_NE(purposeNote("SPS", true).find("Ihre SPS-Systeme"), std::string::npos);
    EXPECT_NE(purposeNote("SNM", true).find("Ihre Snmp-Systeme"), std::string::npos);
}

}  // namespace q::app
