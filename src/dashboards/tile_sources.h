#pragma once
// Tiles that are not made from a tried sensor alone: the PRTG object list and the global access
// hand the tile editor what they know through these hooks, set when they are wired (they use
// the dashboards, not the other way round). A hook that is not set gives nothing.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "dashboards/tile_lines.h"

namespace q::dashboards {

// The PRTG sensor whose channels were requested last, with its server profile.
struct PrtgSensorSource {
    std::string serverProfile;  // the profile file of the server, e.g. "Main.Prf"
    std::string id;
    std::string name;                  // as the object list shows it
    std::string probe, group, device;  // names of the enclosing objects
    int picture = 0;
};

// One object of a PRTG tile on its "Global" page.
struct TileObject {
    std::string id;
    std::string description;
    bool chosen = false;
};

// What the global access requests: the ticked systems and the four captions of the global panel.
struct GlobalSource {
    std::vector<std::string> systems;
    std::array<std::string, 4> captions;
};

struct TileSources {
    std::function<std::optional<PrtgSensorSource>()> prtgSensor;
    // The objects of a PRTG tile from the loaded tree; nothing when the tree loaded is not of the
    // tile's server (or no tree is loaded).
    std::function<std::optional<std::vector<TileObject>>(const OrvTile&)> prtgObjects;
    // The channel names of a PRTG object, asked of the server of a profile file; none when the
    // request failed (its message was shown).
    std::function<std::vector<std::string>(const std::string& profileFile, const std::string& objectId)>
        prtgChannels;
    // Nothing while the global access is off.
    std::function<std::optional<GlobalSource>()> globalAccess;
};

inline TileSources& tileSources(const app::App& app) {
    return app.state<TileSources>();
}

}  // namespace q::dashboards
