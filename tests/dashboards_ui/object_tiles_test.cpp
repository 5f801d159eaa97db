// Tiles made from a PRTG sensor of the object list (against the stand-in PRTG server) and from the
// global access of the monitor tree (against the stand-in "SAP Monitoring.Exe"), with the family
// file read back line by line after each save; and the object ids a PRTG tile keeps.
#include "dashboards/object_tiles.h"

#include <gtest/gtest.h>

#include "app/bars.h"
#include "app/screens.h"
#include "dashboards/dashboard_file.h"
#include "dashboards/family.h"
#include "platform/files.h"
#include "profiles/profile_file.h"
#include "profiles/profile_state.h"
#include "prtg/prtg_test_server.h"
#include "sensors/sensor_screen.h"
#include "support/fixtures.h"
#include "support/steps.h"
#include "ui/images.h"

namespace q::dashboards {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using q::test::clicked;
using q::test::Headless;
using q::test::selected;
using q::test::TempDir;
using q::test::typed;
using sensors::test::bar;

// ---- The ids of a PRTG tile ----

TEST(PrtgTileIds, OnlyDigitsAreIdsAndTheParametersNameTheChosenOnes) {
    // The text after "id=" is split at "#", and a part that holds a character other than a digit
    // is dropped whole, not cut back to its leading digits. So "12&username=admin&password=x#45"
    // gives 45 alone and not 12. An empty or absent "id=" gives an empty list.
    const struct {
        std::string parameters;
        Lines ids;
    } reads[] = {
        {"/sensor.htm?id=123", {"123"}},
        {"/sensor.htm?id=12#123#7", {"12", "123", "7"}},
        {"/sensor.htm?id=12&username=admin&password=x#45", {"45"}},  // never more than an id
        {"/sensor.htm?id=", {}},
        {"/sensor.htm", {}},
    };
    for (const auto& read : reads) EXPECT_EQ(tileObjectIds(read.parameters), read.ids) << read.parameters;

    // The way back: the chosen ids are joined with "#", and firstId is a fallback for an empty
    // choice, not an extra entry. {"12","45"} with "123" therefore gives "id=12#45". Entries that
    // are no ids, such as "4;5", are left out; a ";" inside one would also split the stored tile
    // line, which uses it as its field separator.
    const struct {
        Lines chosen;
        std::string firstId, parameters;
    } writes[] = {
        {{"12", "45"}, "123", "/sensor.htm?id=12#45"},
        {{}, "123", "/sensor.htm?id=123"},
        {{"12", "4;5", "x"}, "123", "/sensor.htm?id=12"},
        {{}, "", "/sensor.htm?id="},
    };
    for (const auto& write : writes)
        EXPECT_EQ(prtgParameters(write.chosen, write.firstId), write.parameters) << write.parameters;
}

// The comparison is exact, blanks included: the address in the last brackets goes in both cases,
// yet "Remote (Site 2) " keeps the blank before it while the local probe does not. Trimming the
// result would break the second row.
TEST(PrtgTileIds, ProbesAreCutAsTheirSourceCaptionShowsThem) {
    const std::pair<std::string, std::string> probes[] = {
        {"Probe A (Local Probe) (10.0.0.1)", "Probe A (Local Probe)"},
        {"Remote (Site 2) (10.0.0.9)", "Remote (Site 2) "},
        {"Plain Probe", "Plain Probe"},
    };
    for (const auto& [probe, cut] : probes) EXPECT_EQ(shortProbe(probe), cut);
}

// "xx" marks an unused bar. No bar or one bar in use gives types '0'/'0'; with a second one, as in
// {"00","01"}, both types become '1'.
TEST(PrtgTileIds, OneChosenChannelMakesABarChartAndSeveralAFlow) {
    const PrtgSensorSource sensor{"Main.Prf", "123", "Ping Web Server", "P", "G", "D", 95};
    const struct {
        std::array<std::string, 4> bars;
        char tileType, chartType;
    } cases[] = {
        {{"xx", "xx", "xx", "xx"}, '0', '0'},
        {{"01", "xx", "xx", "xx"}, '0', '0'},
        {{"00", "01", "xx", "xx"}, '1', '1'},
    };
    for (const auto& c : cases) {
        const TileDefinition d = prtgTileFrom(sensor, c.bars, "0102", "/work");
        EXPECT_EQ(d.tile.tileType, c.tileType) << c.bars[0] << c.bars[1];
        EXPECT_EQ(d.tile.chartType, c.chartType);
        EXPECT_EQ(d.tile.chartBars, c.bars);
        // The name is cut to ten characters, the width of its column in the tile line: "Ping Web
        // Server" becomes "Ping Web S".
        EXPECT_EQ(d.tile.name, "Ping Web S");
        // A tile built from a sensor must be accepted as it stands, without the user having to
        // correct a field first.
        EXPECT_EQ(validate(d, families()[1]), std::nullopt);
    }
}

// ---- PRTG tiles through the object list ----

const fs::path kTileAnswers = fs::path(QUANDREL_TEST_DATA) / "prtg" / "tiles";
const Family& prtgFamily() {
    return familyForMode("PrtgOrvs");
}

// The program in PRTG mode with the server profile Main.Prf open and a tile of another server at
// 0100 in the family file.
struct PrtgTiles : testing::Test {
    // Runs when the server and the program are already up, because the profile needs the port the
    // server was given and the scrambler of this very program. The profile is then set as the
    // current one by hand, in place of the clicks that would open it.
    void SetUp() override {
        profiles::ServerProfile account;
        account.host = "127.0.0.1";
        account.user = "admin";
        account.password = "s3cret";
        account.port = std::to_string(server.port());
        account.https = false;
        dir.writeLines("Main.Prf", profiles::prtgProfileLines(account, program.app->scrambler()));
        profiles::profileState(*program.app).currentProfile = "Main.Prf";
        profiles::profileState(*program.app).record.fileName = "Main.Prf";
        // The tests start from bar 211, so it gets the caption and colour it would have with a
        // profile open; maroon stands for a usable button, gray for a locked one.
        app::setBarButton(*program.app, 211, "Main", "Shows all the PRTG-Objects...", ui::Colour::Maroon);

        // Occupies column 01, row 00, which leaves 0000 as the first free cell for the tile the
        // tests create. Its profile is not Main.Prf, so its ids 7 and 8 are unknown to the objects
        // of the test server.
        TileDefinition other;
        other.tile.key = "0100";
        other.tile.name = "Elsewhere";
        other.tile.profile = "Other.Prf";
        other.tile.sensor = kPrtgTileProgram;
        other.tile.parameters = "/sensor.htm?id=7#8";
        other.tile.header = "On another server";
        Dashboard dashboard{{initialHeader(prtgFamily())}};
        // An empty old key adds a tile; a key in its place, as in the later calls, replaces the
        // tile stored there.
        ASSERT_EQ(putTile(dashboard, prtgFamily(), other, ""), std::nullopt);
        ASSERT_EQ(writeDashboard(file(), dashboard), "");
        // Kept as the baseline, so that a test can show that saving one tile left the existing
        // lines alone.
        before = dashboard.lines;
    }

    fs::path file() const { return dir.path() / "PrtgOrvs.Prf"; }
    // A file that cannot be read becomes one telling line, so a comparison fails with "(missing)"
    // in its output instead of stopping on an empty optional.
    Lines fileLines() const { return platform::readTextLines(file()).value_or(Lines{"(missing)"}); }

    // Rows are found by their caption or by their data, so a caller can name an object by its id
    // even where the list shows something else. The first match wins, and its position is what the
    // selection needs.
    [[nodiscard]] testing::AssertionResult choose(const std::string& list, const std::string& caption) {
        const auto& rows = program.control(list).rows;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].caption == caption || rows[i].data == caption)
                return selected(program, list, {static_cast<int>(i)});
        return testing::AssertionFailure() << caption << " is not in " << list;
    }

    // Looks the page up by its caption because the set of pages differs between kinds of tile; the
    // position in the list of captions is the index of the tab.
    [[nodiscard]] testing::AssertionResult page(const std::string& caption) {
        const auto& pages = program.control("Tab01").items;
        const auto it = std::find(pages.begin(), pages.end(), caption);
        if (it == pages.end()) return testing::AssertionFailure() << "no page " << caption;
        return selected(program, "Tab01", {static_cast<int>(it - pages.begin())});
    }

    [[nodiscard]] testing::AssertionResult objectPage() { return page("Global"); }

    // "id image description" of every row of the object page.
    Lines objectRows() {
        Lines found;
        // The tick image is the visible sign of a choice, so this is how the tests read the state
        // of the page. at(0) throws for a row without a description, which fails the test rather
        // than reading past the end.
        for (const ui::ListRow& row : program.control("View60").rows)
            found.push_back(row.caption + " " + (row.image == ui::img::Ticked ? "chosen" : "-") + " " +
                            row.subItems.at(0));
        return found;
    }

    // The order of these members matters, as they are built from top to bottom: the server needs
    // the path of work, and the program needs that of dir. Destruction runs the other way round,
    // so the program ends before the server and the directories go.
    TempDir work;
    test::PrtgTestServer server{kTileAnswers, work.path(), "admin", "s3cret"};
    TempDir dir;
    Headless program{dir.path(), {"/PrtgOrvs"}};
    Lines before;
};

// Follows one sensor from the object list through its channels and chart into the tile editor,
// changes the chosen objects there, saves, and opens the stored tile again.
TEST_F(PrtgTiles, ASensorWithItsChannelsShownBecomesATileOfItsChosenObjects) {
    ASSERT_TRUE(clicked(program, "Label211"));
    ASSERT_TRUE(choose("View0x", "123"));
    ASSERT_TRUE(clicked(program, "Label221"));  // "Sensr": the channels
    ASSERT_EQ(program.control("View07").rows.size(), 2u);
    ASSERT_TRUE(clicked(program, "Label231"));  // "Chart"
    ASSERT_EQ(bar(program, 241), "S.Orv maroon");
    ASSERT_TRUE(clicked(program, "Label241"));

    // The editor is filled from the sensor: its name serves as name and header, the position is
    // the free cell 00/00, and the parameters start with the sensor's own id. "New..." and
    // "Create" tell a tile that is not stored yet from an opened one, which shows its state and
    // "Save".
    const std::pair<const char*, const char*> shown[] = {
        {"Edit62", "Ping Web"},    {"Edit61", "Ping Web"},
        {"Edit67", "00"},          {"Edit68", "00"},
        {"Edit71", "New..."},      {"Edit64", "Main.Prf"},
        {"Edit63", "PrtgOrv.Exe"}, {"Edit65", "/sensor.htm?id=123"},
        {"Combo051", " Chart"},    {"Combo054", "Bar(s)"},
        {"Label241", "Create"},
    };
    for (const auto& [name, text] : shown) EXPECT_EQ(program.control(name).caption, text) << name;

    // Sensors of the same type; 12 is not taken for 123.
    ASSERT_TRUE(objectPage());
    // "Ping; Mail" has the field separator in its name on purpose: the tile stores ids, so the
    // description must not reach the tile line and split it.
    EXPECT_EQ(objectRows(), (Lines{"12 - Ping Db", "123 chosen Ping Web", "45 - Ping; Mail"}));
    // A click toggles a row, and the ids follow the order of the rows, not of the clicks: 45 and
    // then 12 gives "12#123#45". The fifth click removes the last choice, so the parameters fall
    // back to the sensor's 123. That is no choice, as the next click on 12 gives "id=12" and not
    // "id=12#123".
    const std::pair<int, const char*> clicks[] = {
        {2, "/sensor.htm?id=123#45"}, {0, "/sensor.htm?id=12#123#45"}, {1, "/sensor.htm?id=12#45"},
        {0, "/sensor.htm?id=45"},     {2, "/sensor.htm?id=123"},       {0, "/sensor.htm?id=12"},
        {2, "/sensor.htm?id=12#45"},
    };
    for (const auto& [row, parameters] : clicks) {
        ASSERT_TRUE(selected(program, "View60", {row}));
        EXPECT_EQ(program.control("Edit65").caption, parameters) << row;
    }

    ASSERT_TRUE(clicked(program, "Label241"));
    EXPECT_EQ(program.shown(), (Lines{"message: PrtgOrv on 00/00 now saved..."}));
    const Lines lines = fileLines();
    // The new tile is made of seven lines, put behind the existing ones; the loop below checks
    // that those kept both their text and their place.
    ASSERT_EQ(lines.size(), before.size() + 7);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(lines[i], before[i]) << i;
    // The first 77 characters are columns of fixed width, with the name padded to ten. Behind them
    // come profile, program, parameters and header, separated by ";".
    EXPECT_EQ(lines[before.size()], "0000 Ping Web   00 1  1 .000   600001" +
                                        std::string("95.xxxxxxxx40.012.<Profile> ..x        1") +
                                        "Main.Prf;PrtgOrv.Exe;/sensor.htm?id=12#45;Ping Web");
    // The "@" line keeps the path to the sensor, from the probe through group and device down to
    // the name. The probe is stored in its short form, without an address.
    EXPECT_EQ(lines.back(), "0000 @ Probe A (Local Probe);Servers;Web Host;Ping Web");
    // The tile refers to its server by the name of the profile, so neither the user nor the
    // password may turn up in the family file.
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("admin"), std::string::npos) << line;
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
    }

    // Read back: the chosen objects of this server, and the own ids of another server's tile.
    const struct {
        const char* key;
        Lines rows;
    } reopened[] = {
        {"0000", {"12 chosen Ping Db", "123 - Ping Web", "45 chosen Ping; Mail"}},
        {"0100", {"7 chosen Identifier not available...", "8 chosen Identifier not available..."}},
    };
    // Each round goes back to the profile list first, because the tile list is opened from there.
    // The tile of Other.Prf cannot be matched with the loaded objects, so it shows just its own
    // ids, as chosen and without a description.
    for (const auto& tile : reopened) {
        app::showProfileList(*program.app);
        ASSERT_TRUE(clicked(program, "Label111"));
        ASSERT_TRUE(choose("View50", tile.key));
        ASSERT_TRUE(clicked(program, "Label121"));
        ASSERT_TRUE(objectPage());
        EXPECT_EQ(objectRows(), tile.rows) << tile.key;
    }
}

// Turns the tile at 0100 into one of the open server, adds an object in the editor and expects it
// back under the same key, not in the free cell 0000.
TEST_F(PrtgTiles, ChoosingObjectsOfAnOpenedTileIsSavedUnderItsKey) {
    Dashboard dashboard{fileLines()};
    TileDefinition tile = *dashboard.tile("0100");
    tile.tile.profile = "Main.Prf";
    tile.tile.parameters = "/sensor.htm?id=45";
    // With '3' the object page describes an object by its device and not by its own name, which is
    // why 123 and 45 both read "Web Host" below.
    tile.tile.nameDisplay = '3';
    ASSERT_EQ(putTile(dashboard, prtgFamily(), tile, "0100"), std::nullopt);
    ASSERT_EQ(writeDashboard(file(), dashboard), "");
    ASSERT_TRUE(clicked(program, "Label211"));  // the tree of Main.Prf

    app::showProfileList(*program.app);
    ASSERT_TRUE(clicked(program, "Label111"));
    ASSERT_TRUE(choose("View50", "0100"));
    ASSERT_TRUE(clicked(program, "Label121"));
    ASSERT_TRUE(objectPage());
    EXPECT_EQ(objectRows(), (Lines{"12 - Db Host", "123 - Web Host", "45 chosen Web Host"}));
    // Row 0 is object 12. It joins the stored 45, giving "id=12#45", and this change is what
    // unlocks Save.
    ASSERT_TRUE(selected(program, "View60", {0}));
    EXPECT_EQ(bar(program, 141), "Save maroon");
    ASSERT_TRUE(clicked(program, "Label141"));
    EXPECT_EQ(program.shown(), (Lines{"message: PrtgOrv on 01/00 now saved..."}));
    tile.tile.parameters = "/sensor.htm?id=12#45";
    ASSERT_EQ(putTile(dashboard, prtgFamily(), tile, "0100"), std::nullopt);
    // The expected text comes from putting the changed tile into the copy held here, so a change
    // to a line outside this tile would fail as well.
    EXPECT_EQ(fileLines(), dashboard.lines);
}

// ---- Opening a PRTG tile of several objects ----

const Lines kPlainRuleItems{"<No of Items>", "<Response>", "<All Items>", "*"};

// Stores the tile at 0100 as a tile of this profile and these objects, with one rule, and opens it
// from the tile list.
struct OpenedPrtgTiles : PrtgTiles {
    // Needs the tile that SetUp stored at 0100. It can be called again within a test, since the
    // tile is replaced under its key and the way to it starts at the profile list. stored and
    // storedLines keep what was written, for the comparisons after opening.
    [[nodiscard]] testing::AssertionResult opened(const std::string& profile, const std::string& parameters) {
        Dashboard dashboard{fileLines()};
        stored = *dashboard.tile("0100");
        stored.tile.profile = profile;
        stored.tile.parameters = parameters;
        stored.rules = {{"<Response>", ">", "500", "Warning"}};
        if (auto problem = putTile(dashboard, prtgFamily(), stored, "0100"))
            return testing::AssertionFailure() << *problem;
        // The two calls report differently: putTile returns an optional problem, writeDashboard a
        // text that is empty on success.
        if (const std::string problem = writeDashboard(file(), dashboard); !problem.empty())
            return testing::AssertionFailure() << problem;
        storedLines = dashboard.lines;
        app::showProfileList(*program.app);
        if (auto done = clicked(program, "Label111"); !done) return done;
        if (auto done = choose("View50", "0100"); !done) return done;
        return clicked(program, "Label121");
    }

    // The editor shows the tile as stored, unchanged and editable.
    void expectOpenAsStored() {
        EXPECT_TRUE(program.control("Panel052").visible);
        EXPECT_TRUE(program.control("Tab01").visible);
        const std::pair<const char*, std::string> fields[] = {
            {"Edit62", "Elsewhere"},      {"Edit61", "On another server"},    {"Edit64", stored.tile.profile},
            {"Edit63", kPrtgTileProgram}, {"Edit65", stored.tile.parameters}, {"Edit71", "Stopped"},
        };
        for (const auto& [name, text] : fields) EXPECT_EQ(program.control(name).caption, text) << name;
        EXPECT_EQ(bar(program, 141), "Save gray");
        // A failed ASSERT leaves just this helper, not the test that called it; here it guards the
        // access to the first row.
        ASSERT_EQ(program.control("View80").rows.size(), 1u);
        EXPECT_EQ(program.control("View80").rows[0].caption, "<Response>");
        // This edit stays unsaved, so the editor asks when the caller leaves it. Typing unlocks
        // Save but must not touch the file, as the last check shows.
        ASSERT_TRUE(typed(program, "Edit61", "Still editable"));
        EXPECT_EQ(bar(program, 141), "Save maroon");
        EXPECT_EQ(fileLines(), storedLines);
    }

    TileDefinition stored;
    Lines storedLines;
};

TEST_F(OpenedPrtgTiles, TheChannelsOfItsFirstObjectBecomeRuleItems) {
    // The first part is no id: only digits ever reach the request.
    ASSERT_TRUE(opened("Main.Prf", "/sensor.htm?id=45&x=1#12#123"));
    EXPECT_EQ(program.shown(), Lines{});
    // One request, for the first part that is an id: "45&x=1" is dropped, so 12 is asked for and
    // 123 is not.
    EXPECT_EQ(server.requestLines(),
              (Lines{"GET /api/table.xml?content=channels&output=xml&columns=name,lastvalue&id=12&count=*"
                     "&username=admin&password=s3cret HTTP/1.1"}));
    // The channels go behind the four fixed items, which puts "Ping Time" at index 4 and "Packet
    // Loss" at index 5. The pick further down relies on these positions.
    Lines items = kPlainRuleItems;
    items.insert(items.end(), {"Ping Time", "Packet Loss"});
    EXPECT_EQ(program.control("Combo81").items, items);
    // The editor stays; the channels are not shown as a result.
    EXPECT_TRUE(program.control("Panel052").visible);
    EXPECT_FALSE(program.control("View07").visible);
    EXPECT_EQ(bar(program, 141), "Save gray");

    // A channel chosen as the item of a new rule is saved with the tile.
    ASSERT_TRUE(page("Rules"));
    ASSERT_TRUE(clicked(program, "Label121"));  // "Define"
    ASSERT_TRUE(program.app->win.pickItem("Combo81", 5));
    ASSERT_TRUE(program.app->win.pickItem("Combo82", 2));
    ASSERT_TRUE(typed(program, "Edit88", "5"));
    ASSERT_TRUE(program.app->win.pickItem("Combo83", 1));
    ASSERT_EQ(bar(program, 121), "Create maroon");
    ASSERT_TRUE(clicked(program, "Label121"));
    ASSERT_TRUE(clicked(program, "Label141"));
    EXPECT_EQ(program.shown(), (Lines{"message: PrtgOrv on 01/00 now saved..."}));
    // The new rule has to come after the stored one, so it is appended to the same tile and the
    // file is compared as a whole.
    Dashboard expected{storedLines};
    stored.rules.push_back({"Packet Loss", ">", "5", "Set Alert"});
    ASSERT_EQ(putTile(expected, prtgFamily(), stored, "0100"), std::nullopt);
    EXPECT_EQ(fileLines(), expected.lines);
    // Still the single request from opening: neither defining the rule nor saving asks the server
    // again.
    EXPECT_EQ(server.requestLines().size(), 1u);
}

TEST_F(OpenedPrtgTiles, WithoutChannelsTheTileStaysOpenAsStored) {
    TempDir stoppedWork;
    int downPort = 0;
    {
        // The server lives just long enough to be given a port. Once it is gone, the port is one
        // where no server of this test answers, which makes the request fail.
        test::PrtgTestServer stopped{kTileAnswers, stoppedWork.path(), "admin", "s3cret"};
        downPort = stopped.port();
    }
    profiles::ServerProfile down;
    down.host = "127.0.0.1";
    down.user = "admin";
    down.password = "s3cret";
    down.port = std::to_string(downPort);
    dir.writeLines("Down.Prf", profiles::prtgProfileLines(down, program.app->scrambler()));
    // The copy is a complete, readable profile. Its refusal below therefore comes from the path in
    // its name and not from a missing file.
    fs::create_directory(dir.path() / "sub");
    fs::copy_file(dir.path() / "Main.Prf", dir.path() / "sub" / "Main.Prf");

    const struct {
        std::string profile, parameters;
        Lines shown;
    } cases[] = {
        {"Main.Prf", "/sensor.htm?id=45", {}},  // one object: nothing is asked
        {"Down.Prf", "/sensor.htm?id=12#45", {"message: GetUrl failed - Please Check !"}},
        {"Gone.Prf", "/sensor.htm?id=12#45", {"message: Sorry, Profile >Gone.Prf< not available !"}},
        // Only profiles of the program's own directory are read.
        {"sub/Main.Prf", "/sensor.htm?id=12#45", {"message: Sorry, Profile >sub/Main.Prf< not available !"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile + " " + c.parameters);
        ASSERT_TRUE(opened(c.profile, c.parameters));
        EXPECT_EQ(program.shown(), c.shown);
        EXPECT_EQ(program.control("Combo81").items, kPlainRuleItems);
        expectOpenAsStored();
        // Neither a failed request nor one that was not made may leave an answer file beside the
        // profiles.
        for (const char* answer : {"Down.Wxx", "Gone.Wxx", "Main.Wxx"})
            EXPECT_FALSE(dir.exists(answer)) << answer;
        // Leaving asks about the change (no: it is dropped).
        app::showProfileList(*program.app);
        ASSERT_TRUE(clicked(program, "Label111"));
        // The question comes from the edit made in expectOpenAsStored. Nobody answers it, which
        // counts as No, so the next case starts without a pending change.
        EXPECT_EQ(program.shown(), (Lines{"ask: PrtgOrv not yet saved !\r\n\r\nSave the Profile now ?"}));
    }
    // Holds for the four cases together: the profile in the subdirectory points to this running
    // server, so reading it would have shown up here as a request.
    EXPECT_EQ(server.requestLines(), Lines{});
}

// ---- Global tiles through the global access of the monitor tree ----

constexpr char kGlobalValue[] = "Monitor=Dialog,Mset=Basis:Set,GblVal=%H%,Id=ResponseTime,Last,Profile";

// The SAP dashboard mode with PRD.P00 and QAS.P10 and the stand-in monitor program answering the
// fixtures of the monitoring tests.
struct GlobalTiles : testing::Test {
    // The monitor program is replaced by a helper under the same file name. Monitor.Map pairs a
    // request with the file that answers it, separated by a tab, so a request spelt differently
    // would find no entry.
    void SetUp() override {
        fs::copy_file(q::test::helperProgram("monitor_answer"), dir.path() / "SAP Monitoring.Exe");
        fs::permissions(dir.path() / "SAP Monitoring.Exe", fs::perms::owner_all);
        for (const char* answer : {"sets.ans", "set.ans", "value.ans"})
            dir.writeLines(answer, q::test::fixtureLines(std::string("monitoring/") + answer));
        dir.writeLines("Monitor.Map", {"Monitor-Sets\tsets.ans", "Monitor-Set=Basis:Set\tset.ans",
                                       std::string(kGlobalValue) + "\tvalue.ans"});
        dir.writeLines("PRD.P00", sensors::test::rfcProfile("Oracle"));
        // The second system is a copy of the first with another alias. The added description is
        // the one difference that the system list of the tile can show.
        Lines qas = sensors::test::rfcProfile("Oracle");
        for (std::string& line : qas)
            if (line.starts_with("Alias-Name.: ")) line = "Alias-Name.: QAS.P10";
        qas.push_back("Description: Quality system");
        dir.writeLines("QAS.P10", qas);
        // The family file holds its header alone, so the first tile made goes to 00/00.
        ASSERT_EQ(writeDashboard(dir.path() / "SapOrvs.Prf", Dashboard{{initialHeader(families()[0])}}), "");
    }

    // The item ResponseTime of prdhost_PRD_00 requested from both systems, as a global value.
    [[nodiscard]] testing::AssertionResult requestedGlobally() {
        using sensors::test::clickRange;
        // Every step returns its own failure, so a broken path is reported at the click that
        // failed and not by a later check of the tile.
        if (auto done = sensors::test::openProfile(program, "PRD.P00"); !done) return done;
        if (auto done = clickRange(program, 1); !done) return done;
        if (auto done = sensors::test::selectRow(program, "SAP Monitoring"); !done) return done;
        if (auto done = q::test::typed(program, "Combo01", "Monitor-Sets"); !done) return done;
        for (int node : {0, 1}) {
            if (auto done = clicked(program, "Label211"); !done) return done;
            if (auto done = selected(program, "Tree01", {node}); !done) return done;
        }
        for (const char* step : {"Label211", "Label231"})  // open the monitor, shrink it
            if (auto done = clicked(program, step); !done) return done;
        if (auto done = selected(program, "Tree01", {3}); !done) return done;
        if (auto done = clicked(program, "Label231"); !done) return done;  // "Global"
        if (auto done = selected(program, "View09", {1}); !done) return done;
        return clicked(program, "Label211");  // "Value"
    }

    Lines fileLines() const {
        return platform::readTextLines(dir.path() / "SapOrvs.Prf").value_or(Lines{"(missing)"});
    }

    TempDir dir;
    Headless program{dir.path(), {"/SapOrvs", "/NoDll", "/Keep"}};
};

TEST_F(GlobalTiles, ATileMadeUnderTheGlobalAccessCoversTheTickedSystems) {
    ASSERT_TRUE(requestedGlobally());
    const Lines before = fileLines();
    // The same button is pressed twice: "Chart" turns it into "Monit", and pressing that leads to
    // the offer to make a tile on bar 241. Checking the caption first makes sure the right step is
    // taken.
    for (const char* step : {"Chart", "Monit"}) {
        ASSERT_EQ(bar(program, 231), step + std::string(" maroon"));
        ASSERT_TRUE(clicked(program, "Label231"));
    }
    ASSERT_EQ(bar(program, 241), "S.Orv maroon");
    ASSERT_TRUE(clicked(program, "Label241"));

    EXPECT_EQ(program.control("Edit64").caption, "Global");
    EXPECT_EQ(program.control("Edit63").caption, "SAP Monitoring.Exe");
    const auto& pages = program.control("Tab01").items;
    ASSERT_EQ(pages.back(), "Global");
    ASSERT_TRUE(selected(program, "Tab01", {static_cast<int>(pages.size() - 1)}));
    Lines systems;
    for (const ui::ListRow& row : program.control("View60").rows)
        systems.push_back(row.caption + " " + row.subItems.at(0));
    EXPECT_EQ(systems, (Lines{"PRD.P00 Identifier not available...", "QAS.P10 Quality system"}));
    // The systems are rule items.
    const auto& items = program.control("Combo81").items;
    EXPECT_NE(std::find(items.begin(), items.end(), "QAS.P10"), items.end());

    ASSERT_TRUE(clicked(program, "Label241"));
    EXPECT_EQ(program.shown(), (Lines{"message: SapOrv on 00/00 now saved..."}));
    const Lines lines = fileLines();
    // Eight lines, among them the "*" line with the systems and, as the last one, the "@" line
    // with the path in the monitor tree.
    ASSERT_EQ(lines.size(), before.size() + 8);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(lines[i], before[i]) << i;
    const std::string tile = lines[before.size()];
    EXPECT_EQ(tile.substr(0, 16), "0000 Monitoring ");
    // Position 77 is where the fixed columns end and the ";" fields begin. The header is taken
    // from the editor, so this checks that the shown text is the stored one without fixing its
    // wording.
    EXPECT_EQ(tile.substr(77), "Global;SAP Monitoring.Exe;" + std::string(kGlobalValue) + ";" +
                                   program.control("Edit61").caption);
    // A ";" follows each system, the last one included.
    EXPECT_EQ(lines[lines.size() - 2], "0000 * PRD.P00;QAS.P10;");
    // The path shows "Basis Set" with a blank, while the request stored in the tile keeps
    // "Basis:Set"; the two spellings must not be mixed up.
    EXPECT_EQ(lines.back(), "0000 @ Basis Set;Dialog;prdhost_PRD_00;ResponseTime");
}

}  // namespace
}  // namespace q::dashboards
