#pragma once
// The editor's "Global" page (View60): the host systems of a global tile with the descriptions of
// their profiles, or the objects of a PRTG tile, which a click chooses or leaves out.
#include "dashboards/tile_lines.h"

namespace q::app {
class App;
}

namespace q::dashboards {

// The tiles of the PRTG family cover PRTG objects.
bool prtgFamily(const app::App& app);

// Global tiles and the tiles of the PRTG family have the page.
bool hasObjectPage(const app::App& app, const TileDefinition& definition);

void fillObjectPage(app::App& app, const TileDefinition& definition);

void wireObjectPage(app::App& app);

}  // namespace q::dashboards
