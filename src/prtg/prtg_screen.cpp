/*
 * Runs the PRTG object list: it fetches the sensor tree and shows all of it, one object type, a
 * subtree, a sensor's channels or the server status. Button 211 loads the tree into a session that
 * the handlers share; the level switches and the row selection then work on that stored tree
 * without asking the server again. Selecting a row sets the caption of button 221, and the
 * commands are registered by button and caption, so the selection decides whether showSelected or
 * showChannels comes next.
 */
#include "prtg/prtg_screen.h"

#include <algorithm>
#include <memory>

#include "app/app.h"
#include "app/bars.h"
#include "app/captions.h"
#include "app/screens.h"
#include "profiles/captions.h"
#include "profiles/profile_state.h"
#include "prtg/captions.h"
#include "prtg/prtg_request.h"
#include "prtg/prtg_tiles.h"
#include "prtg/server_request.h"
#include "sensors/captions.h"
#include "sensors/result_format.h"
#include "sensors/result_reader.h"
#include "sensors/run_state.h"
#include "sensors/sensor_list.h"
#include "sensors/system_info.h"
#include "ui/images.h"

namespace q::prtg {

namespace {

using ui::Colour;

// The two arrays run in parallel: switch n stands for level n, and both are read at level - 1.
// Keep their order and length the same.
constexpr const char* kLevelSwitches[] = {"Radio01", "Radio02", "Radio03", "Radio04"};
constexpr ObjectType kLevels[] = {ObjectType::Probe, ObjectType::Group, ObjectType::Device, ObjectType::Sensor};
constexpr const char* kSecondArgumentTree = "Prtg.Wxx";  // read instead of the answer with "/Prtg"

// Column widths of the object list: as designed, and while only probes or groups are listed.
const std::vector<ui::ListColumn> kColumns = {
    {"~  ID's", 48}, {"ObjTyp", 46}, {"Object-Name", 112}, {"SensorType", 70}, {"SensorKind", 50},
    {"Sta/A", 44},   {"Value", 0},   {"Probe", 0},         {"Group", 0},       {"Device", 0}};
// Positions in kColumns: 3 is SensorType and 4 is SensorKind. They must be adjusted when a column
// is put in before them.
constexpr int kTypeColumn = 3;
constexpr int kKindColumn = 4;
constexpr int kWideTypeColumn = 120;

using Session = LoadedTree;

bool prtgMode(const app::App& app) {
    return app.ctx.modeTag == "PrtgOrvs";
}

// Texts of more than one character are shown with the names' capitalisation.
std::string shown(const std::string& text) {
    return text.size() > 1 ? sensors::capitaliseWord(text) : text;
}

// The open server profile, whose answer file the result reader also reads.
std::string profileFileName(const app::App& app) {
    return profiles::profileState(app).record.fileName;
}

std::filesystem::path answerFile(const app::App& app) {
    return serverAnswerFile(app, profileFileName(app));
}

// Request(path) for the open profile; a cancelled "/Test!" box returns to the server list.
bool request(app::App& app, const std::string& path) {
    // Cleared first, so that the flag does not stand for an earlier answer while the new request
    // runs. It ends up true only for Asked::Fetched, not for a cancelled or failed request.
    sensors::runState(app).prtgAnswerReady = false;
    const Asked asked = requestFromServer(app, profileFileName(app), path);
    if (asked == Asked::Cancelled) app::showProfileList(app);
    sensors::runState(app).prtgAnswerReady = asked == Asked::Fetched;
    return sensors::runState(app).prtgAnswerReady;
}

void showObjects(app::App& app, const ObjectTree& objects) {
    ui::Control& list = app.win.at("View0x");
    fillObjectList(list, objects);
    for (const char* name : {"Panel034", "View07", "MessagePane", "View02"}) app::setVisibleIfPresent(app, name, false);
    list.setVisible(true);
    const ui::Control& button = app.win.at(app::barButtonName(221));
    // Only the colour changes here. Caption and hint are handed back as they are until
    // objectChosen sets them for the next selected row.
    app::setBarButton(app, 221, button.caption, button.hint, Colour::Gray);
}

// 211 "Main": the tree from the server (or, with "/Prtg" as second argument, from Prtg.Wxx).
void showMain(app::App& app, Session& session) {
    const bool fromFile = app.ctx.argumentIs(2, "/Prtg");
    // Leaving here keeps the session's previous tree, profile name and channels as they were.
    if (!fromFile && !request(app, kTreePath)) return;
    const auto file = fromFile ? app.ctx.inBaseDir(kSecondArgumentTree) : answerFile(app);
    // A file that is not XML ends as an empty tree and so as an empty list.
    session.tree = readTreeFile(file).value_or(ObjectTree{});
    // The tree is stored together with the profile it came from, and the sensor id of the earlier
    // channels request is dropped with the old tree.
    session.serverProfile = profileFileName(app);
    session.channelsOf.clear();
    // View00 takes the whole tree, while showObjects refills View0x with whichever part is on
    // view.
    if (ui::Control* full = app.win.find("View00")) fillObjectList(*full, session.tree);
    for (const char* name : kLevelSwitches) {
        ui::Control& level = app.win.at(name);
        level.setEnabled(true);
        level.setChecked(false);
    }
    showObjects(app, session.tree);
}

void showLevel(app::App& app, const Session& session, int level) {
    // The level runs from 1 to 4: level 3 reads kLevels[2], the devices.
    showObjects(app, objectsOfType(session.tree, kLevels[level - 1]));
}

const PrtgObject* selectedObject(app::App& app, const Session& session) {
    const ui::Control& list = app.win.at("View0x");
    const int row = list.selectedRow();
    // The row number cannot index the tree, because the list may hold only a part of it; the row's
    // caption is the object id and is looked up instead. The returned pointer points into
    // session.tree and is invalid once showMain loads another tree.
    return row < 0 ? nullptr : findObject(session.tree, list.rows[static_cast<std::size_t>(row)].caption);
}

void objectChosen(app::App& app, const Session& session) {
    const PrtgObject* object = selectedObject(app, session);
    if (!object) return;
    if (object->type == ObjectType::Sensor)
        app::setBarButton(app, 221, caption::Sensr, "Shows the Sensor-Channels", Colour::Maroon);
    else
        app::setBarButton(app, 221, caption::Selct, "Shows the Sub-Objects...", Colour::Maroon);
}

void showSelected(app::App& app, const Session& session) {
    // The subtree is taken from the whole stored tree, not from the rows on view, so a group
    // chosen in a list of groups still brings its devices and sensors.
    if (const PrtgObject* object = selectedObject(app, session)) showObjects(app, subtree(session.tree, object->id));
}

// "Sensr": the sensor's channels, read by the result reader.
void showChannels(app::App& app, Session& session) {
    const PrtgObject* object = selectedObject(app, session);
    if (!object) return;
    // channelsOf names the sensor only when its answer was fetched and is emptied otherwise. It is
    // set before readResult, which runs in both cases.
    session.channelsOf = request(app, channelsPath(object->id)) ? object->id : std::string();
    sensors::readResult(app);
}

// 231 " State": the server's status lines and the verdict.
void showState(app::App& app) {
    if (!request(app, kStatusPath)) return;
    ui::Control& pane = app.win.at("MessagePane");
    pane.setLines(readStatusFile(answerFile(app)).value_or(std::vector<std::string>{}));
    for (const char* name : {"Panel034", "View0x", "View07"}) app::setVisibleIfPresent(app, name, false);
    pane.setVisible(true);
    ui::Control& verdict = app.win.at("View03");
    verdict.setRows({{"PRTG-Info was successfully...", ui::img::InfoDone}});
    verdict.setVisible(true);
    profiles::profileState(app).saveMark = true;
    // The new caption routes the next click on 231 to closeState, which puts the State caption
    // back, so the button alternates between the two.
    app::setBarButton(app, 231, sensors::caption::Done, "Close the State-Messages...", Colour::Maroon);
}

void closeState(app::App& app) {
    app.win.at("MessagePane").setVisible(false);
    app.win.at("Panel034").setVisible(true);
    app::setBarButton(app, 231, profiles::caption::State, "Get the System-State of " + app.ctx.targetWord + "-System...",
                      Colour::Maroon);
}

}  // namespace

void appendPrtgControls(std::vector<ui::ControlSpec>& form) {
    // Both lists start hidden on the same rectangle of Panel02; of the two, the handlers here make
    // only View0x visible.
    ui::ControlSpec full = ui::hidden(ui::formControl("View00", ui::Kind::ListView, "Panel02", 8, 68, 374, 166));
    full.images = ui::ImageList::SmMain;
    form.push_back(full);
    ui::ControlSpec shownList = ui::hidden(ui::formControl("View0x", ui::Kind::ListView, "Panel02", 8, 68, 374, 166));
    shownList.images = ui::ImageList::SmMain;
    shownList.readOnly = true;
    form.push_back(shownList);
}

// The id is the row's caption and fills the first column, and selectedObject depends on finding it
// there. The nine texts follow in the order of the other kColumns entries, with an empty one for
// Value; a changed column order has to be repeated here.
ui::ListRow objectRow(const PrtgObject& object) {
    return {object.id,
            object.picture,
            {typeName(object.type), shown(object.name), shown(object.hostOrSensorType), shown(object.sensorKind),
             shown(object.status), "", object.probe, object.group, object.device}};
}

void fillObjectList(ui::Control& list, const ObjectTree& objects) {
    // The designed columns are set again on each fill, so the widths of an earlier list of probes
    // or groups do not carry over.
    list.columns = kColumns;
    const auto only = [&objects](ObjectType type) {
        return std::all_of(objects.begin(), objects.end(), [type](const PrtgObject& o) { return o.type == type; });
    };
    // all_of is true for an empty range, so without the first test an empty list would count as
    // probes only.
    const bool upperLevels = !objects.empty() && (only(ObjectType::Probe) || only(ObjectType::Group));
    if (upperLevels) {
        // SensorType grows from 70 to 120, just the 50 that SensorKind gives up, so the total
        // width stays the same.
        list.columns[kTypeColumn].width = kWideTypeColumn;
        list.columns[kKindColumn].width = 0;
    }
    std::vector<ui::ListRow>& rows = list.editRows();
    rows.clear();
    rows.reserve(objects.size());
    for (const PrtgObject& object : objects) rows.push_back(objectRow(object));
}

void wirePrtg(app::App& app) {
    // The handlers hold copies of this pointer, which keep the session alive after wirePrtg
    // returns.
    auto session = std::make_shared<Session>();
    app.addBarCommand(211, app::caption::Main, [&app, session](int) { showMain(app, *session); });
    app.addBarCommand(221, caption::Selct, [&app, session](int) { showSelected(app, *session); });
    app.addBarCommand(221, caption::Sensr, [&app, session](int) { showChannels(app, *session); });
    app.addBarCommand(231, profiles::caption::State, [&app](int) { showState(app); });
    // In the PRTG mode 231 closes the server state; elsewhere it closes the sensor tests' output.
    app.addModeCommand("PrtgOrvs", 231, sensors::caption::Done, [&app](int) { closeState(app); });
    for (int level = 1; level <= 4; ++level)
        app.win.onClick(kLevelSwitches[level - 1], [&app, session, level] {
            if (!app.win.at(kLevelSwitches[level - 1]).enabled) return;
            // The four switches serve two lists: in PRTG mode they filter the stored tree,
            // elsewhere they rebuild the sensor list for the same level number. Each handler
            // captures its level by value, because the loop variable is gone when a click comes.
            if (prtgMode(app)) return showLevel(app, *session, level);
            sensors::rebuildSensorList(app, level);
        });
    if (app.win.find("View0x")) app.win.onSelect("View0x", [&app, session] { objectChosen(app, *session); });
    // The pointer is handed over, not a copy of the tree, so the tiles get the same session that
    // 211 fills.
    lendTreeToTiles(app, session);
    lendChannelsToTiles(app);
}

}  // namespace q::prtg
