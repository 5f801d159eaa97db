/*
 * Gives the tile editor three callbacks that read the object list's data only when they are
 * called. lendTreeToTiles installs the two that look into the loaded tree, and lendChannelsToTiles
 * the one that asks the server and reads the names from its answer file. Object names go through
 * objectRow, so the editor shows the same text as the list.
 */
#include "prtg/prtg_tiles.h"

#include "app/app.h"
#include "dashboards/object_tiles.h"
#include "platform/files.h"
#include "platform/text.h"
#include "prtg/prtg_request.h"
#include "prtg/prtg_screen.h"
#include "prtg/server_request.h"
#include "sensors/result_answers.h"

namespace q::prtg {

namespace {

// Sub-item 1 is the name column of objectRow, so a change in its column order must be followed
// here.
std::string shownName(const PrtgObject& object) {
    return objectRow(object).subItems[1];
}

// The description a tile's name display choice gives an object, as the object list shows it.
std::string described(const PrtgObject& object, char nameDisplay) {
    switch (nameDisplay) {
        case '1':
            return object.probe;
        case '2':
            return object.group;
        case '3':
            return object.device;
        default:
            return shownName(object);
    }
}

std::optional<dashboards::PrtgSensorSource> sensorOf(const LoadedTree& loaded) {
    const PrtgObject* sensor = findObject(loaded.tree, loaded.channelsOf);
    // With an empty channelsOf there is no sensor, whatever the lookup gives for an empty id.
    if (!sensor || loaded.channelsOf.empty()) return std::nullopt;
    return dashboards::PrtgSensorSource{loaded.serverProfile, sensor->id,    shownName(*sensor),
                                        sensor->probe,        sensor->group, sensor->device,
                                        sensor->picture};
}

// The names of the object's channels as the result list shows them.
std::vector<std::string> channelNames(app::App& app, const std::string& profileFile, const std::string& id) {
    const std::string path = channelsPath(id);
    // A failed and a cancelled request both give an empty list; after a failure the message has
    // already been shown. The answer is read at once, since the next request for this profile file
    // writes to the same answer file.
    if (path.empty() || requestFromServer(app, profileFile, path) != Asked::Fetched) return {};
    const auto lines = platform::readTextLines(serverAnswerFile(app, profileFile));
    std::vector<std::string> names;
    for (const ui::ListRow& row :
         sensors::readServerChannels(lines.value_or(std::vector<std::string>{})).rows)
        names.push_back(row.subItems[0]);
    return names;
}

}  // namespace

std::optional<std::vector<dashboards::TileObject>> objectsOfTile(const ObjectTree& tree,
                                                                 const dashboards::OrvTile& tile) {
    const std::vector<std::string> ids = dashboards::tileObjectIds(tile.parameters);
    const PrtgObject* first = ids.empty() ? nullptr : findObject(tree, ids.front());
    if (!first) return std::nullopt;
    std::vector<dashboards::TileObject> objects;
    for (const PrtgObject& object : tree)
        if (object.type == first->type && object.hostOrSensorType == first->hostOrSensorType)
            objects.push_back(
                {object.id, described(object, tile.nameDisplay), tileHasObject(tile.parameters, object.id)});
    return objects;
}

void lendTreeToTiles(app::App& app, std::shared_ptr<const LoadedTree> loaded) {
    dashboards::TileSources& sources = dashboards::tileSources(app);
    // The callback shares ownership of the loaded tree instead of copying it, so it sees what the
    // tree holds at the time of the call.
    sources.prtgSensor = [loaded] { return sensorOf(*loaded); };
    sources.prtgObjects =
        [loaded](const dashboards::OrvTile& tile) -> std::optional<std::vector<dashboards::TileObject>> {
        // The ids belong to one server, so a tile of another profile gets nothing rather than an
        // unrelated object with the same id.
        if (!platform::equalsIgnoringCase(platform::trim(tile.profile), loaded->serverProfile))
            return std::nullopt;
        return objectsOfTile(loaded->tree, tile);
    };
}

void lendChannelsToTiles(app::App& app) {
    // app is captured by reference and must outlive the callback.
    dashboards::tileSources(app).prtgChannels = [&app](const std::string& profileFile,
                                                       const std::string& id) {
        return channelNames(app, profileFile, id);
    };
}

}  // namespace q::prtg
