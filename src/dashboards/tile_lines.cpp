/*
 * Turns the lines of a dashboard definition into structs and back. lineKind classes a line,
 * readTileLineInto hands it to the reader for that kind, and tileDefinitionLines calls the
 * matching writers. The tile line is read and written through one column table; the header and the
 * sub-lines are written by joining pieces, whose lengths must add up to the columns the readers
 * use. Numbers that cannot be read raise no error but become zero or a default.
 */
#include "dashboards/tile_lines.h"

#include <algorithm>

#include "platform/text.h"

namespace q::dashboards {

using platform::cols;
using platform::colsFrom;
using platform::padLeft;
using platform::padRight;
using platform::trim;
using platform::zeroPadded;

namespace {

// A fixed field: 1-based first and last column.
struct Column {
    const char* name;
    std::size_t first;
    std::size_t last;
    // Both ends count, so columns 6 to 15 give 10.
    std::size_t width() const { return last - first + 1; }
};

// The tile line; the ";" fields (profile, sensor, parameters, header) follow from column 78.
// The enum names the rows of the table, in the same order.
// clang-format off
enum TileField {
    // A new field must take the same place here and in kTileColumns: the static_assert compares
    // only the counts, so two swapped rows would still compile and exchange their columns.
    Key, Name, TileType, ChartType, Width, Height, Flowing, ItemLimit, ObjectType1, Delay,
    GaugeType1, FrameColour, GaugeType2, ImageIndex, HoldState, Bar1, Bar2, Bar3, Bar4, NameDisplay,
    Sorting, ZoomOnAlert, HistoryBars, KeepData, MutexName, ShowHeader, ShowLegend, ShowTitle, Flags, ObjectType2
};
constexpr Column kTileColumns[] = {
    // field               first last
    {"cell key",          1,   4},
    {"tile name",         6,  15},
    {"tile type",        17,  17},
    {"chart type",       18,  18},
    {"layout width",     19,  20},
    {"layout height",    21,  23},
    {"flowing",          25,  25},
    {"item limit",       26,  27},
    {"object type 1",    28,  28},
    {"delay",            29,  33},
    {"gauge type 1",     34,  34},
    {"frame colour",     35,  36},
    {"gauge type 2",     37,  37},
    {"image index",      38,  39},
    {"hold the state",   40,  40},
    {"chart bar 1",      41,  42},
    {"chart bar 2",      43,  44},
    {"chart bar 3",      45,  46},
    {"chart bar 4",      47,  48},
    {"name display",     49,  49},
    {"sorting",          50,  50},
    {"zoom on alert",    51,  51},
    {"history bars",     52,  54},
    {"keep the data",    55,  55},
    {"mutex name",       56,  65},
    {"show header",      66,  66},
    {"show legend",      67,  67},
    {"show title",       68,  68},
    {"flags",            69,  76},
    {"object type 2",    77,  77},
};
// clang-format on
static_assert(std::size(kTileColumns) == ObjectType2 + 1, "one row per tile field");
// Equals the last column of object type 2. tileLine starts from this many blanks, which puts the
// first ";" field in column 78, where kTileFields expects it.
constexpr std::size_t kTileFixedWidth = 77;
// tileLine right-aligns the height in three columns, so a height of 5 has its digit in column 23,
// inside the part that is read.
constexpr std::size_t kLayoutHeightRead = 22;  // readers take columns 22-23 of the height

// The header line (29 characters; an older layout has 28).
enum HeaderField { Columns, Rows, Tag, Borders, Logging, Smart, Hide, GaugeFont, ImageFont };
// readHeader indexes these rows by HeaderField, so the order must match. headerLine does not use
// the table; its pieces reach these columns only with a tag of ten characters.
constexpr Column kHeaderColumns[] = {
    {"grid columns", 1, 2},     {"grid rows", 3, 4},          {"family tag", 6, 15},
    {"tile borders", 16, 17},   {"detailed logging", 19, 20}, {"smart layouts", 21, 21},
    {"hide the tiles", 23, 23}, {"gauge font", 25, 26},       {"image font", 28, 29},
};

// Mail and program-start sets: fixed switches, then ";"-ended fields.
constexpr std::size_t kActivated = 8;
// Each switch takes one column and is followed by a blank, hence steps of two. The state sets then
// leave room for eight event flags and a blank: 12 + 8 + 1 = 21 for mail and 18 + 8 + 1 = 27 for
// program starts.
constexpr std::size_t kAvailable = 10;
constexpr std::size_t kWaitUntilDone = 12;
constexpr std::size_t kHideWindow = 14;
constexpr std::size_t kUseShell = 16;
constexpr std::size_t kMailEvents = 12;       // "$": eight flags in columns 12-19
constexpr std::size_t kMailStateFields = 21;  // "$" fields from column 21
constexpr std::size_t kMailValueFields = 12;  // "%" fields from column 12
constexpr std::size_t kExecEvents = 18;       // "!": eight flags in columns 18-25
constexpr std::size_t kExecStateFields = 27;
constexpr std::size_t kExecValueFields = 18;
// Pair i starts at column 8 + 4 * i with its availability two columns on, so the four pairs and
// their blanks end at column 23.
constexpr std::size_t kTraceSwitches = 8;  // four pairs "X E " from column 8
constexpr std::size_t kTraceNames = 24;    // four file names from column 24
constexpr std::size_t kSubLineText = 8;    // "*", "@", "#": text from column 8
constexpr std::size_t kSystemLineLimit = 120;
constexpr std::size_t kTileFields = 78;

std::string field(std::string_view line, const Column& column) {
    return cols(line, column.first, column.last);
}

// Writes `text` left-aligned into the column, cut to its width.
void put(std::string& line, const Column& column, std::string_view text) {
    // The excess is dropped on the right: "abcdefghijkl" in a ten-column field becomes
    // "abcdefghij". Without the cut, replace would lengthen the line and shift every later column.
    const std::string fitted =
        padRight(text.substr(0, std::min(text.size(), column.width())), column.width());
    // The line must already reach the column before this field, otherwise replace throws
    // std::out_of_range; tileLine fills the whole fixed part with blanks beforehand.
    line.replace(column.first - 1, column.width(), fitted);
}

// Columns count from 1, so 0 must not be passed. Past the end of a short line the result is
// `missing`.
char charAt(std::string_view line, std::size_t column, char missing = ' ') {
    return column <= line.size() ? line[column - 1] : missing;
}

// Case is ignored, so "x" and "X" both switch on. A column past the end reads as a blank and is
// off.
bool isOn(std::string_view line, std::size_t column, char on) {
    return platform::toUpper(std::string(1, charAt(line, column))) == platform::toUpper(std::string(1, on));
}

char mark(bool on, char onChar) {
    return on ? onChar : '.';
}

// Trimming comes first because the writers pad some numbers with blanks: "   60" gives 60.
int number(std::string_view text, int otherwise = 0) {
    long value = 0;
    return platform::parseInt(trim(text), value) ? static_cast<int>(value) : otherwise;
}

// The length test must stay in front, as it keeps both index accesses inside the text. "4", " 4"
// and "+4" are refused.
bool twoDigits(std::string_view text) {
    return text.size() == 2 && std::isdigit(static_cast<unsigned char>(text[0])) &&
           std::isdigit(static_cast<unsigned char>(text[1]));
}

// A blank, a letter or a missing column counts as '0', so the type strings that readTileLine
// builds from two such characters hold digits only.
char digitOr0(std::string_view line, std::size_t column) {
    const char c = charAt(line, column);
    return std::isdigit(static_cast<unsigned char>(c)) ? c : '0';
}

// The fields of `text` cut at ";"; missing fields are empty.
std::vector<std::string> splitFields(std::string_view text, std::size_t count) {
    // The result has exactly `count` entries, which lets callers index it unchecked. "a;b" with a
    // count of 4 gives "a", "b" and two empty fields; "a;b;c" with a count of 2 gives "a" and "b"
    // and drops the rest.
    std::vector<std::string> fields;
    std::size_t from = 0;
    while (fields.size() < count) {
        // When `from` equals the size, one empty field is still due after a closing ";". Only
        // beyond it is the text used up, and there substr would throw.
        if (from > text.size()) {
            fields.emplace_back();
            continue;
        }
        // find returns npos for a last field without ";". min turns that into the end of the text;
        // otherwise semicolon + 1 would wrap to 0 and the text would be read again from its start.
        const std::size_t semicolon = std::min(text.find(';', from), text.size());
        fields.emplace_back(text.substr(from, semicolon - from));
        from = semicolon + 1;
    }
    return fields;
}

// Empty entries keep their ";" so that later ones hold their position: {"a ", "", "b"} gives
// "a;;b;".
std::string endedFields(const std::vector<std::string>& fields) {
    std::string text;
    for (const std::string& f : fields) text += trim(f) + ";";
    return text;
}

// With a four-character key the result is seven characters long, which is why the switches and the
// sub-line texts begin in column 8.
std::string prefix(std::string_view key, char kind) {
    return std::string(key) + " " + kind + " ";
}

// Flag i stands in column first + i, and eventText writes the flags in the same order.
EventFlags readEvents(std::string_view line, std::size_t first) {
    EventFlags events{};
    for (std::size_t i = 0; i < events.size(); ++i) events[i] = isOn(line, first + i, 'X');
    return events;
}

std::string eventText(const EventFlags& events) {
    std::string text;
    for (bool on : events) text += mark(on, 'X');
    return text;
}

// Serves both mail lines. With `stateSet` false the fields start where the event flags would
// stand, and set.events keeps the value it had.
void readMailSet(OrvMailSet& set, std::string_view line, bool stateSet) {
    set.activated = isOn(line, kActivated, 'X');
    set.available = isOn(line, kAvailable, 'E');
    if (stateSet) set.events = readEvents(line, kMailEvents);
    const auto f = splitFields(colsFrom(line, stateSet ? kMailStateFields : kMailValueFields), 6);
    set.recipient = f[0];
    set.sender = f[1];
    set.subject = f[2];
    set.smtpUser = f[3];
    set.scrambledPassword = f[4];
    set.smtpServer = f[5];
}

// An activated, available state set with only its first event on starts "0102 $ X E X....... ", 20
// characters, so the recipient lands in column 21. An unavailable set is marked D, not ".".
std::string mailLine(std::string_view key, const OrvMailSet& set, bool stateSet) {
    std::string line = prefix(key, stateSet ? '$' : '%');
    line += std::string{mark(set.activated, 'X'), ' ', set.available ? 'E' : 'D', ' '};
    if (stateSet) line += eventText(set.events) + " ";
    // The password is not trimmed: its scrambled bytes may include blanks.
    return line + endedFields({set.recipient, set.sender, set.subject, set.smtpUser}) +
           set.scrambledPassword + ";" + trim(set.smtpServer) + ";";
}

// Works like readMailSet, but five switches precede the flags or fields, which therefore start in
// column 18.
void readExecSet(OrvExecSet& set, std::string_view line, bool stateSet) {
    set.activated = isOn(line, kActivated, 'X');
    set.available = isOn(line, kAvailable, 'E');
    set.waitUntilDone = isOn(line, kWaitUntilDone, 'X');
    set.hideWindow = isOn(line, kHideWindow, 'X');
    set.useShell = isOn(line, kUseShell, 'X');
    if (stateSet) set.events = readEvents(line, kExecEvents);
    const auto f = splitFields(colsFrom(line, stateSet ? kExecStateFields : kExecValueFields), 3);
    set.program = f[0];
    set.parameters = f[1];
    set.directory = f[2];
}

// The value form of an activated, unavailable set that uses the shell starts "0102 & X D . . X ",
// 17 characters, so the program lands in column 18.
std::string execLine(std::string_view key, const OrvExecSet& set, bool stateSet) {
    std::string line = prefix(key, stateSet ? '!' : '&');
    line += std::string{mark(set.activated, 'X'),     ' ', set.available ? 'E' : 'D', ' ',
                        mark(set.waitUntilDone, 'X'), ' ', mark(set.hideWindow, 'X'), ' ',
                        mark(set.useShell, 'X'),      ' '};
    if (stateSet) line += eventText(set.events) + " ";
    return line + endedFields({set.program, set.parameters, set.directory});
}

void readTraceSet(OrvTraceSet& set, std::string_view line) {
    const auto names = splitFields(colsFrom(line, kTraceNames), 4);
    // names has four entries whatever the line holds, matching the four traces, so names[i] stays
    // in range.
    for (std::size_t i = 0; i < set.traces.size(); ++i) {
        set.traces[i].on = isOn(line, kTraceSwitches + 4 * i, 'X');
        set.traces[i].available = isOn(line, kTraceSwitches + 4 * i + 2, 'E');
        set.traces[i].file = names[i];
    }
}

std::string traceSetLine(std::string_view key, const OrvTraceSet& set) {
    std::string line = prefix(key, kTraceMark);
    // All switches stand before the first file name, so the names are gathered during the loop and
    // joined after it.
    std::vector<std::string> names;
    for (const TraceSwitch& trace : set.traces) {
        line += std::string{mark(trace.on, 'X'), ' ', trace.available ? 'E' : 'D', ' '};
        names.push_back(trace.file);
    }
    return line + endedFields(names);
}

std::string ruleLine(std::string_view key, const OrvRule& rule) {
    return prefix(key, '#') + endedFields({rule.item, rule.op, rule.value, rule.reaction});
}

}  // namespace

// A tile's name begins in column 6, the column of the mark, so lineKind would take a tile named
// this way for a sub-line.
bool isSubLineMark(char c) {
    return std::string_view("*#@$%!&;").find(c) != std::string_view::npos || c == kTraceMark;
}

bool isCellKey(std::string_view key) {
    // isdigit is undefined for negative values, which a byte such as A7 has where char is signed;
    // hence the cast.
    return key.size() == 4 && std::all_of(key.begin(), key.end(),
                                          [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::string lineKey(std::string_view line) {
    return cols(line, 1, 4);
}

LineKind lineKind(std::string_view line) {
    // Must come before the key test: a header also starts with four digits, as in "0604 ", and its
    // tag stands where a tile's name would, so it would pass for a tile line.
    if (familyOfTag(field(line, kHeaderColumns[Tag]))) return LineKind::Header;
    // The length test protects line[5], which is column 6.
    if (!isCellKey(lineKey(line)) || line.size() < 6) return LineKind::Other;
    switch (line[5]) {
        case '*':
            return LineKind::SystemList;
        case '@':
            return LineKind::Source;
        case '#':
            return LineKind::Rule;
        case '$':
            return LineKind::StateMail;
        case '%':
            return LineKind::ValueMail;
        case '!':
            return LineKind::StateExec;
        case '&':
            return LineKind::ValueExec;
        case kTraceMark:
            return LineKind::Trace;
        case ';':
            return LineKind::Reserved;
        default:
            // Whatever is not a mark, a blank included, is taken as the start of a tile name.
            return LineKind::Tile;
    }
}

// Column 6 and row 4 give "0604". Both numbers must lie in 0..99, or isCellKey no longer accepts
// the result.
std::string cellKey(int column, int row) {
    return zeroPadded(column, 2) + zeroPadded(row, 2);
}

// A key whose digits cannot be read gives 0, which is also a valid column, so isCellKey has to be
// asked where the difference matters.
int keyColumn(std::string_view key) {
    return number(cols(key, 1, 2));
}

int keyRow(std::string_view key) {
    return number(cols(key, 3, 4));
}

// ---- Header ----

GridSettings readHeader(std::string_view line) {
    GridSettings s;
    // Like the font sizes, the grid size counts only as two digits: a sign or a blank in a
    // hand-edited header would make the header written back a column wider.
    const std::string columns = field(line, kHeaderColumns[Columns]);
    const std::string rows = field(line, kHeaderColumns[Rows]);
    // A refused value leaves the default of GridSettings, 6 columns or 4 rows.
    if (twoDigits(columns)) s.columns = number(columns);
    if (twoDigits(rows)) s.rows = number(rows);
    const std::string borders = trim(field(line, kHeaderColumns[Borders]));
    // Any text other than blank or "0" is on, such as the 8 that headerLine writes.
    s.borders = !borders.empty() && borders != "0";
    // Trimmed because the field is two columns wide and the 28-character header has ". " there.
    // Only "." switches this and the next two settings off; other content counts as on.
    s.detailedLogging = trim(field(line, kHeaderColumns[Logging])) != ".";
    s.smartLayouts = field(line, kHeaderColumns[Smart]) != ".";
    s.hideTiles = field(line, kHeaderColumns[Hide]) != ".";
    const std::string gauge = field(line, kHeaderColumns[GaugeFont]);
    const std::string image = field(line, kHeaderColumns[ImageFont]);
    // In the 28-character header, columns 25-26 hold ". " and column 29 does not exist, so neither
    // font passes twoDigits and both become 2.
    s.gaugeFont = twoDigits(gauge) ? number(gauge) : 2;
    s.imageFont = twoDigits(image) ? number(image) : 2;
    return s;
}

std::string headerLine(const GridSettings& s, const Family& family) {
    return zeroPadded(s.columns, 2) + zeroPadded(s.rows, 2) + " " + family.tag + (s.borders ? " 8" : " 0") +
           (s.detailedLogging ? " X" : " .") + (s.smartLayouts ? " X" : " .") + (s.hideTiles ? " X" : " .") +
           " " + zeroPadded(s.gaugeFont, 2) + " " + zeroPadded(s.imageFont, 2);
}

std::string initialHeader(const Family& family) {
    return "0604 " + family.tag + " 0 . X . . 02";
}

// ---- Tile line ----

OrvTile readTileLine(std::string_view line) {
    const auto at = [&line](TileField f) { return field(line, kTileColumns[f]); };
    // The "flowing" column is written but not read back, because OrvTile::flowing() derives it
    // from the tile type.
    OrvTile t;
    t.key = at(Key);
    t.name = platform::trimRight(at(Name));
    t.tileType = charAt(line, kTileColumns[TileType].first);
    t.chartType = charAt(line, kTileColumns[ChartType].first);
    // A number that cannot be read becomes 0, not the default of OrvTile: a blank delay gives 0,
    // not 60.
    t.width = number(at(Width));
    t.height = number(cols(line, kLayoutHeightRead, kTileColumns[Height].last));
    t.itemLimit = number(at(ItemLimit));
    // The two digits lie far apart: "12" has its 1 in column 28 and its 2 in column 77. The gauge
    // type is split in the same way over columns 34 and 37.
    t.objectType = {digitOr0(line, kTileColumns[ObjectType1].first),
                    digitOr0(line, kTileColumns[ObjectType2].first)};
    t.delay = number(at(Delay));
    t.gaugeType = {digitOr0(line, kTileColumns[GaugeType1].first),
                   digitOr0(line, kTileColumns[GaugeType2].first)};
    t.frameColour = number(at(FrameColour));
    t.imageIndex = at(ImageIndex);
    t.holdState = isOn(line, kTileColumns[HoldState].first, '!');
    // Bar i is reached as Bar1 + i, so Bar1 to Bar4 must stay consecutive in TileField.
    for (std::size_t i = 0; i < t.chartBars.size(); ++i)
        t.chartBars[i] = at(static_cast<TileField>(Bar1 + i));
    // On a line that ends early, this and the sorting get the same values as a new OrvTile.
    t.nameDisplay = charAt(line, kTileColumns[NameDisplay].first, '.');
    t.sorting = charAt(line, kTileColumns[Sorting].first, '0');
    t.zoomOnAlert = isOn(line, kTileColumns[ZoomOnAlert].first, '!');
    t.historyBars = number(at(HistoryBars));
    t.keepData = isOn(line, kTileColumns[KeepData].first, '!');
    t.mutexName = platform::trimRight(at(MutexName));
    t.showHeader = isOn(line, kTileColumns[ShowHeader].first, 'x');
    t.showLegend = isOn(line, kTileColumns[ShowLegend].first, 'x');
    t.showTitle = isOn(line, kTileColumns[ShowTitle].first, 'x');
    t.flags = platform::trimRight(at(Flags));
    const auto f = splitFields(colsFrom(line, kTileFields), 4);
    t.profile = f[0];
    t.sensor = f[1];
    t.parameters = f[2];
    t.header = f[3];
    return t;
}

std::string tileLine(const OrvTile& t) {
    // Columns 5, 16 and 24 belong to no field and keep the blanks set here.
    std::string line(kTileFixedWidth, ' ');
    const auto set = [&line](TileField f, std::string_view text) { put(line, kTileColumns[f], text); };
    const auto setChar = [&set](TileField f, char c) { set(f, std::string(1, c)); };
    set(Key, t.key);
    set(Name, trim(t.name));
    setChar(TileType, t.tileType);
    setChar(ChartType, t.chartType);
    set(Width, padLeft(std::to_string(t.width), 2));
    set(Height, padLeft(std::to_string(t.height), 3));
    setChar(Flowing, t.flowing() ? 'x' : '.');
    set(ItemLimit, zeroPadded(t.itemLimit, 2));
    // The emptiness test comes before the index, so a type string that is too short is written as
    // '0'.
    setChar(ObjectType1, cols(t.objectType, 1, 1).empty() ? '0' : t.objectType[0]);
    set(Delay, padLeft(std::to_string(t.delay), 5));
    setChar(GaugeType1, cols(t.gaugeType, 1, 1).empty() ? '0' : t.gaugeType[0]);
    set(FrameColour, zeroPadded(t.frameColour, 2));
    setChar(GaugeType2, cols(t.gaugeType, 2, 2).empty() ? '0' : t.gaugeType[1]);
    // A longer index than two digits is shown by picture 23; a negative one (two columns cannot
    // hold its sign and digit) by picture 00, like one that is no number.
    set(ImageIndex, t.imageIndex.size() > 2 ? "23" : zeroPadded(std::max(number(t.imageIndex), 0), 2));
    setChar(HoldState, mark(t.holdState, '!'));
    for (std::size_t i = 0; i < t.chartBars.size(); ++i)
        set(static_cast<TileField>(Bar1 + i), t.chartBars[i]);
    setChar(NameDisplay, t.nameDisplay);
    // Sorting only means something when all channels are shown.
    setChar(Sorting, t.chartBars[0] == "xx" ? t.sorting : '0');
    setChar(ZoomOnAlert, mark(t.zoomOnAlert, '!'));
    set(HistoryBars, zeroPadded(t.historyBars, 3));
    setChar(KeepData, mark(t.keepData, '!'));
    set(MutexName, trim(t.mutexName).empty() ? "<Profile>" : trim(t.mutexName));
    setChar(ShowHeader, mark(t.showHeader, 'x'));
    setChar(ShowLegend, mark(t.showLegend, 'x'));
    setChar(ShowTitle, mark(t.showTitle, 'x'));
    set(Flags, t.flags);
    setChar(ObjectType2, cols(t.objectType, 2, 2).empty() ? '0' : t.objectType[1]);
    // The title ends the line without a ";". None of the four texts may contain one, since
    // readTileLine cuts at each ";" and takes just four fields.
    return line + t.profile + ";" + t.sensor + ";" + t.parameters + ";" + t.header;
}

// ---- Sub-lines ----

void readTileLineInto(TileDefinition& d, std::string_view line) {
    // Only the list, source and rule lines use this text. The other readers get the whole line,
    // because their columns count from its start.
    const std::string text = colsFrom(line, kSubLineText);
    // Called once for each line of a tile, beginning with a fresh definition: systems and rules
    // are appended, while the other parts are overwritten by a later line of the same kind. The
    // key in the line is not compared with the tile's.
    switch (lineKind(line)) {
        case LineKind::Tile:
            d.tile = readTileLine(line);
            break;
        case LineKind::SystemList:
            // One field more than there are ";" also keeps an entry that lacks its closing ";".
            // The empty piece after a closing one is skipped.
            for (const std::string& entry : splitFields(text, std::count(text.begin(), text.end(), ';') + 1))
                if (!entry.empty()) d.systems.push_back(entry);
            break;
        case LineKind::Source: {
            const auto f = splitFields(text, 4);
            // Set even when all four captions are empty, so that an "@" line that was present is
            // written again.
            d.source = std::array<std::string, 4>{f[0], f[1], f[2], f[3]};
            break;
        }
        case LineKind::Rule: {
            const auto f = splitFields(text, 4);
            d.rules.push_back({f[0], f[1], f[2], f[3]});
            break;
        }
        case LineKind::StateMail:
            readMailSet(d.stateMail, line, true);
            break;
        case LineKind::ValueMail:
            readMailSet(d.valueMail, line, false);
            break;
        case LineKind::StateExec:
            readExecSet(d.stateExec, line, true);
            break;
        case LineKind::ValueExec:
            readExecSet(d.valueExec, line, false);
            break;
        case LineKind::Trace:
            readTraceSet(d.traces, line);
            break;
        case LineKind::Header:
        case LineKind::Reserved:
        case LineKind::Other:
            break;
    }
}

std::vector<std::string> systemListLines(const std::string& key, const std::vector<std::string>& systems) {
    std::vector<std::string> lines;
    const std::string start = prefix(key, '*');
    std::string line = start;
    for (const std::string& system : systems) {
        // The 1 stands for the ";". At 110 characters an entry of 9 still fits, reaching exactly
        // 120, while one of 10 starts a new line. The first test lets an entry longer than the
        // limit have a line of its own, without a bare prefix line before it.
        if (line.size() > start.size() && line.size() + system.size() + 1 > kSystemLineLimit) {
            lines.push_back(line);
            line = start;
        }
        line += system + ";";
    }
    // An empty list gives no line at all.
    if (line.size() > start.size()) lines.push_back(line);
    return lines;
}

std::vector<std::string> tileDefinitionLines(const TileDefinition& d) {
    const std::string& key = d.tile.key;
    // These six lines are written even when the sets are not activated; "*", "@" and "#" lines
    // appear only when there is something to hold.
    std::vector<std::string> lines{tileLine(d.tile),
                                   mailLine(key, d.stateMail, true),
                                   mailLine(key, d.valueMail, false),
                                   execLine(key, d.stateExec, true),
                                   execLine(key, d.valueExec, false),
                                   traceSetLine(key, d.traces)};
    for (std::string& system : systemListLines(key, d.systems)) lines.push_back(std::move(system));
    if (d.source) {
        const auto& s = *d.source;
        // Unlike endedFields, this neither trims the captions nor closes the last one with ";".
        lines.push_back(prefix(key, '@') + s[0] + ";" + s[1] + ";" + s[2] + ";" + s[3]);
    }
    for (const OrvRule& rule : d.rules) lines.push_back(ruleLine(key, rule));
    return lines;
}

}  // namespace q::dashboards
