/*
 * Writes and reads the lines of the family log and of the trace files, and turns log lines into
 * rows for display. Both kinds of line use fixed 1-based columns; log lines go on with ";" fields
 * from column 29. readLogRows carries the marks of the mutexes from line to line, so the order in
 * which it goes through the lines affects what the rows show.
 */
#include "dashboards/tile_log.h"

#include <algorithm>
#include <array>

#include "platform/text.h"

namespace q::dashboards {

using platform::cols;
using platform::colsFrom;
using platform::padLeft;
using platform::padRight;
using platform::trim;

namespace {

struct Column {
    const char* name;
    std::size_t first;
    std::size_t last;
    std::size_t width() const { return last - first + 1; }
};

// Log lines: fixed columns, then ";"-separated fields from column 29.
constexpr Column kLogDate{"date", 1, 8};
constexpr Column kLogTime{"time", 10, 17};
constexpr Column kLogToken{"event token", 19, 22};
constexpr Column kLogCell{"cell key", 24, 27};
// Overlaps the ";" fields on purpose of reading: in lock and unlock lines the first field holds
// the mutex name, and both start in column 29.
constexpr Column kLogMutex{"mutex name", 29, 44};
constexpr std::size_t kLogFields = 29;

// Trace lines.
constexpr Column kTraceDate{"date", 1, 8};
constexpr Column kTraceTime{"time", 10, 17};
constexpr Column kTraceKind{"kind", 22, 27};
constexpr Column kTraceTile{"tile name", 29, 38};
constexpr Column kTraceProfile{"profile", 40, 51};
constexpr Column kTraceValue{"value", 54, 63};
constexpr Column kTraceUnit{"unit", 65, 70};

std::string at(std::string_view line, const Column& c) {
    return cols(line, c.first, c.last);
}

void put(std::string& line, const Column& c, std::string_view text, bool rightAligned = false) {
    // Growing the line first keeps replace in range and leaves blanks in the gaps between columns,
    // so a line can be built from an empty string.
    if (line.size() < c.last) line.resize(c.last, ' ');
    const std::string cut(text.substr(0, std::min(text.size(), c.width())));
    line.replace(c.first - 1, c.width(), rightAligned ? padLeft(cut, c.width()) : padRight(cut, c.width()));
}

// A ";" or a line break inside a value would split the field or the line on reading, so each
// becomes a blank: "a;b" is stored as "a b".
std::string oneField(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == ';' || c == '\r' || c == '\n'; }, ' ');
    return text;
}

std::vector<std::string> splitAll(std::string_view text) {
    std::vector<std::string> parts;
    // Empty text means no fields at all, not one empty field; readLogRows depends on the count.
    if (text.empty()) return parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t semicolon = text.find(';', from);
        // For the last part semicolon is npos, and substr limits the huge length to the end of the
        // text. "a;" gives "a" and an empty part.
        parts.emplace_back(text.substr(from, semicolon - from));
        if (semicolon == std::string_view::npos) return parts;
        from = semicolon + 1;
    }
}

struct TokenShow {
    const char* token;
    int picture;
    const char* state;  // empty: the first field
};
constexpr std::array<TokenShow, 10> kTokens{{
    {"Lock", 89, ""},
    {"ULck", 90, ""},
    {"Strt", 87, "<Start>"},
    {"Stop", 88, "<Stop>"},
    {"Fail", 22, "<Failed>"},
    {"Warn", 100, "<Warng>"},
    {"Alrt", 101, "<Alert!>"},
    {"Rset", 102, "<ReSet>"},
    {"Susp", 103, "<Suspnd>"},
    {"Rsme", 102, "<Resme>"},
}};
constexpr int kOtherTokenPicture = 89;
constexpr char kLockedMark = '\xA5';
constexpr char kReleasedMark = '\xA4';

// An empty name means the slot is free; '-' is shown until a lock or unlock entry uses it.
struct MutexSlot {
    std::string name;
    char mark = '-';
};

// A mutex keeps its slot after release and only its mark changes, so its position in the row of
// marks stays the same. Once no slot is free, further names are ignored.
void followMutex(std::array<MutexSlot, kMutexSlots>& slots, const std::string& name, bool locked) {
    auto slot = std::find_if(slots.begin(), slots.end(), [&](const MutexSlot& s) { return s.name == name; });
    if (slot == slots.end())
        slot = std::find_if(slots.begin(), slots.end(), [](const MutexSlot& s) { return s.name.empty(); });
    if (slot == slots.end()) return;  // every slot taken
    slot->name = name;
    slot->mark = locked ? kLockedMark : kReleasedMark;
}

std::string field(const std::vector<std::string>& fields, std::size_t index) {
    return index < fields.size() ? fields[index] : std::string();
}

}  // namespace

std::string logLine(const platform::DateTime& when, std::string_view token, std::string_view key,
                    const std::vector<std::string>& fields) {
    std::string line;
    put(line, kLogDate, when.dateText());
    put(line, kLogTime, when.timeText());
    put(line, kLogToken, token);
    put(line, kLogCell, key);
    // Adds the blank in column 28, so the first field begins in column 29 even when it is empty.
    line.resize(kLogFields - 1, ' ');
    for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? ";" : "") + oneField(fields[i]);
    return line;
}

LogEntry readLogLine(std::string_view line) {
    return {at(line, kLogDate), at(line, kLogTime), at(line, kLogToken), at(line, kLogCell),
            splitAll(colsFrom(line, kLogFields))};
}

std::vector<LogRow> readLogRows(const std::vector<std::string>& lines) {
    std::array<MutexSlot, kMutexSlots> slots{};
    std::vector<LogRow> rows;
    // Goes from the last line to the first, and the rows come out in that order. The marks reflect
    // the lines passed so far, so another direction would change them as well as the order.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        const LogEntry entry = readLogLine(*it);
        const bool lock = entry.token == "Lock";
        if (lock || entry.token == "ULck") {
            // The 16 columns may reach into the next field, so the name is cut at the first ";".
            // The slots are updated before the row is built, so a lock entry's own row can already
            // show its new mark.
            const std::string mutex = at(*it, kLogMutex);
            followMutex(slots, trim(mutex.substr(0, mutex.find(';'))), lock);
        }
        LogRow row;
        row.time = entry.time;
        row.key = entry.key;
        row.cell = cols(entry.key, 1, 2) + "/" + cols(entry.key, 3, 4);
        // Takes the second field from its fifth character up to the first ".": "abc_Disk.exe"
        // becomes "Disk".
        const std::string sensor = colsFrom(field(entry.fields, 1), 5);
        row.sensor = sensor.substr(0, sensor.find('.'));
        row.profile = field(entry.fields, 2);
        const auto shown = std::find_if(kTokens.begin(), kTokens.end(),
                                        [&](const TokenShow& t) { return entry.token == t.token; });
        row.picture = shown == kTokens.end() ? kOtherTokenPicture : shown->picture;
        // Lock, unlock and unknown tokens have no fixed word and show the entry's first field,
        // which for the first two is the mutex name.
        row.state = shown == kTokens.end() || !*shown->state ? field(entry.fields, 0) : shown->state;
        // Fields from the fourth on form the message, with their ";" put back between them.
        for (std::size_t i = 3; i < entry.fields.size(); ++i)
            row.message += (i > 3 ? ";" : "") + entry.fields[i];
        // Entries without a message show one mark per slot instead.
        if (entry.fields.size() <= 3)
            for (const MutexSlot& slot : slots) row.message += slot.mark;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string traceLine(const platform::DateTime& when, const TraceEntry& e) {
    std::string line;
    put(line, kTraceDate, when.dateText());
    put(line, kTraceTime, when.timeText());
    put(line, kTraceKind, e.kind);
    put(line, kTraceTile, oneField(e.tileName));
    put(line, kTraceProfile, oneField(e.profile));
    // Right-aligned so that values line up at column 63; one longer than ten characters still
    // loses its end, not its beginning.
    put(line, kTraceValue, e.value, true);
    put(line, kTraceUnit, oneField(e.unit));
    return platform::trimRight(line);
}

TraceEntry readTraceLine(std::string_view line) {
    // The time is not taken over. Tile name and profile keep their padding blanks, while value and
    // unit are trimmed.
    return {at(line, kTraceDate),    at(line, kTraceKind),        at(line, kTraceTile),
            at(line, kTraceProfile), trim(at(line, kTraceValue)), trim(at(line, kTraceUnit))};
}

}  // namespace q::dashboards
