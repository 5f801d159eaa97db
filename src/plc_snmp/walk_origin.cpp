/*
 * Remembers the request a walk through listings started from and puts it back at the end. The
 * first selected result row stores the origin in BrowseState; the steps after it overwrite the
 * command row and the parameter box freely. Steps run by clicking bar buttons, so they take the
 * same path as a user's click. When the result screen closes, endWalk restores the origin and
 * clears it, which makes room for the next walk.
 */
#include "plc_snmp/walk_origin.h"

#include "app/bars.h"
#include "app/screens.h"
#include "platform/files.h"
#include "platform/text.h"
#include "sensors/captions.h"
#include "sensors/run_state.h"
#include "sensors/selection.h"
#include "sensors/sensor_list.h"

namespace q::plc_snmp {

using app::control;
using platform::contains;
using platform::startsWith;

namespace {

constexpr int kCommandListWidth = 112;

}  // namespace

bool browsingFamily(app::App& app) {
    const sensors::SensorFamily family = sensors::sensorFamily(app);
    if (family == sensors::SensorFamily::Snmp) return true;
    // The S7 dashboard and demo modes do not walk.
    return family == sensors::SensorFamily::Sps && app.ctx.modeTag != "SpsOrvs" &&
           app.ctx.modeTag != "SpsDemo";
}

namespace {

void noteWalkOrigin(app::App& app) {
    // An origin already held is kept, so selections in later listings cannot replace the starting
    // point.
    if (!browseState(app).origin && browsingFamily(app) && selectedResult(app)) setWalkOrigin(app);
}

void restoreOrigin(app::App& app, const WalkOrigin& origin) {
    ui::Control& commands = control(app, "View03");
    std::vector<ui::ListRow> rows = commands.rows;
    if (rows.empty()) rows.emplace_back();
    // Exactly one row remains, made above if there was none. Its picture and sub-items stay; only
    // the caption is replaced.
    rows.resize(1);
    rows.front().caption = origin.sensor;
    commands.setRows(rows);
    commands.setWidth(kCommandListWidth);
    ui::Control& box = control(app, "Combo01");
    box.setItems(origin.items);
    sensors::setParameterText(app, origin.parameter);
    box.setVisible(true);
    // A parameter that only says there is none is shown but cannot be edited.
    box.setEnabled(!startsWith(origin.parameter, " (No Parameter"));
}

// The symbol table the walk began in comes back with every bar button inactive.
void backToSymbolTable(app::App& app) {
    for (const char* name : {"View07", "MessagePane", "Panel91"}) app::setVisibleIfPresent(app, name, false);
    ui::Control& table = control(app, "View91");
    // Clears the mark endWalk tests, so the next closing does not end here again.
    table.setTag(0);
    table.setVisible(true);
    app::grey(app, {211, 221, 231, 241, 251});
}

}  // namespace

void setWalkOrigin(app::App& app) {
    ui::Control& box = control(app, "Combo01");
    // Has to copy the items before the next line empties the box.
    browseState(app).origin = WalkOrigin{sensors::commandName(app), sensors::parameterText(app), box.items};
    box.setItems({});
}

std::vector<std::string> accessTrace(app::App& app) {
    const auto file = app.ctx.inCurrentDir("Quandrel.Trc");
    if (!platform::fileExists(file)) return {};
    return platform::readTextLines(file).value_or(std::vector<std::string>{});
}

const ui::ListRow* selectedResult(app::App& app) {
    ui::Control& results = control(app, "View07");
    const int row = results.selectedRow();
    return row < 0 ? nullptr : &results.rows[static_cast<std::size_t>(row)];
}

const std::string& firstSubItem(const ui::ListRow& row) {
    // Gives the returned reference something that outlives the call. A reference to a real
    // sub-item lasts only as long as its row.
    static const std::string none;
    return row.subItems.empty() ? none : row.subItems[0];
}

const std::string& secondSubItem(const ui::ListRow& row) {
    static const std::string none;
    return row.subItems.size() < 2 ? none : row.subItems[1];
}

bool rowOffersNextListing(app::App& app, const ui::ListRow& row) {
    // Looks at the third character: "n" in "Chn.01:" passes, the colon in "01:" does not.
    return platform::cols(row.caption, 3, 3) != ":" && control(app, "Combo01").visible;
}

void runRequest(app::App& app, const std::string& sensor, const std::string& parameter, int image) {
    control(app, "View03").setRows({ui::ListRow{sensor, image}});
    sensors::setParameterText(app, parameter);
    app::offer(app, 211, sensors::caption::Exec, "Executes the given Command...");
    app::clickBarButton(app, 211);
}

void runOfferedListing(app::App& app, const char* captions) {
    if (!selectedResult(app) || !app::barButtonActive(app, 231)) return;
    const std::string& offered = app::barCaption(app, 231);
    // The added blank stops a caption from matching the mere beginning of a longer one. An empty
    // caption is refused first, because a single blank would be found in the list.
    if (offered.empty() || !contains(captions, offered + " ")) return;
    app::clickBarButton(app, 231);
    // Read after the click, so this is the parameter the step has just set.
    control(app, "Combo01").setItems({sensors::parameterText(app)});
}

bool endWalk(app::App& app) {
    for (const char* name : {"View90", "Memo02", "View091"}) app::setVisibleIfPresent(app, name, false);
    // A reference to the stored optional, so the reset clears the state itself and not a copy.
    if (auto& origin = browseState(app).origin) {
        restoreOrigin(app, *origin);
        origin.reset();
    }
    // Only a walk marked with tag 1 returns to the symbol table; otherwise the caller learns that
    // the screen was not taken over.
    if (control(app, "View91").tag != 1) return false;
    backToSymbolTable(app);
    return true;
}

void wireWalkOrigin(app::App& app) {
    auto& run = sensors::runState(app);
    // The origin is noted before any family's offers, which rely on the emptied parameter list.
    run.resultRowSelected.insert(run.resultRowSelected.begin(), [&app] { noteWalkOrigin(app); });
    run.resultClosing.push_back([&app] { return endWalk(app); });
}

}  // namespace q::plc_snmp
