#pragma once
// A dashboard tile made while the global access is on covers the ticked systems.

namespace q::app {
class App;
}

namespace q::monitoring {

// Lends the tile editor the ticked systems of View09 and the captions of the global panel.
void lendGlobalAccessToTiles(app::App& app);

}  // namespace q::monitoring
