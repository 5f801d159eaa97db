// The screens through the script driver, run as a real process.
#include <gtest/gtest.h>

#include "app/screens.h"
#include "support/test_support.h"

namespace q::test {

// Walks from the start screen to the profile list and out again. The first click on menu2 has no
// effect because that entry still rests, so Panel01 is reported invisible until menu1 has been
// clicked.
TEST(ScreensDriver, StartScreenProfileListAndBack) {
    TempDir dir;
    // The whole script goes to one driver process, so state carries over from line to line. Clicks
    // and hovers print nothing; each get prints one line, and the end of the program prints
    // closed.
    const std::string out = runDriver(dir.path(),
                                      "start /SapTarn\n"
                                      "get menu2\n"
                                      "click menu2\n"
                                      "get Panel01\n"
                                      "click menu1\n"
                                      "get Panel01\n"
                                      "get 111\nget 121\nget 141\nget 151\n"
                                      "get Label039\n"
                                      "get menu5\n"
                                      "get Status01\n"
                                      "hover 151\n"
                                      "get Status01\n"
                                      "hover\n"
                                      "get 151\n"
                                      "click menu5\n"
                                      "get menu5\n"
                                      "click menu5\n");
    // The product line is asked from the program and spliced into the expected text, so a new
    // wording does not break this test.
    const std::string product = app::productLine();
    // The output is compared as a whole, so order and number of lines matter as well as their
    // content. A bare number such as 111 is answered as Label111. The status line is read before
    // and during the hover on 151; the bare hover then moves the pointer away, and the button is
    // maroon again. The first click on menu5 goes back and turns its caption into Exit, the second
    // closes the window, which is why the script needs no close command.
    EXPECT_EQ(
        out,
        "menu2 kind=Label visible=1 enabled=1 caption=\"Details\" hint=\"Shows the Profile-Details...\" "
        "colour=gray tag=0\n"
        "Panel01 kind=Panel visible=0 enabled=1 caption=\"\" hint=\"\" colour=default tag=0\n"
        "Panel01 kind=Panel visible=1 enabled=1 caption=\"\" hint=\"\" colour=default tag=0\n"
        "Label111 kind=BarButton visible=1 enabled=1 caption=\"Orv(s)\" hint=\"Shows the SapOrv(s)...\" "
        "colour=maroon tag=0\n"
        "Label121 kind=BarButton visible=1 enabled=1 caption=\"\" hint=\"\" colour=gray tag=0\n"
        "Label141 kind=BarButton visible=1 enabled=1 caption=\"New\" hint=\"Creates a new Profile......\" "
        "colour=maroon tag=0\n"
        "Label151 kind=BarButton visible=1 enabled=1 caption=\"Parm\" "
        "hint=\"Modifies the StartUp-Parameters...\" colour=maroon tag=0\n"
        "Label039 kind=Label visible=1 enabled=1 caption=\"Profiles for SAP Analysing and Monitoring...\" "
        "hint=\"\" colour=navy tag=0\n"
        "menu5 kind=Label visible=1 enabled=1 caption=\"Back\" hint=\"Leaves the Quandrel...\" colour=maroon "
        "tag=0\n"
        "Status01 kind=Label visible=1 enabled=1 caption=\"" +
            product +
            "\" hint=\"\" colour=maroon tag=0\n"
            "Status01 kind=Label visible=1 enabled=1 caption=\"Modifies the StartUp-Parameters...\" "
            "hint=\"\" "
            "colour=black tag=0\n"
            "Label151 kind=BarButton visible=1 enabled=1 caption=\"Parm\" "
            "hint=\"Modifies the StartUp-Parameters...\" colour=maroon tag=0\n"
            "menu5 kind=Label visible=1 enabled=1 caption=\"Exit\" hint=\"Leaves the Quandrel...\" "
            "colour=maroon tag=0\n"
            "closed\n");
}

// Covers through the driver what the headless tests check in detail: the screen opens, its heading
// goes from English to German and back, and OK leaves it.
TEST(ScreensDriver, InformationScreenAndLanguageSwitch) {
    TempDir dir;
    // Notes00 is read before the first switch and after each one, giving three lines that differ
    // in the caption alone. This script stops on the start screen, so it has to close the program
    // itself.
    const std::string out = runDriver(dir.path(),
                                      "start /SnmpTarn\n"
                                      "click Impressum\n"
                                      "get 111\n"
                                      "get Notes00\n"
                                      "click DeEn\n"
                                      "get Notes00\n"
                                      "click DeEn\n"
                                      "get Notes00\n"
                                      "click 111\n"
                                      "get Panel01\n"
                                      "close\n");
    // Panel01 is reported invisible after the click on 111, which shows that OK led back to the
    // start screen and not to the profile list.
    EXPECT_EQ(
        out,
        "Label111 kind=BarButton visible=1 enabled=1 caption=\"  OK\" hint=\"Returns to previous Screen...\" "
        "colour=maroon tag=0\n"
        "Notes00 kind=Label visible=1 enabled=1 caption=\"Notes:\" hint=\"\" colour=navy tag=0\n"
        "Notes00 kind=Label visible=1 enabled=1 caption=\"Hinweise:\" hint=\"\" colour=navy tag=0\n"
        "Notes00 kind=Label visible=1 enabled=1 caption=\"Notes:\" hint=\"\" colour=navy tag=0\n"
        "Panel01 kind=Panel visible=0 enabled=1 caption=\"\" hint=\"\" colour=default tag=0\n"
        "closed\n");
}

}  // namespace q::test
