/*
 * Drives two lists that share one spot on one panel, the tiles of the current family and the
 * family's log, together with the bar buttons around them. showTileList is the hub: it reads the
 * family file, refills the rows and puts the buttons back, and starting, stopping, selecting and
 * resetting the log end or begin with it. Start and stop find their tiles through the key kept in
 * the `data` of the selected rows. Whether Start or Stop is offered depends on the row's picture,
 * which is as old as the last reload. The step of the selection cycle is kept in the app state
 * between clicks.
 */
#include "dashboards/tile_screen.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <fstream>
#include <thread>

#include "app/app.h"
#include "app/bars.h"
#include "app/captions.h"
#include "app/screens.h"
#include "dashboards/auxiliary_programs.h"
#include "dashboards/captions.h"
#include "dashboards/dashboard_file.h"
#include "dashboards/tile_list.h"
#include "dashboards/tile_log.h"
#include "dashboards/settings_panel.h"
#include "dashboards/tile_editor.h"
#include "platform/files.h"
#include "platform/process.h"

namespace q::dashboards {

namespace {

using ui::Kind;
using namespace std::chrono_literals;

// The tile programs create their markers some time after the start and see a stop request
// within their poll interval: the list is read again only after these waits.
constexpr auto kAfterEachStart = 1000ms;
// Added once after the loop: three tiles take 3 x 1000 + 4000 = 7000 ms before the list is read
// again.
constexpr auto kAfterLastStart = 4000ms;
constexpr auto kAfterEachStop = 250ms;
// Added once after the loop: three stop requests take 3 x 250 + 2000 = 2750 ms before the list is
// read again.
constexpr auto kAfterLastStop = 2000ms;

// The log list shows at most the last this many bytes of the family log: the tile programs
// append for as long as they run, and the newest lines are the ones that matter.
constexpr std::uintmax_t kLogTailBytes = 256 * 1024;

constexpr const char* kListPanel = "Panel052";
constexpr const char* kTileList = "View50";
constexpr const char* kLogList = "View51";

// Tile list columns after the caption: name, profile, header, flags, type.
constexpr std::size_t kProfileColumn = 1;

// Kept between clicks on "Select"; the "Orv(s)" button sets the step back to 0.
struct TileScreenState {
    // The selection cycle: 0 stopped tiles, 1 running tiles, 2.. one noted profile each.
    std::size_t selectStep = 0;
    // Noted at step 0 and kept for the rest of the cycle, so that a reload in between cannot shift
    // the steps.
    std::vector<std::string> profiles;
};

// A const App still hands out changeable state, so callers write through this reference.
TileScreenState& tileScreenState(const app::App& app) {
    return app.state<TileScreenState>();
}

// Both lists get the same place and size and start hidden; showOnly later decides which one is
// seen.
ui::ControlSpec listSpec(const char* name) {
    ui::ControlSpec list = ui::hidden(ui::formControl(name, Kind::ListView, kListPanel, 4, 4, 380, 170));
    list.images = ui::ImageList::SmMain;
    return list;
}

// The tile list shows a stopped tile with this picture; any other means its marker exists.
constexpr int kStoppedPicture = 88;

bool rowRunning(const ui::ListRow& row) {
    return row.image != kStoppedPicture;
}

std::string familyWord(const app::App& app) {
    return familyForMode(app.ctx.modeTag).word;
}

// Looks for the one program file named by the family's prefix; without it offerForSelection does
// not offer Start.
bool tileProgramPresent(const DashboardPlace& place) {
    return platform::fileExists(platform::findProgram(place.dir, place.family->prefix + "Orv1.Exe"));
}

// Compares pointers, not text: `list` must be kTileList or kLogList itself, since another string
// with the same letters need not match.
void showOnly(app::App& app, const char* list) {
    app::control(app, kListPanel).setVisible(true);
    app::control(app, kTileList).setVisible(list == kTileList);
    app::control(app, kLogList).setVisible(list == kLogList);
}

// Start and Stop for the selected rows; neither when the selection holds both or none.
void offerForSelection(app::App& app) {
    const ui::Control& list = app::control(app, kTileList);
    const std::vector<int> selected = list.selectedRows();
    bool anyStopped = false, anyRunning = false;
    // The conditional picks one of the two flags and sets it, so a mixed selection ends with both
    // true.
    for (int index : selected) (rowRunning(list.rows[static_cast<std::size_t>(index)]) ? anyRunning : anyStopped) = true;
    const std::string word = familyWord(app);
    const bool start = anyStopped && tileProgramPresent(dashboardPlace(app));
    offerTileCommands(app);
    // Equal flags mean there is nothing to do or no single thing to do: no rows selected gives
    // false and false, a startable stopped tile beside a running one gives true and true. Past
    // this line exactly one of them holds.
    if (start == anyRunning) return app::grey(app, {151});
    if (start)
        app::offer(app, 151, caption::Start, "Start(s) the selected " + word + "(s)...");
    else
        app::offer(app, 151, caption::Stop, "Stop(s) the selected " + word + "(s)...");
}

// Sets the mark on every row, also to false, so an earlier selection does not survive.
void selectRows(app::App& app, const std::function<bool(const ui::ListRow&)>& wanted) {
    ui::Control& list = app::control(app, kTileList);
    for (ui::ListRow& row : list.editRows()) row.selected = wanted(row);
}

// Keeps the order of first appearance: rows with profiles A, B, A give A, B. That order becomes
// the order of the profile steps.
std::vector<std::string> distinctProfiles(const ui::Control& list) {
    std::vector<std::string> profiles;
    for (const ui::ListRow& row : list.rows)
        if (std::find(profiles.begin(), profiles.end(), row.subItems[kProfileColumn]) == profiles.end())
            profiles.push_back(row.subItems[kProfileColumn]);
    return profiles;
}

// Shows the number of running rows if there are some, else that of the stopped ones; it must run
// after the rows were selected.
void offerSelectHint(app::App& app) {
    const ui::Control& list = app::control(app, kTileList);
    std::size_t running = 0, stopped = 0;
    for (int index : list.selectedRows()) ++(rowRunning(list.rows[static_cast<std::size_t>(index)]) ? running : stopped);
    app::offer(app, 141, caption::Select, std::to_string(running > 0 ? running : stopped) + " Sensor(s) selected...");
}

// The last lines of a file of any size: only its tail is read, and a line cut by the tail's
// start is dropped.
std::optional<std::vector<std::string>> readLastLines(const std::filesystem::path& path) {
    // Binary mode keeps file positions equal to byte counts, which the seek below relies on; the
    // price is that a "\r" has to be taken off by hand.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::error_code ec;
    // The overload with an error code turns a failure into "nothing" instead of an exception. An
    // empty file is no failure and gives an empty list.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;
    // A file of 307200 bytes is read from 307200 - 262144 = 45056 on; a file of up to 262144 bytes
    // is read from its start.
    const std::uintmax_t from = size > kLogTailBytes ? size - kLogTailBytes : 0;
    in.seekg(static_cast<std::streamoff>(from));
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    // Nothing tells whether the tail began inside a line, so the first one goes even if it happens
    // to be whole.
    if (from > 0 && !lines.empty()) lines.erase(lines.begin());
    return lines;
}

void pause(std::chrono::milliseconds time) {
    std::this_thread::sleep_for(time);
}

}  // namespace

DashboardPlace dashboardPlace(const app::App& app) {
    // The place keeps the address of the family entry, not a copy, so it is good for as long as
    // that entry lives.
    return {dashboardDirectory(app.ctx.baseDir), &familyForMode(app.ctx.modeTag)};
}

void appendTileScreenControls(std::vector<ui::ControlSpec>& form) {
    ui::ControlSpec tiles = listSpec(kTileList);
    tiles.hint = "Shows the Orv(s)...";
    form.push_back(tiles);
    form.push_back(listSpec(kLogList));
}

// The controls are touched only after the file was read, so a failure leaves the former list and
// buttons as they were.
bool showTileList(app::App& app) {
    const DashboardPlace place = dashboardPlace(app);
    if (!ensureDashboardFile(place)) return false;
    const DashboardRead read = readDashboard(place.definitionFile());
    if (!read.ok()) {
        app.message(read.error);
        return false;
    }
    ui::Control& list = app::control(app, kTileList);
    list.multiSelect = true;
    // "01/02" beside its state picture needs 64 pixels; the description, cut with "..." anyway, gives them.
    list.columns = {{"~ C / R", 64}, {place.family->word, 70}, {"Profile", 80}, {"Description...", 120},
                    {"Flags", 0},    {"Type", 40}};
    // Refilling drops the selection. The columns after the caption must keep the order of name and
    // profile, because kProfileColumn counts on it, and the key goes into `data` for start and
    // stop.
    std::vector<ui::ListRow>& rows = list.editRows();
    rows.clear();
    for (const TileListRow& tile : tileListRows(read.dashboard, place))
        rows.push_back({tile.caption, tile.picture, {tile.name, tile.profile, tile.header, tile.flags, tile.typeWord},
                        false, tile.key});
    closeTileEditor(app);
    showOnly(app, kTileList);
    showSettingsPanel(app, read.dashboard.settings());
    // Button 151 carries "Logs" until rows are selected; offerForSelection then turns it into
    // Start or Stop, or greys it.
    app::offer(app, 151, app::caption::Logs, "Shows the actual Loggings(s)...");
    app::offer(app, 141, caption::Select, "Select active/inactive Orv(s)...");
    offerAuxiliaryPrograms(app);
    return true;
}

// Blocks the calling thread for the waits. The list is reloaded after the loop and not inside it,
// because the loop holds references into its rows.
void startSelectedTiles(app::App& app) {
    const std::filesystem::path& baseDir = app.ctx.baseDir;
    // The tile program gets BaseDir with its blanks written as ";": a ";" of its own could not
    // be told from a blank.
    if (baseDir.string().find(';') != std::string::npos)
        return app.message("The directory " + baseDir.string() + " holds a \";\": no tile can be started from it!");
    const DashboardPlace place = dashboardPlace(app);
    // The definitions come fresh from the file, not from the list; a selected tile that is no
    // longer in it is skipped.
    const DashboardRead read = readDashboard(place.definitionFile());
    if (!read.ok()) return app.message(read.error);
    const GridSettings settings = read.dashboard.settings();
    const ui::Control& list = app::control(app, kTileList);
    for (int index : list.selectedRows()) {
        const std::string& key = list.rows[static_cast<std::size_t>(index)].data;
        const auto definition = read.dashboard.tile(key);
        if (!definition) continue;
        const auto start = tileStart(place, settings, definition->tile, baseDir);
        if (!start || start->program.empty()) continue;
        // A stop request left from an earlier run would end the new process at once.
        std::error_code ec;
        // For a tile that still runs the request stays, so a stop already asked for is not
        // cancelled. The error code keeps a failed removal from throwing.
        if (!isRunning(place, key)) std::filesystem::remove(place.stopRequest(key), ec);
        app.svc.processes.startDetached(start->program, start->args, start->dir);
        pause(kAfterEachStart);
    }
    pause(kAfterLastStart);
    showTileList(app);
}

// Nothing is ended by force: a request is left for the tile program to find. If one cannot be
// written a message says so and the loop goes on with the next tile.
void stopSelectedTiles(app::App& app) {
    const DashboardPlace place = dashboardPlace(app);
    const ui::Control& list = app::control(app, kTileList);
    for (int index : list.selectedRows()) {
        const std::string& key = list.rows[static_cast<std::size_t>(index)].data;
        if (!requestStop(place, key)) app.message("Writing of " + place.stopRequest(key).filename().string() + " failed!");
        pause(kAfterEachStop);
    }
    pause(kAfterLastStop);
    showTileList(app);
}

void selectNextGroup(app::App& app) {
    // Reloading first gives the selection current pictures to judge by.
    if (!showTileList(app)) return;
    TileScreenState& state = tileScreenState(app);
    const ui::Control& list = app::control(app, kTileList);
    if (state.selectStep == 0) {
        state.profiles = distinctProfiles(list);
        selectRows(app, [](const ui::ListRow& row) { return !rowRunning(row); });
    } else if (state.selectStep == 1) {
        selectRows(app, rowRunning);
    } else {
        // Steps 0 and 1 are taken by stopped and running, so step 2 is profile 0. The wrap below
        // keeps the index in range, and a profile gone from the list since step 0 selects nothing.
        const std::string& profile = state.profiles[state.selectStep - 2];
        selectRows(app, [&profile](const ui::ListRow& row) { return row.subItems[kProfileColumn] == profile; });
    }
    // With two profiles the steps run 0, 1, 2, 3 and then 3 + 1 >= 2 + 2 gives 0; with no profile
    // they run 0, 1, 0.
    state.selectStep = state.selectStep + 1 >= state.profiles.size() + 2 ? 0 : state.selectStep + 1;
    // Both calls read the selection, so they must come after it was set.
    offerForSelection(app);
    offerSelectHint(app);
}

// A log that does not exist yet shows as an empty list; one that cannot be read gives a message
// and leaves the screen unchanged.
void showLogList(app::App& app) {
    const DashboardPlace place = dashboardPlace(app);
    std::vector<std::string> lines;
    if (platform::fileExists(place.logFile())) {
        auto read = readLastLines(place.logFile());
        if (!read) return app.message("Error loading " + place.logFile().filename().string() + " !");
        lines = std::move(*read);
    }
    ui::Control& list = app::control(app, kLogList);
    list.columns = {{"~ Time", 56}, {"C / R", 40}, {"Sensor", 70}, {"Profile", 0}, {"State/Mtx", 60},
                    {"Message...", 150}};
    std::vector<ui::ListRow>& rows = list.editRows();
    rows.clear();
    for (const LogRow& row : readLogRows(lines))
        rows.push_back({row.time, row.picture, {row.cell, row.sensor, row.profile, row.state, row.message}, false,
                        row.key});
    showOnly(app, kLogList);
    app::offer(app, 111, app::caption::Orvs, "Shows the " + familyWord(app) + "(s)...");
    app::offer(app, 141, caption::RLogs, "Reset the Loggings...");
    // showTileList or a new tile selection brings this button back to use.
    app::grey(app, {151});
}

// After the reset the tile list is shown, not an empty log.
void resetLogList(app::App& app) {
    if (!app.svc.dialogs.ask("Really Reset the Loggings ?")) return;
    const DashboardPlace place = dashboardPlace(app);
    if (!resetLog(place)) return app.message("Reset of " + place.logFile().filename().string() + " failed!");
    showTileList(app);
}

// Button 151 has separate commands for Start and Stop, so the captions registered here must be the
// same constants that are offered. The handlers keep a reference to `app`, which must outlive
// them.
void wireTileScreen(app::App& app) {
    // "Orv(s)" also sits on 241 of the editor and the ping screen: every button shows the list.
    app.addBarCommand(app::caption::Orvs, [&app](int) {
        // If the editor is not left, both the list and the selection cycle stay as they are.
        if (!leaveTileEditor(app)) return;
        tileScreenState(app).selectStep = 0;
        showTileList(app);
    });
    app.addBarCommand(app::caption::Logs, [&app](int) { showLogList(app); });
    app.addBarCommand(151, caption::Start, [&app](int) { startSelectedTiles(app); });
    app.addBarCommand(151, caption::Stop, [&app](int) { stopSelectedTiles(app); });
    app.addBarCommand(141, caption::Select, [&app](int) { selectNextGroup(app); });
    app.addBarCommand(141, caption::RLogs, [&app](int) { resetLogList(app); });
    app.win.onSelect(kTileList, [&app] { offerForSelection(app); });
}

}  // namespace q::dashboards
