/*
 * Builds the rows of the sensor list View02 for one range and the open profile. rebuildSensorList
 * takes the settings into a ListBuild, empties the area and appends block by block: family,
 * closing, control, user-defined and global rows. Sensor rows go through addSensorRow, which
 * filters, renames, finds the state and inserts; separators are appended directly. The order
 * counts, because noteMarkers has to fill the marker lists in SensorState before the rows that
 * look themselves up there are added. Each sensor row ends up with description, state and samples,
 * which the selection code reads by position.
 */
#include "sensors/sensor_list.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/app.h"
#include "app/bars.h"
#include "app/screens.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/text.h"
#include "profiles/captions.h"
#include "profiles/catalogue.h"
#include "profiles/editor_fields.h"
#include "profiles/profile_file.h"
#include "profiles/profile_state.h"
#include "sensors/captions.h"
#include "sensors/catalogue_tables.h"
#include "sensors/selection.h"
#include "sensors/sensor_state.h"
#include "ui/images.h"

namespace q::sensors {

using platform::cols;
using platform::colsFrom;
using platform::contains;
using platform::startsWith;
using platform::toUpper;
using platform::trim;
using ui::Colour;

namespace {

// The leading "-" is what isSeparatorCaption recognises, so a caption without it would be handled
// as a sensor.
constexpr const char* kSeparatorCaption = "--------------------------";
constexpr const char* kSeparatorLine = "------------------------------------------------------";
constexpr const char* kSeparatorState = "-------------";
constexpr const char* kUserSeparator = "---- User-Defined Sensors ----";
// Equals the constant of the same name in selection.cpp, which restores this height when the SQL
// box closes. The message pane gets the same height.
constexpr int kListHeight = 111;

bool programPresent(const app::App& app, const std::string& exeName) {
    std::error_code ec;
    // With the error code argument, a path that cannot be examined counts as no program and raises
    // no exception.
    return std::filesystem::is_regular_file(platform::findProgram(app.ctx.baseDir, exeName), ec);
}

// Names "begin with" the access kind only when there is one.
bool beginsWithKind(const std::string& name, const std::string& kind) {
    return !kind.empty() && startsWith(name, kind);
}

// Used by both the sorted insertion and the later stable_sort, so the two agree on an order that
// ignores case.
bool lessByCaption(const ui::ListRow& a, const ui::ListRow& b) {
    return toUpper(a.caption) < toUpper(b.caption);
}

bool lessIgnoringCase(const std::string& a, const std::string& b) {
    return toUpper(a) < toUpper(b);
}

// The search goes on behind the inserted value. A value that contains the word itself, such as a
// user named "{user}", is therefore not replaced again and cannot cause an endless loop.
void replaceAll(std::string& text, const std::string& word, const std::string& value) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + value.size()))
        text.replace(at, word.size(), value);
}

// The catalogue's sample lists with the open profile's values put in.
std::string filledSamples(app::App& app, const std::string& samples, const std::string& kind) {
    std::string text = samples;
    replaceAll(text, "{client}", profiles::fieldText(app, "Edit05"));
    replaceAll(text, "{user}", profiles::fieldText(app, "Edit02"));
    replaceAll(text, "{host}", profiles::fieldText(app, "Edit00"));
    replaceAll(text, "{sid}", profiles::fieldText(app, "Label091"));
    // Comes last, so placeholders inside the request samples would stay as they stand.
    replaceAll(text, "{request}", requestSamples(kind));
    return text;
}

// One condition is enough: the row's own program, the common program of the access kind ("SAP
// SapJava.Exe" for "Java"), the walking program for "Walk " rows, or demo mode. "Mon ", "Gbl " and
// "Gsn " rows count as available without a look at the disk.
bool rowAvailable(const app::App& app, const ListBuild& build, const std::string& name) {
    return programPresent(app, name + ".Exe") || programPresent(app, "SAP Sap" + build.accessKind + ".Exe") ||
           (startsWith(name, "Walk ") && programPresent(app, "Snmp Walking.Exe")) || build.demo ||
           startsWith(name, "Mon ") || startsWith(name, "Gbl ") || startsWith(name, "Gsn ");
}

// Rule 2: a description ending in " <Sap" + tag + ">" belongs to the access kind `tag`.
bool takeKindTrailer(const ListBuild& build, const std::string& name, std::string& description) {
    // Without an access kind, or without a final ">", the description stays whole and the row
    // passes.
    if (build.accessKind.empty() || description.empty() || description.back() != '>') return true;
    const std::size_t size = description.size();
    // Counts on a kind of four letters: in "Threads <SapJava>" the four characters before ">" are
    // "Java", and the trailer with its leading blank is 10 long, which leaves "Threads". A
    // description of 10 characters or fewer becomes empty, and addSensorRow then drops the row.
    const std::string tag = size >= 5 ? description.substr(size - 5, 4) : std::string();
    description = size > 10 ? description.substr(0, size - 10) : std::string();
    return startsWith(name, tag);
}

// Rule 3: a SapControl profile lists only its own rows; an RFC profile no "Sctrl" rows.
bool passesAccessFilter(const ListBuild& build, const std::string& name) {
    if (build.family != SensorFamily::Sap) return true;
    const std::string& kind = build.accessKind;
    if (kind.empty()) return !startsWith(name, "Sctrl");
    // Two spellings belong to a kind: "Java Threads" begins with it, and "SAP SapJava" has it in
    // columns 8 to 11, counted from 1.
    return startsWith(name, kind) || cols(name, 8, 11) == kind;
}

// Returns the index from 0 of the new row. In sorted mode upper_bound needs the rows present to be
// in order already and puts a row after those with an equal caption. The position is taken from
// rows and used on editRows, so both must give the same vector.
std::size_t insertRow(ui::Control& list, const ListBuild& build, ui::ListRow row) {
    auto at = build.sorted ? std::upper_bound(list.rows.begin(), list.rows.end(), row, lessByCaption)
                           : list.rows.end();
    const auto inserted = list.editRows().insert(at, std::move(row));
    return static_cast<std::size_t>(inserted - list.rows.begin());
}

// The words may stand anywhere in the name: "Snmp UsersMib" and "Snmp Walking" both escape the
// device type mask.
bool exemptFromMask(const std::string& name) {
    return contains(name, "Walk") || contains(name, "User") || contains(name, "Html");
}

// Goes past addSensorRow and its filters. The row has a description and a state but no samples, so
// readers must check the number of sub-items before they take the third.
void appendSeparator(app::App& app, const std::string& description) {
    ui::Control& list = app.win.at("View02");
    list.editRows().push_back({kSeparatorCaption, kImageSeparator, {description, kSeparatorState}});
}

void addCatalogueRow(app::App& app, const ListBuild& build, const CatalogueRow& row) {
    addSensorRow(app, build, row.name, row.description, row.image,
                 filledSamples(app, row.samples, build.accessKind));
}

// ---- Step 7: the family's rows for the range ----

bool gateOpen(app::App& app, Gate gate, const std::string& name) {
    // Compared in capitals and by prefix, so "Oracle" and "ORA" both open the Oracle gate. A row
    // behind a closed gate is left out altogether, whereas an ungated row without its program is
    // listed as missing.
    const std::string db = toUpper(profiles::profileState(app).record.dbSystem);
    switch (gate) {
        case Gate::Always:
            return true;
        case Gate::Oracle:
            return startsWith(db, "ORA");
        case Gate::MaxDb:
            return startsWith(db, "ADA");
        case Gate::Db4:
            return startsWith(db, "DB4");
        case Gate::OwnProgram:
            return programPresent(app, name + ".Exe");
    }
    return false;
}

// A ".Mib" companion lists sections "* " + device type + " " + description; the object two lines
// further on and a later ".x" line give the samples of an "Snmp UsersMib" row.
// The object of a ".Mib" line: the text after its first ".", cut at the first tab and blank.
std::string mibObject(const std::string& line) {
    // "ObjId.1.3.6 Uptime" gives "1.3.6". If there is no tab or blank, substr gets npos and keeps
    // the whole rest.
    const std::size_t dot = line.find('.');
    if (dot == std::string::npos) return "";
    std::string object = line.substr(dot + 1);
    object = object.substr(0, object.find('\t'));
    return object.substr(0, object.find(' '));
}

// The samples of a ".Mib" section whose object line is `first`: the object, and the object of
// the first ".x" line before the next section.
std::string mibSamples(const std::vector<std::string>& lines, std::size_t first) {
    if (first >= lines.size()) return "";
    std::string samples = "Mib=ObjId." + mibObject(lines[first]) + ";";
    // Starts at the object line itself and stops at the next "* " line, so an index line of
    // another section is not taken over.
    for (std::size_t i = first; i < lines.size() && !startsWith(lines[i], "* "); ++i) {
        const std::size_t mark = lines[i].find(".x");
        if (mark == std::string::npos) continue;
        const std::size_t dot = lines[i].find('.');
        // Takes what lies between the first "." and ".x": "ObjId.1.3.6.x" adds
        // "Mib=ObjId.1.3.6,Idx=1;". If ".x" is itself the first dot, std::min makes the length 0;
        // a plain subtraction would wrap around to a huge unsigned number.
        return samples + "Mib=ObjId." + lines[i].substr(dot + 1, mark - std::min(mark, dot + 1)) + ",Idx=1;";
    }
    return samples;
}

// A ".Mib" companion lists sections "* " + device type + " " + description, each adding one
// "Snmp UsersMib" row.
void addMibRows(app::App& app, const ListBuild& build, const std::vector<std::string>& lines) {
    // The blank after the device type keeps a type from matching a longer one that begins the
    // same. The description is taken from column 3, because addSensorRow drops descriptions that
    // start with "* ".
    const std::string head = "* " + build.deviceType + " ";
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (startsWith(lines[i], head))
            addSensorRow(app, build, "Snmp UsersMib", colsFrom(lines[i], 3), kImageMibSection,
                         mibSamples(lines, i + 2));
}

// A missing or unreadable companion file is reported and adds no rows, but the rebuild goes on
// with the closing and user-defined rows.
void addUsersRange(app::App& app, const ListBuild& build) {
    const std::string mib = profiles::snmpFileName(profiles::profileState(app).currentProfile) + ".Mib";
    const auto path = platform::findIgnoringCase(app.ctx.baseDir, mib);
    const auto lines = path ? platform::readTextLines(*path) : std::nullopt;
    if (!lines) {
        app.message("Error at " + mib + " loading !");
        return;
    }
    addMibRows(app, build, *lines);
}

void addFamilyRows(app::App& app, const ListBuild& build) {
    switch (build.family) {
        case SensorFamily::Sap:
            for (const CatalogueRow& row : sapRows())
                if (row.range == build.range && gateOpen(app, row.gate, row.name))
                    addCatalogueRow(app, build, row);
            break;
        case SensorFamily::Sps:
            for (const CatalogueRow& row : spsRows())
                if (row.range == build.range) addCatalogueRow(app, build, row);
            break;
        case SensorFamily::Snmp: {
            // Range 3 has two meanings here. The caption that prepareListArea stored from the
            // range button tells them apart, so that step has to come first.
            if (build.range == 3 && sensors::sensorState(app).rangeCaption == "User's")
                addUsersRange(app, build);
            else
                for (const CatalogueRow& row : snmpRows())
                    if (row.range == build.range) addCatalogueRow(app, build, row);
            ui::Control& list = app.win.at("View02");
            // Done only after the last family row, because addSensorRow matches the mask against a
            // row's position in the list. Removing a row earlier would shift the ones behind it to
            // the wrong mask character.
            std::erase_if(list.rows, [](const ui::ListRow& row) {
                return row.subItems.size() > 1 && row.subItems[1] == kNotApplicable;
            });
            break;
        }
    }
}

// ---- Step 8: separator, walking rows and "SAP Monitoring" ----

void addClosingRows(app::App& app, const ListBuild& build) {
    // An SPS list gets no closing block. With an access kind such as "Java" a SAP list gets none
    // either: the separator is skipped here and passesAccessFilter drops "SAP Monitoring".
    if (build.family == SensorFamily::Sps) return;
    if (build.family == SensorFamily::Snmp || build.accessKind.empty()) appendSeparator(app, kSeparatorLine);
    if (build.family == SensorFamily::Snmp)
        for (const CatalogueRow& row : snmpWalkingRows()) addCatalogueRow(app, build, row);
    else
        addCatalogueRow(app, build, sapMonitoringRow());
}

// ---- Step 9: the SapControl block ----

bool listsKind(const ControlRow& row, const std::string& kind) {
    // The blanks around both texts make it a match of whole words: "Ctrl" is found in "Ctrl Java"
    // but not in "Sctrl Java".
    return contains(" " + std::string(row.kinds) + " ", " " + kind + " ");
}

// Runs for profiles with an access kind and in demo mode, where the kind may be empty; the table
// rows and the SysInfo pair are skipped then. The range must lie between 1 and 4, since it becomes
// a single digit and, less one, an index into the command texts.
void addControlRows(app::App& app, const ListBuild& build) {
    const std::string& kind = build.accessKind;
    SensorState& state = sensors::sensorState(app);
    state.knownWords = knownControlWords(kind);
    const char digit = static_cast<char>('0' + build.range);
    for (const ControlRow& row : controlRows())
        if (!kind.empty() && listsKind(row, kind) && contains(row.ranges, std::string(1, digit)))
            addSensorRow(app, build, kind + row.word, row.description, row.image,
                         filledSamples(app, row.samples, kind));
    if (build.family == SensorFamily::Sps) return;
    if (build.range == 1 && !kind.empty() && build.family != SensorFamily::Snmp) {
        addSensorRow(app, build, kind + " SysInfo", "Info about Sap" + kind + "-Access", 5, "");
        addSensorRow(app, build, kind + " SysCheck", "Check for Sap" + kind + "-Access ", 29, "");
    }
    // The result is null for a kind that has no command row, and nothing is added then.
    if (const CommandRow* command = commandRow(kind)) {
        const char* description = build.range == 4 && command->rangeFourDescription
                                      ? command->rangeFourDescription
                                      : command->description;
        addSensorRow(app, build, command->name, description, kImageCommand,
                     std::string(command->commands[build.range - 1]) + command->trailer);
    }
    state.knownWords = toUpper(state.knownWords + " SysInfo SysCheck ");
}

// ---- Steps 10 and 11: user-defined and global sensors ----

std::optional<std::vector<std::string>> readListedFile(app::App& app, const std::string& name) {
    // A file not found and a file that cannot be read give the same message and an empty result,
    // so callers need not report again.
    const auto path = platform::findIgnoringCase(app.ctx.baseDir, name);
    auto lines = path ? platform::readTextLines(*path) : std::nullopt;
    if (!lines) app.message("Error at " + name + " loading !");
    return lines;
}

// The lines that begin with one of the prefixes, in file order.
std::vector<std::string> linesWithPrefixes(const std::vector<std::string>& lines,
                                           const std::vector<std::string>& prefixes) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (std::any_of(prefixes.begin(), prefixes.end(),
                        [&](const std::string& p) { return startsWith(line, p); }))
            found.push_back(line);
    return found;
}

// Appends to the "#" lists that rebuildSensorList starts afresh. The line "# Monx: CPU" with
// ",Info" and ",Grade=" further on turns "#" into "#Mon CPU#" in infoRecords and "#CPU#" in
// graded. infoRecords holds full captions, as selectSensor looks them up; graded holds the bare
// names that isGraded asks for.
void noteMarkers(SensorState& state, const std::vector<std::string>& lines, const std::string& kindPrefix,
                 const std::string& rowWord, const std::string& gradeMark) {
    for (const std::string& line : lines) {
        if (!startsWith(line, kindPrefix)) continue;
        const std::string name = trim(cols(line, 9, 18));
        if (contains(line, ",Info")) state.infoRecords += rowWord + name + "#";
        if (contains(line, gradeMark)) state.graded += name + "#";
    }
}

bool isGraded(const app::App& app, const std::string& name) {
    return contains(sensors::sensorState(app).graded, "#" + name + "#");
}

// Cuts fixed columns. The name starts one column later for Snmp, because "# Snmp1: " is nine
// characters long and "# Mon1: " eight.
void addUserRow(app::App& app, const ListBuild& build, const std::string& line) {
    if (build.family == SensorFamily::Snmp) {
        const std::string name = trim(cols(line, 10, 19));
        addSensorRow(app, build, "Walk " + name, trim(cols(line, 21, 60)), kImageWalkSensor,
                     name + " <Monitoring>");
        return;
    }
    const std::string name = trim(cols(line, 9, 18));
    const std::string description = trim(cols(line, 20, 59));
    const std::string& kind = build.accessKind;
    if (startsWith(line, "# Ctl")) {
        // With the kind "Java" the row is first named "Java CPU", which lets it pass the access
        // filter; addSensorRow then turns it into "User CPU" because userPass is set. Without a
        // kind it stays "Sctrl CPU".
        addSensorRow(app, build, (kind.empty() ? "Sctrl" : kind) + " " + name, description,
                     kImageControlSensor, name + " <Sap" + kind + ">");
        return;
    }
    addSensorRow(app, build, "Mon " + name, description,
                 isGraded(app, name) ? kImageGradedMonitor : kImageMonitor, name + " <Monitoring>");
}

// False means the profile file could not be loaded, which has been reported; rebuildSensorList
// then stops.
bool addUserRows(app::App& app, ListBuild& build) {
    std::string file = profiles::profileState(app).currentProfile;
    if (build.family == SensorFamily::Snmp) file = profiles::snmpFileName(file);
    const auto lines = readListedFile(app, file);
    if (!lines) return false;
    const std::string digit = std::to_string(build.range);
    std::vector<std::string> prefixes;
    if (build.family == SensorFamily::Snmp) {
        prefixes = {"# Snmp" + digit + ": "};
    } else {
        prefixes = {"# Mon" + digit + ": "};
        if (build.family == SensorFamily::Sap) prefixes.push_back("# Ctl" + digit + ": ");
    }
    const std::vector<std::string> collected = linesWithPrefixes(*lines, prefixes);
    // Has to come before the rows are added, as addUserRow asks isGraded for the picture.
    noteMarkers(sensors::sensorState(app), *lines, "# Monx: ", "Mon ", ",Grade=");
    ui::Control& list = app.win.at("View02");
    // Sorted before the separator is appended, so the user-defined rows stay in file order below
    // it.
    if (!build.accessKind.empty()) std::stable_sort(list.rows.begin(), list.rows.end(), lessByCaption);
    appendSeparator(app, kUserSeparator);
    // Set only for this loop: it makes addSensorRow replace the access kind by "User", which must
    // not happen to the catalogue and global rows.
    build.userPass = true;
    for (const std::string& line : collected) addUserRow(app, build, line);
    build.userPass = false;
    return true;
}

// The value after `key` in a definition: a quoted text, else up to the next ",".
std::string definitionValue(const std::string& definition, const std::string& key) {
    // The key includes its comma and "=", as in ",Sensor=". Quotes allow commas inside the value:
    // from ,Sensor="A,B",Image=7 the sensor is A,B and the image 7. A quoted text without its
    // closing quote runs to the end.
    const std::size_t at = definition.find(key);
    if (at == std::string::npos) return "";
    const std::string rest = definition.substr(at + key.size());
    if (startsWith(rest, "\"")) return rest.substr(1, rest.find('"', 1) - 1);
    return rest.substr(0, rest.find(','));
}

int definitionImage(const std::string& definition) {
    const std::string value = definitionValue(definition, ",Image=");
    // All digits gives npos, which the minimum of 4 turns into a valid length. "12x" is read as 12
    // and "123456" as 1234; a text that does not start with a digit leads to the default picture.
    const std::size_t digits = value.find_first_not_of("0123456789");
    long image = 0;
    if (!platform::parseInt(value.substr(0, std::min<std::size_t>(digits, 4)), image))
        return kImageGlobalParameter;
    return static_cast<int>(image);
}

void addGlobalRow(app::App& app, const ListBuild& build, const std::vector<std::string>& lines,
                  const std::string& head) {
    const bool parameterSensor = startsWith(head, "# Gsn");
    // Kept with its padding for the comparison in joinedPayloads; the trimmed name is for display
    // and for the marker list.
    const std::string field = nameField(head);
    const std::string name = trim(field);
    const std::string description = trim(cols(head, 20, 51));
    const std::string membership = joinedPayloads(lines, parameterSensor ? "# Gsng: " : "# Gblg: ", field);
    int image = isGraded(app, name) ? kImageGlobalGraded : kImageGlobal;
    std::string samples = name + " <Monitoring>";
    if (parameterSensor) {
        const std::string definition = joinedPayloads(lines, "# Gsnx: ", field);
        image = definitionImage(definition);
        // The first four columns of the sensor name are cut off: "SAP CpuUsage" gives the sample
        // "name <CpuUsage>".
        samples = name + " <" + colsFrom(definitionValue(definition, ",Sensor="), 5) + ">";
    }
    // A global sensor not allocated to the open profile cannot run against it.
    if (!contains(membership, "#" + profiles::profileState(app).currentProfile + "#")) image = kImageUnassigned;
    addSensorRow(app, build, (parameterSensor ? "Gsn " : "Gbl ") + name, description, image, samples);
}

bool addGlobalRows(app::App& app, const ListBuild& build) {
    // Having no global file is a normal case and not a failure, so the rebuild goes on.
    if (!platform::fileExistsIgnoringCase(app.ctx.baseDir, kGlobalFile)) return true;
    const auto lines = readListedFile(app, kGlobalFile);
    if (!lines) return false;
    const std::string digit = std::to_string(build.range);
    auto heads = linesWithPrefixes(*lines, {"# Gbl" + digit + ": ", "# Gsn" + digit + ": "});
    // Whole lines are compared, so the "# Gbl" heads come before the "# Gsn" heads and each group
    // is ordered by name.
    std::stable_sort(heads.begin(), heads.end(), lessIgnoringCase);
    noteMarkers(sensors::sensorState(app), *lines, "# Gblx: ", "Gbl ", ",GblGrd=");
    for (const std::string& head : heads) addGlobalRow(app, build, *lines, head);
    return true;
}

// ---- Steps 1 to 5 and 12 ----

void clearRows(app::App& app, const std::string& name) {
    ui::Control& list = app.win.at(name);
    list.editRows().clear();
}

// The last column has width 0: the samples travel with the row unseen, and selectSensor reads them
// from there. The description never gets narrower than 40.
void setListColumns(app::App& app) {
    ui::Control& list = app.win.at("View02");
    // The names take what they need at the window's font ("Snmp IcmpStates" with its picture);
    // the description, cut with "..." anyway, gives the room.
    list.setColumns({{"Sensor...", 124},
                     {"Description...", std::max(40, 148 - app.ctx.listShrink)},
                     {"State", 62},
                     {"Parameters", 0}});
}

void summaryForAccessKind(app::App& app, const std::string& kind) {
    ui::Control& line = app.win.at("Label002");
    std::string text = line.caption;
    // The added blank makes sure that find has a hit. For the kind "Java" only the first word and
    // its blank are kept, so a text that already names a kind is replaced and does not grow with
    // each rebuild.
    if (text.empty() || text.back() != ' ') text += ' ';
    if (!kind.empty()) text = text.substr(0, text.find(' ') + 1) + " / <Sap" + kind + ">";
    line.setCaption(text);
}

// Brings the area to rest before rows are added. It stores range and rangeCaption, which
// addFamilyRows and the selection code read.
void prepareListArea(app::App& app, int range, const std::string& kind) {
    ui::Control& commands = app.win.at("View03");
    commands.setWidth(112);
    commands.setEnabled(false);
    ui::Control& parameter = app.win.at("Combo01");
    parameter.setVisible(true);
    parameter.setItems({});
    parameter.setItemIndex(-1);
    parameter.setCaption("");
    parameter.setEnabled(false);
    if (kind.empty()) {
        app.win.at("View06").setVisible(true);
        app.win.at("Combo02").setVisible(false);
    }
    summaryForAccessKind(app, kind);
    for (const char* name : {"Panel034", "Panel036", "Panel040", "Panel041", "Panel042", "Panel043",
                             "Panel044", "Panel045", "Panel046", "View07", "MessagePane"})
        app::setVisibleIfPresent(app, name, false);
    if (ui::Control* pane = app.win.find("MessagePane")) pane->setHeight(kListHeight);
    sensors::sensorState(app).range = range;
    sensors::sensorState(app).rangeCaption = app.win.at("Radio0" + std::to_string(range)).caption;
    for (const char* name : {"View03", "View02", "View06"}) clearRows(app, name);
    ui::Control& list = app.win.at("View02");
    // No sensor is chosen in the new list; selectedSensor returns null until selectSensor stores
    // an index.
    list.setTag(-1);
    setListColumns(app);
}

void setListBar(app::App& app) {
    const std::string family = familyWord(app);
    app::setBarButton(app, 211, caption::Exec, "Runs the given Konstellation...", Colour::Gray);
    app::setBarButton(app, 221, profiles::caption::ShowServer, "Shows/Edits the Server-Entry...", Colour::Maroon);
    app::setBarButton(app, 231, profiles::caption::Info, "Get the System-Info of " + family + "-System...", Colour::Maroon);
    app::setBarButton(app, 241, caption::Check, "Checks the Login for the " + family + "-System...", Colour::Maroon);
    app::setBarButton(app, 251, caption::Trace, "View Trace-File for failed " + family + "-Access...", Colour::Gray);
}

// The list is shown with the command list's placeholder row and the parameter area at rest.
void showList(app::App& app) {
    app.win.at("View02").setVisible(true);
    ui::Control& commands = app.win.at("View03");
    // Leaves View03 with one row, so commandName returns the placeholder until a sensor is
    // selected.
    commands.setRows({{kCommandPlaceholder, ui::img::CommandPlaceholder}});
    layoutParameterArea(app);
}

// Collects what the steps need, so that they work with the same values throughout. Only sorted and
// userPass change during the rebuild.
ListBuild listBuild(app::App& app, int range) {
    ListBuild build;
    build.family = sensorFamily(app);
    build.accessKind = profiles::profileState(app).accessKind;
    build.range = range;
    build.deviceType = profiles::fieldText(app, "Combo51");
    build.demo = app.ctx.demoActive;
    build.netConnector = app.ctx.hasSwitch("/NCo");
    build.developer = app.developerMachine();
    return build;
}

}  // namespace

std::string nameField(const std::string& line) {
    // Padding to ten characters lets short lines compare equal: "# Gblg: CPU" and a line with more
    // text behind the name both give "CPU" and seven blanks.
    return platform::padRight(cols(line, 9, 18), 10);
}

std::string joinedPayloads(const std::vector<std::string>& lines, const std::string& prefix,
                           const std::string& field) {
    // The pieces from column 20 on are joined in file order with nothing between them, so a long
    // definition can be spread over several lines. No matching line gives "".
    std::string text;
    for (const std::string& line : lines)
        if (startsWith(line, prefix) && nameField(line) == field) text += colsFrom(line, 20);
    return text;
}

SensorFamily sensorFamily(const app::App& app) {
    // The SPS flag wins if both are set; with neither, the family is SAP.
    if (app.ctx.spsFamily) return SensorFamily::Sps;
    if (app.ctx.snmpFamily) return SensorFamily::Snmp;
    return SensorFamily::Sap;
}

std::string familyWord(const app::App& app) {
    switch (sensorFamily(app)) {
        case SensorFamily::Sps:
            return "SPS";
        case SensorFamily::Snmp:
            return "Snmp";
        case SensorFamily::Sap:
            break;
    }
    return "SAP";
}

bool isSeparatorCaption(const std::string& caption) {
    return startsWith(caption, "-");
}

// Adds one row or drops it silently. The steps depend on their order: the trailer is cut and the
// filter applied under the catalogue name, then the name is changed, and the program is looked for
// under the new name.
void addSensorRow(app::App& app, const ListBuild& build, std::string name, std::string description, int image,
                  const std::string& samples) {
    if (startsWith(description, "* ")) return;
    if (!takeKindTrailer(build, name, description)) return;
    if (!passesAccessFilter(build, name)) return;
    // Exchanges the four letters of the kind, "Java CPU" becoming "User CPU". Before
    // passesAccessFilter this would make the filter reject the row.
    if (build.userPass && beginsWithKind(name, build.accessKind)) name = "User" + name.substr(4);
    if (build.netConnector && startsWith(name, "SAP ")) name = "NCo " + name.substr(4);
    const bool available = rowAvailable(app, build, name);
    // Comes after takeKindTrailer, which can leave the description empty. A leading ";" or "#" in
    // the name also drops the row.
    if (description.empty() || name.empty() || name[0] == ';' || name[0] == '#') return;

    ui::ListRow row{name, image, {description}};
    std::string state = kAvailable;
    // Rows of the access kind and "User" rows are shown as inactive when no program is found;
    // other rows count as missing, which makes the bar offer the download. A developer machine
    // keeps the normal picture for missing rows.
    if (!available && (beginsWithKind(name, build.accessKind) || startsWith(name, "User"))) {
        state = kInactive;
        row.image = kImageInactive;
    } else if (!available) {
        state = kMissing;
        if (!build.developer) row.image = kImageMissing;
    }
    if (image == kImageUnassigned) state = kUnselected;
    row.subItems.push_back(state);
    row.subItems.push_back(samples);

    ui::Control& list = app.win.at("View02");
    // Counted from 1, like the characters of the mask.
    const std::size_t position = insertRow(list, build, std::move(row)) + 1;
    if (build.family == SensorFamily::Snmp && !exemptFromMask(name)) {
        const std::string mask = deviceTypeMask(build.deviceType, build.range);
        // With the mask "x.x" the second row is marked as not applicable and the others stay. Rows
        // beyond the end of the mask are left as they are.
        if (position <= mask.size() && mask[position - 1] == '.') {
            ui::ListRow& added = list.rows[position - 1];
            added.image = kImageNotApplicable;
            added.subItems[1] = kNotApplicable;
        }
    }
    if (!build.accessKind.empty()) {
        app.win.at("View06").setVisible(false);
        app.win.at("Combo01").setVisible(true);
        app.win.at("Check17").setVisible(false);
    }
}

void rebuildSensorList(app::App& app, int range) {
    ui::Control& list = app.win.at("View02");
    list.setHeight(kListHeight);
    app.win.at("Sql01").setVisible(false);
    // The user can keep the old list this way: if this gives false, its rows stay. Only the height
    // and the SQL box have been reset by then.
    if (!profiles::saveIfChanged(app)) return;

    // File, state and overlay text belong to the old selection and are dropped together, so no
    // earlier statement is carried into the next run.
    platform::wipeFile(app.ctx.inCurrentDir(kSqlFile));
    app.win.at("Sql01").tag = kSqlNone;
    app.win.at("Bld01").setCaption("");
    for (const char* name : {"View90", "Memo02", "View091", "View91", "Panel91"})
        app::setVisibleIfPresent(app, name, false);
    // In the PRTG dashboard mode the range buttons choose PRTG object levels, not sensors.
    if (app.ctx.startModeTag == "PrtgOrvs") return;
    // While a run is active, a click on a range button ends that run and leaves the list as it is.
    if (app.win.busy()) {
        app.message(std::string(app::kProductWord) + " is stopping...");
        app.svc.endProcess();
        return;
    }

    ListBuild build = listBuild(app, range);
    prepareListArea(app, range, build.accessKind);
    SensorState& state = sensors::sensorState(app);
    // The opening "#" gives the first name a mark on both sides, which the "#name#" searches need.
    state.infoRecords = "#";
    state.graded = "#";
    state.knownWords.clear();

    // Only the SAP rows are listed by name; every other block keeps the order of its table.
    build.sorted = build.family == SensorFamily::Sap;
    addFamilyRows(app, build);
    build.sorted = false;
    addClosingRows(app, build);
    if (!build.accessKind.empty() || build.demo) {
        addControlRows(app, build);
        // In this case an SPS list ends with its control rows: user-defined rows, global rows and
        // the bar setup are skipped.
        if (build.family == SensorFamily::Sps) return showList(app);
    }
    // Global rows are read only if the user-defined ones succeeded. After a failure the bar and
    // the parameter area are not set up.
    if (!addUserRows(app, build) || !addGlobalRows(app, build)) return;
    setListBar(app);
    app.win.at("View06").setVisible(true);
    showList(app);
}

}  // namespace q::sensors
