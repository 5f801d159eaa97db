#pragma once
// The walk from one S7 or SNMP listing to the next: where it began (restored by "Done"), how a
// step's request is run, and the result-row clicks that start a walk.
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"

namespace q::ui {
struct ListRow;
}

namespace q::plc_snmp {

// The request a walk began with. The parameter list is kept item by item, so items holding any
// character come back unchanged.
struct WalkOrigin {
    std::string sensor;
    std::string parameter;
    std::vector<std::string> items;
};

struct BrowseState {
    std::optional<WalkOrigin> origin;
};

inline BrowseState& browseState(const app::App& app) {
    return app.state<BrowseState>();
}

// SNMP profiles, and S7 profiles outside the S7 dashboard and demo modes.
bool browsingFamily(app::App& app);

// The request shown now becomes the origin, and the parameter list is emptied.
void setWalkOrigin(app::App& app);

// The lines of the access trace "Quandrel.Trc" of the last run; none when it is missing.
std::vector<std::string> accessTrace(app::App& app);

// The selected row of the result list, or nothing.
const ui::ListRow* selectedResult(app::App& app);
// The first and second sub-items of a row ("" when absent).
const std::string& firstSubItem(const ui::ListRow& row);
const std::string& secondSubItem(const ui::ListRow& row);

// A click on a result row offers a next listing when its caption is a channel ("Chn.01:", not a
// "xx:" line) and the parameter box is shown.
bool rowOffersNextListing(app::App& app, const ui::ListRow& row);

// Runs a step of the walk: one command row `sensor` with `image`, the parameter text, then Exec.
void runRequest(app::App& app, const std::string& sensor, const std::string& parameter, int image);

// A double click on a result row: runs 231 when it is active and one of `captions` (a text of
// blank-terminated captions); the parameter list then holds only the new parameter.
void runOfferedListing(app::App& app, const char* captions);

// 211 "Done" on a result screen: hides the walk's panes and brings back the origin. True when the
// symbol table the walk began in took the screen over.
bool endWalk(app::App& app);

void wireWalkOrigin(app::App& app);

}  // namespace q::plc_snmp
