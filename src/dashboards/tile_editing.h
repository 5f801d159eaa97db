#pragma once
// What the tile editor decides without the window: the cell a new tile takes, the tile a tried
// sensor becomes, the steps of the editor's spins and the checks of a rule being entered.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "dashboards/dashboard_file.h"

namespace q::dashboards {

// ---- Choice lists of the editor, in the order of their codes ----

// Tile types "0".."4".
inline const std::vector<std::string> kTileTypes{" Chart", " Flow(s)", " Listing", " Gauge", " Image"};
// Chart types "0".."7".
inline const std::vector<std::string> kChartTypes{"Bar(s)", "B/Line", "Vertics", "Stack",
                                                  "Area",   "Lines",  "Points",  "Pie(s)"};
// Sortings "0".."6".
inline const std::vector<std::string> kSortings{" No Sorting", " Items Asc", " Items Dsc", " Value Asc",
                                                " Value Dsc",  " Color Asc", " Color Dsc"};
inline const std::vector<std::string> kLayouts{" 1 x 1", " 1 x 2", " 2 x 1", " 2 x 2",
                                               " 1 x 3", " 2 x 3", " 3 x 2", " 3 x 3"};
inline const std::vector<std::string> kRuleItems{"<No of Items>", "<Response>", "<All Items>", "*"};
inline const std::vector<std::string> kRuleOperators{"=", "<>", ">", ">=", "<", "<="};
inline const std::vector<std::string> kRuleReactions{
    "Warning", "Set Alert", "Aqua", "Lime",   "Fuchsia", "Blue",   "Teal",   "Maroon",
    "Green",   "Olive",     "Navy", "Purple", "Silver",  "<Mail>", "<Exec>", "<Trace>"};

// The layout text " W x H" of a tile and back; nothing for a text without " x ".
std::string layoutText(int width, int height);
std::optional<std::pair<int, int>> readLayout(const std::string& text);

// The code of a choice ('0' + its position), or nothing when the text is not one of them.
std::optional<char> choiceCode(const std::vector<std::string>& choices, const std::string& text);

// ---- The cell of a new tile ----

// The first cell no line occupies, column by column (column 00 rows 00 up, then column 01...).
// A tile two cells high or wide also covers the cell below or to the right, and both together the
// cell diagonally below right. "0000" when the grid is full.
std::string firstFreeCell(const Dashboard& dashboard);

// ---- A new tile from a tried sensor ----

// What the sensor screen knows about the sensor that ran last.
struct TriedSensor {
    std::string name;           // the sensor list row, e.g. "SAP Monitoring"
    std::string description;    // its description
    std::string command;        // the first command of the command list
    int picture = 0;            // that command's picture number
    std::string parameters;     // the chosen parameter text
    std::string profileChoice;  // the second parameter choice, empty when none
    std::string profileFile;    // the open profile's file name
    std::array<std::string, 4> chartBars{"xx", "xx", "xx", "xx"};  // the channels chosen for the chart
};

// The chosen channels of the result chart ("0 3 4": row positions) as the four chart bars.
std::array<std::string, 4> chartBarsOf(const std::string& chosenChannels);

// The tile the editor starts with: defaults plus what the sensor gives, at `key`.
TileDefinition newTileFrom(const TriedSensor& sensor, const std::string& key, const std::string& directory);

// ---- Spins ----

// A spin moved from `shown` to `moved`: one step up or down in the field's own step, or, when
// the value was typed, that value; always inside low..high.
int steppedValue(int current, int moved, int step, int low, int high);
// The frame colour code one step up or down, wrapping around the eighteen codes.
int nextFrameColour(int code, int direction);
inline constexpr int kFrameColours = 18;

// ---- Rules being entered ----

// Why "Create" must stay grey for these inputs, or nothing when the rule can be created: item,
// operator and reaction chosen, no ";" in a field (it would split the stored line) and a value
// that is empty or a number ("," as decimal mark, "-" only in front).
std::optional<std::string> ruleInputProblem(const OrvRule& rule);

}  // namespace q::dashboards
