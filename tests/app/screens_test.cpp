// The window's screens headless: side menu, bars, hovering, the highlight reset, Back/Exit.
#include "app/screens.h"

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/bars.h"
#include "support/test_support.h"
#include "ui/images.h"

namespace q::app {

using test::Headless;
using test::TempDir;
using ui::Colour;

namespace {

// The state a user reaches with "Show" on a profile: the command screen over the profile list.
void openCommandScreen(Headless& program) {
    // The list is opened by a real click, but the command panel is merely made visible, so no
    // profile is needed. Anything that opening a profile would set up besides is not there.
    program.app->win.click("Menu1");
    program.control("Panel02").visible = true;
}

// Reads Status01 unless told otherwise. The tests read Status00 on the start screen, Status01 over
// the list and Status02 over the command screen.
std::string status(Headless& program, const char* line = "Status01") {
    return program.control(line).caption;
}

}  // namespace

TEST(Screens, StartScreenAfterStartUp) {
    TempDir dir;
    // No start parameter is given, and the program then behaves as for SAP, as the busy text below
    // shows.
    Headless program(dir.path());
    EXPECT_TRUE(program.control("Panel00").visible);
    EXPECT_FALSE(program.control("Panel01").visible);
    EXPECT_FALSE(program.control("Panel02").visible);
    EXPECT_FALSE(program.control("PnlEx").visible);
    const char* captions[] = {" Profiles", "Details", "Rtr/IP", "OS/Dbs", "Exit"};
    for (int entry = 1; entry <= 5; ++entry) {
        const ui::Control& caption = program.control("Menu" + std::to_string(entry));
        EXPECT_EQ(caption.caption, captions[entry - 1]);
        // Entries 2 to 4 rest until the profile list has been shown.
        const bool resting = entry >= 2 && entry <= 4;
        // Caption and picture of an entry have to agree: a gray caption goes with a disabled
        // picture, a maroon one with an enabled picture.
        EXPECT_EQ(caption.colour, resting ? Colour::Gray : Colour::Maroon) << entry;
        EXPECT_EQ(program.control("MenuPic" + std::to_string(entry)).enabled, !resting) << entry;
    }
    EXPECT_EQ(program.control("MenuPic1").hint, "Display the Server-Listing(s)...");
    // The three status lines carry the same text at rest, so whichever screen is on top shows the
    // product line.
    for (const char* line : {"Status00", "Status01", "Status02"}) {
        EXPECT_EQ(program.control(line).caption, productLine());
        EXPECT_EQ(program.control(line).colour, Colour::Maroon);
    }
    EXPECT_EQ(program.control("Label50").caption, "Processing SAP");
    EXPECT_EQ(program.control("Notes00").caption, "Notes:");
    // Timer1 takes back highlights and already runs at start; Timer2 must stay off until something
    // needs it.
    EXPECT_TRUE(program.control("Timer1").enabled);
    EXPECT_FALSE(program.control("Timer2").enabled);
}

TEST(Screens, ProfileListFromTheSideMenu) {
    TempDir dir;
    Headless program(dir.path());
    // A click that finds nothing to do makes the rest of the test pointless, hence the assertion.
    ASSERT_TRUE(program.app->win.click("Menu1"));
    EXPECT_TRUE(program.control("Panel01").visible);
    EXPECT_FALSE(program.control("Panel02").visible);
    EXPECT_TRUE(program.app->ctx.catalogueLoaded);
    EXPECT_EQ(program.app->ctx.listDisplayMode, 0);
    // Display mode 0 is the icon view, the one a click on the first entry selects.
    EXPECT_EQ(program.control("View01").viewStyle, ui::ViewStyle::Icon);
    EXPECT_EQ(program.control("Menu5").caption, "Back");
    EXPECT_EQ(program.control("Label039").caption, "Profiles for SAP Analysing and Monitoring...");
    struct Button {
        int number;
        const char* caption;
        const char* hint;
        Colour colour;
    };
    // Buttons 121 and 131 must be empty as well as gray, so nothing from another screen is left on
    // them.
    const Button bar[] = {{111, "Orv(s)", "Shows the SapOrv(s)...", Colour::Maroon},
                          {121, "", "", Colour::Gray},
                          {131, "", "", Colour::Gray},
                          {141, "New", "Creates a new Profile......", Colour::Maroon},
                          {151, "Parm", "Modifies the StartUp-Parameters...", Colour::Maroon}};
    for (const Button& b : bar) {
        const ui::Control& button = program.control(barButtonName(b.number));
        EXPECT_EQ(button.caption, b.caption) << b.number;
        EXPECT_EQ(button.hint, b.hint) << b.number;
        EXPECT_EQ(button.colour, b.colour) << b.number;
    }
    // Showing the list wakes entries 2 to 4; StartScreenAfterStartUp has checked that they rest
    // before.
    for (int entry = 2; entry <= 4; ++entry) {
        EXPECT_EQ(program.control("Menu" + std::to_string(entry)).colour, Colour::Maroon);
        EXPECT_TRUE(program.control("MenuPic" + std::to_string(entry)).enabled);
    }
}

TEST(Screens, DashboardButtonHintFollowsTheFamily) {
    const std::pair<const char*, const char*> cases[] = {{"/SapTarn", "Shows the SapOrv(s)..."},
                                                         {"/SpsTarn", "Shows the SpsOrv(s)..."},
                                                         {"/SnmpHalvo", "Shows the SnmpOrv(s)..."},
                                                         {"/PrtgOrvs", "Shows the PrtgOrv(s)..."}};
    // A new program per mode is needed, because the mode is a start parameter.
    for (const auto& [mode, hint] : cases) {
        TempDir dir;
        Headless program(dir.path(), {mode});
        program.app->win.click("Menu1");
        EXPECT_EQ(program.control("Label111").hint, hint) << mode;
        // The title is built from the run's own system word, so the check holds for each family
        // without a second table.
        EXPECT_EQ(program.control("Label039").caption,
                  "Profiles for " + program.app->ctx.systemWord + " Analysing and Monitoring...");
    }
}

TEST(Screens, DisplayModesNeedTheListShownOnce) {
    TempDir dir;
    Headless program(dir.path());
    // Tries one resting entry by its caption and another by its picture, since both are ways to
    // click and neither may load the catalogue.
    program.app->win.click("Menu2");
    program.app->win.click("MenuPic4");
    EXPECT_FALSE(program.control("Panel01").visible);
    EXPECT_FALSE(program.app->ctx.catalogueLoaded);
    EXPECT_EQ(program.app->ctx.listDisplayMode, 0);

    program.app->win.click("Menu1");
    for (int entry : {2, 3, 4}) {
        program.app->win.click("MenuPic" + std::to_string(entry));
        // Entries 2, 3 and 4 select the modes 1, 2 and 3; the first entry returns to mode 0, as
        // checked below.
        EXPECT_EQ(program.app->ctx.listDisplayMode, entry - 1);
        EXPECT_TRUE(program.control("Panel01").visible);
    }
    program.app->win.click("Menu1");
    EXPECT_EQ(program.app->ctx.listDisplayMode, 0);
}

TEST(Screens, BackAndExitGoOneScreenUpPerClick) {
    TempDir dir;
    // Stands for the output of an earlier run. Its removal at the end proves that closing went
    // through the shutdown.
    dir.write("Quandrel.Wxx", "last run");
    Headless program(dir.path());
    openCommandScreen(program);
    // Sub-screen and timer are switched on by hand, so the checks after the click can tell that
    // going back switched them off.
    program.control("Panel034").visible = true;
    program.control("Timer2").enabled = true;

    // Three clicks lead from the command screen to the list, from there to the start screen, and
    // then out. The last click on the way up changes the caption to Exit, and the window must
    // still be open at that point.
    program.app->win.click("Menu5");
    EXPECT_FALSE(program.control("Panel02").visible);
    EXPECT_FALSE(program.control("Panel034").visible);
    EXPECT_FALSE(program.control("Timer2").enabled);
    EXPECT_TRUE(program.control("Panel01").visible);
    EXPECT_EQ(program.control("Menu5").caption, "Back");
    // After the click the status line already describes what the next click would leave. The
    // wording differs from the hover text for the same place, which HoveringTheSideMenu expects.
    EXPECT_EQ(status(program), "Leaves the Server-View(s)...");

    program.app->win.click("MenuPic5");
    EXPECT_FALSE(program.control("Panel01").visible);
    EXPECT_EQ(program.control("Menu5").caption, "Exit");
    // Read from Status00, because the start screen is on top again.
    EXPECT_EQ(status(program, "Status00"), "Leaves the Quandrel...");
    EXPECT_FALSE(program.app->win.closed());

    program.app->win.click("Menu5");
    EXPECT_TRUE(program.app->win.closed());
    EXPECT_FALSE(dir.exists("Quandrel.Wxx"));  // closing ran the shutdown
}

TEST(Screens, SideMenuEndsADemoProfile) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    program.app->win.click("Menu1");
    for (const char* entry : {"Menu1", "Menu3"}) {
        // A reference, so the checks after the click see what the click changed in the running
        // program.
        RunContext& ctx = program.app->ctx;
        // The demo state is set by hand in each round. Either entry must restore the tag the
        // program was started with, clear the flag and put the window title back.
        ctx.modeTag = "SapDemo";
        ctx.demoActive = true;
        program.control("Form").caption = " SAP-Quandrel <Demo>...";
        program.app->win.click(entry);
        EXPECT_EQ(ctx.modeTag, "SapTarn") << entry;
        EXPECT_FALSE(ctx.demoActive) << entry;
        EXPECT_EQ(program.control("Form").caption, " SAP-Quandrel for Paessler's PRTG...") << entry;
    }
}

TEST(Screens, PrtgDashboardEntriesRunTheirBarCommands) {
    TempDir dir;
    Headless program(dir.path(), {"/PrtgOrvs"});
    // Records the spy's calls with the button number it was handed, so the test can tell which
    // command ran, how often and for which button.
    std::vector<std::string> ran;
    // A spy for the mode: it answers before the program's own "Main".
    program.app->addModeCommand("PrtgOrvs", 211, "Main", [&ran](int number) {
        ran.push_back("Main@" + std::to_string(number));
    });
    program.app->win.click("Menu1");
    // Opening the list may have run the command already; clearing leaves the calls of the next
    // click alone.
    ran.clear();
    program.app->win.click("Menu2");
    // The entry has to run the command of bar button 211 exactly once and pass that number on, as
    // if the button itself had been clicked.
    EXPECT_EQ(ran, (std::vector<std::string>{"Main@211"}));
    program.app->win.click("Menu3");
    EXPECT_TRUE(program.control("View50").visible);
    program.app->win.click("Menu4");
    EXPECT_TRUE(program.control("View51").visible);
    // The two views share one place, so showing the second has to hide the first.
    EXPECT_FALSE(program.control("View50").visible);
    EXPECT_EQ(program.control("Label211").hint, "Shows all the PRTG-Objects...");
    EXPECT_EQ(program.control("Label151").hint, "Shows the actual Loggings(s)...");
}

TEST(Screens, SideMenuCaptionsFollowTheMode) {
    // The caption and hint one side menu entry must have under one start mode.
    struct Case {
        const char* mode;
        int entry;
        const char* caption;
        const char* hint;
    };
    // Entry 3 differs between three families, and entry 4 between /SpsOrvs and /PrtgOrvs, so a
    // mix-up of families shows. The texts are compared letter by letter, leading blanks included.
    const Case cases[] = {
        {"/SapTarn", 3, "Rtr/IP", "Shows RouterString and IP-Addresses..."},
        {"/SpsTarn", 3, " Info's", "Shows the SPS-Information(s)"},
        {"/SpsOrvs", 4, " Desc's", "Shows the SPS-Description(s)"},
        {"/PrtgOrvs", 2, "Server", "Shows the PRTG-Structures"},
        {"/PrtgOrvs", 3, " Orv(s)", "Shows the availabale Orv(s)"},
        {"/PrtgOrvs", 4, "  Log(s)", "Shows the Logging-Entries"},
        {"/SnmpTarn", 4, "OS/Dbs", "Shows the OS- and DBS-System..."},
    };
    for (const Case& c : cases) {
        TempDir dir;
        Headless program(dir.path(), {c.mode});
        const ui::Control& entry = program.control("Menu" + std::to_string(c.entry));
        EXPECT_EQ(entry.caption, c.caption) << c.mode;
        EXPECT_EQ(entry.hint, c.hint) << c.mode;
    }
}

TEST(Screens, RangeButtonsAndBusyPanelFollowTheFamily) {
    // What one mode puts on the four range buttons and the busy panel. busyPicture is an image
    // number, compared with the tag of the picture control.
    struct Case {
        const char* mode;
        const char* captions[4];
        const char* hints[4];
        const char* busy;
        int busyPicture;
    };
    // /PrtgOrvs uses the same range captions and hints as /SapHalvo, but has its own busy text and
    // picture.
    const Case cases[] = {
        {"/SapHalvo",
         {"Basics", "Monitr", "WrkLd", "Bfr/Db"},
         {"Shows the Sensors for Basic(s)", "Shows the Sensors for Monitoring",
          "Shows the Sensors for the Work-Load", "Shows the Sensors for Buffers and Databases"},
         "Processing SAP",
         ui::img::BusySap},
        {"/SpsMirt",
         {"Basics", "State's", "Values", "System"},
         {"Shows the SPS Basic-Sensors", "Shows the SPS State-Informations", "Shows SPS Functions for Values",
          "Shows System-States"},
         "SPS Processing",
         ui::img::BusyS7},
        {"/SnmpDemo",
         {"Basics", "State's", "Drive's", "Syst'm"},
         {"Shows the Sensors for Basic(s)", "Shows the Snmp State-Informations",
          "Shows the Snmp Drive-Informations", "Shows the Snmp System-Informations"},
         "Snmp Processing",
         ui::img::BusySnmp},
        {"/PrtgOrvs",
         {"Basics", "Monitr", "WrkLd", "Bfr/Db"},
         {"Shows the Sensors for Basic(s)", "Shows the Sensors for Monitoring",
          "Shows the Sensors for the Work-Load", "Shows the Sensors for Buffers and Databases"},
         "Processing Prtg",
         ui::img::BusyPrtg},
    };
    for (const Case& c : cases) {
        TempDir dir;
        Headless program(dir.path(), {c.mode});
        for (int i = 0; i < 4; ++i) {
            // The index runs from 0 to 3 while the controls are named Radio01 to Radio04.
            const ui::Control& range = program.control("Radio0" + std::to_string(i + 1));
            EXPECT_EQ(range.caption, c.captions[i]) << c.mode << " " << i;
            EXPECT_EQ(range.hint, c.hints[i]) << c.mode << " " << i;
        }
        EXPECT_EQ(program.control("Label50").caption, c.busy) << c.mode;
        EXPECT_EQ(program.control("Paint05").tag, c.busyPicture) << c.mode;
    }
}

TEST(Screens, DiagramHintsFollowTheMode) {
    // The hint one numbered area of the start diagram must have under one start mode.
    struct Case {
        const char* mode;
        int area;
        const char* hint;
    };
    // For area 2 the ending of the mode matters: the Tarn, Halvo, Mirt and Demo modes each have a
    // text of their own. The Orvs modes do not agree there, since /SapOrvs names the dashboard and
    // /SnmpOrvs has the same text as /SapTarn. Areas 7 to 9 go by the family, and /IteTarn gets
    // the SAP text for area 8.
    const Case cases[] = {
        {"", 1, "This Tool for generating and testing the Profiles Vers 8.1 / 29.09.22"},
        {"", 2, "The generated Object like Orv(s)"},
        {"/SapTarn", 2, "The PRTG Monitoring-System from PAESSLER"},
        {"/SnmpHalvo", 2, "The SolarWinds Orion ServerSystem"},
        {"/SpsMirt", 2, "The Ipswitch WhatsUp Gold ServerSystem"},
        {"/SpsDemo", 2, "The Monitoring-System itself, like PRTG, ORION or WhatsUp"},
        {"/SapOrvs", 2, "The generated Dashboard Orv(s)"},
        {"/SnmpOrvs", 2, "The PRTG Monitoring-System from PAESSLER"},
        {"/SapTarn", 3, "The graphical Monitoring-System"},
        {"/SpsOrvs", 3, "The Active Dashboard Monitoring"},
        {"/SapTarn", 4, "The generated Profile for SAP-Access (Name/Password/...)"},
        {"/SnmpDemo", 4, "The generated Profile for the Snmp-System"},
        {"/SpsClnt", 4, "The generated Profile for the SPS-System"},
        {"/PrtgOrvs", 4, "The Profile for PRTG"},
        {"/PrtgOrvs", 5, "The involved Sensor for Access"},
        {"/SapTarn", 6, "The Informationssystem (Mail, SMS and ...)"},
        {"/PrtgOrvs", 6, "The attached Color(s) and Reaction(s)"},
        {"/SapTarn", 7, "The SAP-Ranges for Basics and Monitoring"},
        {"/SnmpTarn", 7, "The Snmp-Ranges for Basis and Monitoring"},
        {"/SpsTarn", 7, "The SPS-Ranges for Basis and Monitoring"},
        {"/PrtgOrvs", 7, "The Probes/Groups of PRTG"},
        {"/IteTarn", 8, "The attached local/remote SAP R/3-System itself"},
        {"/SnmpTarn", 8, "The attached Snmp System itself"},
        {"/SpsTarn", 8, "The attached SPS System itself"},
        {"/PrtgOrvs", 8, "The PRTG-Server-System"},
        {"/SapTarn", 9, "The SAP-Ranges for Workload, Buffers and DataBases"},
        {"/SnmpTarn", 9, "The Snmp-Ranges for Buffers and Workload"},
        {"/SpsTarn", 9, "The SPS-Ranges for Buffers and Workload"},
        {"/PrtgOrvs", 9, "The Devices/Sensors of PRTG"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        Headless program(dir.path(), {c.mode});
        const std::string area = "Area" + std::to_string(c.area);
        EXPECT_EQ(program.control(area).hint, c.hint) << c.mode << " " << area;
    }
    TempDir dir;
    Headless s7(dir.path(), {"/SpsTarn"});
    // The area's picture has to follow the family as its hint does; the tag holds the number of
    // the image shown.
    EXPECT_EQ(s7.control("Area8").tag, ui::img::shell::SystemS7);
    EXPECT_EQ(s7.control("Area2").tag, ui::img::shell::MonitorPrtg);
}

TEST(Screens, HoveringABarButton) {
    TempDir dir;
    Headless program(dir.path());
    program.app->win.click("Menu1");
    // The timer runs from the start, so it is stopped here; the later check then proves that the
    // hover started it.
    program.control("Timer1").enabled = false;

    program.app->win.hover("Label121");  // gray: nothing
    EXPECT_EQ(program.control("Label121").colour, Colour::Gray);
    EXPECT_FALSE(program.control("Label121").raisedFrame);
    EXPECT_EQ(status(program), productLine());

    program.app->win.hover("Label141");
    // Taken as a reference, so the same name shows the raised frame now and the restored look
    // after the tick.
    const ui::Control& button = program.control("Label141");
    EXPECT_EQ(button.colour, Colour::Black);
    EXPECT_TRUE(button.raisedFrame);
    EXPECT_TRUE(program.control("Timer1").enabled);
    // A hover on the bar writes to all three status lines, unlike one on the diagram, which leaves
    // Status01 alone.
    for (const char* line : {"Status00", "Status01", "Status02"}) {
        EXPECT_EQ(status(program, line), "Creates a new Profile......");
        EXPECT_EQ(program.control(line).colour, Colour::Black);
    }

    // A second later the timer resets it.
    program.app->win.tick("Timer1");
    EXPECT_EQ(button.colour, Colour::Maroon);
    EXPECT_FALSE(button.raisedFrame);
    EXPECT_EQ(status(program), productLine());
    EXPECT_EQ(program.control("Status01").colour, Colour::Maroon);
}

TEST(Screens, GrayButtonOnlyResetsTheHighlights) {
    TempDir dir;
    Headless program(dir.path());
    program.app->win.click("Menu1");
    int ran = 0;
    // A command of the test's own, so the count shows whether the click got through without
    // depending on what a real command does.
    program.app->addBarCommand("Probe", [&ran](int) { ++ran; });
    setBarButton(*program.app, 131, "Probe", "Runs the probe", Colour::Gray);
    // Highlights another button first, so that the click on the gray one has something to reset.
    program.app->win.hover("Label141");

    program.app->win.click("Label131");
    // The colour decides whether a bar button works: gray runs nothing although a command for the
    // caption exists, and the same caption in maroon runs it below.
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(program.control("Label131").caption, "Probe");
    EXPECT_EQ(program.control("Label131").colour, Colour::Gray);
    // The gray button must not look pressed either, as no command was started.
    EXPECT_FALSE(program.control("Label131").sunkenFrame);
    EXPECT_EQ(program.control("Label141").colour, Colour::Maroon);
    EXPECT_FALSE(program.control("Label141").raisedFrame);
    EXPECT_EQ(status(program), productLine());
    EXPECT_TRUE(program.control("Panel01").visible);

    setBarButton(*program.app, 131, "Probe", "Runs the probe", Colour::Maroon);
    program.app->win.click("Label131");
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(program.control("Label131").sunkenFrame);  // pressed until the next reset
}

TEST(Screens, HoveringTheSideMenu) {
    TempDir dir;
    Headless program(dir.path());
    // Entry 3 rests until the list has been shown, so hovering it may change neither the picture
    // nor the status line.
    program.app->win.hover("MenuPic3");  // resting
    EXPECT_FALSE(program.control("MenuPic3").highlighted);
    EXPECT_EQ(status(program, "Status00"), productLine());

    program.app->win.hover("MenuPic1");
    EXPECT_TRUE(program.control("MenuPic1").highlighted);
    // Hovering the picture also colours its caption; the two act as one entry.
    EXPECT_EQ(program.control("Menu1").colour, Colour::Black);
    // The timer that was running since the start is now off, so a side menu highlight stays until
    // the pointer moves on.
    EXPECT_FALSE(program.control("Timer1").enabled);
    EXPECT_EQ(status(program, "Status00"), "Shows/Displays the given Profile(s)...");

    program.app->win.hover("MenuPic5");
    // Moving straight to another entry takes back the previous highlight, with no timer tick in
    // between.
    EXPECT_FALSE(program.control("MenuPic1").highlighted);
    EXPECT_EQ(program.control("Menu1").colour, Colour::Maroon);
    EXPECT_EQ(status(program, "Status00"), "Leaves the Quandrel...");

    program.app->win.click("Menu1");
    // The text for the last entry depends on which screen is open: it speaks of the program on the
    // start screen, of the profile view over the list, and of the checking panel once Panel02 is
    // visible.
    program.app->win.hover("MenuPic5");
    EXPECT_EQ(status(program), "Leaves the Profile-View(s)...");
    program.control("Panel02").visible = true;
    program.app->win.hover("Menu5");
    EXPECT_EQ(status(program), "Leaves the Checking-Panel...");

    // An empty name means that the pointer is over no control. The picture is checked although the
    // caption was hovered last, since both are highlighted together.
    program.app->win.hover("");
    EXPECT_FALSE(program.control("MenuPic5").highlighted);
    EXPECT_EQ(program.control("Menu5").colour, Colour::Maroon);
    EXPECT_EQ(status(program), productLine());
}

TEST(Screens, HoveringTheDiagram) {
    TempDir dir;
    Headless program(dir.path(), {"/SnmpTarn"});
    program.app->win.hover("Area8");
    EXPECT_TRUE(program.control("Area8").highlighted);
    // As in the side menu, the highlight lasts while the pointer stays, so no timer may end it.
    EXPECT_FALSE(program.control("Timer1").enabled);
    EXPECT_EQ(status(program, "Status00"), "The attached Snmp System itself");
    EXPECT_EQ(program.control("Status00").colour, Colour::Black);
    // The diagram belongs to the start screen, so its hint goes to that screen's status line and
    // to no other.
    EXPECT_EQ(status(program, "Status01"), productLine());

    program.app->win.hover("Area2");
    // Only the area under the pointer may be highlighted, so entering one has to release the
    // other.
    EXPECT_FALSE(program.control("Area8").highlighted);
    EXPECT_TRUE(program.control("Area2").highlighted);

    program.app->win.hover("Diagram");  // between the areas is background
    EXPECT_FALSE(program.control("Area2").highlighted);
    EXPECT_EQ(status(program, "Status00"), productLine());
    EXPECT_EQ(program.control("Status00").colour, Colour::Maroon);
}

TEST(Screens, HoveringControlsWithHints) {
    TempDir dir;
    Headless program(dir.path());
    openCommandScreen(program);
    ui::Control& range = program.control("Radio02");
    program.app->win.hover("Radio02");
    EXPECT_EQ(range.colour, Colour::Black);
    EXPECT_EQ(status(program, "Status02"), "Shows the Sensors for Monitoring");

    range.colour = Colour::Gray;  // an inactive control keeps its colour
    // The pointer moves away and comes back, so that Radio02 is entered anew while it is gray.
    program.app->win.hover("Radio03");
    program.app->win.hover("Radio02");
    EXPECT_EQ(range.colour, Colour::Gray);
    // The hint appears although the control is gray. That differs from a gray bar button, over
    // which nothing happens.
    EXPECT_EQ(status(program, "Status02"), "Shows the Sensors for Monitoring");

    program.app->win.tick("Timer1");
    EXPECT_EQ(program.control("Radio03").colour, Colour::Maroon);
    // The reset must not paint everything maroon: a control that was gray before the hover has to
    // be gray after it.
    EXPECT_EQ(range.colour, Colour::Gray);

    program.app->win.hover("Impressum");
    EXPECT_EQ(program.control("Impressum").colour, Colour::Black);
    program.app->win.hover("Panel02");  // a panel is background
    EXPECT_EQ(program.control("Impressum").colour, Colour::Maroon);
    EXPECT_EQ(status(program, "Status02"), productLine());

    // Without a hint the label is not treated as something to hover, and it keeps its navy colour.
    program.app->win.hover("Label039");  // no hint: nothing
    EXPECT_EQ(program.control("Label039").colour, Colour::Navy);
}

TEST(Screens, NothingHoversWhileBusy) {
    TempDir dir;
    Headless program(dir.path());
    program.app->win.click("Menu1");
    program.app->win.setBusy(true);
    // One control of each kind that reacts to the pointer: bar button, side menu, diagram area,
    // range button and link.
    for (const char* name : {"Label141", "MenuPic1", "Area3", "Radio01", "Impressum"})
        program.app->win.hover(name);
    EXPECT_EQ(program.control("Label141").colour, Colour::Maroon);
    EXPECT_FALSE(program.control("MenuPic1").highlighted);
    EXPECT_FALSE(program.control("Area3").highlighted);
    EXPECT_EQ(program.control("Impressum").colour, Colour::Maroon);
    EXPECT_EQ(status(program), productLine());

    program.app->win.setBusy(false);
    // Highlights the button while the program is idle and then sets it busy again, so the tick
    // meets a highlight that it would normally remove.
    program.app->win.hover("Label141");
    program.app->win.setBusy(true);
    program.app->win.tick("Timer1");  // no reset either
    EXPECT_EQ(program.control("Label141").colour, Colour::Black);
}

TEST(Screens, ExitPictureAbortsLongWork) {
    TempDir dir;
    Headless program(dir.path());
    int ended = 0;
    // Replaced with a counter, so the test can go on after the abort and see how often it was
    // asked for.
    program.app->svc.endProcess = [&ended] { ++ended; };
    program.app->win.click("Menu1");
    dir.write("Quandrel.Wxx", "output of the run");

    program.app->win.setBusy(true);
    program.app->win.click("Menu1");  // other entries do nothing while busy
    program.app->win.click("MenuPic5");
    // Exactly one request: the click on entry 1 just before must not have asked for an end.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(program.shown(), (std::vector<std::string>{"message: Quandrel is stopping..."}));
    // While busy the picture ends the process and does not close the window. The run's file
    // therefore survives and the list stays on screen.
    EXPECT_FALSE(program.app->win.closed());
    EXPECT_TRUE(dir.exists("Quandrel.Wxx"));  // no shutdown wipe
    EXPECT_TRUE(program.control("Panel01").visible);

    program.app->win.setBusy(false);
    program.app->win.click("MenuPic5");  // without long work it is Back
    // Still one: the same picture without long work goes back a screen and requests no end.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(program.control("Panel01").visible);
}

TEST(Screens, ShowingTheListHidesTheCommandScreenAndItsSubScreens) {
    TempDir dir;
    Headless program(dir.path());
    openCommandScreen(program);
    // All sub-screens are opened together by hand, more than a user would see at once, so one
    // click has to hide each of them.
    for (const char* name : {"Panel034", "Panel041", "Panel044", "Panel052", "Panel91", "Panel039"})
        program.control(name).visible = true;
    program.control("Timer2").enabled = true;
    program.app->win.click("Menu1");
    for (const char* name :
         {"Panel02", "Panel034", "Panel041", "Panel044", "Panel052", "Panel91", "Panel039"})
        EXPECT_FALSE(program.control(name).visible) << name;
    // The timer started above must not keep running behind the list once the command screen is
    // gone.
    EXPECT_FALSE(program.control("Timer2").enabled);
    EXPECT_TRUE(program.control("Panel01").visible);
}

TEST(Screens, DeveloperDiagnostics) {
    TempDir dir;
    Headless program(dir.path());
    App& app = *program.app;
    program.app->win.click("Paint01");
    EXPECT_TRUE(program.shown().empty());  // not a developer machine

    // A single letter is enough as a prefix. It lets the click set the trace mode, but the message
    // needs the full name in developerNames.
    app.settings.developerPrefixes = {app.ctx.computerName.substr(0, 1)};
    program.app->win.click("Paint01");  // the default picture: "Off"
    EXPECT_EQ(app.screen.traceMode, "Off");
    EXPECT_TRUE(program.shown().empty());  // only the machines named in full get the message

    // The background shows the trace mode: Info while it is off and Window once it is on.
    EXPECT_EQ(program.control("View07").background, Colour::Info);
    EXPECT_EQ(program.control("MessagePane").background, Colour::Info);

    app.settings.developerNames = {app.ctx.computerName};
    // The three password fields have 6, 3 and 6 characters, and the message must show as many
    // asterisks and none of the text.
    program.control("Edit03").caption = "secret";
    program.control("Edit03x").caption = "ctl";
    program.control("Edit03y").caption = "hana12";
    program.control("Combo01").hint = "Params";
    program.control("Sql01").tag = 2;
    // The picture on the clicked tile chooses the mode: this image switches tracing on, while the
    // default picture above gave Off.
    program.control("Paint03").tag = ui::img::TileStopped;
    program.app->win.click("Paint03");
    EXPECT_EQ(app.screen.traceMode, "On");
    EXPECT_EQ(program.control("View07").background, Colour::Window);
    EXPECT_EQ(program.control("MessagePane").background, Colour::Window);
    // The list holds a single message, so the two earlier clicks added none. It also shows the
    // combo box's hint and the tag 2 that were set above.
    EXPECT_EQ(
        program.shown(),
        (std::vector<std::string>{"message: Host/User=" + app.ctx.computerName + "/" + app.ctx.userName +
                                  "\nStartUpx=SapQuan\nExec='Sap'\nPass1=******\nPass2=***\nPass3=******"
                                  "\nCombo=Params\nTrace=On (Exec)\nSqlTag=2"}));
}

}  // namespace q::app
