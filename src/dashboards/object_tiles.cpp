/*
 * Builds a new tile from a PRTG sensor, turns a new tile into a global one, and converts between
 * object ids and a PRTG tile's parameter text. Reading and writing that text share one rule for an
 * id, digits only, so what is written can be read back. Text that comes from a server is cleared
 * of separators before it enters a tile's header or source captions.
 */
#include "dashboards/object_tiles.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "dashboards/tile_editing.h"
#include "platform/text.h"

namespace q::dashboards {

using platform::trim;

namespace {

constexpr std::size_t kNameWidth = 10;
constexpr char kLocalProbe[] = "(Local Probe";

bool isId(const std::string& text) {
    // The cast is needed because isdigit is undefined for negative char values, which occur with
    // non-ASCII text. An empty text is no id.
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Names come from the server or the SAP system: a ";" or line break would split the stored line,
// and the source captions cannot be edited, so such characters are shown as blanks.
std::string storable(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == ';' || c == '\r' || c == '\n'; }, ' ');
    return text;
}

std::size_t chosenChannels(const std::array<std::string, 4>& chartBars) {
    // "xx" marks a bar without a channel, so the result lies between 0 and 4.
    return static_cast<std::size_t>(std::count_if(chartBars.begin(), chartBars.end(),
                                                  [](const std::string& bar) { return bar != "xx"; }));
}

}  // namespace

TileDefinition prtgTileFrom(const PrtgSensorSource& sensor, const std::array<std::string, 4>& chartBars,
                            const std::string& key, const std::string& directory) {
    TriedSensor tried;
    tried.chartBars = chartBars;
    tried.picture = sensor.picture;
    // Supplies the defaults for the whole tile; the assignments below replace some of them and so
    // must come after it.
    TileDefinition d = newTileFrom(tried, key, directory);
    OrvTile& t = d.tile;
    const std::string name = storable(sensor.name);
    t.header = trim(name);
    // Trimmed again after the cut, as the tenth character can be a blank: "Disk Free C" is cut to
    // "Disk Free " and ends as "Disk Free".
    t.name = trim(t.header.substr(0, kNameWidth));
    t.sensor = kPrtgTileProgram;
    t.profile = sensor.serverProfile;
    t.parameters = prtgParameters({sensor.id}, "");
    t.nameDisplay = '4';
    // Only a single channel changes the types; with none or several, those from newTileFrom stay.
    if (chosenChannels(chartBars) == 1) {
        t.tileType = '0';
        t.chartType = '0';
    }
    d.source = std::array<std::string, 4>{storable(shortProbe(sensor.probe)), storable(sensor.group),
                                          storable(sensor.device), name};
    return d;
}

std::string shortProbe(const std::string& probe) {
    std::string text = probe;
    // Keeps the closing bracket and the blank after it: "A (B) (C)" becomes "A (B) ". The next
    // step sees only this shortened text.
    if (const std::size_t pair = text.find(") ("); pair != std::string::npos) text = text.substr(0, pair + 2);
    if (const std::size_t local = text.find(kLocalProbe); local != std::string::npos)
        text = text.substr(0, local + std::string(kLocalProbe).size()) + ")";
    return text;
}

std::vector<std::string> tileObjectIds(const std::string& parameters) {
    std::vector<std::string> ids;
    const std::size_t start = parameters.find("id=");
    if (start == std::string::npos) return ids;
    // Steps from "#" to "#" behind the first "id=". "id=12#x#15" gives 12 and 15, and a "#" at the
    // end adds only an empty piece, which is dropped.
    for (std::size_t from = start + 3;;) {
        const std::size_t hash = parameters.find('#', from);
        // Without a further "#" the count is npos, which takes the rest of the text.
        const std::string id = trim(parameters.substr(from, hash == std::string::npos ? hash : hash - from));
        if (isId(id)) ids.push_back(id);
        if (hash == std::string::npos) return ids;
        from = hash + 1;
    }
}

std::string prtgParameters(const std::vector<std::string>& chosenIds, const std::string& firstId) {
    std::vector<std::string> ids;
    std::copy_if(chosenIds.begin(), chosenIds.end(), std::back_inserter(ids), isId);
    // The fallback must be an id as well; otherwise the result is the bare prefix, from which
    // tileObjectIds reads an empty list.
    if (ids.empty() && isId(firstId)) ids.push_back(firstId);
    return kPrtgParameters + platform::join(ids, "#");
}

void makeGlobal(TileDefinition& definition, const GlobalSource& source) {
    definition.tile.profile = "Global";
    definition.systems = source.systems;
    std::array<std::string, 4> captions;
    // The captions are cleaned on the way into a new array, so the source stays unchanged.
    std::transform(source.captions.begin(), source.captions.end(), captions.begin(), storable);
    definition.source = captions;
}

}  // namespace q::dashboards
