/*
 * Fills the profile list View01 from the files of the base directory and handles selecting a
 * profile and leaving an edited one. prepareCatalogue scans the directory only while
 * catalogueLoaded is unset, but lays the list out anew on each call. Loading also collects the
 * known names and the choice list in ProfileState, which therefore belong to the same scan as the
 * rows. The profile family decides the file pattern, the column captions and how much of a file
 * reaches its row.
 */
#include "profiles/catalogue.h"

#include <dirent.h>

#include "app/app.h"
#include "app/bars.h"
#include "app/screens.h"
#include "platform/files.h"
#include "platform/text.h"
#include "profiles/captions.h"
#include "profiles/editor.h"
#include "profiles/editor_fields.h"
#include "profiles/profile_file.h"
#include "profiles/profile_io.h"
#include "profiles/profile_state.h"
#include "ui/images.h"

namespace q::profiles {

namespace fs = std::filesystem;
using platform::equalsIgnoringCase;
using platform::toUpper;
using ui::Colour;

namespace {

// setColumns runs through kColumns from 0 up to and including this number, so the constant and the
// table must grow together.
constexpr int kSubItemColumns = 11;

struct ColumnSpec {
    const char* caption;
    int width;
};

// The first column and the eleven sub-item columns as the SAP families caption them.
const ColumnSpec kColumns[] = {{"~  Profile...", 100},
                               {"Host", 68},
                               {"Sid", 34},
                               {"Is", 24},
                               {"Rel", 34},
                               {"Clt", 30},
                               {"User", 64},
                               {"Gateway", 152},
                               {"IP-Addr", 100},
                               {"Description...", 112},
                               {"OS-System", 68},
                               {"DB-System", 68}};

// Sap is the fallback, so its pattern stands after the switch. The S7 pattern asks for two dots,
// as in "Press.S71.01".
const char* patternOf(ProfileFamily family) {
    switch (family) {
        case ProfileFamily::S7:
            return "*.S??.??";
        case ProfileFamily::Snmp:
            return "*.N??";
        case ProfileFamily::Prtg:
            return "*.Prf";
        case ProfileFamily::Sap:
            break;
    }
    return "*.P??";
}

bool endsInTwoDigits(const std::string& name) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return name.size() >= 2 && digit(name[name.size() - 1]) && digit(name[name.size() - 2]);
}

// Dashboard files, tile markers and the working profile share the PRTG server profiles' extension.
bool isPrtgServerProfile(const std::string& name) {
    return !equalsIgnoringCase(name, "PrtgOrvs.Prf") && !equalsIgnoringCase(name, "SapOrvs.Prf") &&
           !equalsIgnoringCase(name, kWorkingProfile) && !platform::startsWith(toUpper(name), "PRTGORV");
}

// Reads one listed profile into `record`. A file that cannot be read is reported and listed
// with what the record still holds.
void readListedProfile(app::App& app, const fs::path& path, const std::string& name, ProfileFamily family,
                       ServerProfile& record) {
    clearBeforeRead(record, family);
    record.fileName = name;
    // The scan found a plain file, so its bytes are read without asking the file system again.
    if (auto bytes = platform::readBytes(path))
        readProfileText(*bytes, app.scrambler(), record);
    else
        app.message("Error at " + name + " loading !");
}

// "Info=" and "Check=" lines name other system-info and login-check programs.
void readConfiguration(app::App& app) {
    const auto file = platform::findIgnoringCase(app.ctx.currentDir, "Quandrel.Cfg");
    if (!file) return;
    // Each matching line overwrites the one before, so the last one counts. Without a file or a
    // matching line the programs set earlier stay.
    for (const std::string& line : platform::readTextLines(*file).value_or(std::vector<std::string>{})) {
        if (platform::startsWith(line, "Info=")) app.ctx.infoProgram = line.substr(5);
        if (platform::startsWith(line, "Check=")) app.ctx.checkProgram = line.substr(6);
    }
}

void clearLists(app::App& app) {
    for (const char* name : {"View01", "View05"}) {
        ui::Control& list = app.win.at(name);
        list.editRows().clear();
    }
    profiles::profileState(app).choiceList.clear();
    // The lone "#" is the left border of the first name. addKnownProfile only appends "NAME#", so
    // with an empty string here the first entry would never be found.
    profiles::profileState(app).knownProfiles = "#";
}

// Starts from a full reset of captions and widths, then opens the columns of the mode. In mode 0
// only the first column keeps a width.
void setColumns(ui::Control& list, ProfileFamily family, int mode) {
    list.editColumns().resize(kSubItemColumns + 1);
    for (int i = 0; i <= kSubItemColumns; ++i) {
        list.columns[i].caption = kColumns[i].caption;
        list.columns[i].width = i == 0 ? kColumns[0].width : 0;
    }
    const auto open = [&](std::initializer_list<int> columns) {
        for (int i : columns) list.columns[i].width = kColumns[i].width;
    };
    if (mode == 1) open({1, 2, 3, 4, 5, 6});
    if (mode == 2) open({7, 8});
    if (mode == 3) open({9, 10, 11});
    // The S7 changes must come after the widths were opened, since they override some of them and
    // close columns that have no S7 content.
    if (family != ProfileFamily::S7) return;
    list.columns[0].width = 110;
    list.columns[2].caption = "Type";
    list.columns[3].caption = "Rack";
    list.columns[4].caption = "Slot";
    list.columns[7].caption = "SPS-Info...";
    if (mode == 1) {
        list.columns[1].width = 96;
        list.columns[2].width = 64;
        list.columns[3].width = 38;
        // An S7 row leaves these two sub-items empty.
        list.columns[5].width = list.columns[6].width = 0;
    }
    if (mode == 2) {
        // The S7 info text gets the room of both columns, as an S7 row has nothing for the eighth.
        list.columns[7].width = 230;
        list.columns[8].width = 0;
    }
    if (mode == 3) {
        list.columns[9].width = 162;
        list.columns[11].width = 0;
    }
}

// Mode 0 gets the details picture too, but placeList hides the header panel then.
int headerPicture(int mode) {
    if (mode == 2) return ui::img::HeaderRouter;
    if (mode == 3) return ui::img::HeaderSystem;
    return ui::img::HeaderDetails;
}

void placeList(app::App& app, ui::Control& list, int mode) {
    app.win.at("Panel039").setVisible(mode != 0);
    ui::Control& picture = app.win.at("Image039");
    picture.setTag(headerPicture(mode));
    // Both layouts end at the same lower edge: 11 + 198 and 64 + 145 are 209. The 53 saved at the
    // top make room for the header panel.
    list.setTop(mode == 0 ? 11 : 64);
    list.setHeight(mode == 0 ? 198 : 145);
    // rebuildCaption depends on this style, so the list has to be placed before captions are
    // rebuilt.
    list.setViewStyle(mode == 0 ? ui::ViewStyle::Icon : ui::ViewStyle::Report);
}

// The output files a PRTG server's status requests leave ("Name.Wxx").
void wipeServerOutputs(app::App& app, const ui::Control& list) {
    for (const ui::ListRow& row : list.rows) {
        const std::string name = firstLine(row.caption);
        // Keeps the name up to and including its first dot: "Main.Prf" gives "Main.Wxx". The PRTG
        // pattern guarantees that there is a dot.
        platform::wipeFile(app.ctx.inBaseDir(name.substr(0, name.find('.') + 1) + "Wxx"));
    }
}

std::string routerColumn(app::App& app, const std::string& router) {
    // An empty router stays empty, so the placeholder stands only where there is something to
    // hide.
    return app.ctx.hideSwitch() && !router.empty() ? std::string(kHiddenRouter) : router;
}

}  // namespace

void rebuildCaption(const ui::Control& list, ui::ListRow& row) {
    // Cutting back to the first line lets this run repeatedly without stacking descriptions. It
    // also means that code wanting the file name must take firstLine of the caption.
    std::string caption = firstLine(row.caption);
    // Sub-item 8 is the description in SAP and S7 rows. The size test lets PRTG rows, which have
    // no sub-items, pass unchanged.
    if (list.viewStyle == ui::ViewStyle::Icon && row.subItems.size() > 8 && !row.subItems[8].empty())
        caption += "\n" + row.subItems[8];
    row.caption = caption;
}

bool matchesPattern(std::string_view name, std::string_view pattern) {
    std::size_t n = 0, p = 0, starAt = std::string::npos, resumeAt = 0;
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    const auto same = [&](char a, char b) { return upper(a) == upper(b); };
    while (n < name.size()) {
        // A star in the pattern is excluded here, so that it reaches its own branch even when the
        // name holds a star at this place.
        if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] != '*' && same(pattern[p], name[n])))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star takes no characters at first; the two positions note where to resume if
            // that proves too few.
            starAt = p++;
            resumeAt = n;
        } else if (starAt != std::string::npos) {
            p = starAt + 1;
            // Gives the star one more character and tries the rest of the pattern from there.
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// The paths come in the order the directory delivers them, without sorting. A directory that
// cannot be opened gives an empty result.
std::vector<fs::path> scanProfileFiles(const fs::path& dir, ProfileFamily family) {
    std::vector<fs::path> found;
    const std::string pattern = patternOf(family);
    // Plain readdir: the name is matched before any path is made, and the entry's type comes with
    // it (only links and file systems that do not tell need a look at the file itself).
    DIR* folder = opendir(dir.empty() ? "." : dir.c_str());
    if (!folder) return found;
    while (const dirent* entry = readdir(folder)) {
        if (!matchesPattern(entry->d_name, pattern)) continue;
        fs::path path = dir / entry->d_name;
        // With an error code a dangling link simply counts as no regular file instead of throwing.
        std::error_code ec;
        const bool regular = entry->d_type == DT_REG ||
                             ((entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) && fs::is_regular_file(path, ec));
        if (regular) found.push_back(std::move(path));
    }
    closedir(folder);
    return found;
}

bool isKnownProfile(const ProfileState& state, const std::string& fileName) {
    // The borders on both sides make this a search for whole names: "A.P01" is not found inside
    // "#BA.P01#".
    return state.knownProfiles.find("#" + toUpper(fileName) + "#") != std::string::npos;
}

void addKnownProfile(ProfileState& state, const std::string& fileName) {
    // Relies on the text already ending in "#", which clearLists sets up and removeKnownProfile
    // preserves.
    state.knownProfiles += toUpper(fileName) + "#";
}

void removeKnownProfile(ProfileState& state, const std::string& fileName) {
    const std::string entry = "#" + toUpper(fileName) + "#";
    // One "#" is put back as the border between the neighbours: taking "A.P01" out of
    // "#A.P01#B.P02#" leaves "#B.P02#".
    if (const auto at = state.knownProfiles.find(entry); at != std::string::npos)
        state.knownProfiles.replace(at, entry.size(), "#");
}

ui::ListRow catalogueRow(app::App& app, const ServerProfile& p, const std::string& fileName) {
    ui::ListRow row{fileName,
                    platform::contains(fileName, "Demo.") ? ui::img::DemoProfile : ui::img::Profile};
    // Column n shows sub-item n - 1, so empty strings in a row hold a place and must not be
    // dropped. SNMP and PRTG rows have fewer sub-items than there are columns.
    switch (profileFamily(app.ctx)) {
        case ProfileFamily::Sap:
            row.subItems = {p.host,
                            p.sid,
                            p.instance,
                            p.release,
                            p.client,
                            capitalised(p.user),
                            routerColumn(app, p.router),
                            p.ipAddress,
                            p.description,
                            p.os,
                            p.dbSystem};
            break;
        case ProfileFamily::S7:
            row.subItems = {p.host,   p.s7Type, p.rack,        p.slot,   "", "",
                            p.s7Info, "",       p.description, p.s7Type, ""};
            break;
        case ProfileFamily::Snmp:
            row.subItems = {p.host};
            break;
        case ProfileFamily::Prtg:
            break;
    }
    return row;
}

const char* accessTraceName(const app::App& app) {
    // An access kind is set for the paths other than RFC, and those share the trace file of S7 and
    // SNMP.
    if (app.ctx.spsFamily || app.ctx.snmpFamily || !profileState(app).accessKind.empty()) return "Quandrel.Trc";
    return "Dev_Rfc.Trc";
}

void loadCatalogue(app::App& app) {
    // Has to come first, because the loop below only appends to the lists and the known names.
    clearLists(app);
    ProfileState& state = profiles::profileState(app);
    const ProfileFamily family = profileFamily(app.ctx);
    const std::vector<fs::path> paths = scanProfileFiles(app.ctx.baseDir, family);
    app.ctx.traceFile = app.ctx.inCurrentDir(accessTraceName(app));
    // From here on prepareCatalogue skips the scan; a new one needs this flag reset or a direct
    // call.
    app.ctx.catalogueLoaded = true;

    ui::Control& list = app.win.at("View01");
    list.rows.reserve(paths.size());
    // One record is reused for all files; readListedProfile clears it before each read.
    ServerProfile record;
    for (const fs::path& path : paths) {
        const std::string name = firstLine(path.filename().string());
        if (family == ProfileFamily::Prtg) {
            // PRTG files are listed by name alone: they are not read and enter neither the known
            // names nor the choice list.
            if (isPrtgServerProfile(name)) list.rows.push_back({name, ui::img::Profile});
            continue;
        }
        if (!endsInTwoDigits(name)) continue;
        // Entered before reading, so a file that turns out to be unreadable still counts as known.
        addKnownProfile(state, name);
        readListedProfile(app, path, name, family, record);
        // The demo profile and anything loaded in demo mode appear in the list but cannot be
        // chosen from the choice list.
        if (!app.ctx.demoActive && !equalsIgnoringCase(name, kSapDemoProfile))
            state.choiceList.push_back(name);
        list.rows.push_back(catalogueRow(app, record, name));
    }
    readConfiguration(app);
}

void layoutCatalogue(app::App& app, int displayMode) {
    const ProfileFamily family = profileFamily(app.ctx);
    ui::Control& list = app.win.at("View01");
    setColumns(list, family, displayMode);
    placeList(app, list, displayMode);
    if (family != ProfileFamily::Snmp)
        for (ui::ListRow& row : list.editRows()) rebuildCaption(list, row);
    // Runs at every layout, not only after a scan, so changing the display mode also removes the
    // status files.
    if (family == ProfileFamily::Prtg) wipeServerOutputs(app, list);
}

void prepareCatalogue(app::App& app) {
    profiles::profileState(app).saveMark = false;
    if (!app.ctx.catalogueLoaded) loadCatalogue(app);
    layoutCatalogue(app, app.ctx.listDisplayMode);
}

void selectProfile(app::App& app) {
    ui::Control& list = app.win.at("View01");
    const int selected = list.selectedRow();
    if (selected < 0) return;
    ProfileState& state = profiles::profileState(app);
    state.record.passwordInvalid = false;
    // A copy, so name and picture stay valid whatever happens to the list's rows further down.
    const ui::ListRow row = list.rows[static_cast<std::size_t>(selected)];
    const std::string name = firstLine(row.caption);
    state.currentProfile = name;
    std::string hint = "Profile: " + name;
    // Must run before the description is added to the hint, which comes from the record and not
    // from the list row.
    const auto lines = readProfile(app, name);
    if (!state.record.description.empty()) hint += " - " + state.record.description;
    list.setHint(hint);

    bool monitors = false;
    // A profile that could not be read counts as one without monitors, which leaves "Verify" grey.
    for (const std::string& line : lines.value_or(std::vector<std::string>{}))
        monitors = monitors || platform::startsWith(line, "# Mon");
    const bool verify = monitors && !platform::startsWith(name, "SapDemo");
    app::setBarButton(app, 111, caption::Verify, "Verifies all the RZ20-Sensors...",
                      verify ? Colour::Maroon : Colour::Gray);
    app::setBarButton(app, 121, caption::Show, "Shows the given Definitions...", Colour::Maroon);
    app::setBarButton(app, 131, caption::Erase, "Erases the Profile-Entry...", Colour::Maroon);
    app::showStatus(app, hint, Colour::Black);

    ui::Control& line = app.win.at("View05");
    line.setRows({ui::ListRow{hint, row.image}});
    ui::Control& commands = app.win.at("View03");
    // Drops the command of the profile selected before, so it is not carried over to this one.
    commands.setRows({ui::ListRow{" < Cmd... >", ui::img::CommandPlaceholder}});
    app::setVisibleIfPresent(app, "Combo02", false);
    app::setVisibleIfPresent(app, "View06", false);
}

// True means there was nothing to save or that saving worked. False comes from the demo profile, a
// declined question or a failed write, so callers must not treat it as an error alone.
bool saveIfChanged(app::App& app) {
    ProfileState& state = profiles::profileState(app);
    if (app.ctx.demoActive || !state.showUsed) {
        setBarColour(app, 211, Colour::Gray);
        return true;
    }
    const ui::Control& button = app.win.at(app::barButtonName(211));
    // Only a maroon "Create" or "Save" stands for unsaved input. Button 211 carries other captions
    // on other screens, and those pass as nothing to save.
    if (std::string("Create Save").find(button.caption) == std::string::npos ||
        button.colour != Colour::Maroon)
        return true;
    const bool create = button.caption == caption::Create;
    const std::string file = targetFileName(app);
    if (equalsIgnoringCase(file, kSapDemoProfile)) return false;
    if (!app.svc.dialogs.ask("Profile " + file + " not saved !\r\rSave the Profile now ?")) return false;
    if (!storeEditedProfile(app, file, create)) {
        app.message("Saving of Profile " + file + " failed...");
        return false;
    }
    // Greying the button marks the input as saved, so the next call returns without asking again.
    setBarColour(app, 211, Colour::Gray);
    app.message("Profile " + file + " saved...");
    return true;
}

}  // namespace q::profiles
