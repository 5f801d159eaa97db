// The tile editor, its rules page and the settings panel on the window, with the family file
// read back line by line after each save.
#include "dashboards/tile_editor.h"

#include <gtest/gtest.h>

#include "app/bars.h"
#include "app/screens.h"
#include "dashboards/dashboard_file.h"
#include "dashboards/family.h"
#include "platform/files.h"
#include "sensors/answered_run.h"
#include "support/steps.h"
#include "support/test_support.h"

namespace q::dashboards {
namespace {

namespace fs = std::filesystem;
using test::bar;
using test::clicked;
using test::Headless;
using test::selected;
using test::TempDir;
using test::typed;

const Family& sap() {
    return families()[0];
}

// Seven columns and six rows make 06 and 05 the highest positions a tile can take, which the
// limits of the spins depend on. Smart layouts are off, so the settings test can watch the border
// switch become usable.
GridSettings grid76() {
    GridSettings settings;
    settings.columns = 7;
    settings.rows = 6;
    settings.smartLayouts = false;
    return settings;
}

// A trace file in a directory that exists: its switch stays usable when the tile is saved.
std::string valueTrace() {
    return (fs::temp_directory_path() / "values.trc").string();
}

// The state mail has a recipient and a subject but no sender or server, and the program start is
// filled for the value and not for the state. Both state sets are thus incomplete, which the test
// of the notification pages starts from.
TileDefinition tileAt(const std::string& key) {
    TileDefinition d;
    d.tile.key = key;
    d.tile.name = "Tile" + key;
    d.tile.profile = "PRD.P00";
    d.tile.sensor = "SAP Probe.Exe";
    d.tile.parameters = "/All";
    d.tile.header = "Header " + key;
    d.tile.imageIndex = "42";
    d.rules = {{"<Response>", ">", "5", "Warning"}};
    d.stateMail.recipient = "ops@example.org";
    d.stateMail.subject = "State";
    d.valueExec.program = "notify";
    d.traces.traces[ValueTrace] = {true, true, valueTrace()};
    return d;
}

// Returns the lines as written, for comparison after a save. The full name in the call picks the
// function of the program and not this helper of the same name.
std::vector<std::string> writeDashboard(const fs::path& dir, const std::vector<TileDefinition>& tiles) {
    Dashboard dashboard{{headerLine(grid76(), sap())}};
    for (const TileDefinition& tile : tiles) EXPECT_EQ(putTile(dashboard, sap(), tile, ""), std::nullopt);
    EXPECT_EQ(q::dashboards::writeDashboard(dir / "SapOrvs.Prf", dashboard), "");
    return dashboard.lines;
}

std::vector<std::string> fileLines(const TempDir& dir) {
    return platform::readTextLines(dir.path() / "SapOrvs.Prf")
        .value_or(std::vector<std::string>{"(missing)"});
}

// The lines the file must hold after `tile` replaced the tile of `oldKey`.
std::vector<std::string> expectedAfterSave(std::vector<std::string> lines, const TileDefinition& tile,
                                           const std::string& oldKey) {
    // Uses putTile, as the program does, so a comparison with this result shows that the editor
    // hands over the right tile. It says nothing about the line format, which the first test
    // checks against literal text.
    Dashboard dashboard{std::move(lines)};
    EXPECT_EQ(putTile(dashboard, sap(), tile, oldKey), std::nullopt);
    return dashboard.lines;
}

// The tile list with its first row opened in the editor.
[[nodiscard]] testing::AssertionResult openedFirstTile(Headless& program) {
    // Expects a family file with at least one tile. The caption of bar 121 is checked before the
    // click, because that button does different things depending on the page and the selection.
    app::showProfileList(*program.app);
    if (auto done = clicked(program, "Label111"); !done) return done;
    if (auto done = selected(program, "View50", {0}); !done) return done;
    if (bar(program, 121) != "Dsply maroon")
        return testing::AssertionFailure() << "121 shows " << bar(program, 121);
    if (auto done = clicked(program, "Label121"); !done) return done;
    if (!program.control("Tab01").visible) return testing::AssertionFailure() << "the editor is not shown";
    return testing::AssertionSuccess();
}

// Pages are found by caption, so the tests do not depend on the order of the tabs.
[[nodiscard]] testing::AssertionResult page(Headless& program, const std::string& caption) {
    const auto& pages = program.control("Tab01").items;
    const auto it = std::find(pages.begin(), pages.end(), caption);
    if (it == pages.end()) return testing::AssertionFailure() << "no page " << caption;
    return selected(program, "Tab01", {static_cast<int>(it - pages.begin())});
}

struct TileEditor : testing::Test {
    TempDir dir;
};

// The fields get values that differ from the defaults and mostly from one another, so a value that
// lands in the wrong control or is lost on saving is noticed.
TEST_F(TileEditor, OpenShowsEveryFieldAndSaveWritesTheChangedTile) {
    TileDefinition tile = tileAt("0102");
    tile.tile.width = 2;
    tile.tile.height = 3;
    tile.tile.delay = 120;
    tile.tile.frameColour = 9;
    tile.tile.gaugeType = "12";
    tile.tile.objectType = "93";
    tile.tile.tileType = '3';
    tile.tile.chartType = '5';
    tile.tile.mutexName = "Shared";
    tile.tile.holdState = true;
    tile.tile.chartBars = {"01", "xx", "xx", "xx"};
    const auto before = writeDashboard(dir.path(), {tile, tileAt("0300")});
    Headless program(dir.path(), {"/SapOrvs"});
    ASSERT_TRUE(openedFirstTile(program));

    // The key 0102 is shown in two parts, column 01 and row 02. The delay is padded to five
    // places, and an unused chart bar reads "xx".
    const std::vector<std::pair<const char*, const char*>> shown{
        {"Edit62", "Tile0102"},
        {"Edit61", "Header 0102"},
        {"Edit67", "01"},
        {"Edit68", "02"},
        {"Edit66", "  120"},
        {"Combo052", " 2 x 3"},
        {"Edit71", "Stopped"},
        {"Edit73", "42"},
        {"Edit64", "PRD.P00"},
        {"Edit63", "SAP Probe.Exe"},
        {"Edit65", "/All"},
        {"Edit74", "Shared"},
        {"Combo051", " Gauge"},
        {"Combo054", "Lines"},
        {"Combo055", "Typ 12"},
        {"Combo056", "Img 93"},
        {"Edit60", "00"},
        {"Edit72", "012"},
        {"Edit75", "01"},
        {"Edit76", "xx"},
        {"Combo053", " No Sorting"},
        {"Edit69", "09"},
    };
    for (const auto& [name, text] : shown) EXPECT_EQ(program.control(name).caption, text) << name;
    EXPECT_TRUE(program.control("Check76").checked);
    EXPECT_TRUE(program.control("Check77").checked);
    // The picture is chosen by the kind of tile. As a gauge this one offers the gauge type; the
    // object type is filled with "Img 93" all the same, but hidden.
    EXPECT_TRUE(program.control("Combo055").visible);
    EXPECT_FALSE(program.control("Combo056").visible);
    // Filling the controls must not count as a change by the user, or each opened tile would ask
    // to be saved.
    EXPECT_EQ(bar(program, 141), "Save gray");
    EXPECT_FALSE(program.control("Spin01").enabled);  // the settings are locked

    ASSERT_TRUE(typed(program, "Edit62", "Renamed"));
    EXPECT_EQ(bar(program, 141), "Save maroon");
    ASSERT_TRUE(typed(program, "Spin03", "2"));  // column 01 -> 02
    ASSERT_TRUE(clicked(program, "Label141"));
    EXPECT_EQ(program.shown(), (std::vector<std::string>{"message: SapOrv on 02/02 now saved..."}));

    TileDefinition saved = tile;
    saved.tile.name = "Renamed";
    saved.tile.key = "0202";
    // Passing the old key makes this a move: the lines of 0102 have to be gone, not left beside
    // those of 0202.
    EXPECT_EQ(fileLines(dir), expectedAfterSave(before, saved, "0102"));
    const auto lines = fileLines(dir);
    const auto tileLine = std::find_if(
        lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with("0202 Renamed"); });
    ASSERT_NE(tileLine, lines.end());
    // Literal text for the fixed columns, so a change of the format is caught here. After key and
    // name come the tile and chart types "35", the size 2 by 3, the frame colour 009 and the delay
    // 120.
    EXPECT_EQ(tileLine->substr(0, 77),
              "0202 Renamed    35 2  3 .009  120109242!01xxxxxx.0.012.Shared    ..x        3");
    EXPECT_TRUE(program.control("View50").visible);
    EXPECT_FALSE(program.control("Tab01").visible);
}

TEST_F(TileEditor, RefusalsComeBeforeAnythingIsWritten) {
    const auto before = writeDashboard(dir.path(), {tileAt("0102"), tileAt("0300")});
    // The tile counts as running, so a save that passed its checks would ask to stop it. Seeing
    // the refusal as the single message proves that the inputs are checked before that question.
    dir.write("SapOrv0102.Prf", "1\r\n");  // running
    Headless program(dir.path(), {"/SapOrvs"});
    ASSERT_TRUE(openedFirstTile(program));
    const std::vector<std::tuple<const char*, const char*, const char*>> refusals{
        {"Edit62", "#Hash", "Invalid SapOrv-Name"},
        {"Edit62", " ", "Invalid SapOrv-Name"},
        {"Edit61", "A;B", "Invalid Header: \";\" and line breaks are not allowed"},
        {"Edit66", "1,5", "Invalid Delay-Time"},
        {"Edit66", "-5", "Invalid Delay-Time"},
        {"Combo052", "2x2", "Invalid SapOrv-Layout"},
    };
    for (const auto& [name, text, message] : refusals) {
        // A copy, because the caption changes with the typing. Putting the old text back keeps one
        // bad input from causing the refusal of the next case.
        const std::string old = program.control(name).caption;
        ASSERT_TRUE(typed(program, name, text));
        ASSERT_TRUE(clicked(program, "Label141"));
        EXPECT_EQ(program.shown(), (std::vector<std::string>{std::string("message: ") + message})) << text;
        ASSERT_TRUE(typed(program, name, old));
    }
    // Row 0 and column 3 give the key 0300, which belongs to the second tile. Saving there would
    // overwrite it.
    ASSERT_TRUE(typed(program, "Spin04", "0"));
    ASSERT_TRUE(typed(program, "Spin03", "3"));  // the other tile's cell
    ASSERT_TRUE(clicked(program, "Label141"));
    EXPECT_EQ(program.shown(), (std::vector<std::string>{"message: SapOrv on 03 / 00 already defined !"}));
    EXPECT_EQ(fileLines(dir), before);
    // This file is the request to stop the running tile; a refused save must not stop it.
    EXPECT_FALSE(platform::fileExists(dir.path() / "SapOrv0102.Vop"));
}

// The stop request and the save hang on one answer: with No neither happens, with Yes both do.
TEST_F(TileEditor, SavingARunningTileAsksToStopItFirst) {
    const auto before = writeDashboard(dir.path(), {tileAt("0102")});
    dir.write("SapOrv0102.Prf", "1\r\n");
    Headless program(dir.path(), {"/SapOrvs"});
    ASSERT_TRUE(openedFirstTile(program));
    EXPECT_EQ(program.control("Edit71").caption, "Running");
    ASSERT_TRUE(typed(program, "Edit61", "Changed"));
    const std::string question = "ask: SapOrv already running !\r\n\r\nStop the SapOrv now ?";

    ASSERT_TRUE(clicked(program, "Label141"));  // unanswered: No
    // shown() returns what came up since its previous call, which is why the same question is
    // expected again after the second click.
    EXPECT_EQ(program.shown(), (std::vector<std::string>{question}));
    EXPECT_EQ(fileLines(dir), before);
    EXPECT_FALSE(platform::fileExists(dir.path() / "SapOrv0102.Vop"));

    // Answers are queued before the click, as the dialog opens and closes within it.
    program.dialogs.queueAnswer("yes");
    ASSERT_TRUE(clicked(program, "Label141"));
    EXPECT_EQ(program.shown(), (std::vector<std::string>{question, "message: SapOrv on 01/02 now saved..."}));
    EXPECT_TRUE(platform::fileExists(dir.path() / "SapOrv0102.Vop"));
    TileDefinition saved = tileAt("0102");
    saved.tile.header = "Changed";
    EXPECT_EQ(fileLines(dir), expectedAfterSave(before, saved, "0102"));
}

// Goes through the three ways out of the editor: without a change, with a change that is dropped,
// and with a change that is saved on leaving.
TEST_F(TileEditor, LeavingWithUnsavedChangesAsks) {
    const auto before = writeDashboard(dir.path(), {tileAt("0102")});
    Headless program(dir.path(), {"/SapOrvs"});
    const std::string question = "ask: SapOrv not yet saved !\r\n\r\nSave the Profile now ?";

    ASSERT_TRUE(openedFirstTile(program));
    ASSERT_TRUE(clicked(program, "Label111"));  // nothing changed: no question
    EXPECT_EQ(program.shown(), std::vector<std::string>{});

    ASSERT_TRUE(openedFirstTile(program));
    ASSERT_TRUE(typed(program, "Edit62", "Other"));
    ASSERT_TRUE(clicked(program, "Label111"));  // No: the change is dropped
    EXPECT_EQ(program.shown(), (std::vector<std::string>{question}));
    EXPECT_EQ(fileLines(dir), before);
    EXPECT_TRUE(program.control("View50").visible);

    ASSERT_TRUE(openedFirstTile(program));
    ASSERT_TRUE(typed(program, "Edit62", "Other"));
    program.dialogs.queueAnswer("yes");
    ASSERT_TRUE(clicked(program, "Label111"));
    // Saving on the way out gives the same message as the Save button, after the question.
    EXPECT_EQ(program.shown(), (std::vector<std::string>{question, "message: SapOrv on 01/02 now saved..."}));
    TileDefinition saved = tileAt("0102");
    saved.tile.name = "Other";
    EXPECT_EQ(fileLines(dir), expectedAfterSave(before, saved, "0102"));
}

TEST_F(TileEditor, DeleteAsksAndRemovesEveryLineOfTheTile) {
    const auto before = writeDashboard(dir.path(), {tileAt("0102"), tileAt("0300")});
    Headless program(dir.path(), {"/SapOrvs"});
    app::showProfileList(*program.app);
    ASSERT_TRUE(clicked(program, "Label111"));
    ASSERT_TRUE(selected(program, "View50", {0}));
    EXPECT_EQ(bar(program, 131), "Delete maroon");
    ASSERT_TRUE(clicked(program, "Label131"));  // No
    EXPECT_EQ(program.shown(), (std::vector<std::string>{"ask: Really Delete the SapOrv Tile0102 ?"}));
    EXPECT_EQ(fileLines(dir), before);

    program.dialogs.queueAnswer("yes");
    ASSERT_TRUE(selected(program, "View50", {0}));
    ASSERT_TRUE(clicked(program, "Label131"));
    // A tile is spread over several lines that begin with its key. Removing it from a copy gives
    // the exact remainder, so a rule or mail line left behind would fail the comparison.
    Dashboard expected{before};
    deleteTile(expected, "0102");
    EXPECT_EQ(fileLines(dir), expected.lines);
    EXPECT_EQ(program.control("View50").rows.size(), 1u);
}

// Enters a rule through the page: Define, the four inputs, Create.
[[nodiscard]] testing::AssertionResult ruleCreated(Headless& program, const OrvRule& rule) {
    // Needs the Rules page with no rule selected, since bar 121 offers "Copy" for a selected one.
    // The button passes through "Define", a gray "Create" while the rule is incomplete and a
    // maroon one once it can be stored.
    if (bar(program, 121) != "Define maroon")
        return testing::AssertionFailure() << "121 shows " << bar(program, 121);
    if (auto done = clicked(program, "Label121"); !done) return done;
    if (bar(program, 121) != "Create gray")
        return testing::AssertionFailure() << "121 shows " << bar(program, 121);
    for (const auto& [name, text] : {std::pair{"Combo81", rule.item}, std::pair{"Combo82", rule.op},
                                     std::pair{"Edit88", rule.value}, std::pair{"Combo83", rule.reaction}})
        if (auto done = typed(program, name, text); !done) return done;
    if (bar(program, 121) != "Create maroon")
        return testing::AssertionFailure() << "121 shows " << bar(program, 121);
    return clicked(program, "Label121");
}

// Joins item, operator, value and reaction with "|", a sign that the rules used here do not
// contain, so an empty value stays visible as "||".
std::vector<std::string> ruleRows(Headless& program) {
    std::vector<std::string> rows;
    for (const ui::ListRow& row : program.control("View80").rows)
        rows.push_back(row.caption + "|" + row.subItems.at(0) + "|" + row.subItems.at(1) + "|" +
                       row.subItems.at(2));
    return rows;
}

// The order of the rules is part of what is stored, so the rows and the file are both compared in
// order.
TEST_F(TileEditor, RulesAreCreatedCopiedAndRemovedInOrder) {
    const auto before = writeDashboard(dir.path(), {tileAt("0102")});
    Headless program(dir.path(), {"/SapOrvs"});
    ASSERT_TRUE(openedFirstTile(program));
    ASSERT_TRUE(page(program, "Rules"));
    EXPECT_EQ(ruleRows(program), (std::vector<std::string>{"<Response>|>|5|Warning"}));

    // A rule may have an empty value; the copy made of it below is given one.
    ASSERT_TRUE(ruleCreated(program, {"Cpu", "<=", "", "Aqua"}));
    ASSERT_TRUE(ruleCreated(program, {"<All Items>", "=", "-1,5", "<Mail>"}));
    EXPECT_EQ(bar(program, 141), "Save maroon");

    // Copy the second rule, change its value, create it.
    ASSERT_TRUE(selected(program, "View80", {1}));
    EXPECT_EQ(bar(program, 121), "Copy maroon");
    EXPECT_EQ(bar(program, 131), "Rmove maroon");
    ASSERT_TRUE(clicked(program, "Label121"));
    // A plain copy would repeat an existing rule, so Create stays locked until an input differs.
    EXPECT_EQ(bar(program, 121), "Create gray");
    ASSERT_TRUE(typed(program, "Edit88", "7"));
    EXPECT_EQ(bar(program, 121), "Create maroon");
    ASSERT_TRUE(clicked(program, "Label121"));

    // The copy went to the end as the fourth rule. Taking out its original at index 1 leaves
    // <Response>, <All Items> and Cpu with 7.
    ASSERT_TRUE(selected(program, "View80", {1}));
    ASSERT_TRUE(clicked(program, "Label131"));
    // After the removal no rule is selected, so there is nothing left to remove until the next
    // selection.
    EXPECT_EQ(bar(program, 131), "Rmove gray");
    EXPECT_EQ(ruleRows(program), (std::vector<std::string>{"<Response>|>|5|Warning",
                                                           "<All Items>|=|-1,5|<Mail>", "Cpu|<=|7|Aqua"}));
    ASSERT_TRUE(clicked(program, "Label141"));
    TileDefinition saved = tileAt("0102");
    saved.rules = {{"<Response>", ">", "5", "Warning"},
                   {"<All Items>", "=", "-1,5", "<Mail>"},
                   {"Cpu", "<=", "7", "Aqua"}};
    EXPECT_EQ(fileLines(dir), expectedAfterSave(before, saved, "0102"));
}

TEST_F(TileEditor, RuleInputsThatCannotBeStoredGreyCreate) {
    writeDashboard(dir.path(), {tileAt("0102")});
    Headless program(dir.path(), {"/SapOrvs"});
    ASSERT_TRUE(openedFirstTile(program));
    ASSERT_TRUE(page(program, "Rules"));
    ASSERT_TRUE(clicked(program, "Label121"));
    ASSERT_TRUE(typed(program, "Combo81", "Cpu"));
    ASSERT_TRUE(typed(program, "Combo82", ">"));
    ASSERT_TRUE(typed(program, "Combo83", "Lime"));
    EXPECT_EQ(bar(program, 121), "Create maroon");
    // A ";" would split the rule line, and "1-2" and "1,,2" are no numbers: a minus is accepted in
    // front and a comma once, as in "-1,5".
    for (const auto& [name, text] :
         {std::pair{"Combo81", "Cpu;Mem"}, std::pair{"Edit88", "1-2"}, std::pair{"Edit88", "1,,2"}}) {
        ASSERT_TRUE(typed(program, name, text));
        EXPECT_EQ(bar(program, 121), "Create gray") << text;
        // Puts back an input that can be stored, so the next case turns gray through its own text.
        ASSERT_TRUE(typed(program, name, name == std::string("Combo81") ? "Cpu" : "0"));
    }
    ASSERT_TRUE(typed(program, "Edit88", "12abc"));  // the key filter drops the letters
    EXPECT_EQ(program.control("Edit88").caption, "12");

    // Saving with the rule entered but not created asks, and Yes creates it instead.
    ASSERT_TRUE(typed(program, "Edit61", "Changed"));
    program.dialogs.queueAnswer("yes");
    ASSERT_TRUE(clicked(program, "Label141"));
    // The question is the sole output, without a message about saving: Yes creates the rule and
    // ends the save there. The tile has to be saved by another click.
    EXPECT_EQ(program.shown(),
              (std::vector<std::string>{"ask: Rule not created !\r\n\r\nCreate the Rule now ?"}));
    EXPECT_EQ(program.control("View80").rows.size(), 2u);
}

// The steps build on each other, as a spin starts from what the previous one left. Column and row
// stop at the edge of the 7 by 6 grid, while the frame colour wraps round: below 0 comes 17, above
// 17 comes 0.
TEST_F(TileEditor, EditorSpinsKeepTheirLimits) {
    writeDashboard(dir.path(), {tileAt("0102")});
    Headless program(dir.path(), {"/SapOrvs"});
    ASSERT_TRUE(openedFirstTile(program));
    const std::vector<std::tuple<const char*, const char*, const char*, const char*>> steps{
        {"Spin03", "9", "Edit67", "06"},     {"Spin04", "9", "Edit68", "05"},
        {"Spin04", "-1", "Edit68", "00"},    {"Spin07", "61", "Edit66", "   70"},
        {"Spin07", "69", "Edit66", "   60"}, {"Spin05", "-1", "Edit60", "00"},
        {"Spin06", "3", "Edit72", "004"},    {"Spin06", "200", "Edit72", "099"},
        {"Spin08", "1", "Edit69", "01"},     {"Spin08", "0", "Edit69", "00"},
        {"Spin08", "-1", "Edit69", "17"},    {"Spin08", "18", "Edit69", "00"},
    };
    for (const auto& [spin, value, edit, shown] : steps) {
        ASSERT_TRUE(typed(program, spin, value));
        EXPECT_EQ(program.control(edit).caption, shown) << spin << " " << value;
    }
    // Ten is the lower end, so a step down from it changes nothing.
    ASSERT_TRUE(typed(program, "Edit66", "   10"));
    ASSERT_TRUE(typed(program, "Spin07", "9"));
    EXPECT_EQ(program.control("Edit66").caption, "   10");
}

// The number of columns is held between 4 and 99: the 3 is raised and the 100 lowered. The first
// change to a setting turns bar 121 into the Save button of this panel.
TEST_F(TileEditor, SettingsPanelSpinsAndSave) {
    writeDashboard(dir.path(), {tileAt("0102")});
    Headless program(dir.path(), {"/SapOrvs"});
    app::showProfileList(*program.app);
    ASSERT_TRUE(clicked(program, "Label111"));
    EXPECT_EQ(program.control("Label51").caption, "SapOrv / Settings");
    EXPECT_EQ(program.control("Edit52").caption, "07");
    EXPECT_FALSE(program.control("Check74").enabled);  // borders need smart layouts
    const std::vector<std::tuple<const char*, const char*, const char*, const char*>> steps{
        {"Spin01", "3", "Edit52", "04"},  {"Spin01", "100", "Edit52", "99"}, {"Spin02", "12", "Edit53", "12"},
        {"Spin09", "21", "Edit54", "20"}, {"Spin10", "-1", "Edit55", "00"},
    };
    for (const auto& [spin, value, edit, shown] : steps) {
        ASSERT_TRUE(typed(program, spin, value));
        EXPECT_EQ(program.control(edit).caption, shown) << spin << " " << value;
    }
    EXPECT_EQ(bar(program, 121), "Save maroon");
    // The order is needed: smart layouts have to be on before the border switch accepts a click.
    ASSERT_TRUE(clicked(program, "Check80"));
    EXPECT_TRUE(program.control("Check74").enabled);
    ASSERT_TRUE(clicked(program, "Check74"));
    ASSERT_TRUE(clicked(program, "Check75"));
    ASSERT_TRUE(clicked(program, "Label121"));
    // The header begins with the grid, 99 columns by 12 rows, and ends with the 20 and 00 of the
    // last two spins. It is expected as the last line of the saved file.
    EXPECT_EQ(fileLines(dir).back(), "9912 SapOrvs... 8 X X . 20 00");
    EXPECT_TRUE(platform::fileExists(dir.path() / "SapOrvs.Log"));
}

// The first tile is two rows high and so covers 0000 and 0001. The search goes down a column
// before it moves to the next, which makes 0002 the free cell; going across first would have led
// to 0200.
TEST_F(TileEditor, NewTileFromARunTakesTheFirstFreeCellAndItsRulesItsKey) {
    TileDefinition first = tileAt("0000");
    first.tile.height = 2;
    const auto before = writeDashboard(dir.path(), {first, tileAt("0100")});
    Headless program(dir.path(), {"/SapOrvs", "/NoDll"});
    // A sensor has to have run before a tile can be prepared, because its profile and program are
    // taken from that run.
    ASSERT_TRUE(sensors::test::runWithAnswer(
        dir, program, sensors::test::prtgAnswer({sensors::test::channel("Cpu", "10", "%")})));
    prepareNewTile(*program.app);
    ASSERT_TRUE(program.control("Tab01").visible);
    EXPECT_EQ(program.control("Edit71").caption, "New...");
    EXPECT_EQ(program.control("Edit67").caption + program.control("Edit68").caption, "0002");
    EXPECT_EQ(program.control("Edit63").caption, "SAP CpuUsage.Exe");
    EXPECT_EQ(program.control("Edit64").caption, "PRD.P00");
    EXPECT_EQ(bar(program, 241), "Create maroon");

    ASSERT_TRUE(page(program, "Rules"));
    ASSERT_TRUE(ruleCreated(program, {"Cpu", ">", "90", "Set Alert"}));
    ASSERT_TRUE(clicked(program, "Label241"));
    // The run may have left messages of its own, so only the last one is compared.
    const auto shown = program.shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "message: SapOrv on 00/02 now saved...");
    const auto lines = fileLines(dir);
    EXPECT_EQ(lines.back(), "0002 # Cpu;>;90;Set Alert;");
    // The rule was entered while the tile had no key yet. On saving, its line must get the final
    // 0002, and no line may keep the placeholder.
    for (const std::string& line : lines) EXPECT_NE(line.substr(0, 4), "xxxx") << line;
    EXPECT_EQ(lines.size(), before.size() + 7);
}

// Follows the rule that a set can be activated once it is complete, and that a trace needs an
// activated set of its kind. The tile is then read back to see which switches were stored.
TEST_F(TileEditor, NotificationPagesEnableActivateOnlyForCompleteSets) {
    const auto before = writeDashboard(dir.path(), {tileAt("0102")});
    Headless program(dir.path(), {"/SapOrvs"});
    ASSERT_TRUE(openedFirstTile(program));
    ASSERT_TRUE(page(program, "Mail's"));
    EXPECT_EQ(program.control("Edit0311").caption, "ops@example.org");
    EXPECT_TRUE(program.control("Edit0351").passwordMask);
    EXPECT_FALSE(program.control("Check0301").enabled);
    EXPECT_FALSE(program.control("Check041").enabled);
    // These four fill the gaps of the stored state mail, which already has its recipient and
    // subject.
    for (const auto& [name, text] :
         {std::pair{"Edit0321", "quan@example.org"}, std::pair{"Edit0341", "mailer"},
          std::pair{"Edit0351", "s3cret"}, std::pair{"Edit0361", "127.0.0.1"}})
        ASSERT_TRUE(typed(program, name, text));
    EXPECT_TRUE(program.control("Check0301").enabled);
    EXPECT_TRUE(program.control("Check041").enabled);
    ASSERT_TRUE(typed(program, "Edit0321", "quan @example.org"));  // a blank splits the address list
    EXPECT_FALSE(program.control("Check0301").enabled);
    ASSERT_TRUE(typed(program, "Edit0321", "quan@example.org"));
    ASSERT_TRUE(clicked(program, "Check0301"));

    ASSERT_TRUE(page(program, "Exec's"));
    // The program stored in the tile belongs to the value set, so the state set on this page
    // starts empty.
    EXPECT_FALSE(program.control("Check0601").enabled);
    ASSERT_TRUE(typed(program, "Edit0611", "notify"));
    ASSERT_TRUE(typed(program, "Edit0631", dir.path().string()));
    EXPECT_TRUE(program.control("Check0601").enabled);
    // Starting through the shell and the option of Check0611 exclude each other, so the one locks
    // the other.
    ASSERT_TRUE(clicked(program, "Check0631"));  // UseShell
    EXPECT_FALSE(program.control("Check0611").enabled);

    ASSERT_TRUE(page(program, "Traces"));
    ASSERT_TRUE(typed(program, "Edit081", (dir.path() / "Mail.Trc").string()));
    EXPECT_TRUE(program.control("Check081").enabled);  // the state mail set is activated
    // The start set is complete by now, but its own switch was not clicked. Being complete is not
    // enough to unlock the trace.
    ASSERT_TRUE(typed(program, "Edit082", (dir.path() / "Exec.Trc").string()));
    EXPECT_FALSE(program.control("Check082").enabled);  // no program-start set is activated
    ASSERT_TRUE(clicked(program, "Check081"));

    ASSERT_TRUE(clicked(program, "Label141"));
    const Dashboard saved{fileLines(dir)};
    const auto tile = saved.tile("0102");
    ASSERT_TRUE(tile);
    EXPECT_TRUE(tile->stateMail.activated);
    EXPECT_TRUE(tile->stateMail.available);
    EXPECT_EQ(tile->stateMail.sender, "quan@example.org");
    // The file must hold the password in scrambled form, and the program's scrambler must bring
    // back the typed text.
    EXPECT_NE(tile->stateMail.scrambledPassword, "s3cret");
    EXPECT_EQ(mailPassword(tile->stateMail, program.app->scrambler()), "s3cret");
    EXPECT_EQ(tile->stateExec.program, "notify");
    EXPECT_TRUE(tile->stateExec.useShell);
    // A complete set is stored as available even though it was not activated; the two flags have
    // separate meanings.
    EXPECT_TRUE(tile->stateExec.available);
    EXPECT_TRUE(tile->traces.traces[MailTrace].on);
    EXPECT_TRUE(tile->traces.traces[MailTrace].available);
    EXPECT_FALSE(tile->traces.traces[ExecTrace].available);
    // The value trace and the rule were not touched on the pages. They must come through the save
    // as they were, since the whole tile is written anew.
    EXPECT_EQ(tile->traces.traces[ValueTrace].file, valueTrace());
    EXPECT_TRUE(tile->traces.traces[ValueTrace].available);
    ASSERT_EQ(tile->rules.size(), 1u);
    EXPECT_EQ(tile->rules[0].item, "<Response>");
}

// No run came before, so there is no sensor to build on. The call must end with the message and
// leave the editor closed.
TEST_F(TileEditor, PrtgTilesNeedTheChannelsOfASensorShownFirst) {
    Headless program(dir.path(), {"/PrtgOrvs"});
    prepareNewTile(*program.app);
    EXPECT_EQ(program.shown(), (std::vector<std::string>{
                                   "message: No PRTG-Sensor chosen: show the Channels of a Sensor first !"}));
    EXPECT_FALSE(program.control("Tab01").visible);
}

}  // namespace
}  // namespace q::dashboards
