/*
 * Builds the controls of the tile editor, fills them from a tile definition, reads them back and
 * saves or deletes the tile in the dashboard file. openTile takes a definition from that file and
 * prepareNewTile makes one from a sensor; both store it in the shared TileEditorState, then fill
 * and show the pages. On saving, a copy of the stored definition is overlaid with the control
 * values, checked, and written only after a running tile has been asked to stop. The change
 * handlers rely on the state's open flag, which closeTileEditor clears together with the rest of
 * the state. Start/Stop and Delete depend on the row selected in the list and on whether the tile
 * is running, so the row is selected before those buttons are offered.
 */
#include "dashboards/tile_editor.h"

#include "app/app.h"
#include "app/bars.h"
#include "app/screens.h"
#include "dashboards/captions.h"
#include "dashboards/dashboard_file.h"
#include "dashboards/notification_pages.h"
#include "dashboards/object_page.h"
#include "dashboards/object_tiles.h"
#include "dashboards/rules_page.h"
#include "dashboards/settings_panel.h"
#include "dashboards/tile_channels.h"
#include "dashboards/tile_editing.h"
#include "dashboards/tile_list.h"
#include "dashboards/tile_screen.h"
#include "platform/files.h"
#include "platform/text.h"
#include "profiles/profile_state.h"
#include "sensors/captions.h"
#include "sensors/chart_state.h"
#include "sensors/selection.h"

namespace q::dashboards {

namespace {

using platform::trim;
using platform::zeroPadded;
using ui::Kind;

constexpr const char* kEditorPanel = "Panel052";
constexpr const char* kPages = "Tab01";
// The tab control starts at 4 and is 20 high, so it ends at 24 and the page panels begin just
// below it.
constexpr int kPageTop = 26;
// Vertical distance between rows; the controls themselves are 2 less high, which leaves the gap
// between them.
constexpr int kRow = 20;
constexpr int kDelayStep = 10;
constexpr int kMaxDelay = 99999;
// Besides being the lower end of the range, this is the delay the spin starts from when the typed
// text is not a number.
constexpr int kMinDelay = 10;
constexpr std::size_t kNameLength = 10;
// Fits the five digits of kMaxDelay and is also the width to which the shown delay is padded.
constexpr std::size_t kDelayLength = 5;
// Comma and minus can be typed as well, so these keys alone do not make the text a number; text
// that cannot be parsed is gathered as -1.
constexpr char kDelayKeys[] = "0123456789,-";
// Stored in the mutex name of a tile itself, so any other text there counts as the tile's own
// mutex. Its nine characters fit the limit set on Edit74.
constexpr const char* kProfileMutex = "<Profile>";

// The pages of Tab01 and the panel each shows; "Global" only for global tiles.
struct Page {
    const char* caption;  // nullptr: the family word
    const char* panel;
};
// The position in this table is the tab index that showPage receives, so order matters: kRulesPage
// must match the Rules entry, and Global must stay last because showEditor drops the last caption
// when there is no object page.
constexpr Page kPageTable[] = {
    {nullptr, "Panel60"},  {"Profile", "Panel61"}, {"Sett(s)", "Panel62"},
    {"Rules", "Panel63"},  {"Mail's", "Panel64"},  {"Exec's", "Panel65"},
    {"States", "Panel66"}, {"Traces", "Panel67"},  {"Global", "Panel68"},
};
constexpr std::size_t kRulesPage = 3;

// The editor's edits with a value of fixed digits and the spin that steps it.
struct SpinField {
    const char* edit;
    const char* spin;
    // Width of the zero padding: with 2 digits column 7 is shown as 07, with 3 digits a history of
    // 12 as 012.
    int digits;
    int step;
};
constexpr SpinField kItemLimit{"Edit60", "Spin05", 2, 1};
constexpr SpinField kHistoryBars{"Edit72", "Spin06", 3, 1};
constexpr SpinField kColumn{"Edit67", "Spin03", 2, 1};
constexpr SpinField kRowField{"Edit68", "Spin04", 2, 1};

// The position here is the index into the chart bars of the tile, for filling as well as for
// gathering.
const char* const kChartBarEdits[] = {"Edit75", "Edit76", "Edit77", "Edit78"};

// Places a control on the page grid with a margin of 4. Column is a pixel offset while row is
// counted: column 64 in row 3 gives left 68, top 64 and height 18.
ui::ControlSpec at(const char* name, Kind kind, const char* parent, int column, int row, int width,
                   const std::string& caption = "", const std::string& hint = "") {
    return ui::formControl(name, kind, parent, 4 + column, 4 + row * kRow, width, kRow - 2, caption, hint);
}

void appendLookPage(std::vector<ui::ControlSpec>& f) {
    f.push_back(at("Label601", Kind::Label, "Panel60", 0, 0, 60, "Name:"));
    f.push_back(at("Edit62", Kind::Edit, "Panel60", 64, 0, 90, "", "The Name of the Orv..."));
    f.push_back(at("Label602", Kind::Label, "Panel60", 0, 1, 60, "Header:"));
    f.push_back(at("Edit61", Kind::Edit, "Panel60", 64, 1, 290, "", "The Header-Text of the Orv..."));
    f.push_back(at("Label603", Kind::Label, "Panel60", 0, 2, 60, "C / R:"));
    f.push_back(at("Edit67", Kind::Edit, "Panel60", 64, 2, 28));
    f.push_back(at("Spin03", Kind::SpinButton, "Panel60", 94, 2, 14));
    f.push_back(at("Edit68", Kind::Edit, "Panel60", 112, 2, 28));
    f.push_back(at("Spin04", Kind::SpinButton, "Panel60", 142, 2, 14));
    f.push_back(at("Label604", Kind::Label, "Panel60", 0, 3, 60, "Delay:"));
    f.push_back(at("Edit66", Kind::Edit, "Panel60", 64, 3, 50, "", "Delay in Seconds..."));
    f.push_back(at("Spin07", Kind::SpinButton, "Panel60", 116, 3, 14));
    f.push_back(at("Label605", Kind::Label, "Panel60", 0, 4, 60, "Layout:"));
    f.push_back(at("Combo052", Kind::ComboBox, "Panel60", 64, 4, 70));
    f.push_back(at("Label606", Kind::Label, "Panel60", 180, 2, 50, "State:"));
    f.push_back(at("Edit71", Kind::Edit, "Panel60", 234, 2, 70));
    // Never shown; it only carries the image index of the tile from fillEditor to
    // gatheredDefinition.
    f.push_back(ui::hidden(at("Edit73", Kind::Edit, "Panel60", 310, 2, 28)));
    f.push_back(at("Check73", Kind::CheckBox, "Panel60", 180, 3, 120, "Show Header"));
}

void appendProfilePage(std::vector<ui::ControlSpec>& f) {
    f.push_back(at("Label611", Kind::Label, "Panel61", 0, 0, 60, "Profile:"));
    f.push_back(at("Edit64", Kind::Edit, "Panel61", 64, 0, 290));
    f.push_back(at("Label612", Kind::Label, "Panel61", 0, 1, 60, "Sensor:"));
    f.push_back(at("Edit63", Kind::Edit, "Panel61", 64, 1, 290));
    f.push_back(at("Label613", Kind::Label, "Panel61", 0, 2, 60, "Parms:"));
    f.push_back(at("Edit65", Kind::Edit, "Panel61", 64, 2, 290));
    f.push_back(at("Check76", Kind::CheckBox, "Panel61", 0, 3, 60, "Mutex"));
    f.push_back(at("Edit74", Kind::Edit, "Panel61", 64, 3, 90));
    f.push_back(at("Label614", Kind::Label, "Panel61", 0, 4, 60, "BaseDir:"));
    f.push_back(at("Edit70", Kind::Edit, "Panel61", 64, 4, 290));
}

void appendChartPage(std::vector<ui::ControlSpec>& f) {
    f.push_back(at("Combo051", Kind::ComboBox, "Panel62", 0, 0, 80, "", "The Type of the Orv..."));
    f.push_back(at("Combo054", Kind::ComboBox, "Panel62", 84, 0, 80, "", "The Chart-Type..."));
    // Shares its place with Combo056 on the next line; showTypeLists decides by the tile type
    // which of them is visible.
    f.push_back(at("Combo055", Kind::ComboBox, "Panel62", 168, 0, 70, "", "The Gauge-Type..."));
    f.push_back(at("Combo056", Kind::ComboBox, "Panel62", 168, 0, 70, "", "The Image-Type..."));
    f.push_back(at("Label621", Kind::Label, "Panel62", 0, 1, 50, "Items:"));
    f.push_back(at(kItemLimit.edit, Kind::Edit, "Panel62", 54, 1, 28));
    f.push_back(at(kItemLimit.spin, Kind::SpinButton, "Panel62", 84, 1, 14));
    f.push_back(at("Label622", Kind::Label, "Panel62", 110, 1, 50, "History:"));
    f.push_back(at(kHistoryBars.edit, Kind::Edit, "Panel62", 164, 1, 34));
    f.push_back(at(kHistoryBars.spin, Kind::SpinButton, "Panel62", 200, 1, 14));
    f.push_back(at("Label623", Kind::Label, "Panel62", 0, 2, 50, "Bars:"));
    // The four edits are 28 wide with a gap of 4, so their columns are 54, 86, 118 and 150.
    for (int i = 0; i < 4; ++i) f.push_back(at(kChartBarEdits[i], Kind::Edit, "Panel62", 54 + 32 * i, 2, 28));
    f.push_back(at("Combo053", Kind::ComboBox, "Panel62", 0, 3, 90, "", "The Sorting..."));
    f.push_back(at("Label624", Kind::Label, "Panel62", 110, 3, 50, "Frame:"));
    f.push_back(at("Edit69", Kind::Edit, "Panel62", 164, 3, 34));
    f.push_back(at("Spin08", Kind::SpinButton, "Panel62", 200, 3, 14));
    f.push_back(at("Check70", Kind::CheckBox, "Panel62", 0, 4, 80, "Legend"));
    f.push_back(at("Check72", Kind::CheckBox, "Panel62", 84, 4, 80, "Title"));
    f.push_back(at("Check71", Kind::CheckBox, "Panel62", 168, 4, 80, "Flowing"));
    f.push_back(at("Check77", Kind::CheckBox, "Panel62", 0, 5, 80, "Hold State"));
    f.push_back(at("Check78", Kind::CheckBox, "Panel62", 84, 5, 80, "Zoom Alert"));
    f.push_back(at("Check79", Kind::CheckBox, "Panel62", 168, 5, 80, "Keep Data"));
}

void appendOtherPages(std::vector<ui::ControlSpec>& f) {
    // The list gets its own height of 100 instead of one row. It ends at 104, above the label in
    // row 6, which starts at 124.
    ui::ControlSpec systems = at("View60", Kind::ListView, "Panel68", 0, 0, 360);
    systems.height = 100;
    f.push_back(systems);
    f.push_back(at("Label681", Kind::Label, "Panel68", 0, 6, 350,
                   "The hosts of a global tile are chosen through the global access."));
}

// ---- Reading and writing the controls ----

ui::Control& field(app::App& app, const char* name) {
    return app::control(app, name);
}

std::string text(app::App& app, const char* name) {
    return field(app, name).caption;
}

// Text that is not a number gives the fallback. The default -1 lets a value that cannot be read
// stay visible to the checks before saving, while callers that need a usable number pass their
// own.
int number(app::App& app, const char* name, int otherwise = -1) {
    long value = 0;
    return platform::parseInt(trim(text(app, name)), value) ? static_cast<int>(value) : otherwise;
}

void setText(app::App& app, const char* name, const std::string& value) {
    field(app, name).setCaption(value);
}

// A choice is stored as a character whose distance from '0' is the list index: '2' selects the
// third entry. A code outside the list, such as '.' with index -2, clears both selection and
// caption, so nothing false is shown as chosen.
void setChoice(app::App& app, const char* name, const std::vector<std::string>& choices, char code) {
    ui::Control& combo = field(app, name);
    combo.setItems(choices);
    const int index = code - '0';
    const bool known = index >= 0 && index < static_cast<int>(choices.size());
    combo.setItemIndex(known ? index : -1);
    combo.setCaption(known ? choices[static_cast<std::size_t>(index)] : std::string());
}

// Sets the range before the value and writes the padded number to the edit too, because
// gatheredDefinition reads the edit and not the spin.
void setSpinField(app::App& app, const SpinField& f, int value, int low, int high) {
    field(app, f.spin).setRange(low, high);
    field(app, f.spin).setValue(value);
    setText(app, f.edit, zeroPadded(value, static_cast<std::size_t>(f.digits)));
}

void setChecked(app::App& app, const char* name, bool on) {
    field(app, name).setChecked(on);
}

std::string familyWord(const app::App& app) {
    return familyForMode(app.ctx.modeTag).word;
}

// The pictures present under BaseDir: "Typ NN" for Gauges/GaugeNN.Jpg, probed in pairs until a
// pair of which neither exists; "Img NN" for Images/ImageNN.Jpg, 00 to 99.
std::vector<std::string> gaugeChoices(const app::App& app) {
    std::vector<std::string> choices;
    const auto present = [&app](int n) {
        return platform::fileExistsIgnoringCase(app.ctx.baseDir / "Gauges",
                                                "Gauge" + zeroPadded(n, 2) + ".Jpg");
    };
    // A single gap does not end the search, a whole empty pair does. With 00, 01 and 03 present
    // the result is Typ 00, Typ 01, Typ 03; with 04 and 05 both absent, 06 is not looked for. The
    // last pair is 98 and 99.
    for (int n = 0; n < 100 && (present(n) || present(n + 1)); n += 2)
        for (int m : {n, n + 1})
            if (present(m)) choices.push_back("Typ " + zeroPadded(m, 2));
    return choices;
}

std::vector<std::string> imageChoices(const app::App& app) {
    std::vector<std::string> choices;
    // Tries all hundred numbers, so unlike the gauges a gap of any size does not hide later
    // pictures.
    for (int n = 0; n < 100; ++n)
        if (platform::fileExistsIgnoringCase(app.ctx.baseDir / "Images", "Image" + zeroPadded(n, 2) + ".Jpg"))
            choices.push_back("Img " + zeroPadded(n, 2));
    return choices;
}

// Shows the stored picture as caption even if its file is not in the list. Since gathering reads
// the caption and not the index, saving a tile without touching this box keeps its number.
void setPictureChoice(app::App& app, const char* name, std::vector<std::string> choices,
                      const std::string& shown) {
    ui::Control& combo = field(app, name);
    combo.setItems(choices);
    combo.setItemIndex(-1);
    combo.setCaption(shown);
}

// Gauge types are offered only for gauges, image types only for images.
void showTypeLists(app::App& app) {
    // Goes by the caption on the screen and not by the stored definition, so it also follows a
    // type that was just chosen and not yet saved.
    const std::string type = text(app, "Combo051");
    field(app, "Combo055").setVisible(type == kTileTypes[3]);
    field(app, "Combo056").setVisible(type == kTileTypes[4]);
}

// Anything but the marker is the tile's own mutex, including an empty text: the Check76 handler
// passes one to open an empty edit for typing. With the marker the edit is disabled and read-only,
// so the marker cannot be altered by hand.
void showMutex(app::App& app, const std::string& mutex) {
    const bool own = mutex != kProfileMutex;
    setChecked(app, "Check76", own);
    ui::Control& edit = field(app, "Edit74");
    edit.setMaxLength(static_cast<int>(kNameLength));
    edit.setCaption(own ? mutex : kProfileMutex);
    edit.setEnabled(own);
    edit.setReadOnly(!own);
}

void prepareLimits(app::App& app) {
    field(app, "Edit62").setMaxLength(static_cast<int>(kNameLength));
    field(app, "Edit66").setMaxLength(static_cast<int>(kDelayLength));
    field(app, "Edit66").setAllowedChars(kDelayKeys);
    // These edits are filled by the code or moved by their spins and are not typed into. That
    // keeps numbers such as column, row and item limit within the range of their spin.
    for (const char* shownOnly :
         {"Edit67", "Edit68", "Edit71", "Edit73", "Edit64", "Edit63", "Edit65", "Edit70", "Edit60", "Edit72",
          "Edit69", "Edit75", "Edit76", "Edit77", "Edit78"})
        field(app, shownOnly).setReadOnly(true);
    // Flowing is worked out from the tile by flowing() and is not gathered back, so the box only
    // shows it.
    field(app, "Check71").setEnabled(false);
    field(app, "Combo052").setItems(kLayouts);
    field(app, "Spin07").setRange(kMinDelay, kMaxDelay);
    // The range starts below 0 so that a step down from colour 0 still yields a smaller value,
    // from which the Spin08 handler reads the direction.
    field(app, "Spin08").setRange(-1, kFrameColours);
}

// Keeps the colour in three places: the spin as the base for the next step, the text for the eye,
// and the tag of Edit69, which the spin handler compares with and gatheredDefinition reads. Change
// the colour through here, or they drift apart.
void showFrameColour(app::App& app, int code) {
    field(app, "Spin08").setValue(code);
    setText(app, "Edit69", zeroPadded(code, 2));
    field(app, "Edit69").setTag(code);
}

// Puts a definition into the controls of all pages. What gatheredDefinition reads back must have
// been set here or by the pages filled at the end, otherwise saving would write leftovers of the
// previously shown tile.
void fillEditor(app::App& app, const TileDefinition& d, const GridSettings& grid, const std::string& state) {
    const OrvTile& t = d.tile;
    prepareLimits(app);
    setText(app, "Edit62", t.name);
    setText(app, "Edit61", t.header);
    // Cells are counted from 0, so a grid of 6 columns allows 0 to 5.
    setSpinField(app, kColumn, keyColumn(t.key), 0, grid.columns - 1);
    setSpinField(app, kRowField, keyRow(t.key), 0, grid.rows - 1);
    // Padded on the left with the delay kept to the right: 60 becomes three blanks and 60.
    // number() trims the blanks again on reading.
    setText(app, "Edit66", platform::padLeft(std::to_string(t.delay), kDelayLength));
    field(app, "Spin07").setValue(t.delay);
    setText(app, "Combo052", layoutText(t.width, t.height));
    setText(app, "Edit71", state);
    setText(app, "Edit73", t.imageIndex);
    setChecked(app, "Check73", t.showHeader);

    setText(app, "Edit64", t.profile);
    setText(app, "Edit63", t.sensor);
    setText(app, "Edit65", t.parameters);
    // Tiles saved by the older programs name the program as their mutex: the profile is meant.
    showMutex(app, t.mutexName == "SapOrvs" || t.mutexName == "SapTarn" || trim(t.mutexName).empty()
                       ? std::string(kProfileMutex)
                       : t.mutexName);
    // Comes from the running program and not from the tile; it is shown for information and not
    // gathered.
    setText(app, "Edit70", app.ctx.baseDir.string());

    setChoice(app, "Combo051", kTileTypes, t.tileType);
    setChoice(app, "Combo054", kChartTypes, t.chartType);
    // The prefix takes four characters, which puts the two-digit number at columns 5 and 6, where
    // pictureNumber cuts it out. The image line below follows the same layout.
    setPictureChoice(app, "Combo055", gaugeChoices(app), "Typ " + t.gaugeType);
    setPictureChoice(app, "Combo056", imageChoices(app), "Img " + t.objectType);
    // Must come after Combo051 has been set, as it reads that caption.
    showTypeLists(app);
    setSpinField(app, kItemLimit, t.itemLimit, 0, 99);
    setSpinField(app, kHistoryBars, t.historyBars, 4, 99);
    for (std::size_t i = 0; i < t.chartBars.size(); ++i) setText(app, kChartBarEdits[i], t.chartBars[i]);
    setChoice(app, "Combo053", kSortings, t.sorting);
    showFrameColour(app, t.frameColour);
    setChecked(app, "Check70", t.showLegend);
    setChecked(app, "Check72", t.showTitle);
    setChecked(app, "Check71", t.flowing());
    setChecked(app, "Check77", t.holdState);
    setChecked(app, "Check78", t.zoomOnAlert);
    setChecked(app, "Check79", t.keepData);

    fillObjectPage(app, d);
    fillNotificationPages(app, d);
}

// Cuts the number from a caption such as Typ 03, giving 03; the prefixes Typ and Img are equally
// long, so this serves both boxes.
std::string pictureNumber(const std::string& choice) {
    return platform::cols(choice, 5, 6);
}

// The tile as the editor shows it; what the editor has no field for comes from the tile as read.
TileDefinition gatheredDefinition(app::App& app) {
    // Works on a copy, so a save that is refused leaves the stored definition as it was read.
    // Entries that cannot be read become marker values without a message here: delay -1, layout 0
    // by 0, choice '?'. saveEditedTile passes the result to saveProblem before anything is
    // written.
    const TileEditorState& state = tileEditorState(app);
    TileDefinition d = state.definition;
    OrvTile& t = d.tile;
    // The cell may differ from the one the tile was opened from; the state's oldKey still names
    // the old cell when the tile is put into the dashboard.
    t.key = cellKey(number(app, kColumn.edit, 0), number(app, kRowField.edit, 0));
    t.name = trim(text(app, "Edit62"));
    t.header = trim(text(app, "Edit61"));
    t.delay = number(app, "Edit66");
    const auto layout = readLayout(text(app, "Combo052"));
    t.width = layout ? layout->first : 0;
    t.height = layout ? layout->second : 0;
    t.imageIndex = text(app, "Edit73");
    t.showHeader = field(app, "Check73").checked;
    t.profile = text(app, "Edit64");
    t.sensor = text(app, "Edit63");
    t.parameters = text(app, "Edit65");
    // With the box cleared the marker is stored, whatever the edit holds.
    t.mutexName = field(app, "Check76").checked ? trim(text(app, "Edit74")) : kProfileMutex;
    t.tileType = choiceCode(kTileTypes, text(app, "Combo051")).value_or('?');
    t.chartType = choiceCode(kChartTypes, text(app, "Combo054")).value_or('?');
    t.gaugeType = pictureNumber(text(app, "Combo055"));
    t.objectType = pictureNumber(text(app, "Combo056"));
    t.itemLimit = number(app, kItemLimit.edit);
    t.historyBars = number(app, kHistoryBars.edit);
    for (std::size_t i = 0; i < t.chartBars.size(); ++i) t.chartBars[i] = text(app, kChartBarEdits[i]);
    t.sorting = choiceCode(kSortings, text(app, "Combo053")).value_or('?');
    // Taken from the tag, where showFrameColour keeps the code as a number, so the padded text
    // needs no parsing.
    t.frameColour = field(app, "Edit69").tag;
    t.showLegend = field(app, "Check70").checked;
    t.showTitle = field(app, "Check72").checked;
    t.holdState = field(app, "Check77").checked;
    t.zoomOnAlert = field(app, "Check78").checked;
    t.keepData = field(app, "Check79").checked;
    // Only PRTG tiles name their objects by a display choice.
    if (!prtgFamily(app)) t.nameDisplay = '.';
    // The rules being edited live in the state beside the definition, so the list inside the
    // copied definition is outdated by now and gets replaced.
    d.rules = state.rules;
    return d;
}

// ---- Screens ----

void showPage(app::App& app, std::size_t index) {
    // Hides all panels first, as they lie on top of each other at the same place and only the
    // chosen one may be seen.
    for (const Page& page : kPageTable) field(app, page.panel).setVisible(false);
    field(app, kPageTable[index].panel).setVisible(true);
    app::grey(app, {121});
    if (index == kRulesPage) enterRulesPage(app);
    checkNotificationPages(app);
    // With the Rmove caption button 131 acts on an entry of a page and not on the tile, so it must
    // not stay active after the page changes. With the Delete caption this line leaves it alone.
    if (app::barCaption(app, 131) == caption::Rmove) app::grey(app, {131});
}

void showEditor(app::App& app, bool objectPage) {
    field(app, kEditorPanel).setVisible(true);
    for (const char* list : {"View50", "View51"}) field(app, list).setVisible(false);
    ui::Control& pages = field(app, kPages);
    // The captions are rebuilt at each opening because the first is the word of the current family
    // and the last is wanted only with an object page.
    std::vector<std::string> captions;
    for (const Page& page : kPageTable) captions.push_back(page.caption ? page.caption : familyWord(app));
    if (!objectPage) captions.pop_back();
    pages.setItems(captions);
    pages.setItemIndex(0);
    pages.setVisible(true);
    // Stays locked until closeTileEditor unlocks it, so each way out of the editor has to go
    // through that function.
    lockSettingsPanel(app, true);
    showPage(app, 0);
}

// A key that is not in the list selects row -1, that is none. If several rows carried the key, the
// last one would be taken.
void selectListRow(app::App& app, const std::string& key) {
    ui::Control& list = field(app, "View50");
    int found = -1;
    for (std::size_t i = 0; i < list.rows.size(); ++i)
        if (list.rows[i].data == key) found = static_cast<int>(i);
    list.selectRow(found);
}

void offerStartOrStop(app::App& app, bool running) {
    const std::string word = familyWord(app);
    // The command is meant for the selected tile, so without a selected row there is nothing to
    // start or stop. openTile selects the row before calling this.
    if (field(app, "View50").selectedRow() < 0) return app::grey(app, {151});
    if (running)
        app::offer(app, 151, caption::Stop, "Stop(s) the selected " + word + "...");
    else
        app::offer(app, 151, caption::Start, "Start(s) the selected " + word + "...");
}

// The editor is closed first so that its state is forgotten and the settings panel unlocked before
// the lists appear. A new tile was begun on a command screen, so the profile list is brought back
// before the tile list.
void returnToTileList(app::App& app, bool fromCommandScreen) {
    closeTileEditor(app);
    if (fromCommandScreen) app::showProfileList(app);
    showTileList(app);
}

// The tile can be written: its fields pass the checks and no other tile holds its cell.
std::optional<std::string> saveProblem(const DashboardPlace& place, const TileDefinition& d,
                                       const std::string& oldKey) {
    // Reads the file afresh and tries the change on this copy in memory; nothing is written. No
    // value means the tile can be saved, otherwise the text says why not. Passing the old key lets
    // a tile be told apart from others when it keeps or changes its cell.
    DashboardRead read = readDashboard(place.definitionFile());
    if (!read.ok()) return read.error;
    return putTile(read.dashboard, *place.family, d, oldKey);
}

// What the sensor screen knows about the sensor that ran last.
TriedSensor triedSensor(app::App& app, const std::array<std::string, 4>& chartBars) {
    TriedSensor sensor;
    // Without a selected sensor, name and description keep their defaults, and a row without
    // sub-items gives an empty description.
    if (const ui::ListRow* row = sensors::selectedSensor(app)) {
        sensor.name = row->caption;
        sensor.description = row->subItems.empty() ? std::string() : row->subItems[0];
    }
    const ui::Control& commands = field(app, "View03");
    sensor.command = sensors::commandName(app);
    sensor.picture = commands.rows.empty() ? 0 : commands.rows.front().image;
    sensor.parameters = sensors::parameterText(app);
    // The profile choice counts only while its box is on the screen; a hidden box could still hold
    // an earlier text.
    if (field(app, "Combo02").visible) sensor.profileChoice = text(app, "Combo02");
    sensor.profileFile = profiles::profileState(app).currentProfile;
    sensor.chartBars = chartBars;
    return sensor;
}

}  // namespace

// Returns a reference to the one state the app holds, not a copy, so a reference kept across
// closeTileEditor sees the emptied state.
TileEditorState& tileEditorState(const app::App& app) {
    return app.state<TileEditorState>();
}

void appendTileEditorControls(std::vector<ui::ControlSpec>& form) {
    // The tab control and panels are added before the controls that name the panels as parent.
    // They start hidden and appear through showEditor.
    form.push_back(ui::hidden(ui::formControl(kPages, Kind::TabControl, kEditorPanel, 4, 4, 366, 20)));
    for (const Page& page : kPageTable)
        form.push_back(
            ui::hidden(ui::formControl(page.panel, Kind::Panel, kEditorPanel, 4, kPageTop, 366, 150)));
    appendLookPage(form);
    appendProfilePage(form);
    appendChartPage(form);
    appendRulesControls(form);
    appendNotificationControls(form);
    appendOtherPages(form);
}

void markTileChanged(app::App& app) {
    TileEditorState& state = tileEditorState(app);
    // Change events that arrive while no tile is open are ignored, so they neither mark the empty
    // state nor offer Save.
    if (!state.open) return;
    state.changed = true;
    // A new tile already has its Create button from prepareNewTile, so Save is offered only for an
    // opened one.
    if (!state.isNew) app::offer(app, 141, caption::Save, "Saves the " + familyWord(app) + "...");
    // Start or Stop is withdrawn as soon as there are unsaved edits.
    app::grey(app, {151});
}

void openTile(app::App& app, const std::string& key) {
    const DashboardPlace place = dashboardPlace(app);
    const DashboardRead read = readDashboard(place.definitionFile());
    // This and the next check return before the state or the controls are touched, so a failed
    // opening leaves the screen as it was.
    if (!read.ok()) return app.message(read.error);
    const auto definition = read.dashboard.tile(key);
    if (!definition) return app.message(place.family->word + " on " + key + " not defined !");
    TileEditorState& state = tileEditorState(app);
    // Order of the values: open, isNew, changed, old key, definition, rules. The rules are copied
    // a second time so the rules page can edit them apart from the definition as read.
    state = {true, false, false, key, *definition, definition->rules};
    const bool running = isRunning(place, key);
    fillEditor(app, *definition, read.dashboard.settings(), running ? "Running" : "Stopped");
    resetRulesPage(app, definition->systems);
    // Needed before offerStartOrStop, which looks at the selected row, since a tile may also be
    // opened from the log list View51.
    selectListRow(app, key);
    showEditor(app, hasObjectPage(app, *definition));
    offerStartOrStop(app, running);
    // Offered but inactive, because nothing has changed yet; markTileChanged offers it again as
    // active. These offers follow showEditor, since showPage greys buttons of the bar.
    app::offer(app, 141, caption::Save, "Saves the " + familyWord(app) + "...", false);
    app::offer(app, 131, caption::Delete, "Delete the " + familyWord(app) + "...", !running);
    offerChannelItems(app, definition->tile);
}

void prepareNewTile(app::App& app) {
    const TileSources& sources = tileSources(app);
    std::optional<PrtgSensorSource> prtgSensor;
    if (prtgFamily(app)) {
        if (sources.prtgSensor) prtgSensor = sources.prtgSensor();
        // A PRTG tile cannot be made without a sensor source, so this ends before the timer is
        // stopped or a file is created.
        if (!prtgSensor) return app.message("No PRTG-Sensor chosen: show the Channels of a Sensor first !");
    }
    field(app, "Timer2").setEnabled(false);
    const DashboardPlace place = dashboardPlace(app);
    // Has to precede the reading below, so that a family without a dashboard file yet can still
    // get its first tile.
    if (!ensureDashboardFile(place)) return app.message("Error loading " + place.family->base + ".Prf !");
    const DashboardRead read = readDashboard(place.definitionFile());
    if (!read.ok()) return app.message(read.error);

    const std::string key = firstFreeCell(read.dashboard);
    const std::string directory = app.ctx.currentDir.string();
    const auto chartBars = chartBarsOf(sensors::chartState(app).chosenChannels);
    TileDefinition definition = prtgSensor ? prtgTileFrom(*prtgSensor, chartBars, key, directory)
                                           : newTileFrom(triedSensor(app, chartBars), key, directory);
    // Asked only for tiles that are not PRTG and only if an access function is set, as calling an
    // empty function would throw. Without a result the tile stays local.
    if (const auto global = !prtgSensor && sources.globalAccess ? sources.globalAccess() : std::nullopt)
        makeGlobal(definition, *global);
    TileEditorState& state = tileEditorState(app);
    // The empty old key marks a tile that holds no cell yet, and the rules start as an empty list.
    state = {true, true, false, "", definition, {}};
    fillEditor(app, definition, read.dashboard.settings(), "New...");
    resetRulesPage(app, definition.systems);
    showEditor(app, hasObjectPage(app, definition));
    // Create sits on button 241, while an opened tile is saved with 141; both lead to
    // saveEditedTile.
    app::offer(app, 241, caption::Create, "Creates the new " + familyWord(app) + "...");
}

void saveEditedTile(app::App& app) {
    // Answering yes creates the rule and ends here without saving, so the save has to be called
    // again. Answering no goes on, and the rule still waiting is left out.
    if (ruleWaitingToBeCreated(app) && app.svc.dialogs.ask("Rule not created !\r\n\r\nCreate the Rule now ?"))
        return createRule(app);
    TileEditorState& state = tileEditorState(app);
    const DashboardPlace place = dashboardPlace(app);
    TileDefinition definition = gatheredDefinition(app);
    // Completes the definition gathered above with the notification pages; a problem found there
    // ends the save with the editor still open.
    if (auto problem = gatherNotificationPages(app, definition)) return app.message(*problem);
    // Checked before anything is asked or written: a refused tile must not stop a running one.
    if (auto problem = saveProblem(place, definition, state.oldKey)) return app.message(*problem);
    const std::string word = place.family->word;
    // Looks under the old key, because a running tile was started from the cell it had before any
    // move. A new tile cannot be running and is not asked about.
    if (!state.isNew && isRunning(place, state.oldKey)) {
        if (!app.svc.dialogs.ask(word + " already running !\r\n\r\nStop the " + word + " now ?")) return;
        // The stop is requested by writing a file, so a failed write ends the save before the
        // dashboard is changed.
        if (!requestStop(place, state.oldKey))
            return app.message("Writing of " + place.stopRequest(state.oldKey).filename().string() +
                               " failed!");
    }
    const Outcome outcome = saveTile(place, definition, state.oldKey);
    app.message(outcome.message);
    // On failure the editor stays open with the edits in place. isNew is passed by value, so it is
    // read before closing the editor resets the state.
    if (outcome.ok) returnToTileList(app, state.isNew);
}

void deleteTile(app::App& app, const std::string& key) {
    const DashboardPlace place = dashboardPlace(app);
    const DashboardRead read = readDashboard(place.definitionFile());
    if (!read.ok()) return app.message("Error loading " + place.family->base + ".Prf !");
    const auto definition = read.dashboard.tile(key);
    // A key without a definition ends quietly, as there is nothing to delete.
    if (!definition) return;
    const std::string word = place.family->word;
    // The running program would go on showing a tile that is no longer defined.
    if (isRunning(place, key)) return app.message(word + " already running !");
    if (!app.svc.dialogs.ask("Really Delete the " + word + " " + definition->tile.name + " ?")) return;
    const Outcome outcome = deleteTileInFile(place, key);
    if (!outcome.ok) return app.message(outcome.message);
    returnToTileList(app, false);
}

bool leaveTileEditor(app::App& app) {
    const TileEditorState& state = tileEditorState(app);
    // Edits of a new tile are dropped without a question. For an opened tile, No also returns true
    // and drops them, while Yes returns false even if the save was refused, so the editor stays in
    // view with its message.
    if (!state.open || state.isNew || !state.changed) return true;
    const std::string word = familyWord(app);
    if (!app.svc.dialogs.ask(word + " not yet saved !\r\n\r\nSave the Profile now ?")) return true;
    saveEditedTile(app);
    return false;
}

void closeTileEditor(app::App& app) {
    // Clearing the state also sets open to false, which makes markTileChanged ignore later change
    // events.
    tileEditorState(app) = {};
    field(app, kPages).setVisible(false);
    for (const Page& page : kPageTable) field(app, page.panel).setVisible(false);
    lockSettingsPanel(app, false);
}

void offerTileCommands(app::App& app) {
    const ui::Control& list = field(app, "View50");
    const std::vector<int> selected = list.selectedRows();
    // With no row or several rows selected it is unclear which tile is meant, so both commands are
    // greyed.
    if (selected.size() != 1) return app::grey(app, {121, 131});
    const std::string& key = list.rows[static_cast<std::size_t>(selected.front())].data;
    const std::string word = familyWord(app);
    app::offer(app, 121, caption::Dsply, "Display the " + word + "...");
    // Delete is shown inactive for a running tile; deleteTile checks this again, since the tile
    // may have been started in the meantime.
    app::offer(app, 131, caption::Delete, "Delete the " + word + "...", !isRunning(dashboardPlace(app), key));
}

namespace {

void wireSpins(app::App& app) {
    // The handlers keep the pointer f, which stays valid because it points to constants at
    // namespace scope and not to the loop's list.
    for (const SpinField* f : {&kItemLimit, &kHistoryBars, &kColumn, &kRowField})
        app.win.onChange(f->spin, [&app, f] {
            const ui::Control& spin = field(app, f->spin);
            setText(app, f->edit, zeroPadded(spin.value, static_cast<std::size_t>(f->digits)));
            markTileChanged(app);
        });
    app.win.onChange("Spin07", [&app] {
        ui::Control& spin = field(app, "Spin07");
        // Steps from the typed delay and not just from the spin, which does not follow typing in
        // Edit66. The result is written back to both, so they agree before the next step.
        const int delay =
            steppedValue(number(app, "Edit66", kMinDelay), spin.value, kDelayStep, kMinDelay, kMaxDelay);
        spin.setValue(delay);
        setText(app, "Edit66", platform::padLeft(std::to_string(delay), kDelayLength));
        markTileChanged(app);
    });
    app.win.onChange("Spin08", [&app] {
        const int shown = field(app, "Edit69").tag;
        const int moved = field(app, "Spin08").value;
        // Only the direction of the spin is used: with 5 shown and the spin at 6, nextFrameColour
        // is asked for the next colour upward. showFrameColour then puts the result back into the
        // spin. An event with both equal changes nothing, so it cannot move the colour again.
        showFrameColour(app, moved == shown ? shown : nextFrameColour(shown, moved > shown ? 1 : -1));
        markTileChanged(app);
    });
}

void wireFields(app::App& app) {
    // Only fields the user changes directly are listed. The spins, Combo051 and Check76 have
    // handlers of their own, and the pages wired elsewhere take care of theirs.
    for (const char* name :
         {"Edit62", "Edit61", "Edit66", "Combo052", "Check73", "Edit74", "Combo054", "Combo055", "Combo056",
          "Combo053", "Check70", "Check72", "Check77", "Check78", "Check79"})
        app.win.onChange(name, [&app] { markTileChanged(app); });
    app.win.onChange("Combo051", [&app] {
        showTypeLists(app);
        markTileChanged(app);
    });
    app.win.onChange("Check76", [&app] {
        // Ticking the box passes an empty name, which showMutex treats as an own mutex and opens
        // for typing; clearing it brings the marker back, and a name typed before is lost.
        showMutex(app, field(app, "Check76").checked ? std::string() : std::string(kProfileMutex));
        markTileChanged(app);
    });
    app.win.onSelect(kPages, [&app] {
        const int index = field(app, kPages).itemIndex;
        // Index -1 means no tab is selected; converted to an unsigned index it would reach far
        // outside the page table.
        if (index >= 0) showPage(app, static_cast<std::size_t>(index));
    });
}

// Gives an empty key when no row is selected, which the double-click handler uses to ignore clicks
// beside the rows.
std::string selectedKey(app::App& app, const char* list) {
    const ui::Control& rows = field(app, list);
    const int row = rows.selectedRow();
    return row < 0 ? std::string() : rows.rows[static_cast<std::size_t>(row)].data;
}

}  // namespace

void wireTileEditor(app::App& app) {
    wireSpins(app);
    wireFields(app);
    wireRulesPage(app);
    wireNotificationPages(app);
    wireObjectPage(app);
    app.addBarCommand(121, caption::Dsply, [&app](int) { openTile(app, selectedKey(app, "View50")); });
    for (const char* list : {"View50", "View51"})
        app.win.onDoubleClick(list, [&app, list](int) {
            if (const std::string key = selectedKey(app, list); !key.empty()) openTile(app, key);
        });
    app.addBarCommand(131, caption::Delete, [&app](int) {
        const TileEditorState& state = tileEditorState(app);
        // An open tile goes before the list selection. The conditional yields a copy of the key,
        // so deleteTile does not hold a reference into the state that closing the editor empties.
        deleteTile(app, state.open ? state.oldKey : selectedKey(app, "View50"));
    });
    // Button 241 serves two commands told apart by caption: S.Orv on the sensor screens starts a
    // new tile, Create in the editor saves it.
    app.addBarCommand(241, sensors::caption::SOrv, [&app](int) { prepareNewTile(app); });
    app.addPanelCommand(kPages, 141, caption::Save, [&app](int) { saveEditedTile(app); });
    app.addPanelCommand(kPages, 241, caption::Create, [&app](int) { saveEditedTile(app); });
}

}  // namespace q::dashboards
