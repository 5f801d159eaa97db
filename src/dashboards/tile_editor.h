#pragma once
// The tile editor (Tab01 on Panel052): opening a tile, preparing a new one from the sensor that
// ran last, saving, deleting, and the question before unsaved changes are left.
#include <string>
#include <vector>

#include "dashboards/tile_lines.h"
#include "ui/control.h"

namespace q::app {
class App;
}

namespace q::dashboards {

// What the editor holds besides its controls: the tile as read (its notification sets, system
// list and source captions are written back as they were), its old key and its rules.
struct TileEditorState {
    bool open = false;
    bool isNew = false;
    bool changed = false;
    std::string oldKey;  // empty for a new tile
    TileDefinition definition;
    std::vector<OrvRule> rules;  // the rules being edited, in list order
};

TileEditorState& tileEditorState(const app::App& app);

void appendTileEditorControls(std::vector<ui::ControlSpec>& form);

// 121 "Dsply" or a double click on the tile or log list.
void openTile(app::App& app, const std::string& key);
// 241 "S.Orv" on the result or chart screen.
void prepareNewTile(app::App& app);
// 141 "Save" for an opened tile, 241 "Create" for a new one.
void saveEditedTile(app::App& app);
// 131 "Delete": the opened tile, or the one selected in the tile list.
void deleteTile(app::App& app, const std::string& key);

// A field of the editor changed: the tile needs saving.
void markTileChanged(app::App& app);

// Before the tile list replaces the editor: asks about unsaved changes. False when the answer
// started the save instead (which shows the list itself when it succeeds).
bool leaveTileEditor(app::App& app);
// Hides the editor and forgets the tile (the tile list is shown instead).
void closeTileEditor(app::App& app);

// The tile list offers 121 "Dsply" and, for a stopped tile, 131 "Delete" when one row is chosen.
void offerTileCommands(app::App& app);

void wireTileEditor(app::App& app);

}  // namespace q::dashboards
