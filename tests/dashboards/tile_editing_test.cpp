/*
 * Checks the rules behind editing a dashboard: where a new tile goes, what a tile made from a
 * tried sensor contains, how stepped values are bounded, and which rule, layout, mail address and
 * trace file inputs are accepted. tileAt builds a tile and grid stores it through putTile, so the
 * free-cell tests mostly run on lines the editing code wrote itself. Many tests walk a table of
 * cases and print the failing input.
 */
#include "dashboards/tile_editing.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "dashboards/notification_pages.h"

namespace q::dashboards {
namespace {

// The header line and putTile must be given the same family, so both take it from here.
const Family& sap() {
    return families()[0];
}

// The layout has to be in the form readLayout accepts, leading blank included, because its result
// is dereferenced without a check.
TileDefinition tileAt(const std::string& key, const std::string& layout = " 1 x 1") {
    TileDefinition d;
    d.tile.key = key;
    d.tile.name = "T" + key;
    d.tile.profile = "SAP.P00";
    d.tile.sensor = "SAP Probe.Exe";
    d.tile.header = "Header";
    const auto size = readLayout(layout);
    d.tile.width = size->first;
    d.tile.height = size->second;
    return d;
}

Dashboard grid(int columns, int rows, const std::vector<TileDefinition>& tiles) {
    GridSettings settings;
    settings.columns = columns;
    settings.rows = rows;
    Dashboard dashboard{{headerLine(settings, sap())}};
    // putTile returns nothing when it accepts the tile. A refused tile is reported as a test
    // failure, but the remaining ones are still placed.
    for (const TileDefinition& tile : tiles) EXPECT_EQ(putTile(dashboard, sap(), tile, ""), std::nullopt);
    return dashboard;
}

TEST(TileEditing, FirstFreeCell) {
    struct Case {
        int columns, rows;
        std::vector<TileDefinition> tiles;
        const char* expected;
    };
    // Keys are two digits of column, then two of row, and the search goes down a column before
    // moving right. In the second case the 1 x 2 tile covers 0000 and 0001, so 0002 is next
    // although column 1 is also in use.
    const std::vector<Case> cases{
        {7, 6, {}, "0000"},
        {7, 6, {tileAt("0000", " 1 x 2"), tileAt("0100")}, "0002"},
        {7, 6, {tileAt("0000")}, "0001"},
        // Wide and tall: the cell to the right, below and diagonally below right are taken.
        {2, 4, {tileAt("0000", " 2 x 2"), tileAt("0002"), tileAt("0003")}, "0102"},
        // A grid of more than ten columns gives four-digit keys.
        {12, 4, {}, "0000"},
        // Full grid.
        {4, 4,
         [] {
             // All 16 cells of the 4 x 4 grid are taken. The expected "0000" is then the same
             // answer as for an empty grid, so a caller cannot tell the two apart by the key.
             std::vector<TileDefinition> all;
             for (int c = 0; c < 4; ++c)
                 for (int r = 0; r < 4; ++r) all.push_back(tileAt(cellKey(c, r)));
             return all;
         }(),
         "0000"},
    };
    for (const Case& c : cases) EXPECT_EQ(firstFreeCell(grid(c.columns, c.rows, c.tiles)), c.expected);

    // Forty tiles fill columns 0 to 9 of eleven, so the first free cell is column 10, row 0:
    // "1000".
    std::vector<TileDefinition> columnsFull;
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 4; ++r) columnsFull.push_back(tileAt(cellKey(c, r)));
    EXPECT_EQ(firstFreeCell(grid(11, 4, columnsFull)), "1000");
}

TEST(TileEditing, SubLinesOccupyTheirCellToo) {
    Dashboard dashboard = grid(6, 4, {});
    // The line is appended directly, without putTile, so cell 0000 has a rule line but no tile
    // line. It still counts as taken.
    dashboard.lines.push_back("0000 # <Response>;>;5;Warning;");
    EXPECT_EQ(firstFreeCell(dashboard), "0001");
}

TEST(TileEditing, NewTileFromTriedSensor) {
    TriedSensor sensor;
    sensor.name = "SAP SysInfo";
    sensor.description = "System information: release, kernel";
    sensor.command = "SAP SysInfo";
    sensor.picture = 7;
    sensor.parameters = "/Mode=1 <Extra> (hint)";
    sensor.profileFile = "SAP.P00";
    // The family prefix is dropped from the name, the header ends before the colon, and the
    // parameters end before " <Extra>". Picture 7 becomes the two-digit "07".
    const TileDefinition d = newTileFrom(sensor, "0102", "/base");
    EXPECT_EQ(d.tile.key, "0102");
    EXPECT_EQ(d.tile.name, "SysInfo");
    EXPECT_EQ(d.tile.header, "System information");
    EXPECT_EQ(d.tile.sensor, "SAP SysInfo.Exe");
    EXPECT_EQ(d.tile.profile, "SAP.P00");
    EXPECT_EQ(d.tile.parameters, "/Mode=1");
    EXPECT_EQ(d.tile.imageIndex, "07");
    EXPECT_EQ(d.tile.tileType, '0');
    EXPECT_EQ(d.tile.chartType, '0');
    EXPECT_EQ(d.tile.delay, 60);
    EXPECT_EQ(d.tile.historyBars, 12);
    EXPECT_EQ(d.stateMail.subject, "State of %Sensor changed to %State");
    EXPECT_EQ(d.valueMail.subject, "%Sensor: %Channel: %Value %Unit");
    EXPECT_EQ(d.stateExec.parameters, "'State of %Sensor changed to %State'");
    EXPECT_EQ(d.valueExec.directory, "/base");
    // A new tile has to pass validation as it stands, before the user edits anything.
    EXPECT_EQ(validate(d, sap()), std::nullopt);

    // Chart bars turn the tile into type '1', and "0 3" fills two of the four places, the others
    // becoming "xx". A chosen profile takes precedence over the profile file, which is still set
    // from above.
    sensor.chartBars = chartBarsOf("0 3");
    sensor.profileChoice = "OTHER.P01";
    sensor.name = "SAP Monitoring With A Long Name";
    const TileDefinition flow = newTileFrom(sensor, "0000", "/base");
    EXPECT_EQ(flow.tile.tileType, '1');
    EXPECT_EQ(flow.tile.chartType, '1');
    EXPECT_EQ(flow.tile.chartBars, (std::array<std::string, 4>{"00", "03", "xx", "xx"}));
    EXPECT_EQ(flow.tile.profile, "OTHER.P01");
    EXPECT_EQ(flow.tile.name, "Monitoring");

    // The same sensor object is changed further, so earlier settings carry over. Here "<Probe>" in
    // the parameters decides the program, not the name.
    sensor.name = "Gsn CpuLoad";
    sensor.parameters = "Host <Probe>";
    EXPECT_EQ(newTileFrom(sensor, "0000", "").tile.sensor, "SAP Probe.Exe");
    // The parameters still contain "<Probe>", yet a name starting with "Mon" leads to the
    // monitoring program.
    sensor.name = "Mon Dialog";
    EXPECT_EQ(newTileFrom(sensor, "0000", "").tile.sensor, "SAP Monitoring.Exe");
}

TEST(TileEditing, SpinSteps) {
    struct Case {
        int current, moved, step, low, high, expected;
    };
    // A move by one counts as one click and becomes a whole step: 60 to 61 with step 10 gives 70.
    // A larger move, 60 to 250, is taken as the value itself. Steps past a bound stay on it, as 10
    // to 9 does with a low bound of 10.
    const std::vector<Case> cases{
        {60, 61, 10, 10, 99999, 70},   {60, 59, 10, 10, 99999, 50},
        {10, 9, 10, 10, 99999, 10},    {99999, 100000, 10, 10, 99999, 99999},
        {4, 3, 1, 4, 99, 4},           {99, 100, 1, 4, 99, 99},
        {0, -1, 1, 0, 99, 0},          {6, 7, 1, 0, 6, 6},
        {60, 250, 10, 10, 99999, 250},
    };
    for (const Case& c : cases)
        EXPECT_EQ(steppedValue(c.current, c.moved, c.step, c.low, c.high), c.expected)
            << c.current << " -> " << c.moved;
    // Frame colours run from 0 to 17 and wrap at both ends, where the stepped values above stop.
    EXPECT_EQ(nextFrameColour(0, 1), 1);
    EXPECT_EQ(nextFrameColour(0, -1), 17);
    EXPECT_EQ(nextFrameColour(17, 1), 0);
}

TEST(TileEditing, RuleInputs) {
    // The value may be empty, or a number with a decimal comma and a minus in front only; item,
    // comparison and colour are required. A semicolon in the item is refused, as it separates the
    // fields of a rule line.
    const std::vector<std::pair<OrvRule, bool>> cases{
        {{"<Response>", ">", "5", "Warning"}, true}, {{"Cpu", "<=", "", "Set Alert"}, true},
        {{"Cpu", "<=", "-1,5", "Aqua"}, true},       {{"", "<=", "1", "Aqua"}, false},
        {{"Cpu", "", "1", "Aqua"}, false},           {{"Cpu", "=", "1", ""}, false},
        {{"Cpu;Mem", "=", "1", "Aqua"}, false},      {{"Cpu", "=", "1-", "Aqua"}, false},
        {{"Cpu", "=", "1,,2", "Aqua"}, false},       {{"Cpu", "=", ",", "Aqua"}, false},
        {{"Cpu", "=", "-", "Aqua"}, false},          {{"Cpu", "=", "abc", "Aqua"}, false},
    };
    for (const auto& [rule, ok] : cases)
        EXPECT_EQ(!ruleInputProblem(rule).has_value(), ok) << rule.item << " " << rule.value;
}

TEST(TileEditing, Layouts) {
    // Writing and reading a layout are inverse, and the blanks are part of the format: "2x3" is
    // not read.
    EXPECT_EQ(layoutText(2, 3), " 2 x 3");
    EXPECT_EQ(readLayout(" 2 x 3"), (std::pair{2, 3}));
    EXPECT_EQ(readLayout("2x3"), std::nullopt);
    // A choice is found by its full label, so a shortened one yields nothing.
    EXPECT_EQ(choiceCode(kChartTypes, "Pie(s)"), '7');
    EXPECT_EQ(choiceCode(kChartTypes, "Pie"), std::nullopt);
}

}  // namespace
}  // namespace q::dashboards

namespace q::dashboards {
namespace {

TEST(NotificationChecks, MailAddresses) {
    // An address needs text before the @ and a dot after it with text on both sides; blanks are
    // refused.
    const std::vector<std::pair<const char*, bool>> cases{
        {"a@b.c", true}, {"ops@example.org", true}, {"@b.c", false}, {"a@.bc", false}, {"a@b.c.", false},
        {"", false},     {"a b@c.d", false},        {"ab.c", false}, {"a@bc", false},
    };
    for (const auto& [address, valid] : cases) EXPECT_EQ(isMailAddress(address), valid) << address;
}

TEST(NotificationChecks, TraceFileNames) {
    // The name must include an existing directory and a file part. The file itself need not exist,
    // as the test never creates Tile.Trc.
    const std::string dir = std::filesystem::temp_directory_path().string();
    EXPECT_TRUE(isTraceFileName(dir + "/Tile.Trc"));
    EXPECT_FALSE(isTraceFileName(dir + "/"));
    EXPECT_FALSE(isTraceFileName("Tile.Trc"));
    EXPECT_FALSE(isTraceFileName(dir + "/no-such-dir-here/Tile.Trc"));
}

}  // namespace
}  // namespace q::dashboards
