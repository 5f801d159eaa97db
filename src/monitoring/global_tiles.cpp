#include "monitoring/global_tiles.h"

#include "app/app.h"
#include "app/screens.h"
#include "dashboards/tile_sources.h"
#include "monitoring/global_sensors.h"
#include "monitoring/monitoring_state.h"

namespace q::monitoring {

namespace {

// The global panel's values, in the order of their headings: the source captions of the tile.
constexpr const char* kValueLabels[] = {"Label16", "Label17", "Label18", "Label19"};

std::optional<dashboards::GlobalSource> globalSource(app::App& app) {
    if (!monitoringState(app).globalAccess) return std::nullopt;
    dashboards::GlobalSource source;
    source.systems = tickedProfiles(app);
    for (std::size_t i = 0; i < source.captions.size(); ++i)
        source.captions[i] = app::control(app, kValueLabels[i]).caption;
    return source;
}

}  // namespace

void lendGlobalAccessToTiles(app::App& app) {
    dashboards::tileSources(app).globalAccess = [&app] { return globalSource(app); };
}

}  // namespace q::monitoring
