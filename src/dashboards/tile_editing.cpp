/*
 * Works out the editor's decisions from plain values, without touching a window or keeping
 * anything between calls. For a new tile, chartBarsOf turns the chosen channels into chart bars,
 * firstFreeCell finds its cell, and newTileFrom combines such results with defaults into a
 * definition. The remaining functions translate layouts and choices to and from text, step spin
 * values and check an entered rule.
 */
#include "dashboards/tile_editing.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "platform/text.h"

namespace q::dashboards {

using platform::cols;
using platform::colsFrom;
using platform::startsWith;
using platform::trim;

namespace {

// A tile line's layout as the cell search reads it: width in columns 19-20, height in 22-23.
constexpr std::size_t kWidthFirst = 19, kWidthLast = 20;
constexpr std::size_t kHeightFirst = 22, kHeightLast = 23;

constexpr std::size_t kNameWidth = 10;
constexpr std::size_t kFamilyPrefix = 4;  // "SAP ", "SPS ", ...

// Without the mark, find gives npos and substr returns the whole text.
std::string cutBefore(const std::string& text, const std::string& mark) {
    return text.substr(0, text.find(mark));
}

// The description up to the earliest ", ", "; " or ": ".
std::string headerOfDescription(const std::string& description) {
    std::size_t end = description.size();
    // A missing mark gives npos, the largest value, so min ignores it. "Disk: free, total" gives
    // "Disk".
    for (const char* mark : {", ", "; ", ": "}) end = std::min(end, description.find(mark));
    return description.substr(0, end);
}

std::string sensorProgram(const TriedSensor& sensor) {
    if (startsWith(sensor.name, "Mon ") || startsWith(sensor.name, "Gbl ")) return "SAP Monitoring.Exe";
    if (startsWith(sensor.name, "Gsn ")) {
        const std::size_t open = sensor.parameters.find('<');
        std::string inner = open == std::string::npos ? std::string() : sensor.parameters.substr(open + 1);
        // Drops the closing ">": parameters ending in "<Dumps>" give "SAP Dumps.Exe". The test is
        // needed because pop_back on an empty string is undefined.
        if (!inner.empty()) inner.pop_back();
        return "SAP " + inner + ".Exe";
    }
    return sensor.command + ".Exe";
}

// Accepts "", "12", "-3" and "1,5"; refuses "-", ",5", "5,", "1,2,3" and "1-2".
bool isNumberText(const std::string& text) {
    if (text.empty()) return true;
    const std::string digits = text.front() == '-' ? text.substr(1) : text;
    if (digits.empty() || std::count(digits.begin(), digits.end(), ',') > 1) return false;
    if (digits.front() == ',' || digits.back() == ',') return false;
    return std::all_of(digits.begin(), digits.end(),
                       [](char c) { return c == ',' || std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

std::string layoutText(int width, int height) {
    return " " + std::to_string(width) + " x " + std::to_string(height);
}

// Blanks around the numbers are trimmed, so " 2 x 3" gives 2 and 3. A side that is not a number
// gives nothing, as a missing " x " does.
std::optional<std::pair<int, int>> readLayout(const std::string& text) {
    const std::size_t x = text.find(" x ");
    if (x == std::string::npos) return std::nullopt;
    long width = 0, height = 0;
    if (!platform::parseInt(trim(text.substr(0, x)), width) ||
        !platform::parseInt(trim(text.substr(x + 3)), height))
        return std::nullopt;
    return std::pair{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<char> choiceCode(const std::vector<std::string>& choices, const std::string& text) {
    // The match is exact, including the leading blank some choices have: " Gauge" is at position 3
    // of kTileTypes and gives '3'.
    const auto it = std::find(choices.begin(), choices.end(), text);
    if (it == choices.end()) return std::nullopt;
    return static_cast<char>('0' + (it - choices.begin()));
}

std::string firstFreeCell(const Dashboard& dashboard) {
    const GridSettings grid = dashboard.settings();
    std::set<std::string> occupied;
    for (const std::string& line : dashboard.lines) {
        const LineKind kind = lineKind(line);
        if (kind == LineKind::Header || kind == LineKind::Other) continue;
        const std::string key = lineKey(line);
        occupied.insert(key);
        // Other lines that hold a place take just their own cell; the layout columns are read for
        // tiles alone.
        if (kind != LineKind::Tile) continue;
        const int column = keyColumn(key), row = keyRow(key);
        const bool tall = cols(line, kHeightFirst, kHeightLast) == " 2";
        const bool wide = cols(line, kWidthFirst, kWidthLast) == " 2";
        if (tall) occupied.insert(cellKey(column, row + 1));
        if (wide) occupied.insert(cellKey(column + 1, row));
        // A 2 x 2 tile in column 0, row 0 takes rows 0 and 1 of columns 0 and 1, so in an
        // otherwise empty grid the next free cell is column 0, row 2.
        if (tall && wide) occupied.insert(cellKey(column + 1, row + 1));
    }
    for (int column = 0; column < grid.columns; ++column)
        for (int row = 0; row < grid.rows; ++row)
            if (!occupied.contains(cellKey(column, row))) return cellKey(column, row);
    return "0000";
}

std::array<std::string, 4> chartBarsOf(const std::string& chosenChannels) {
    std::array<std::string, 4> bars{"xx", "xx", "xx", "xx"};
    std::istringstream words(chosenChannels);
    long position = 0;
    std::string word;
    // The index moves on only for a usable word, so others leave no gap: "0 x 3" gives "00", "03",
    // "xx", "xx". Words after the fourth usable one are not read.
    for (std::size_t i = 0; i < bars.size() && words >> word;)
        if (platform::parseInt(word, position) && position >= 0 && position <= 99)
            bars[i++] = platform::zeroPadded(static_cast<int>(position), 2);
    return bars;
}

TileDefinition newTileFrom(const TriedSensor& sensor, const std::string& key, const std::string& directory) {
    TileDefinition d;
    OrvTile& t = d.tile;
    t.key = key;
    t.chartBars = sensor.chartBars;
    // Bars are filled from the front, so the first one tells whether any channel was chosen. If
    // so, the tile starts as " Flow(s)" with "B/Line", otherwise as " Chart" with "Bar(s)".
    const bool flows = t.chartBars[0] != "xx";
    t.tileType = flows ? '1' : '0';
    t.chartType = flows ? '1' : '0';
    t.itemLimit = 0;
    t.historyBars = 12;
    t.frameColour = 0;
    t.showLegend = false;
    t.showTitle = true;
    t.showHeader = false;
    t.sorting = '0';
    t.delay = 60;
    t.gaugeType = "01";
    t.objectType = "01";
    t.mutexName = "<Profile>";
    t.header = headerOfDescription(sensor.description);
    t.sensor = sensorProgram(sensor);
    t.imageIndex = platform::zeroPadded(sensor.picture, 2);
    // Skips the four-character prefix and keeps up to ten characters: "SAP Monitoring" gives
    // "Monitoring".
    t.name = trim(colsFrom(sensor.name, kFamilyPrefix + 1).substr(0, kNameWidth));
    t.profile = trim(sensor.profileChoice).empty() ? sensor.profileFile : trim(sensor.profileChoice);
    // Two cuts, so the text ends at whichever mark comes first: "Host (a) <b>" gives "Host".
    t.parameters = trim(cutBefore(cutBefore(sensor.parameters, " <"), "("));
    d.stateMail.subject = "State of %Sensor changed to %State";
    d.valueMail.subject = "%Sensor: %Channel: %Value %Unit";
    for (OrvExecSet* set : {&d.stateExec, &d.valueExec}) {
        // The single quotes make splitParameters pass the whole sentence as one argument, with its
        // placeholders filled in later.
        set->parameters = "'State of %Sensor changed to %State'";
        set->directory = directory;
    }
    return d;
}

// A difference of exactly one counts as a click. With 60 shown and a step of 10, 61 gives 70 and
// 59 gives 50, while 75 is taken as typed. std::clamp needs `low` not above `high`.
int steppedValue(int current, int moved, int step, int low, int high) {
    int next = moved;
    if (moved == current + 1) next = current + step;
    if (moved == current - 1) next = current - step;
    return std::clamp(next, low, high);
}

int nextFrameColour(int code, int direction) {
    // The remainder of a negative number is negative in C++, so the count is added before the
    // second one: code 0 stepped by -1 gives -1, then 17. Code 17 stepped by 1 gives 0.
    return ((code + direction) % kFrameColours + kFrameColours) % kFrameColours;
}

std::optional<std::string> ruleInputProblem(const OrvRule& rule) {
    if (trim(rule.item).empty() || trim(rule.op).empty() || trim(rule.reaction).empty())
        return std::string("Item, operator and action are needed");
    // Line breaks are refused along with ";" and share its message. The untrimmed fields are
    // searched, so a break at either end counts as well.
    for (const std::string* field : {&rule.item, &rule.op, &rule.value, &rule.reaction})
        if (field->find_first_of(";\r\n") != std::string::npos)
            return std::string("\";\" is not allowed in a Rule");
    if (!isNumberText(trim(rule.value))) return std::string("The value must be a number");
    return std::nullopt;
}

}  // namespace q::dashboards
