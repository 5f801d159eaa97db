/*
 * Turns a picked sensor row into the settings of the next run: program name, parameter, profile
 * and SQL statement, with the bar buttons that fit them. selectSensor drives a selection: it lays
 * out the area, stores the row index, fills the boxes and lets finishSelection decide what is
 * enabled. The controls themselves hold these settings, so selectedSensor, commandName,
 * parameterText and sqlState read them back from captions and tags. parameterChanged and
 * sqlTextChanged keep the parameter box and the SQL box in step through the state in the tag of
 * Sql01. wireSelection attaches the handlers and needs the controls to exist.
 */
#include "sensors/selection.h"

#include <vector>

#include "app/app.h"
#include "app/bars.h"
#include "app/captions.h"
#include "app/screens.h"
#include "platform/files.h"
#include "platform/text.h"
#include "profiles/captions.h"
#include "profiles/editor_fields.h"
#include "profiles/profile.h"
#include "profiles/profile_file.h"
#include "profiles/profile_state.h"
#include "sensors/captions.h"
#include "sensors/chart.h"
#include "sensors/sensor_list.h"
#include "sensors/sensor_state.h"
#include "ui/images.h"

namespace q::sensors {

using platform::contains;
using platform::startsWith;
using platform::trim;
using ui::Colour;

namespace {

// The list gives up 18 pixels while the SQL box is open. sensor_list.cpp keeps its own constant of
// the same value for a rebuilt list, so the two have to change together.
constexpr int kListHeight = 111;
constexpr int kShrunkListHeight = 93;
constexpr int kSqlBoxHeight = 19;
// Also serves as a marker: selectSensor compares the box's width with it to learn which layout the
// previous selection left behind.
constexpr int kWideComboWidth = 251;
constexpr const char* kSelectSql = " Select * from ";

void setEnabled(ui::Control& control, bool enabled) {
    control.setEnabled(enabled);
}

void place(ui::Control& control, int left, int width) {
    control.setLeft(left);
    control.setWidth(width);
}

// The parameter box and its overlay, which leaves the drop-down arrow free.
void placeParameterBox(app::App& app, int left, int width) {
    place(control(app, "Combo01"), left, width);
    place(control(app, "Bld01"), left, width - 19);
}

void offerExec(app::App& app, bool afterChange) {
    offer(app, 211, caption::Exec,
          afterChange ? "Executes the given Command..." : "Runs the given Konstellation...");
}

void setSqlState(app::App& app, int state) {
    control(app, "Sql01").tag = state;
}

bool sqlBoxOpen(app::App& app) {
    return control(app, "Sql01").visible;
}

// Without a blank, find gives npos and substr returns the whole text; a blank text gives "". For
// example " MARA /Sql" yields "MARA", the table name put behind kSelectSql.
std::string firstWord(const std::string& text) {
    const std::string trimmed = trim(text);
    return trimmed.substr(0, trimmed.find(' '));
}

// The name of the row selected in View02 right now ("" when none).
std::string selectedCaption(app::App& app) {
    // Reads the live selection and not the tag of View02, because selectSensor lays out the area
    // before it stores the new index in the tag.
    const ui::Control& list = control(app, "View02");
    const int row = list.selectedRow();
    return row < 0 ? std::string() : list.rows[static_cast<std::size_t>(row)].caption;
}

// The blank belongs to the test: it makes the prefix a whole word.
bool isGlobalName(const std::string& name) {
    return startsWith(name, "Gbl ") || startsWith(name, "Gsn ");
}

// The profile the sensor runs against: alias (or host) and its file extension.
ui::ListRow profileRow(app::App& app) {
    // The alias wins and the host stands in when the alias is blank. An SPS profile gets a fixed
    // extension, the others ".P" and the padded instance.
    std::string name = trim(profiles::fieldText(app, "Edit01"));
    if (name.empty()) name = profiles::fieldText(app, "Edit00");
    if (sensorFamily(app) == SensorFamily::Sps) return {name + ".S.....", ui::img::ProfileRow};
    return {name + ".P" + profiles::paddedInstance(app), ui::img::ProfileRow};
}

// Does nothing while View07 does not exist. Columns are added when there are too few; columns
// beyond the given widths keep their size.
void setResultColumns(app::App& app, std::initializer_list<int> widths) {
    ui::Control* results = app.win.find("View07");
    if (!results) return;
    std::vector<ui::ListColumn>& columns = results->editColumns();
    if (columns.size() < widths.size()) columns.resize(widths.size());
    std::size_t i = 0;
    for (int width : widths) columns[i++].width = width;
}

void setFontColourIfPresent(app::App& app, const std::string& name, Colour colour) {
    if (ui::Control* shown = app.win.find(name)) shown->setColour(colour);
}

// ---- Filling the parameter box from the sample list ----

std::vector<std::string> sampleElements(const std::string& samples) {
    // An element counts only when a ";" closes it, so a rest without one is dropped;
    // fillParameterBox therefore appends the last ";" itself. "a;b;" gives "a" and "b", and ";"
    // alone gives one empty element, so front() works there.
    std::vector<std::string> elements;
    std::size_t from = 0;
    for (std::size_t at = samples.find(';'); at != std::string::npos; at = samples.find(';', from)) {
        elements.push_back(samples.substr(from, at - from));
        from = at + 1;
    }
    return elements;
}

// Appends to the items of Combo01, so the caller must have emptied them, and needs a first row in
// View03, whose caption a "Walk " sensor replaces by the program "Snmp Walking". Its sample "disk
// <Monitoring>" becomes the text " disk <Walking>".
void fillParameterBox(app::App& app, const std::string& name, std::string samples) {
    if (samples.empty() || samples.back() != ';') samples += ';';
    const std::vector<std::string> elements = sampleElements(samples);
    ui::Control& box = control(app, "Combo01");
    std::string text = " " + elements.front();
    if (startsWith(name, "Walk ")) {
        text = text.substr(0, text.find('<')) + "<Walking>";
        ui::Control& commands = control(app, "View03");
        commands.editRows().front().caption = "Snmp Walking";
    }
    // An empty first element means that samples exist but none is preset: ";A;B;" shows
    // kParametersAvailable and offers " A" and " B" in the drop-down.
    if (samples != ";") {
        setEnabled(box, true);
        if (trim(text).empty()) text = kParametersAvailable;
    }
    std::vector<std::string>& items = box.editItems();
    for (const std::string& element : elements)
        if (!element.empty()) items.push_back(" " + element);
    sensors::sensorState(app).sampleCount = static_cast<int>(box.items.size());
    // Comes after the items are filled, since skipped empty elements can leave the box without any
    // entry.
    if (box.items.empty()) text = kNoParameters;
    if (name == "SAP Monitoring" || name == "Snmp Walking") setEnabled(box, false);
    setParameterText(app, text);
}

// ---- The bar for the selected row ----

bool isDefinitionRow(const std::string& name) {
    // Looks the first four characters up in a word list, so "Mon CPU" is found through "Mon ".
    // "SAP " is not in that list, which is why "SAP Monitoring" is compared by its full name.
    return contains("Mon Gbl Gsn Walk Sctr Ctrl Java Hana Odbc User", name.substr(0, 4)) ||
           name == "SAP Monitoring";
}

// Later steps overrule earlier ones on the same button: Delete may be offered first and greyed at
// the end for a row that begins with the access kind.
void setDefinitionBar(app::App& app, const std::string& name) {
    const std::string& kind = profiles::profileState(app).accessKind;
    setResultColumns(app, {80, 150, 68, 38});
    if (startsWith(name, "Mon ") || startsWith(name, "Walk") || !kind.empty())
        offer(app, 251, caption::Delete, "Delete the Local-Sensor...");
    if (startsWith(name, "Sctr") || !kind.empty()) {
        offer(app, 241, caption::SCmd, "Shows the requested Command...");
        if (kind == "Odbc") offer(app, 231, caption::SQL, "Shows/Hides the attached SQL-Command...");
    }
    if (isGlobalName(name)) {
        offer(app, 241, caption::Edit, "Edits the Global-Sensor...");
        offer(app, 251, caption::Delete, "Delete the Global-Sensor...");
    }
    if (!kind.empty() && startsWith(name, kind)) grey(app, {241, 251});
    // Columns count from 1, so in "Java SysInfo" the word after the four-letter kind and its blank
    // starts at column 6.
    const std::string word = trim(platform::cols(name, 6, 15));
    if (word == "SysInfo" || word == "SysCheck") grey(app, {231, 241, 251});
}

void setRowBar(app::App& app, const ui::ListRow& row) {
    const std::string family = familyWord(app);
    // The sub-items are description, state and samples, in the order addSensorRow appends them. A
    // row without a state is treated as having an empty one.
    const std::string& state = row.subItems.size() > 1 ? row.subItems[1] : std::string();
    offer(app, 241, caption::Check, "Checks the Login for the " + family + "-System...");
    app::setBarButton(app, 251, caption::Trace, "View Trace-File for failed " + family + "-Access...", Colour::Gray);
    if (state == kMissing)
        offer(app, 251, caption::DnLd, "Download the " + family + "-Sensor via WEB...");
    else
        offer(app, 251, app::caption::UpGr, "Upgrade the " + family + "-Sensor via WEB...");
    if (state == kNotApplicable) grey(app, {251});
}

// ---- The last step: what the row's state and the parameter allow ----

bool overlayWanted(app::App& app, const std::string& parameter) {
    // The overlay is read-only, so hiding it opens the text to typing. " Idx=1" is left open
    // because of its "=", while a plain " CPU" is covered if the profile has no access kind. Demo
    // mode covers both, but a text starting with " (No " is not covered in either case.
    bool shown = !contains(parameter, "=") && profiles::profileState(app).accessKind.empty();
    if (app.ctx.demoActive) shown = true;
    return shown && !startsWith(parameter, " (No ");
}

// Has to come last in selectSensor, because it reads the parameter text, the overlay condition and
// globalSensor that the earlier steps set. For a missing sensor it returns before Exec is offered,
// so the button stays as grey as selectSensor made it.
void finishSelection(app::App& app, const std::string& name, const std::string& state) {
    ui::Control& box = control(app, "Combo01");
    if (state == kMissing) {
        setParameterText(app, kSensorNotAvailable);
        setEnabled(box, false);
        return;
    }
    const std::string& kind = profiles::profileState(app).accessKind;
    setEnabled(control(app, "Combo02"), !app.ctx.demoActive);
    const std::string parameter = box.caption;
    control(app, "Bld01").setVisible(overlayWanted(app, parameter));
    if (startsWith(name, "User")) setEnabled(box, false);
    // A global sensor keeps " Edit": its allocation is edited from RFC profiles too.
    if (kind.empty() && !sensors::sensorState(app).globalSensor) grey(app, {241});
    offer(app, 231, profiles::caption::Info, "Get the System-Info of " + familyWord(app) + "-System...");
    // The test holds for names whose first four characters are "SAP " or "User".
    // layoutParameterArea has closed the SQL box by now, so the toggle for a "/Sql" parameter can
    // only try to open it.
    if (kind == "Odbc" && sensors::sensorState(app).range == 4 && contains("SAP User", name.substr(0, 4))) {
        offer(app, 231, caption::SQL, "Shows the attached SQL-Command...");
        if (contains(parameter, "/Sql")) toggleSqlBox(app);
    }
    offerExec(app, false);
}

void selectSeparator(app::App& app) {
    layoutParameterArea(app);
    setParameterText(app, kNoParameters);
    setEnabled(control(app, "Combo01"), false);
    grey(app, {211, 231, 241, 251});
}

// ---- The SQL box ----

void closeSqlBox(app::App& app) {
    control(app, "View02").setHeight(kListHeight);
    control(app, "Sql01").setVisible(false);
}

void openSqlBox(app::App& app) {
    const std::string parameter = parameterText(app);
    // Parameter texts carry a leading blank, so a placeholder such as kNoParameters has its "(" at
    // index 1. There is no table name to build a statement from then.
    if (parameter.size() > 1 && parameter[1] == '(') return;
    control(app, "View02").setHeight(kShrunkListHeight);
    app::setVisibleIfPresent(app, "View07", false);
    app::setVisibleIfPresent(app, "MessagePane", false);
    const ui::Control& box = control(app, "Combo01");
    // The statement can be edited only if the parameter itself can be; otherwise the box merely
    // shows it.
    const bool typed = box.visible && box.enabled;
    ui::Control& sql = control(app, "Sql01");
    sql.setReadOnly(!typed);
    // A statement is built only from the state kSqlNone; in the other states the text already in
    // the box is kept.
    if (sql.tag == kSqlNone) sql.setCaption(kSelectSql + firstWord(parameter));
    sql.setHeight(kSqlBoxHeight);
    sql.setVisible(true);
    app::setBarColour(app, 211, Colour::Maroon);
    grey(app, {241});
    // This state arms sqlTextChanged, which ignores edits in the other two. A read-only box does
    // not get it here.
    if (typed) setSqlState(app, kSqlGenerated);
}

// A parameter typed or picked while the SQL box is about.
void followParameterInSqlBox(app::App& app, const std::string& parameter) {
    // An item index of 0 or more means a drop-down entry was picked, otherwise the text was typed.
    // Picking discards the statement and closes the box; typing rebuilds the statement, unless the
    // user has edited it, and wipes the statement file made for the older text.
    const bool picked = control(app, "Combo01").itemIndex >= 0;
    if (picked && sqlBoxOpen(app)) {
        setSqlState(app, kSqlNone);
        closeSqlBox(app);
    } else if (sqlBoxOpen(app) && sqlState(app) != kSqlEdited) {
        control(app, "Sql01").setCaption(kSelectSql + firstWord(parameter));
        platform::wipeFile(app.ctx.inCurrentDir(kSqlFile));
        setSqlState(app, kSqlGenerated);
    }
    // Runs after the box may have been closed above. Picking " MARA /Sql" with the box open thus
    // closes it, resets the state and opens it again with " Select * from MARA", provided button
    // 231 is active and shows SQL.
    const ui::Control& sqlButton = control(app, app::barButtonName(231));
    if (contains(parameter, "/Sql") && !sqlBoxOpen(app) && sqlButton.caption == caption::SQL &&
        app::barButtonActive(app, 231))
        openSqlBox(app);
}

}  // namespace

// ---- What a run reads ----

const ui::ListRow* selectedSensor(app::App& app) {
    // The tag is -1 after a rebuild, and the range check also covers an index beyond the present
    // rows. The pointer goes straight into the list's rows and holds only until those rows are
    // changed.
    const ui::Control& list = control(app, "View02");
    if (list.tag < 0 || list.tag >= static_cast<int>(list.rows.size())) return nullptr;
    return &list.rows[static_cast<std::size_t>(list.tag)];
}

// May differ from the caption of the selected sensor: a "Walk " row runs "Snmp Walking", and the
// user can edit the row.
std::string commandName(app::App& app) {
    const ui::Control& commands = control(app, "View03");
    return commands.rows.empty() ? std::string() : commands.rows.front().caption;
}

std::string parameterText(app::App& app) {
    return control(app, "Combo01").caption;
}

bool parameterIsNone(const std::string& text) {
    // The test for empty comes first, as front() needs at least one character.
    const std::string trimmed = trim(text);
    return trimmed.empty() || trimmed.front() == '(';
}

int sqlState(app::App& app) {
    return control(app, "Sql01").tag;
}

std::string sqlStatement(app::App& app) {
    return control(app, "Sql01").caption;
}

// ---- What a run changes ----

void setParameterText(app::App& app, const std::string& text) {
    control(app, "Combo01").setCaption(text);
    control(app, "Bld01").setCaption(text);
}

void fillProfileDropDown(app::App& app) {
    ui::Control& choice = control(app, "Combo02");
    std::vector<std::string>& items = choice.editItems();
    items.clear();
    for (const ui::ListRow& row : control(app, "View01").rows) {
        // Only the first line of a row's caption is taken as the profile name. The comparison with
        // the demo profile ignores case.
        const std::string name = profiles::firstLine(row.caption);
        if (!platform::equalsIgnoringCase(name, profiles::kSapDemoProfile)) items.push_back(" " + name);
    }
}

void resetBarAfterTest(app::App& app) {
    app::setVisibleIfPresent(app, "View04", false);
    app::setVisibleIfPresent(app, "MessagePane", false);
    offerExec(app, true);
    control(app, "View01").hint = "Shows the available Profiles(s)...";
    if (ui::Control* data = app.win.find("View04")) data->hint = "Shows the given Resulting...";
}

// ---- Handlers ----

void layoutParameterArea(app::App& app) {
    // Starts from the standard layout each time, since the previous selection may have hidden
    // lists or widened the box, and then applies the exceptions. The right edge stays at 379 in
    // all three layouts: 232 + 147, 128 + 251 and 11 + 368.
    const std::string name = selectedCaption(app);
    ui::Control& box = control(app, "Combo01");
    placeParameterBox(app, 232, 147);
    control(app, "View03").setVisible(true);
    control(app, "View06").setVisible(true);
    if (name == "SAP SapCtrl" || name == "SAP SapJava" || name == "SAP SapHana") {
        control(app, "View06").setVisible(false);
        placeParameterBox(app, 128, kWideComboWidth);
        control(app, "Combo02").setVisible(false);
    }
    if (name == "SAP SapOdbc" || sensors::sensorState(app).wideLayout) {
        for (const char* hidden : {"View03", "View06", "Combo02"}) control(app, hidden).setVisible(false);
        placeParameterBox(app, 11, 368);
    }
    if (startsWith(name, "User")) {
        control(app, "Combo02").setVisible(false);
        control(app, "Bld01").setVisible(false);
        setEnabled(box, false);
    }
    if (app.ctx.demoActive) control(app, "Bld01").setVisible(false);
    closeSqlBox(app);
}

// The order matters: the old SQL state is dropped and the area laid out first, then the boxes are
// filled, then the bar is set, and finishSelection has the last word on what is enabled.
void selectSensor(app::App& app) {
    SensorState& state = sensors::sensorState(app);
    state.globalSensor = false;
    forgetChosenChannels(app);
    app::setVisibleIfPresent(app, "Panel045", false);
    ui::Control& list = control(app, "View02");
    const int index = list.selectedRow();
    if (index < 0) return;
    // A copy, so that name, which refers into it, stays valid even if a later step or the
    // showDefinition callback changes the list.
    const ui::ListRow row = list.rows[static_cast<std::size_t>(index)];
    const std::string& name = row.caption;
    const std::string rowState = row.subItems.size() > 1 ? row.subItems[1] : std::string();

    ui::Control& timer = control(app, "Timer2");
    setEnabled(timer, false);
    setSqlState(app, kSqlNone);
    ui::Control& box = control(app, "Combo01");
    if (box.width == kWideComboWidth) control(app, "View06").setVisible(false);
    grey(app, {231, 241});
    control(app, "Bld01").setCaption(box.caption);
    box.setVisible(false);
    layoutParameterArea(app);
    if (isSeparatorCaption(name)) return selectSeparator(app);

    // Stored only once the row is known not to be a separator; selectedSensor finds the row for a
    // run through it.
    list.tag = index;
    control(app, "Bld01").setVisible(false);
    setEnabled(box, false);
    // fillParameterBox only appends, so entries of the previous sensor would remain without this.
    box.editItems().clear();
    box.setItemIndex(-1);
    ui::Control& profileView = control(app, "View06");
    ui::Control& commands = control(app, "View03");
    app::setBarButton(app, 211, caption::Exec, "Runs the given Konstellation...", Colour::Gray);
    profileView.setRows({profileRow(app)});
    // Must precede fillParameterBox, which writes to the first row of View03 for a "Walk " sensor.
    commands.setRows({{name, row.image}});
    fillParameterBox(app, name, row.subItems.size() > 2 ? row.subItems[2] : std::string());

    state.globalSensor = isGlobalName(name);
    ui::Control& infoRecords = control(app, "Check17");
    // These rows have a parameter fixed by their definition. fillParameterBox has just enabled the
    // box for it, so it is disabled again here, after that call.
    if (startsWith(name, "Mon ") || isGlobalName(name) || startsWith(name, "Sctr") ||
        startsWith(name, "Walk ")) {
        infoRecords.setVisible(false);
        setParameterText(app, " " + trim(box.caption));
        setEnabled(box, false);
    }
    setRowBar(app, row);
    box.setVisible(true);
    infoRecords.setVisible(false);
    setEnabled(infoRecords, true);

    setResultColumns(app, {90, 110, 68, 68});
    if (isDefinitionRow(name)) setDefinitionBar(app, name);
    // Such a row with a single sample ends here: Exec is coloured directly, while finishSelection
    // and the definition display are skipped.
    if (!app.ctx.demoActive && startsWith(name, "Sctr") && box.items.size() == 1) {
        app::setBarColour(app, 211, Colour::Maroon);
        return;
    }
    if (app.ctx.demoActive) {
        infoRecords.setVisible(true);
        if (startsWith(name, "Mon") || startsWith(name, "Gbl") || startsWith(name, "Gsn") ||
            startsWith(name, "Walk")) {
            setEnabled(infoRecords, false);
            infoRecords.setVisible(false);
            box.setVisible(true);
        }
    }
    if (state.globalSensor) profileView.setRows({{"Global", ui::img::GlobalProfile}});
    // infoRecords is a list closed by "#" on both sides, such as "#Mon CPU#Mon Disk#". Searching
    // with both marks keeps "Mon CPU" from matching "Mon CPU2".
    infoRecords.setChecked(contains(state.infoRecords, "#" + name + "#"));
    finishSelection(app, name, rowState);
    if (state.showDefinition && isDefinitionRow(name)) state.showDefinition(name);
}

void parameterChanged(app::App& app) {
    app::setVisibleIfPresent(app, "View90", false);
    const std::string text = parameterText(app);
    control(app, "Bld01").setCaption(text);
    // sqlTextChanged writes this form for a parameter of more than one word. It stands for an
    // edited statement, so the bar and the SQL box are left as they are.
    if (startsWith(text, " <SapSql> ")) return;
    if (control(app, app::barButtonName(251)).caption == "Next") grey(app, {251});
    offerExec(app, true);
    if (sensorFamily(app) == SensorFamily::Sps) grey(app, {221, 231, 241, 251});
    if (contains(text, "Item=")) {
        if (ui::Control* profileNames = app.win.find("Radio05")) profileNames->setChecked(true);
        grey(app, {221, 231, 241, 251});
    }
    const std::string& kind = profiles::profileState(app).accessKind;
    if (kind.empty()) {
        const std::string trimmed = trim(text);
        // A parameter that starts with a digit or contains "=" is meant to be edited, so the
        // overlay is taken off it: " 100" stays open, " CPU" is covered.
        const bool numeric = !trimmed.empty() && trimmed.front() >= '0' && trimmed.front() <= '9';
        control(app, "Bld01").setVisible(!contains(text, "=") && !numeric);
        if (text == " *") grey(app, {211});
        setFontColourIfPresent(app, "View07", Colour::Gray);
        setFontColourIfPresent(app, "MessagePane", Colour::Gray);
    }
    // Has to precede followParameterInSqlBox, which opens the SQL box only if button 231 already
    // shows SQL and is active.
    if (kind == "Odbc" && sensors::sensorState(app).range == 4) offer(app, 231, caption::SQL, "Shows the attached SQL-Command...");
    followParameterInSqlBox(app, text);
}

void profileChoiceChanged(app::App& app) {
    offerExec(app, true);
    grey(app, {241});
}

void commandEdited(app::App& app) {
    app::setVisibleIfPresent(app, "View04", false);
    app::setVisibleIfPresent(app, "MessagePane", false);
    offerExec(app, true);
    offer(app, 251, profiles::caption::Save, "Saves the modified Command...");
}

// Opening can be refused for a placeholder parameter. Closing the box over an edited statement
// greys Exec.
void toggleSqlBox(app::App& app) {
    if (sqlBoxOpen(app)) {
        closeSqlBox(app);
        if (sqlState(app) == kSqlEdited) grey(app, {211});
        return;
    }
    openSqlBox(app);
}

void sqlTextChanged(app::App& app) {
    // Only the first edit of a generated statement gets through. The state then becomes
    // kSqlEdited, so further typing does not put the mark in front of the parameter again.
    if (sqlState(app) != kSqlGenerated) return;
    const std::string parameter = trim(parameterText(app));
    const std::size_t blank = parameter.find(' ');
    // The mark replaces the first word and keeps the rest with its blank: " MARA /Sql" becomes "
    // <SapSql> /Sql". A single word is kept behind the mark.
    setParameterText(app, " <SapSql>" + (blank == std::string::npos ? parameter : parameter.substr(blank)));
    setSqlState(app, kSqlEdited);
}

// The handlers hold app by reference, so it has to outlive the window that keeps them.
void wireSelection(app::App& app) {
    for (int range = 1; range <= 4; ++range)
        app.win.onClick("Radio0" + std::to_string(range), [&app, range] {
            if (app.win.at("Radio0" + std::to_string(range)).enabled) rebuildSensorList(app, range);
        });
    app.win.onSelect("View02", [&app] {
        // The button keeps its colour and gets the View caption before selectSensor runs; a sensor
        // row then replaces that caption through setRowBar.
        ui::Control& button = app.win.at(app::barButtonName(251));
        app::setBarButton(app, 251, caption::View, "Changes the Display...", button.colour);
        selectSensor(app);
    });
    app.win.onChange("Combo01", [&app] { parameterChanged(app); });
    app.win.onChange("Combo02", [&app] { profileChoiceChanged(app); });
    for (const char* list : {"View03", "View04", "View06"})
        app.win.onChange(list, [&app] { commandEdited(app); });
    app.win.onChange("Sql01", [&app] { sqlTextChanged(app); });
    app.addBarCommand(231, caption::SQL, [&app](int) { toggleSqlBox(app); });
    ui::Control& commands = app.win.at("View03");
    commands.columns = {{"Command...", 108}};
    commands.columnHeaders = false;
    ui::Control& profile = app.win.at("View06");
    profile.columns = {{"Profile...", 100}};
    profile.columnHeaders = false;
}

}  // namespace q::sensors
