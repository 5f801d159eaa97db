#pragma once
// The lines of a dashboard definition file: the header (grid settings), the tile line of 77 fixed
// columns followed by ";" fields, and the sub-lines of a tile ("*", "@", "#", "$", "%", "!", "&",
// and the trace line marked by byte A7). Every line of a tile starts with its four-digit cell key.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dashboards/family.h"

namespace q::dashboards {

inline constexpr char kTraceMark = '\xA7';  // the section sign in Windows-1252

enum class LineKind {
    Header,
    SystemList,  // "*"
    Source,      // "@"
    Rule,        // "#"
    StateMail,   // "$"
    ValueMail,   // "%"
    StateExec,   // "!"
    ValueExec,   // "&"
    Trace,       // byte A7
    Reserved,    // ";"
    Tile,        // any other character: the first of the tile's name
    Other,       // no four-digit key: belongs to no tile, carried along as it is
};

LineKind lineKind(std::string_view line);
// Characters 1 to 4.
std::string lineKey(std::string_view line);
// The sub-line characters a tile name may not start with.
bool isSubLineMark(char c);

// "CCRR": column and row, two zero-padded digits each.
std::string cellKey(int column, int row);
int keyColumn(std::string_view key);
int keyRow(std::string_view key);
bool isCellKey(std::string_view key);

// ---- Header (`OrvGridSettings`) ----

struct GridSettings {
    int columns = 6;
    int rows = 4;
    bool borders = false;
    bool detailedLogging = false;
    bool smartLayouts = true;
    bool hideTiles = false;
    int gaugeFont = 2;  // font size added for gauges, 0..20
    int imageFont = 2;  // font size added for images, 0..20
};

GridSettings readHeader(std::string_view line);
std::string headerLine(const GridSettings& settings, const Family& family);
// The header a missing definition file is created with: "0604 " + tag + " 0 . X . . 02".
std::string initialHeader(const Family& family);

// ---- Tile line (`OrvTile`) ----

struct OrvTile {
    std::string key = "0000";
    std::string name;      // at most 10 characters
    char tileType = '0';   // "0" Chart, "1" Flow(s), "2" Listing, "3" Gauge, "4" Image
    char chartType = '0';  // "0" Bar(s) .. "7" Pie(s)
    int width = 1;         // layout in cells, 1..9
    int height = 1;
    int itemLimit = 0;              // 0..99, 0 no limit
    std::string objectType = "00";  // two digits, kept in columns 28 and 77
    int delay = 60;                 // seconds, 10..99999
    std::string gaugeType = "00";   // two digits, kept in columns 34 and 37
    int frameColour = 0;            // 0..17
    std::string imageIndex = "00";
    bool holdState = false;
    std::array<std::string, 4> chartBars{"xx", "xx", "xx", "xx"};
    char nameDisplay = '.';  // "." none, "1".."4"
    char sorting = '0';      // "0".."6"
    bool zoomOnAlert = false;
    int historyBars = 12;  // 4..99
    bool keepData = false;
    std::string mutexName = "<Profile>";
    bool showHeader = false;
    bool showLegend = false;
    bool showTitle = true;
    std::string flags;    // columns 69-76, handed to the tile's process
    std::string profile;  // a profile file name or "Global"
    std::string sensor;   // the sensor program
    std::string parameters;
    std::string header;  // the tile's title text

    bool flowing() const { return tileType == '1'; }
};

OrvTile readTileLine(std::string_view line);
std::string tileLine(const OrvTile& tile);

// ---- Sub-lines ----

struct OrvRule {
    std::string item;
    std::string op;  // "=", "<>", ">", ">=", "<", "<="
    std::string value;
    std::string reaction;  // "Warning", "Set Alert", a colour name, "<Mail>", "<Exec>", "<Trace>"
};

// The eight events of the state sets: green, yellow, red, failure, start, stop, suspend, resume.
using EventFlags = std::array<bool, 8>;

struct OrvMailSet {
    bool activated = false;
    bool available = false;  // the set was complete when saved ("E"), else "D"
    EventFlags events{};     // state set only
    std::string recipient, sender, subject, smtpUser;
    std::string scrambledPassword;  // as stored: ScrambleBytes of the password
    std::string smtpServer;
};

struct OrvExecSet {
    bool activated = false;
    bool available = false;
    bool waitUntilDone = false;
    bool hideWindow = false;
    bool useShell = false;
    EventFlags events{};  // state set only
    std::string program, parameters, directory;
};

enum TraceIndex { MailTrace = 0, ExecTrace = 1, ValueTrace = 2, RfcTrace = 3 };

struct TraceSwitch {
    bool on = false;
    bool available = false;
    std::string file;
};

struct OrvTraceSet {
    std::array<TraceSwitch, 4> traces{};  // mail, program start, values, RFC
};

// One tile with every line that carries its key.
struct TileDefinition {
    OrvTile tile;
    std::vector<std::string> systems;                  // "*": host systems of a global tile
    std::optional<std::array<std::string, 4>> source;  // "@": the four source captions
    std::vector<OrvRule> rules;                        // "#", in file order
    OrvMailSet stateMail, valueMail;                   // "$", "%"
    OrvExecSet stateExec, valueExec;                   // "!", "&"
    OrvTraceSet traces;                                // byte A7
};

// Fills the part of `definition` that `line` holds (a line of the tile's key).
void readTileLineInto(TileDefinition& definition, std::string_view line);

// The lines of one tile as they are written: the tile line, "$", "%", "!", "&", the trace line,
// the "*" lines, the "@" line and the rules.
std::vector<std::string> tileDefinitionLines(const TileDefinition& definition);

// "*" lines: entries ended by ";", a new line begun before an entry that would pass 120 characters.
std::vector<std::string> systemListLines(const std::string& key, const std::vector<std::string>& systems);

}  // namespace q::dashboards
