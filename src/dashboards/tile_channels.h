#pragma once
// The channels of an opened PRTG tile that covers several objects become rule items. The objects
// of such a tile share the sensor type of its first one, so the channels of that one are asked
// of the tile's server.
#include "dashboards/tile_lines.h"

namespace q::app {
class App;
}

namespace q::dashboards {

// A failed request leaves the tile as it was opened (the request showed its message).
void offerChannelItems(app::App& app, const OrvTile& tile);

}  // namespace q::dashboards
