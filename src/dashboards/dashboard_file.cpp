/*
 * Keeps a definition file as a plain list of lines and derives tiles and settings from it on
 * demand, so unchanged lines survive a rewrite as they were read. Changes run in three layers:
 * checks on a single tile, edits of the lines in memory, and whole operations that read the file,
 * edit it and write it back. A refused edit ends the operation before writing. In the edits and
 * checks an optional string carries the reason for a refusal, and nothing means success; the whole
 * operations turn this into an Outcome.
 */
#include "dashboards/dashboard_file.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/private_file.h"
#include "platform/text.h"
#include "app/scramble.h"

namespace q::dashboards {

using platform::trim;

namespace {

constexpr int kMinDelay = 10;
constexpr int kMaxDelay = 99999;
constexpr std::size_t kNameWidth = 10;
// The mutex name is measured after trimming, the flags as they stand, so trailing blanks count
// towards the eight characters.
constexpr std::size_t kMutexWidth = 10;
constexpr std::size_t kFlagsWidth = 8;

// A line that belongs to the tile of `key`: the header and keyless lines never do, even when
// their first four characters look like the key.
bool belongsTo(const std::string& line, const std::string& key) {
    const LineKind kind = lineKind(line);
    return kind != LineKind::Header && kind != LineKind::Other && lineKey(line) == key;
}

// These are the characters that end a field or a line in the file; a text holding one would be
// read back as two.
bool breaksLines(const std::string& text) {
    return text.find_first_of(";\r\n") != std::string::npos;
}

std::string refusedText(const std::string& what) {
    return "Invalid " + what + ": \";\" and line breaks are not allowed";
}

// Each text of the tile that is stored between ";" separators, with the name it is reported by.
std::vector<std::pair<std::string, std::string>> storedTexts(const TileDefinition& d) {
    // The order matters: validate reports the first text that breaks a line. The tile name is not
    // in the list because validate checks it separately.
    const OrvTile& t = d.tile;
    std::vector<std::pair<std::string, std::string>> texts{
        {"Profile", t.profile}, {"Sensor-Name", t.sensor},   {"Parameters", t.parameters},
        {"Header", t.header},   {"Mutex-Name", t.mutexName}, {"Flags", t.flags}};
    for (const std::string& system : d.systems) texts.emplace_back("Host-System", system);
    if (d.source)
        for (const std::string& caption : *d.source) texts.emplace_back("Source", caption);
    for (const OrvRule& r : d.rules)
        for (const std::string* f : {&r.item, &r.op, &r.value, &r.reaction}) texts.emplace_back("Rule", *f);
    for (const OrvMailSet* m : {&d.stateMail, &d.valueMail})
        for (const std::string* f :
             {&m->recipient, &m->sender, &m->subject, &m->smtpUser, &m->scrambledPassword, &m->smtpServer})
            texts.emplace_back("Mail-Setting", *f);
    for (const OrvExecSet* e : {&d.stateExec, &d.valueExec})
        for (const std::string* f : {&e->program, &e->parameters, &e->directory})
            texts.emplace_back("Exec-Setting", *f);
    for (const TraceSwitch& trace : d.traces.traces) texts.emplace_back("Trace-File", trace.file);
    return texts;
}

bool inRange(int value, int low, int high) {
    return value >= low && value <= high;
}

// The first two characters of the key are the column, the last two the row: "0604" with " / "
// between gives "06 / 04".
std::string keyText(const std::string& key, const char* between) {
    return platform::cols(key, 1, 2) + between + platform::cols(key, 3, 4);
}

Outcome failed(std::string message) {
    return {false, std::move(message)};
}

std::string loadError(const DashboardPlace& place) {
    return "Error loading " + place.family->base + ".Prf !";
}

}  // namespace

// ---- The record ----

bool Dashboard::hasHeader() const {
    return std::any_of(lines.begin(), lines.end(),
                       [](const std::string& line) { return lineKind(line) == LineKind::Header; });
}

GridSettings Dashboard::settings() const {
    // Searches from the end because the last header counts when there are several; putSettings
    // replaces that same one.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (lineKind(*it) == LineKind::Header) return readHeader(*it);
    return GridSettings{};
}

std::optional<TileDefinition> Dashboard::tile(const std::string& key) const {
    std::optional<TileDefinition> found;
    // A first pass settles whether the key has a tile line at all. Sub-lines without one do not
    // make a tile, and the result stays empty.
    for (const std::string& line : lines)
        if (lineKind(line) == LineKind::Tile && lineKey(line) == key) found.emplace();
    if (!found) return found;
    // The second pass starts at the top again, so lines of the key that stand before the tile line
    // are read too, in file order.
    for (const std::string& line : lines)
        if (belongsTo(line, key)) readTileLineInto(*found, line);
    return found;
}

std::vector<TileDefinition> Dashboard::tiles() const {
    std::vector<TileDefinition> all;
    std::vector<std::string> keys;
    for (const std::string& line : lines) {
        if (lineKind(line) != LineKind::Tile) continue;
        const std::string key = lineKey(line);
        // tile() already gathers all lines of a key, so a second tile line with the same key must
        // not add the tile again.
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
        keys.push_back(key);
        // The dereference holds because the line just found is a tile line of this key, which is
        // what tile() looks for.
        all.push_back(*tile(key));
    }
    return all;
}

DashboardRead readDashboard(const std::filesystem::path& path) {
    DashboardRead read;
    auto lines = platform::readTextLines(path);
    if (!lines)
        read.error = "Error loading " + path.filename().string() + " !";
    else
        read.dashboard.lines = std::move(*lines);
    return read;
}

std::string writeDashboard(const std::filesystem::path& path, const Dashboard& dashboard) {
    // The result is a message, so an empty string means success; changeFile relies on that.
    if (platform::replacePrivateFile(path, platform::joinCrLf(dashboard.lines))) return {};
    return "Error saving " + path.filename().string() + " !";
}

// ---- Checks ----

std::optional<std::string> validate(const TileDefinition& d, const Family& family) {
    const OrvTile& t = d.tile;
    const std::string name = trim(t.name);
    // The name is tested for emptiness first, which makes reading its first character valid.
    if (name.empty() || name.size() > kNameWidth || isSubLineMark(name[0]) || breaksLines(name))
        return "Invalid " + family.word + "-Name";
    // The type fields hold character codes, not numbers: '3' passes as a character between '0' and
    // '4', while the plain number 3 would be refused. Type '1' also needs a first chart bar other
    // than "xx".
    if (!inRange(t.tileType, '0', '4') || (t.tileType == '1' && t.chartBars[0] == "xx"))
        return "Invalid " + family.word + "-Mode";
    if (!inRange(t.chartType, '0', '7')) return "Invalid " + family.word + "-Typ";
    if (!inRange(t.width, 1, 9) || !inRange(t.height, 1, 9)) return "Invalid " + family.word + "-Layout";
    if (!inRange(t.delay, kMinDelay, kMaxDelay)) return std::string("Invalid Delay-Time");
    if (!inRange(t.sorting, '0', '6')) return std::string("Invalid Sort-Type");
    if (trim(t.profile).empty()) return std::string("Invalid Profile");
    if (trim(t.sensor).empty()) return std::string("Invalid Sensor-Name");
    // An empty header is accepted only for object types that begin with "9".
    if (trim(t.header).empty() && platform::cols(t.objectType, 1, 1) != "9")
        return std::string("Invalid Header");
    if (!isCellKey(t.key)) return std::string("Invalid Cell-Key");
    if (!inRange(t.itemLimit, 0, 99)) return std::string("Invalid Item-Limit");
    if (!inRange(t.historyBars, 4, 99)) return std::string("Invalid History-Bars");
    if (!inRange(t.frameColour, 0, 17)) return std::string("Invalid Frame-Colour");
    if (trim(t.mutexName).size() > kMutexWidth) return std::string("Invalid Mutex-Name");
    if (t.flags.size() > kFlagsWidth) return std::string("Invalid Flags");
    // Runs last, so the specific messages above come first and a separator inside a text is
    // reported only when everything else is in order.
    for (const auto& [what, text] : storedTexts(d))
        if (breaksLines(text)) return refusedText(what);
    return std::nullopt;
}

std::optional<std::string> setMailPassword(OrvMailSet& set, const std::string& password,
                                           const app::Scrambler& scrambler) {
    // The scrambled form is checked, not the typed password, because that is what goes between the
    // separators. A password without ";" can still be refused when scrambling produces one.
    const std::string scrambled = scrambler.scrambleBytes(password);
    // The byte scrambler works on the first 255 characters only; a longer password would not
    // come back whole.
    if (breaksLines(scrambled) || password.size() > 255)
        return std::string("Invalid SMTP-Password: it cannot be stored, please choose another one");
    // Reached only after the checks, so a refused password leaves the previous one in the set.
    set.scrambledPassword = scrambled;
    return std::nullopt;
}

std::string mailPassword(const OrvMailSet& set, const app::Scrambler& scrambler) {
    // The same call scrambles and restores: applying it to the stored form gives the password
    // back.
    return scrambler.scrambleBytes(set.scrambledPassword);
}

// ---- Changes in memory ----

std::optional<std::string> putTile(Dashboard& dashboard, const Family& family,
                                   const TileDefinition& definition, const std::string& oldKey) {
    // Everything up to the final assignment works on `kept`, so a refusal leaves the dashboard as
    // it was.
    if (auto problem = validate(definition, family)) return problem;
    std::vector<std::string> kept;
    // The tile's old lines are left out before the cell is checked; otherwise saving a tile in its
    // own cell would clash with itself.
    for (const std::string& line : dashboard.lines)
        if (oldKey.empty() || !belongsTo(line, oldKey)) kept.push_back(line);
    const std::string& key = definition.tile.key;
    // Moving 0604 to 0705 is refused here if another tile line already has the key 0705.
    for (const std::string& line : kept)
        if (lineKind(line) == LineKind::Tile && lineKey(line) == key)
            return family.word + " on " + keyText(key, " / ") + " already defined !";
    // The new lines go to the end, so a changed tile moves behind the others in file order, and
    // tiles() then lists it last.
    for (std::string& line : tileDefinitionLines(definition)) kept.push_back(std::move(line));
    dashboard.lines = std::move(kept);
    return std::nullopt;
}

std::optional<std::string> moveTile(Dashboard& dashboard, const Family& family, const std::string& oldKey,
                                    const std::string& newKey) {
    std::optional<TileDefinition> definition = dashboard.tile(oldKey);
    if (!definition) return family.word + " on " + keyText(oldKey, " / ") + " not defined !";
    // Only the key changes; putTile then writes all lines anew under it and drops those of the old
    // key. Because putTile validates, a tile that no longer passes the checks cannot be moved
    // either.
    definition->tile.key = newKey;
    return putTile(dashboard, family, *definition, oldKey);
}

std::size_t deleteTile(Dashboard& dashboard, const std::string& key) {
    const std::size_t before = dashboard.lines.size();
    // A key without lines removes nothing and gives 0, which deleteTileInFile does not treat as a
    // failure.
    std::erase_if(dashboard.lines, [&key](const std::string& line) { return belongsTo(line, key); });
    return before - dashboard.lines.size();
}

void putSettings(Dashboard& dashboard, const Family& family, const GridSettings& settings) {
    auto& lines = dashboard.lines;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (lineKind(*it) == LineKind::Header) {
            // A reverse iterator's base points one element further on, so the step by one is
            // needed to erase the header itself. Erasing invalidates the iterator, hence the break
            // straight after.
            lines.erase(std::next(it).base());
            break;
        }
    lines.push_back(headerLine(settings, family));
}

// ---- Whole operations ----

std::string savedMessage(const Family& family, const std::string& key) {
    return family.word + " on " + keyText(key, "/") + " now saved...";
}

namespace {
// Reads the family file, applies `change` and writes the file back when it succeeded.
template <typename Change>
Outcome changeFile(const DashboardPlace& place, Change change) {
    // The file is read afresh for each operation, so the change applies to what is on disk now and
    // not to an older copy held by the caller.
    DashboardRead read = readDashboard(place.definitionFile());
    if (!read.ok()) return failed(loadError(place));
    if (auto problem = change(read.dashboard)) return failed(*problem);
    const std::string written = writeDashboard(place.definitionFile(), read.dashboard);
    if (!written.empty()) return failed(written);
    return {true, {}};
}
}  // namespace

Outcome saveTile(const DashboardPlace& place, const TileDefinition& definition, const std::string& oldKey) {
    Outcome outcome = changeFile(
        place, [&](Dashboard& dashboard) { return putTile(dashboard, *place.family, definition, oldKey); });
    // changeFile leaves the message empty on success; the confirmation is added only then, so a
    // failure text is never overwritten.
    if (outcome.ok) outcome.message = savedMessage(*place.family, definition.tile.key);
    return outcome;
}

Outcome moveTileInFile(const DashboardPlace& place, const std::string& oldKey, const std::string& newKey) {
    Outcome outcome = changeFile(
        place, [&](Dashboard& dashboard) { return moveTile(dashboard, *place.family, oldKey, newKey); });
    // Names the new cell, where the tile now is.
    if (outcome.ok) outcome.message = savedMessage(*place.family, newKey);
    return outcome;
}

Outcome deleteTileInFile(const DashboardPlace& place, const std::string& key) {
    return changeFile(place, [&](Dashboard& dashboard) -> std::optional<std::string> {
        deleteTile(dashboard, key);
        return std::nullopt;
    });
}

Outcome saveSettings(const DashboardPlace& place, const GridSettings& settings) {
    // Settings can be saved before any tile exists: a missing file is created first, since
    // changeFile fails when there is nothing to read.
    if (!ensureDashboardFile(place)) return failed(loadError(place));
    Outcome outcome = changeFile(place, [&](Dashboard& dashboard) -> std::optional<std::string> {
        putSettings(dashboard, *place.family, settings);
        return std::nullopt;
    });
    std::error_code ec;
    // An existing log is left alone, because replacing it would empty it. The settings are already
    // written at this point and stay so if the log cannot be created.
    if (outcome.ok && settings.detailedLogging && !std::filesystem::exists(place.logFile(), ec) &&
        !platform::replaceFileAtomically(place.logFile(), {}))
        return failed("Error creating " + place.family->base + ".Log !");
    return outcome;
}

bool ensureDashboardFile(const DashboardPlace& place) {
    std::error_code ec;
    if (std::filesystem::exists(place.definitionFile(), ec)) return true;
    // The new file holds one line, the family's initial header; an empty message from writing
    // means it worked.
    return writeDashboard(place.definitionFile(), Dashboard{{initialHeader(*place.family)}}).empty();
}

}  // namespace q::dashboards
