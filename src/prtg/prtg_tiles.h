#pragma once
// What the object list lends the tile editor: the sensor whose channels were shown (a new PRTG
// tile is made of it) and the loaded tree (the objects a PRTG tile can cover).
#include <memory>
#include <string>
#include <vector>

#include "dashboards/tile_sources.h"
#include "prtg/object_tree.h"

namespace q::app {
class App;
}

namespace q::prtg {

// The object list between events.
struct LoadedTree {
    ObjectTree tree;
    std::string serverProfile;  // the profile file whose server answered the tree
    std::string channelsOf;     // the id of the sensor whose channels were requested last
};

// The objects a PRTG tile can cover: every object of the type and sensor type of the tile's first
// object, chosen where the tile's parameters name it, described by its probe ("1"), group ("2"),
// device ("3") or own name ("4"). Nothing when the first object is not in the tree.
std::optional<std::vector<dashboards::TileObject>> objectsOfTile(const ObjectTree& tree,
                                                                 const dashboards::OrvTile& tile);

void lendTreeToTiles(app::App& app, std::shared_ptr<const LoadedTree> loaded);

// The channels of a PRTG tile's object become its rule items: asked of the tile's server.
void lendChannelsToTiles(app::App& app);

}  // namespace q::prtg
