/*
 * Drives the PRTG screen of the whole program through its buttons, with scripted dialogs and a
 * fixed clock but real HTTP to a local test server. A test starts the server, opens the screen on
 * its port, clicks and then looks at lists, panes, dialogs and the server's request log. Button
 * 211 loads the object tree, 221 acts on the selected row and 231 asks for the system state. A row
 * must be selected before 221 has anything to show, and that needs a loaded tree.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/bars.h"
#include "app/form_description.h"
#include "app/startup.h"
#include "core/composition.h"
#include "platform/clock.h"
#include "profiles/profile_file.h"
#include "profiles/profile_state.h"
#include "prtg/prtg_request.h"
#include "prtg/prtg_screen.h"
#include "prtg/prtg_test_server.h"
#include "support/test_support.h"
#include "ui/images.h"

namespace q::prtg {
namespace {

using test::PrtgTestServer;
using test::TempDir;
using ui::Colour;

const std::filesystem::path kAnswers = std::filesystem::path(QUANDREL_TEST_DATA) / "prtg";
const std::string kProfile = "My.Srv.Prf";
const std::string kPassword = "pa&ss\x80";

// The program in PRTG server mode with one server profile open, as "Show" leaves it.
struct PrtgScreen {
    // The steps depend on each other: the profile can be written only when the program exists,
    // because its password is scrambled with the program's own key. The profile is then made the
    // current one, and the two buttons get the captions they have when a profile is open.
    explicit PrtgScreen(int port, std::vector<std::string> arguments = {"/PrtgOrvs"}) {
        app = core::makeApp(app::Services{dialogs, clipboard, clock, processes, http}, std::move(arguments),
                            dir.path());
        app::startUp(*app);
        profiles::ServerProfile server;
        server.host = "127.0.0.1";
        server.user = "admin";
        server.password = kPassword;
        server.port = std::to_string(port);
        server.https = false;
        dir.writeLines(kProfile, profiles::prtgProfileLines(server, app->scrambler()));
        profiles::profileState(*app).currentProfile = kProfile;
        profiles::profileState(*app).record.fileName = kProfile;
        app::setBarButton(*app, 211, "Main", "Shows all the PRTG-Objects...", Colour::Maroon);
        app::setBarButton(*app, 231, " State", "Get the System-State...", Colour::Maroon);
    }

    void click(int button) { app::clickBarButton(*app, button); }
    ui::Control& control(const std::string& name) { return app->win.at(name); }
    const ui::Control& bar(int button) { return control(app::barButtonName(button)); }
    std::vector<std::string> captions(const std::string& list) {
        std::vector<std::string> out;
        for (const ui::ListRow& row : control(list).rows) out.push_back(row.caption);
        return out;
    }
    // Finds the row by its id, since row numbers change when the list is filtered. A missing id
    // ends only this helper, and the test goes on after it.
    void select(const std::string& id) {
        const auto ids = captions("View0x");
        const auto at = std::find(ids.begin(), ids.end(), id);
        ASSERT_NE(at, ids.end()) << id;
        app->win.selectRows("View0x", {static_cast<int>(at - ids.begin())});
    }
    // Every dialog shown so far; none may carry the account's password.
    std::vector<std::string> shown() {
        // Taking the texts also empties the record, so a second call in the same test returns only
        // the dialogs shown since the first.
        std::vector<std::string> texts = dialogs.takeShown();
        // The password is looked for in its encoded form, in which & is %26, because that is how
        // it would stand in an address.
        for (const std::string& text : texts) EXPECT_EQ(text.find("pa%26ss"), std::string::npos) << text;
        for (const std::string& text : texts) EXPECT_EQ(text.find("password"), std::string::npos) << text;
        return texts;
    }

    TempDir dir;
    ui::ScriptedDialogs dialogs;
    ui::MemoryClipboard clipboard;
    // The status pane prints this time, so it has to be fixed for its lines to be compared.
    platform::FixedClock clock{{2026, 12, 15, 10, 30, 45}};
    platform::SystemProcesses processes;
    platform::CurlHttp http{5};
    // Declared last and so destroyed first. The program works with the services above, which must
    // outlive it.
    std::unique_ptr<app::App> app;
};

struct Server {
    // Must stand before the server, which puts its port file and log there as it starts. On
    // destruction the process then ends before its directory goes.
    TempDir work;
    PrtgTestServer server{kAnswers, work.path(), "admin", "pa&ss\xE2\x82\xAC"};
};

TEST(PrtgScreen, MainListsTheWholeTreeWithNormalisedNames) {
    Server s;
    PrtgScreen screen(s.server.port());
    screen.click(211);
    EXPECT_TRUE(screen.shown().empty());
    ui::Control& list = screen.control("View0x");
    EXPECT_TRUE(list.visible);
    // The ids come in tree order, not sorted by number. The later tests rely on this sample tree.
    EXPECT_EQ(screen.captions("View0x"),
              (std::vector<std::string>{"0", "1", "50", "12", "123", "124", "51", "60", "601", "70", "71", "711"}));
    EXPECT_EQ(screen.captions("View00"), screen.captions("View0x"));
    // Row 7 is the device with id 60.
    const ui::ListRow& server = list.rows[7];
    EXPECT_EQ(server.image, ui::img::PrtgDevice);
    // The text is split before the d because a hex escape takes in every hex digit that follows,
    // and d is one. The last column holds the name in upper case.
    EXPECT_EQ(server.subItems, (std::vector<std::string>{"Device", "Main-Server", "10.0.0.7", "", "", "",
                                                         "Lokale Sonde", "Regal S\xFC" "d", "MAIN-SERVER"}));
    EXPECT_EQ(list.rows[10].subItems[1], "Main server");
    EXPECT_EQ(list.rows[2].subItems[1], "Backup & Archive");
    EXPECT_EQ(list.rows[5].subItems[4], "True");  // the active flag came before the status
    // The answer file takes the profile's name with only the last extension replaced.
    EXPECT_TRUE(screen.dir.exists("My.Srv.Wxx"));
    EXPECT_EQ(s.server.requestLines().at(0),
              "GET /api/table.xml?content=sensortree&count=*&username=admin&password=pa%26ss%E2%82%AC HTTP/1.1");
    for (const char* level : {"Radio01", "Radio02", "Radio03", "Radio04"}) EXPECT_TRUE(screen.control(level).enabled);
}

TEST(PrtgScreen, LevelSwitchesShowOneTypeAndWidenForUpperLevels) {
    Server s;
    PrtgScreen screen(s.server.port());
    screen.click(211);
    screen.app->win.click("Radio02");
    // This level shows the groups. The column at index 4 shrinks to nothing here and the one
    // before it grows; the sensor level gives index 4 its width back.
    EXPECT_EQ(screen.captions("View0x"), (std::vector<std::string>{"0", "50", "51", "70"}));
    EXPECT_EQ(screen.control("View0x").columns[4].width, 0);
    EXPECT_GT(screen.control("View0x").columns[3].width, 70);
    screen.app->win.click("Radio04");
    // These rows were hidden by the switch before, so each switch must filter the whole tree and
    // not just the rows in view.
    EXPECT_EQ(screen.captions("View0x"), (std::vector<std::string>{"123", "124", "601", "711"}));
    EXPECT_GT(screen.control("View0x").columns[4].width, 0);
    screen.app->win.click("Radio01");
    EXPECT_EQ(screen.captions("View0x"), (std::vector<std::string>{"1"}));
}

TEST(PrtgScreen, SelectShowsTheSubtreeOfAGroup) {
    Server s;
    PrtgScreen screen(s.server.port());
    screen.click(211);
    // Gray until a row is selected; then the colour and the caption tell what a click will do.
    EXPECT_EQ(screen.bar(221).colour, Colour::Gray);
    screen.select("50");
    EXPECT_EQ(screen.bar(221).caption, "Selct");
    EXPECT_EQ(screen.bar(221).colour, Colour::Maroon);
    screen.click(221);
    // The group itself comes first, followed by everything below it at any depth, including the
    // inner group 51 with its device and sensor. Group 70 and its objects are not part of it.
    EXPECT_EQ(screen.captions("View0x"), (std::vector<std::string>{"50", "12", "123", "124", "51", "60", "601"}));
}

TEST(PrtgScreen, SensorShowsItsChannelsThroughTheResultReader) {
    Server s;
    PrtgScreen screen(s.server.port());
    screen.click(211);
    screen.select("123");
    // The same button 221 has another meaning for a sensor: it asks the server for the channels
    // and does not filter the tree.
    EXPECT_EQ(screen.bar(221).caption, "Sensr");
    EXPECT_EQ(screen.bar(221).hint, "Shows the Sensor-Channels");
    screen.click(221);
    EXPECT_TRUE(screen.shown().empty());
    // The id in the request is that of the selected row. The tree request came earlier, so the
    // last line of the log is the one to check.
    EXPECT_EQ(s.server.requestLines().back(),
              "GET /api/table.xml?content=channels&output=xml&columns=name,lastvalue&id=123&count=*"
              "&username=admin&password=pa%26ss%E2%82%AC HTTP/1.1");
    const ui::Control& results = screen.control("View07");
    EXPECT_TRUE(results.visible);
    // The results take the place of the tree list, which is hidden.
    EXPECT_FALSE(screen.control("View0x").visible);
    ASSERT_EQ(results.rows.size(), 2u);
    EXPECT_EQ(results.rows[0].subItems[0], "Ping Time");
    EXPECT_EQ(results.rows[0].subItems[1], "12");
}

TEST(PrtgScreen, StateShowsTheStatusLinesAndTheVerdict) {
    Server s;
    PrtgScreen screen(s.server.port());
    screen.click(231);
    EXPECT_TRUE(screen.shown().empty());
    // The last line does not come from the server but from the fixed clock.
    EXPECT_EQ(screen.control("MessagePane").lines,
              (std::vector<std::string>{" NewMessages: 4", " Alarms: 1", " Version: 22.3.79.2108",
                                        " Clock: 15.12.2026 10:30:45"}));
    ASSERT_EQ(screen.control("View03").rows.size(), 1u);
    EXPECT_EQ(screen.control("View03").rows[0].caption, "PRTG-Info was successfully...");
    EXPECT_EQ(screen.bar(231).caption, "Done");
    EXPECT_TRUE(profiles::profileState(*screen.app).saveMark);
    // The button works as a switch: a second click hides the pane and gives it back its first
    // caption.
    screen.click(231);
    EXPECT_EQ(screen.bar(231).caption, " State");
    EXPECT_FALSE(screen.control("MessagePane").visible);
}

TEST(PrtgScreen, FailuresSayGetUrlFailedAndLeaveNoAnswer) {
    int port = 0;
    {
        // The server ends with this block, so the screen is opened on a port that no longer
        // answers.
        Server s;
        port = s.server.port();
    }
    PrtgScreen screen(port);
    // A failed request must also remove the old answer, or the next look at the file would show
    // outdated data as if it were new.
    screen.dir.write("My.Srv.Wxx", "old");
    screen.click(211);
    EXPECT_EQ(screen.shown(), (std::vector<std::string>{"message: GetUrl failed - Please Check !"}));
    EXPECT_FALSE(screen.dir.exists("My.Srv.Wxx"));
    EXPECT_FALSE(screen.control("View0x").visible);

    // Only the name in the record changes and currentProfile stays valid, so this shows that the
    // state request looks up its profile by the record.
    profiles::profileState(*screen.app).record.fileName = "Gone.Prf";
    screen.click(231);
    EXPECT_EQ(screen.shown(), (std::vector<std::string>{"message: Sorry, Profile >Gone.Prf< not available !"}));
}

TEST(PrtgScreen, TestSwitchOffersTheRequestWithoutTheAccount) {
    Server s;
    PrtgScreen screen(s.server.port(), {"/Test!", "/PrtgOrvs"});
    const std::string port = std::to_string(s.server.port());
    // The answer is queued before the click because the dialog opens during it. It replaces the
    // offered tree request with the status request.
    screen.dialogs.queueAnswer("http://127.0.0.1:" + port + "/api/getstatus.xml");
    screen.click(211);
    EXPECT_EQ(screen.shown(), (std::vector<std::string>{"input:  Enter Command | API-Command | http://127.0.0.1:" +
                                                        port + "/api/table.xml?content=sensortree&count=*"}));
    // The typed command went out with the account added, so the account joins the address only
    // after the dialog and the tester never sees it.
    EXPECT_EQ(s.server.requestLines().back(),
              "GET /api/getstatus.xml?username=admin&password=pa%26ss%E2%82%AC HTTP/1.1");

    screen.dialogs.queueAnswer("cancel");
    // Counted before the click, so the check does not depend on how many requests came before.
    // After a cancelled dialog nothing may be sent.
    const std::size_t asked = s.server.requestLines().size();
    screen.click(231);
    EXPECT_EQ(s.server.requestLines().size(), asked);
    EXPECT_TRUE(screen.control("Panel01").visible);
}

}  // namespace
}  // namespace q::prtg
