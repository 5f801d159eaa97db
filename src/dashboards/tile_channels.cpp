/*
 * Hands the channel names of a tile with several object ids to addRuleItems, after resetRulesPage
 * has filled the choices.
 */
#include "dashboards/tile_channels.h"

#include "app/app.h"
#include "dashboards/object_page.h"
#include "dashboards/object_tiles.h"
#include "dashboards/rules_page.h"
#include "dashboards/tile_sources.h"
#include "platform/text.h"

namespace q::dashboards {

void offerChannelItems(app::App& app, const OrvTile& tile) {
    const auto& channels = tileSources(app).prtgChannels;
    const std::vector<std::string> ids = tileObjectIds(tile.parameters);
    // The size test also covers an empty list, on which ids.front() would be undefined.
    if (!channels || !prtgFamily(app) || ids.size() < 2) return;
    addRuleItems(app, channels(platform::trim(tile.profile), ids.front()));
}

}  // namespace q::dashboards
