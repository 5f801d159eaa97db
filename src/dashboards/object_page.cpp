/*
 * Fills the list View60 with either the host systems of a global tile or the objects of a PRTG
 * tile, depending on the current family. For objects, the tick image of a row is the only record
 * of the choice: a click flips it, and the parameters in Edit65 are then rebuilt from the ticked
 * rows. Descriptions come from the profile catalogue or the loaded object tree, with a fixed text
 * where neither has one.
 */
#include "dashboards/object_page.h"

#include "app/app.h"
#include "app/screens.h"
#include "dashboards/family.h"
#include "dashboards/object_tiles.h"
#include "dashboards/tile_editor.h"
#include "dashboards/tile_sources.h"
#include "platform/text.h"
#include "profiles/profile_file.h"
#include "ui/images.h"

namespace q::dashboards {

namespace {

constexpr const char* kList = "View60";
constexpr const char* kUnknown = "Identifier not available...";
// Counted from 0 among the sub-items, so a row needs at least nine of them to have a description.
constexpr std::size_t kDescriptionColumn = 8;  // of a catalogue row

// The description the profile catalogue shows for a profile of this name.
std::string profileDescription(app::App& app, const std::string& name) {
    // A matching row with a blank description does not end the search; a later row of the same
    // name may still supply one.
    for (const ui::ListRow& row : app::control(app, "View01").rows)
        if (platform::equalsIgnoringCase(profiles::firstLine(row.caption), name) &&
            row.subItems.size() > kDescriptionColumn &&
            !platform::trim(row.subItems[kDescriptionColumn]).empty())
            return row.subItems[kDescriptionColumn];
    return kUnknown;
}

std::vector<ui::ListRow> systemRows(app::App& app, const TileDefinition& d) {
    std::vector<ui::ListRow> rows;
    for (const std::string& system : d.systems)
        rows.push_back({system, ui::img::GlobalProfile, {profileDescription(app, system)}});
    return rows;
}

// The objects of the loaded tree, or, for a tile of another server, its own ids all chosen.
std::vector<TileObject> tileObjects(app::App& app, const OrvTile& tile) {
    // The source may be unset, and it may also return nothing for this tile; both lead to the ids
    // in the tile's parameters. An empty list that it does return is taken as it is.
    const auto& objects = tileSources(app).prtgObjects;
    if (auto loaded = objects ? objects(tile) : std::nullopt) return *loaded;
    std::vector<TileObject> own;
    for (const std::string& id : tileObjectIds(tile.parameters)) own.push_back({id, kUnknown, true});
    return own;
}

// Caption and image carry the id and the choice; toggleObject reads both back from the rows, so
// they must hold nothing else.
std::vector<ui::ListRow> objectRows(app::App& app, const TileDefinition& d) {
    std::vector<ui::ListRow> rows;
    for (const TileObject& object : tileObjects(app, d.tile))
        rows.push_back(
            {object.id, object.chosen ? ui::img::Ticked : ui::img::Unticked, {object.description}});
    return rows;
}

// A click chooses the object or leaves it out, and the parameters name the chosen ones.
void toggleObject(app::App& app) {
    const TileEditorState& state = tileEditorState(app);
    // The list also serves global tiles, whose rows are not for choosing, so clicks there end
    // here.
    if (!state.open || !prtgFamily(app)) return;
    ui::Control& list = app::control(app, kList);
    const int index = list.selectedRow();
    if (index < 0) return;
    std::vector<ui::ListRow>& rows = list.editRows();
    ui::ListRow& row = rows[static_cast<std::size_t>(index)];
    row.image = row.image == ui::img::Ticked ? ui::img::Unticked : ui::img::Ticked;
    std::vector<std::string> chosen;
    // Goes through all rows after the flip, so the ids follow the order of the list and not that
    // of the clicks.
    for (const ui::ListRow& object : rows)
        if (object.image == ui::img::Ticked) chosen.push_back(object.caption);
    // The first id of the tile's definition is the fallback when no row is ticked. For a
    // definition with "id=12#15", clearing every tick gives "id=12", so the tile does not lose its
    // last object.
    const std::vector<std::string> own = tileObjectIds(state.definition.tile.parameters);
    app::control(app, "Edit65").setCaption(prtgParameters(chosen, own.empty() ? std::string() : own.front()));
    markTileChanged(app);
}

}  // namespace

bool prtgFamily(const app::App& app) {
    return familyForMode(app.ctx.modeTag).prefix == "Prtg";
}

bool hasObjectPage(const app::App& app, const TileDefinition& definition) {
    // In the PRTG family the page exists for each tile, whatever its profile.
    return platform::trim(definition.tile.profile) == "Global" || prtgFamily(app);
}

void fillObjectPage(app::App& app, const TileDefinition& definition) {
    ui::Control& list = app::control(app, kList);
    list.setColumns({{"~  Host-System", 120}, {"Description...", 220}});
    // The family decides before the profile does: in the PRTG family even a tile with profile
    // "Global" lists objects.
    list.setRows(prtgFamily(app) ? objectRows(app, definition) : systemRows(app, definition));
    app::control(app, "Label681").setVisible(!prtgFamily(app));
}

void wireObjectPage(app::App& app) {
    app.win.onSelect(kList, [&app] { toggleObject(app); });
}

}  // namespace q::dashboards
