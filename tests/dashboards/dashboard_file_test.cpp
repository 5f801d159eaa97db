/*
 * Follows the dashboard file from single lines up to changes on disk. readDashboard gives a
 * Dashboard that holds the lines, tile() and settings() interpret them, putTile, moveTile,
 * deleteTile and putSettings change them in memory, and writeDashboard stores them. The functions
 * that take a DashboardPlace do the whole round on the family's own file. Tests that write use a
 * temporary DashboardDir, so the fixtures stay as they are and can serve as the expected bytes.
 */
#include "dashboards/dashboard_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "dashboard_test_support.h"
#include "platform/files.h"
#include "app/scramble.h"

namespace q::dashboards {
namespace {

using test::DashboardDir;
using test::fixture;

// The tests rely on the order of families(): 0 is SapOrv, 1 PrtgOrv, 2 SpsOrv and 3 SnmpOrv.
const Family& sap() {
    return families()[0];
}
const Family& sps() {
    return families()[2];
}

// A function that returns a value cannot use ASSERT_TRUE, so after a failed read the test goes on
// with whatever dashboard came back.
Dashboard load(const std::string& name) {
    DashboardRead read = readDashboard(fixture(name));
    EXPECT_TRUE(read.ok()) << read.error;
    return read.dashboard;
}

// Headers are left out because their grid size sits where other lines have the cell key: "0604
// SapOrvs..." would otherwise count as a line of tile 0604. The file order is kept, which the
// comparison with tileDefinitionLines needs.
std::vector<std::string> linesOfKey(const Dashboard& d, const std::string& key) {
    std::vector<std::string> out;
    for (const std::string& line : d.lines)
        if (lineKey(line) == key && lineKind(line) != LineKind::Header) out.push_back(line);
    return out;
}

class FixtureFiles : public ::testing::TestWithParam<const char*> {};

// Compares bytes instead of lines, so a changed line end shows as well.
TEST_P(FixtureFiles, ReadThenWriteGivesTheSameBytes) {
    DashboardDir dir;
    const Dashboard dashboard = load(GetParam());
    ASSERT_EQ(writeDashboard(dir / GetParam(), dashboard), "");
    EXPECT_EQ(dir.read(GetParam()), test::bytesOf(fixture(GetParam())));
}

// Here each tile goes through its parsed fields and back to text. A column that reader and writer
// place differently, or sub-lines written in another order, fails here.
TEST_P(FixtureFiles, EveryTileIsWrittenBackAsItsOwnLines) {
    const Dashboard dashboard = load(GetParam());
    const auto tiles = dashboard.tiles();
    ASSERT_FALSE(tiles.empty());
    for (const TileDefinition& tile : tiles)
        EXPECT_EQ(tileDefinitionLines(tile), linesOfKey(dashboard, tile.tile.key)) << tile.tile.key;
}

// The two fixtures differ in where the header stands: first in SapOrvs.Prf, after the tiles in
// SpsOrvs.Prf.
INSTANTIATE_TEST_SUITE_P(Dashboards, FixtureFiles, ::testing::Values("SapOrvs.Prf", "SpsOrvs.Prf"));

TEST(DashboardFile, WrittenFileIsForItsOwnerOnly) {
    DashboardDir dir;
    ASSERT_EQ(writeDashboard(dir / "SapOrvs.Prf", load("SapOrvs.Prf")), "");
    struct stat info {};
    ASSERT_EQ(stat((dir / "SapOrvs.Prf").c_str(), &info), 0);
    // The mask drops the file type bits, leaving read and write for the owner and nothing for
    // group and others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(DashboardFile, MissingFileIsReported) {
    DashboardDir dir;
    EXPECT_EQ(readDashboard(dir / "SapOrvs.Prf").error, "Error loading SapOrvs.Prf !");
}

TEST(DashboardFile, FailedWriteKeepsTheOldFile) {
    DashboardDir dir;
    dir.copyFixture("SapOrvs.Prf");
    const std::string before = dir.read("SapOrvs.Prf");
    // A directory in the way of the temporary file's rename target cannot be replaced.
    std::filesystem::create_directory(dir / "Blocked.Prf");
    EXPECT_NE(writeDashboard(dir / "Blocked.Prf", load("SapOrvs.Prf")), "");
    EXPECT_EQ(dir.read("SapOrvs.Prf"), before);
    // Temporary files carry the prefix ".~". A write that fails at the rename has to remove its
    // own, or it would stay in the dashboard directory.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".~")) << entry.path();
}

struct HeaderCase {
    const char* line;
    // Filled by position, so the order of the members of GridSettings matters. "1210 SnmpOrvs.. 8
    // X . X 05 20" gives 12 columns, 10 rows, borders, detailed logging, no smart layouts, hidden
    // tiles and the fonts 5 and 20.
    GridSettings expected;
};

class Headers : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(Headers, ReadTolerantly) {
    const GridSettings s = readHeader(GetParam().line);
    const GridSettings& e = GetParam().expected;
    EXPECT_EQ(s.columns, e.columns);
    EXPECT_EQ(s.rows, e.rows);
    EXPECT_EQ(s.borders, e.borders);
    EXPECT_EQ(s.detailedLogging, e.detailedLogging);
    EXPECT_EQ(s.smartLayouts, e.smartLayouts);
    EXPECT_EQ(s.hideTiles, e.hideTiles);
    EXPECT_EQ(s.gaugeFont, e.gaugeFont);
    EXPECT_EQ(s.imageFont, e.imageFont);
}

// A header has 28 columns when the gauge font is a single "." and 29 when it has two digits. In
// the short form the image font starts one column earlier and must still be found. An unreadable
// gauge font such as "1x" falls back to 2.
INSTANTIATE_TEST_SUITE_P(
    BothLengths, Headers,
    ::testing::Values(HeaderCase{"0604 SapOrvs... 0 . X . . 02", {6, 4, false, false, true, false, 2, 2}},
                      HeaderCase{"0604 SpsOrvs... 0 X . . 02 02", {6, 4, false, true, false, false, 2, 2}},
                      HeaderCase{"1210 SnmpOrvs.. 8 X . X 05 20", {12, 10, true, true, false, true, 5, 20}},
                      HeaderCase{"0705 PrtgOrvs.. 8 . X . 1x 07", {7, 5, true, false, true, false, 2, 7}},
                      // a grid size that is not two digits keeps the default (it would widen the header)
                      HeaderCase{"-9 2 SapOrvs... 0 . X . . 02", {6, 4, false, false, true, false, 2, 2}}));

// headerLine writes the 29 columns, while initialHeader gives the 28-column form, so the reader
// has to accept both. The family name is filled with dots to ten characters.
TEST(DashboardFile, HeaderIsWrittenInTwentyNineColumns) {
    const GridSettings s{12, 10, true, true, false, true, 5, 20};
    EXPECT_EQ(headerLine(s, families()[3]), "1210 SnmpOrvs.. 8 X . X 05 20");
    EXPECT_EQ(initialHeader(families()[1]), "0604 PrtgOrvs.. 0 . X . . 02");
}

// The settings have to be found by the kind of line, since the first line of this fixture is not
// the header.
TEST(DashboardFile, HeaderAfterTheTilesIsFound) {
    const Dashboard d = load("SpsOrvs.Prf");
    EXPECT_TRUE(d.hasHeader());
    EXPECT_EQ(d.settings().gaugeFont, 5);
    EXPECT_EQ(d.settings().imageFont, 20);
}

// A line needs four digits, a blank and some text; the sign after the blank then decides the kind,
// and without a known sign the line is a tile. The trace sign is the single byte 0xA7, not its
// two-byte UTF-8 form.
TEST(DashboardFile, LineKinds) {
    const std::vector<std::pair<std::string, LineKind>> cases{
        {"0604 SapOrvs... 0 . X . . 02", LineKind::Header},
        {"0000 * A;", LineKind::SystemList},
        {"0000 @ a;b;c;d", LineKind::Source},
        {"0000 # x;=;1;Warning;", LineKind::Rule},
        {"0000 $ . D", LineKind::StateMail},
        {"0000 % . D", LineKind::ValueMail},
        {"0000 ! . D", LineKind::StateExec},
        {"0000 & . D", LineKind::ValueExec},
        {"0000 \xA7 . D", LineKind::Trace},
        {"0000 ;reserved", LineKind::Reserved},
        {"0000 Name", LineKind::Tile},
        {"", LineKind::Other},
        {"00x0 Name", LineKind::Other},
        {"0000", LineKind::Other}};
    for (const auto& [line, kind] : cases) EXPECT_EQ(lineKind(line), kind) << line;
}

// Some numbers stay text because their written form counts: the image index keeps its leading
// zero, and unused chart bars read "xx". Delay, sizes and frame colour are converted.
TEST(DashboardFile, TileFieldsReadFromTheirColumns) {
    const auto tile = load("SapOrvs.Prf").tile("0102");
    ASSERT_TRUE(tile);
    const OrvTile& t = tile->tile;
    EXPECT_EQ(t.name, "DiskUsage");
    EXPECT_EQ(t.tileType, '1');
    EXPECT_TRUE(t.flowing());
    EXPECT_EQ(t.width, 2);
    EXPECT_EQ(t.height, 3);
    EXPECT_EQ(t.itemLimit, 5);
    EXPECT_EQ(t.objectType, "93");
    EXPECT_EQ(t.delay, 300);
    EXPECT_EQ(t.gaugeType, "12");
    EXPECT_EQ(t.frameColour, 17);
    EXPECT_EQ(t.imageIndex, "07");
    EXPECT_TRUE(t.holdState);
    EXPECT_EQ(t.chartBars, (std::array<std::string, 4>{"00", "03", "xx", "xx"}));
    EXPECT_EQ(t.nameDisplay, '4');
    EXPECT_EQ(t.historyBars, 99);
    EXPECT_TRUE(t.keepData);
    EXPECT_EQ(t.mutexName, "DiskMtx");
    EXPECT_TRUE(t.showHeader);
    EXPECT_FALSE(t.showLegend);
    EXPECT_EQ(t.flags, "Quick");
    EXPECT_EQ(t.profile, "Sapdemo.P09");
    EXPECT_EQ(t.sensor, "SAP DiskUsage.Exe");
    EXPECT_EQ(t.parameters, "/Disk=C:");
    EXPECT_EQ(t.header, "");
}

// The column has room for two digits. A shorter index gets a leading zero, a longer one keeps its
// last two digits ("123" becomes "23"), and anything that is not a number becomes "00".
TEST(DashboardFile, TheImageIndexIsWrittenInItsTwoColumns) {
    const std::pair<const char*, const char*> cases[] = {
        {"7", "07"}, {"42", "42"}, {"123", "23"}, {"x", "00"}, {"-7", "00"}, {"", "00"}};
    OrvTile t = load("SapOrvs.Prf").tile("0102")->tile;
    for (const auto& [index, written] : cases) {
        t.imageIndex = index;
        const std::string line = tileLine(t);
        EXPECT_EQ(readTileLine(line).imageIndex, written) << index;
        EXPECT_EQ(readTileLine(line).profile, t.profile) << index;  // nothing after it shifted
    }
}

TEST(DashboardFile, SubLinesReadIntoTheTile) {
    const auto tile = load("SapOrvs.Prf").tile("0000");
    ASSERT_TRUE(tile);
    // Fifteen names of nine characters, each with its ";", take 150 characters. That is too long
    // for one line, so the list has to be joined from two "*" lines.
    ASSERT_EQ(tile->systems.size(), 15u);
    EXPECT_EQ(tile->systems.front(), "SYS01.P01");
    EXPECT_EQ(tile->systems.back(), "SYS15.P15");
    ASSERT_TRUE(tile->source);
    EXPECT_EQ((*tile->source)[1], "Item=Cpu");
    ASSERT_EQ(tile->rules.size(), 3u);
    EXPECT_EQ(tile->rules[2].item, "*");
    EXPECT_EQ(tile->rules[2].value, "95,5");
    EXPECT_EQ(tile->rules[2].reaction, "Fuchsia");
    EXPECT_TRUE(tile->stateMail.activated);
    EXPECT_TRUE(tile->stateMail.available);
    EXPECT_EQ(tile->stateMail.events, (EventFlags{true, false, true, true, false, false, false, false}));
    EXPECT_EQ(tile->stateMail.smtpServer, "smtp.example.test");
    EXPECT_EQ(tile->valueMail.subject, "%Sensor: %Channel: %Value %Unit");
    EXPECT_TRUE(tile->stateExec.hideWindow);
    EXPECT_FALSE(tile->stateExec.useShell);
    EXPECT_TRUE(tile->valueExec.useShell);
    EXPECT_EQ(tile->stateExec.directory, "/tmp");
    EXPECT_TRUE(tile->traces.traces[MailTrace].on);
    EXPECT_FALSE(tile->traces.traces[ExecTrace].available);
    EXPECT_EQ(tile->traces.traces[ValueTrace].file, "/var/log/values.trc");
    // The tile holds the password in its scrambled form, so reading it takes a scrambler with the
    // same key as the one that stored it.
    const app::Scrambler scrambler({}, 0x9D);
    EXPECT_EQ(mailPassword(tile->stateMail, scrambler), "qsr");
}

// The key and sign take 7 characters and each "PRD.P00;" takes 8, so 14 systems make 119 and a
// fifteenth would make 127. Thirty systems therefore need lines of 14, 14 and 2.
TEST(DashboardFile, SystemListBreaksBeforeTheHundredTwentiethCharacter) {
    std::vector<std::string> systems(30, "PRD.P00");
    for (const std::string& line : systemListLines("0000", systems)) EXPECT_LE(line.size(), 120u) << line;
    EXPECT_EQ(systemListLines("0000", systems).size(), 3u);
}

// ---- Changes ----

TileDefinition newTile(const std::string& key) {
    // Sets the fields that validate refuses when empty, and adds one rule. Everything else keeps
    // its default, so these tests also need the defaults to be valid.
    TileDefinition d;
    d.tile.key = key;
    d.tile.name = "CpuUsage";
    d.tile.profile = "Sapdemo.P09";
    d.tile.sensor = "SAP CpuUsage.Exe";
    d.tile.header = "Cpu usage";
    d.rules.push_back({"Cpu", ">", "90", "Set Alert"});
    return d;
}

TEST(TileChanges, NewTileIsAppendedWithAllItsLines) {
    Dashboard d = load("SapOrvs.Prf");
    const auto before = d.lines;
    ASSERT_EQ(putTile(d, sap(), newTile("0200"), ""), std::nullopt);
    // Seven lines: the tile itself, two mail lines, two exec lines, the trace line and the one
    // rule, which comes last. Mail, exec and trace lines are written even when nothing in them is
    // set.
    ASSERT_EQ(d.lines.size(), before.size() + 7);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), d.lines.begin()));
    EXPECT_EQ(d.tile("0200")->rules.at(0).reaction, "Set Alert");
    EXPECT_EQ(d.lines.back(), "0200 # Cpu;>;90;Set Alert;");
}

TEST(TileChanges, OccupiedCellIsRefusedAndNothingChanges) {
    Dashboard d = load("SapOrvs.Prf");
    const auto before = d.lines;
    // The last argument is the cell the tile was read from. Empty means a new tile, so any tile
    // already in the target cell is a conflict.
    EXPECT_EQ(putTile(d, sap(), newTile("0102"), ""), "SapOrv on 01 / 02 already defined !");
    EXPECT_EQ(d.lines, before);
}

TEST(TileChanges, RewrittenTileReplacesItsLines) {
    Dashboard d = load("SapOrvs.Prf");
    TileDefinition tile = *d.tile("0000");
    tile.tile.delay = 120;
    tile.rules.pop_back();
    // Naming the old cell "0000" lets the tile take its own place again instead of being refused
    // as occupied. Its former lines go, so the removed rule leaves exactly one line fewer.
    ASSERT_EQ(putTile(d, sap(), tile, "0000"), std::nullopt);
    EXPECT_EQ(d.tile("0000")->tile.delay, 120);
    EXPECT_EQ(d.tile("0000")->rules.size(), 2u);
    EXPECT_EQ(d.tile("0000")->systems.size(), 15u);
    EXPECT_EQ(linesOfKey(d, "0000").size(), linesOfKey(load("SapOrvs.Prf"), "0000").size() - 1);
}

// Both lines start with "0604". Replacing or deleting by these digits alone would take the header
// along, so the kind of line has to be checked too. The 7 deleted lines are those of newTile.
TEST(TileChanges, EditingTheTileThatSharesTheHeadersDigitsKeepsTheHeader) {
    Dashboard d;
    d.lines = {"0604 SapOrvs... 0 . X . . 02"};
    ASSERT_EQ(putTile(d, sap(), newTile("0604"), ""), std::nullopt);
    ASSERT_EQ(putTile(d, sap(), newTile("0604"), "0604"), std::nullopt);
    EXPECT_EQ(d.lines.front(), "0604 SapOrvs... 0 . X . . 02");
    EXPECT_EQ(deleteTile(d, "0604"), 7u);
    EXPECT_EQ(d.lines, std::vector<std::string>{"0604 SapOrvs... 0 . X . . 02"});
}

TEST(TileChanges, MovedTileTakesEveryLineAlong) {
    Dashboard d = load("SapOrvs.Prf");
    const std::size_t count = linesOfKey(d, "0000").size();
    // A move rewrites the key on every line of the tile. Sub-lines left under "0000" would lose
    // their tile and turn up under the next one placed there.
    ASSERT_EQ(moveTile(d, sap(), "0000", "0301"), std::nullopt);
    EXPECT_TRUE(linesOfKey(d, "0000").empty());
    EXPECT_EQ(linesOfKey(d, "0301").size(), count);
    EXPECT_EQ(d.tile("0301")->systems.size(), 15u);
    EXPECT_EQ(d.tile("0301")->rules.size(), 3u);
    // Refusals name the cell at fault: the target when it is occupied, the source when no tile is
    // there.
    EXPECT_EQ(moveTile(d, sap(), "0301", "0102"), "SapOrv on 01 / 02 already defined !");
    EXPECT_EQ(moveTile(d, sap(), "0909", "0808"), "SapOrv on 09 / 09 not defined !");
}

TEST(TileChanges, DeleteRemovesOnlyTheTilesLines) {
    Dashboard d = load("SapOrvs.Prf");
    const auto others = linesOfKey(d, "0102");
    // Twelve lines: the tile, two system lists, the source, three rules, two mail lines, two exec
    // lines and the trace line.
    EXPECT_EQ(deleteTile(d, "0000"), 12u);
    EXPECT_FALSE(d.tile("0000"));
    EXPECT_EQ(linesOfKey(d, "0102"), others);
    EXPECT_EQ(d.lines.front(), "0604 SapOrvs... 0 . X . . 02");
}

// The new header goes to the end instead of the place of the old one, and exactly one may remain.
// The gauge font was "." before; it was read as 2 and is now written as "02". Reserved lines are
// kept.
TEST(TileChanges, SettingsReplaceTheLastHeaderAndStandLast) {
    Dashboard d = load("SapOrvs.Prf");
    d.lines.push_back("0000 ;kept as it is");
    GridSettings s = d.settings();
    s.columns = 10;
    s.detailedLogging = true;
    putSettings(d, sap(), s);
    EXPECT_EQ(d.lines.back(), "1004 SapOrvs... 0 X X . 02 02");
    EXPECT_EQ(std::count_if(d.lines.begin(), d.lines.end(),
                            [](const std::string& l) { return lineKind(l) == LineKind::Header; }),
              1);
    EXPECT_EQ(d.lines[d.lines.size() - 2], "0000 ;kept as it is");
}

// ---- Refusals ----

struct Refusal {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything. Each should
    // break one rule only, or the message expected could be hidden by another.
    void (*spoil)(TileDefinition&);
    const char* message;
};

// The first character of a name matters because it stands where the sign of a sub-line stands: a
// tile called "#Cpu" would be read back as a rule. A ";" is refused since it separates the fields,
// so one inside a value would shift the fields behind it.
const Refusal kRefusals[] = {
    {"empty name", [](TileDefinition& d) { d.tile.name = "  "; }, "Invalid SpsOrv-Name"},
    {"name of a rule line", [](TileDefinition& d) { d.tile.name = "#Cpu"; }, "Invalid SpsOrv-Name"},
    {"name of a trace line", [](TileDefinition& d) { d.tile.name = "\xA7Trace"; }, "Invalid SpsOrv-Name"},
    {"reserved name", [](TileDefinition& d) { d.tile.name = ";Cpu"; }, "Invalid SpsOrv-Name"},
    {"long name", [](TileDefinition& d) { d.tile.name = "ElevenChars"; }, "Invalid SpsOrv-Name"},
    {"flow of all channels", [](TileDefinition& d) { d.tile.tileType = '1'; }, "Invalid SpsOrv-Mode"},
    {"tile type", [](TileDefinition& d) { d.tile.tileType = '5'; }, "Invalid SpsOrv-Mode"},
    {"chart type", [](TileDefinition& d) { d.tile.chartType = '8'; }, "Invalid SpsOrv-Typ"},
    {"layout", [](TileDefinition& d) { d.tile.height = 0; }, "Invalid SpsOrv-Layout"},
    {"delay too short", [](TileDefinition& d) { d.tile.delay = 9; }, "Invalid Delay-Time"},
    {"delay too long", [](TileDefinition& d) { d.tile.delay = 100000; }, "Invalid Delay-Time"},
    {"sorting", [](TileDefinition& d) { d.tile.sorting = '7'; }, "Invalid Sort-Type"},
    {"profile", [](TileDefinition& d) { d.tile.profile = ""; }, "Invalid Profile"},
    {"sensor", [](TileDefinition& d) { d.tile.sensor = " "; }, "Invalid Sensor-Name"},
    {"header", [](TileDefinition& d) { d.tile.header = ""; }, "Invalid Header"},
    {"cell key", [](TileDefinition& d) { d.tile.key = "012"; }, "Invalid Cell-Key"},
    {"mutex name", [](TileDefinition& d) { d.tile.mutexName = "ElevenChars"; }, "Invalid Mutex-Name"},
    {"; in parameters", [](TileDefinition& d) { d.tile.parameters = "/A=1;/B=2"; },
     "Invalid Parameters: \";\" and line breaks are not allowed"},
    {"; in header", [](TileDefinition& d) { d.tile.header = "Cpu; Disk"; },
     "Invalid Header: \";\" and line breaks are not allowed"},
    {"; in mail subject", [](TileDefinition& d) { d.valueMail.subject = "a;b"; },
     "Invalid Mail-Setting: \";\" and line breaks are not allowed"},
    {"line break in a rule",
     [](TileDefinition& d) {
         // Written out, the break would end the rule after "Cpu" and leave ";>;1;Warning;" as a
         // line without a cell key.
         d.rules.push_back({"Cpu\r\n", ">", "1", "Warning"});
     },
     "Invalid Rule: \";\" and line breaks are not allowed"},
    {"; in a host system", [](TileDefinition& d) { d.systems.push_back("A;B"); },
     "Invalid Host-System: \";\" and line breaks are not allowed"},
    {"; in a trace file", [](TileDefinition& d) { d.traces.traces[RfcTrace].file = "a;b"; },
     "Invalid Trace-File: \";\" and line breaks are not allowed"},
};

TEST(TileRefusals, EachIsReportedAndNothingIsWritten) {
    const Dashboard original = load("SpsOrvs.Prf");
    for (const Refusal& refusal : kRefusals) {
        TileDefinition tile = *original.tile("0300");
        // The tile is offered as a new one, so it must not keep the key of the cell it was copied
        // from. The key is set before spoil runs, because the "cell key" row overwrites it.
        tile.tile.key = "0100";
        refusal.spoil(tile);
        EXPECT_EQ(validate(tile, sps()), refusal.message) << refusal.what;
        // A new copy for each row, so that a tile accepted by mistake cannot affect the rows after
        // it.
        Dashboard d = original;
        EXPECT_EQ(putTile(d, sps(), tile, ""), refusal.message) << refusal.what;
        EXPECT_EQ(d.lines, original.lines) << refusal.what;
    }
}

// The object type decides whether a header is required: "93" does without one, "83" does not.
TEST(TileRefusals, HeaderMayBeEmptyForFrameImages) {
    TileDefinition tile = *load("SpsOrvs.Prf").tile("0300");
    tile.tile.header.clear();
    tile.tile.objectType = "93";
    EXPECT_EQ(validate(tile, sps()), std::nullopt);
    tile.tile.objectType = "83";
    EXPECT_EQ(validate(tile, sps()), "Invalid Header");
}

TEST(TileRefusals, PasswordWhoseScrambledFormWouldSplitTheLine) {
    const app::Scrambler scrambler({}, 0x9D);
    OrvMailSet set;
    // Bytes that the key turns into ";", CR and LF.
    for (const char bad :
         {static_cast<char>(';' ^ 0x9D), static_cast<char>('\r' ^ 0x9D), static_cast<char>('\n' ^ 0x9D)}) {
        // XOR undoes itself: ";" is 0x3B and 0x3B ^ 0x9D is 0xA6, so the password byte 0xA6 would
        // be stored as ";". A refused password must leave the stored one untouched.
        EXPECT_NE(setMailPassword(set, std::string("pw") + bad, scrambler), std::nullopt);
        EXPECT_EQ(set.scrambledPassword, "");
    }
    // A ";" in the password itself is allowed, as only the scrambled form is written to the line.
    ASSERT_EQ(setMailPassword(set, "Secret 1;2", scrambler), std::nullopt);
    EXPECT_EQ(mailPassword(set, scrambler), "Secret 1;2");
    TileDefinition tile = newTile("0100");
    tile.stateMail = set;
    Dashboard d;
    ASSERT_EQ(putTile(d, sap(), tile, ""), std::nullopt);
    EXPECT_EQ(mailPassword(d.tile("0100")->stateMail, scrambler), "Secret 1;2");
}

// ---- The family file in its dashboard directory ----

TEST(DashboardPlaces, DirectoryComesFromThePathFile) {
    DashboardDir base;
    DashboardDir boards;
    // Without a path file the base directory itself is used.
    EXPECT_EQ(dashboardDirectory(base.path()), base.path());
    // The slash and the line end have to be removed from the path, or it would not compare equal
    // to the directory. Although named after one family, this file also decides the directory of
    // the SpsOrv place below.
    base.write("SapOrvs.Pth", boards.path().string() + "/\r\n");
    EXPECT_EQ(dashboardDirectory(base.path()), boards.path());
    const DashboardPlace place{dashboardDirectory(base.path()), &sps()};
    EXPECT_EQ(place.definitionFile(), boards / "SpsOrvs.Prf");
    // Files of one cell use the family's word and the key, "SpsOrv0604", while files of the whole
    // family use the base name "SpsOrvs".
    EXPECT_EQ(place.runningMarker("0604"), boards / "SpsOrv0604.Prf");
    EXPECT_EQ(place.stopRequest("0604"), boards / "SpsOrv0604.Vop");
    EXPECT_EQ(place.logFile(), boards / "SpsOrvs.Log");
    EXPECT_EQ(place.tagStopRequest(), boards / "OrvTag.Vop");
    EXPECT_EQ(place.switchStopRequest(3), boards / "OrvSw3.Vop");
}

TEST(DashboardPlaces, FamiliesOfModesAndPrograms) {
    EXPECT_EQ(familyForMode("SapQuan").word, "SapOrv");
    EXPECT_EQ(familyForMode("SnmOrvs").word, "SnmpOrv");
    EXPECT_EQ(familyForMode("PrtgOrvs").base, "PrtgOrvs");
    // Returns a pointer because a program may belong to no family, as "orvtag" shows; check it
    // before use.
    ASSERT_NE(familyOfProgram("spsorv2"), nullptr);
    EXPECT_EQ(familyOfProgram("spsorv2")->word, "SpsOrv");
    EXPECT_EQ(familyOfProgram("orvtag"), nullptr);
}

TEST(DashboardPlaces, SaveTileInTheFamilyFile) {
    DashboardDir dir;
    dir.copyFixture("SapOrvs.Prf");
    const DashboardPlace place{dir.path(), &sap()};
    // Each step reads the file again, so the outcome of one is the start of the next. Saving,
    // moving and deleting the same tile has to end with the exact bytes of the fixture.
    const Outcome saved = saveTile(place, newTile("0200"), "");
    EXPECT_TRUE(saved.ok);
    EXPECT_EQ(saved.message, "SapOrv on 02/00 now saved...");
    EXPECT_TRUE(readDashboard(place.definitionFile()).dashboard.tile("0200"));
    const Outcome refused = saveTile(place, newTile("0200"), "");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.message, "SapOrv on 02 / 00 already defined !");
    EXPECT_TRUE(moveTileInFile(place, "0200", "0201").ok);
    EXPECT_TRUE(readDashboard(place.definitionFile()).dashboard.tile("0201"));
    EXPECT_TRUE(deleteTileInFile(place, "0201").ok);
    EXPECT_EQ(dir.read("SapOrvs.Prf"), test::bytesOf(fixture("SapOrvs.Prf")));
}

TEST(DashboardPlaces, DeleteInAMissingFileIsReported) {
    DashboardDir dir;
    const Outcome outcome = deleteTileInFile({dir.path(), &sap()}, "0000");
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, "Error loading SapOrvs.Prf !");
    // A failed delete must not leave a new file behind, unlike saveSettings, which creates a
    // missing one.
    EXPECT_FALSE(std::filesystem::exists(dir / "SapOrvs.Prf"));
}

TEST(DashboardPlaces, SettingsCreateTheFileAndTheLog) {
    DashboardDir dir;
    const DashboardPlace place{dir.path(), &families()[1]};
    GridSettings s;
    s.detailedLogging = true;
    EXPECT_TRUE(saveSettings(place, s).ok);
    // Apart from the logging flag these are the defaults of GridSettings: 6 columns, 4 rows, smart
    // layouts on and both fonts 2.
    EXPECT_EQ(dir.read("PrtgOrvs.Prf"), "0604 PrtgOrvs.. 0 X X . 02 02\r\n");
    EXPECT_TRUE(std::filesystem::exists(dir / "PrtgOrvs.Log"));
}

TEST(DashboardPlaces, EnsureCreatesTheInitialHeaderOnce) {
    DashboardDir dir;
    const DashboardPlace place{dir.path(), &families()[3]};
    ASSERT_TRUE(ensureDashboardFile(place));
    EXPECT_EQ(dir.read("SnmpOrvs.Prf"), "0604 SnmpOrvs.. 0 . X . . 02\r\n");
    // This text is no valid header, yet the second call has to keep it: an existing file is left
    // alone whatever it contains.
    dir.write("SnmpOrvs.Prf", "kept\r\n");
    ASSERT_TRUE(ensureDashboardFile(place));
    EXPECT_EQ(dir.read("SnmpOrvs.Prf"), "kept\r\n");
}

}  // namespace
}  // namespace q::dashboards
