/*
 * Runs the profile editor: it fills the fields from a profile file or with defaults, keeps the
 * summary labels and the button bar in step with them, and writes, creates or erases profile
 * files. wireProfiles connects fields and buttons. After that, field changes other than the
 * language letter run refreshSummary, which rebuilds the summary and decides whether button 211
 * offers Save or Create; that caption in turn picks the create flag of saveEditedProfile.
 * ProfileState is shared throughout: record holds the loaded profile, accessKind the chosen SAP
 * path, and saveMark whether an edit lights 211.
 */
#include "profiles/editor.h"

#include "app/app.h"
#include "app/bars.h"
#include "app/captions.h"
#include "app/screens.h"
#include "platform/files.h"
#include "platform/text.h"
#include "profiles/access_layout.h"
#include "profiles/captions.h"
#include "profiles/catalogue.h"
#include "profiles/demo_profile.h"
#include "profiles/editor_fields.h"
#include "profiles/list_sort.h"
#include "profiles/placeholders.h"
#include "profiles/profile_file.h"
#include "profiles/profile_io.h"
#include "profiles/profile_state.h"
#include "profiles/profiles.h"
#include "ui/images.h"

namespace q::profiles {

using platform::startsWith;
using platform::trim;
using ui::Colour;

namespace {

// The order counts: showPrtgBar pairs these names by index with its own four captions, so Radio01
// becomes "Probes" and Radio04 becomes "Sensrs".
constexpr const char* kRangeButtons[] = {"Radio01", "Radio02", "Radio03", "Radio04"};
constexpr const char* kNamingButtons[] = {"Radio05", "Radio06", "Radio07", "Radio08"};
constexpr const char* kSummaryLines[] = {"Label001", "Label002", "Label003", "Label004", "Label005"};
constexpr const char* kNewDeviceKind = "Windows";

ProfileFamily familyOf(app::App& app) {
    return profileFamily(app.ctx);
}

void setVisible(app::App& app, const std::string& name, bool visible) {
    app.win.at(name).setVisible(visible);
}

void setRangeButton(app::App& app, const char* name, const std::string& caption, const std::string& hint) {
    ui::Control& button = app.win.at(name);
    button.setCaption(caption);
    button.setHint(hint);
}

// Range and naming buttons: usable or not, always unticked and gray until a range is chosen.
void resetRangeButtons(app::App& app, bool enabled) {
    for (const char* name : kRangeButtons) {
        setEnabled(app, name, enabled);
        setChecked(app, name, false);
        app.win.at(name).setColour(Colour::Gray);
    }
    // The naming buttons are looked up with find because the window may lack them, whereas the
    // range buttons are expected to exist.
    for (const char* name : kNamingButtons)
        if (app.win.find(name)) {
            setEnabled(app, name, enabled);
            setChecked(app, name, false);
        }
}

bool tsapType(const std::string& type) {
    return type == "LOGO!" || type == "S7 - 200";
}

void showEditor(app::App& app) {
    for (const char* name : {"Panel02", "Panel031", "Panel034"}) setVisible(app, name, true);
}

// showProfile lights single buttons again in later steps, so this has to run before them.
void setBarTwoGray(app::App& app) {
    for (int number : {211, 221, 231, 241, 251}) setBarColour(app, number, Colour::Gray);
}

// ---- Summary ----

std::string withIpAddress(app::App& app, std::string line) {
    // newProfile stores "." while no address is known, so "." and an empty text both leave the
    // line as it is. With the hide switch on, kHiddenAddress is shown in place of the address.
    const std::string& address = profiles::profileState(app).record.ipAddress;
    if (address.empty() || address == ".") return line;
    return line + " / IP=" + (app.ctx.hideSwitch() ? std::string(kHiddenAddress) : address);
}

std::string secondLine(app::App& app, const ServerProfile& p) {
    switch (familyOf(app)) {
        case ProfileFamily::Snmp:
            return p.user + " / " + p.deviceKind;
        case ProfileFamily::S7:
            return p.s7Type + " / " + p.rack + " / " + p.slot;
        case ProfileFamily::Prtg:
            return p.user + " / " + p.port;
        case ProfileFamily::Sap:
            break;
    }
    // Only SAP gets here, since the other families have returned. An empty accessKind means RFC.
    // showProfile searches this line for " / Client=" to choose the symbol, so the wording must
    // stay the same in both places. With kind "Odbc" and database user "SYS" the line reads "SYS
    // <SapOdbc>".
    const std::string& kind = profiles::profileState(app).accessKind;
    if (kind.empty()) return p.user + " / Client=" + paddedClient(app);
    return (kind == "Odbc" ? p.databaseUser : p.controlUser) + " <Sap" + kind + ">";
}

// The second line shows the extension that belongs to the name: rack "00" and slot "02" give
// "(.S00.02)" for S7. PRTG has no number to show, so its alias takes the second line instead.
std::string nameLabel(app::App& app, const ServerProfile& p) {
    const std::string name = profileName(app);
    switch (familyOf(app)) {
        case ProfileFamily::S7:
            return name + "\n(.S" + p.rack + "." + p.slot + ")";
        case ProfileFamily::Snmp:
            return name + "\n(.N" + paddedInstance(app) + ")";
        case ProfileFamily::Prtg:
            return "PRTG\n" + p.alias;
        case ProfileFamily::Sap:
            break;
    }
    return name + "\n(.P" + paddedInstance(app) + ")";
}

void updateSummaryLines(app::App& app) {
    // Taken from the fields and not from state.record, so the summary shows what is typed before
    // it is saved. The IP address is the exception: withIpAddress takes it from the record.
    const ServerProfile p = profileFromEditor(app);
    const std::string alias = trim(p.alias);
    std::string first = alias.empty() ? p.host : p.host + " / " + alias;
    std::string third = withIpAddress(app, p.sid + " / " + paddedInstance(app));
    // Without a " / " in the text, find returns npos and substr keeps all of it, so an s7Info of
    // one part is shown whole.
    if (familyOf(app) == ProfileFamily::S7) third = p.s7Info.substr(0, p.s7Info.find(" / "));
    // PRTG replaces both lines built above. Its first line keeps the " / " even when the alias is
    // empty.
    if (familyOf(app) == ProfileFamily::Prtg) {
        first = p.host + " / " + alias;
        third = p.proxyHost + " / " + p.proxyUser + " / " + p.proxyPort;
    }
    setFieldText(app, "Label001", first);
    setFieldText(app, "Label002", secondLine(app, p));
    setFieldText(app, "Label003", third);
    setFieldText(app, "Label004", trim(p.description));
    setFieldText(app, "Label005", nameLabel(app, p));
}

// ---- Access path ----

void setLogonFields(app::App& app, bool control, bool database) {
    // The x controls and the y controls take turns: RFC hides both sets, and any other access kind
    // shows exactly one of them.
    for (const char* name : {"Label3402x", "Edit02x", "Label3403x", "Edit03x"})
        setVisible(app, name, control);
    for (const char* name : {"Label3402y", "Edit02y", "Label3403y", "Edit03y"})
        setVisible(app, name, database);
}

void setRfcFieldsEnabled(app::App& app, bool enabled) {
    for (const char* name : {"Edit06", "Edit05", "Combo51"}) setEnabled(app, name, enabled);
}

void chooseRfc(app::App& app) {
    // secondLine recognises RFC by the empty accessKind, so it has to be cleared before the
    // summary is rebuilt. applyAccessPath also comes here when no path is chosen.
    profiles::profileState(app).accessKind.clear();
    setVisible(app, "Label3410", false);
    setLogonFields(app, false, false);
    setRfcFieldsEnabled(app, true);
    setRangeButton(app, "Radio02", "Monitr", "Shows the Sensors for Monitoring");
    setRangeButton(app, "Radio03", "WrkLd", "Shows the Sensors for Workload...");
    setRangeButton(app, "Radio04", "Bfr/Db", "Shows the Sensors for Buffer/DBase...");
    setVisible(app, "CheckOdb", false);
    setBarColour(app, 231, Colour::Maroon);
    setBarColour(app, 241, Colour::Gray);
    setBarColour(app, 211, Colour::Maroon);
}

void chooseAccessKind(app::App& app, AccessPath path) {
    // CheckOdb is read whatever the path is, although it is shown for Hana alone. Path and tick
    // together give the kind, the description and the third range button.
    const AccessLayout layout = accessLayout(path, isChecked(app, "CheckOdb"));
    const std::string kind = layout.kind;
    profiles::profileState(app).accessKind = kind;
    setRfcFieldsEnabled(app, false);
    setFieldText(app, "Label3410", layout.description);
    setVisible(app, "Label3410", true);
    setLogonFields(app, kind != "Odbc", kind == "Odbc");
    setRangeButton(app, "Radio02", "Monitr", "Shows the Sensors for Monitoring");
    setRangeButton(app, "Radio03", layout.range3, layout.range3Hint);
    if (kind == "Odbc")
        setRangeButton(app, "Radio04", "<SQL>", "Shows the Sensors for SAP Sql...");
    else
        setRangeButton(app, "Radio04", "<SYS>", "Shows Sensors for the System...");
    setVisible(app, "CheckOdb", path == AccessPath::Hana);
    // Outside a demo 231 keeps the colour it already has, whereas chooseRfc lights it in either
    // case.
    if (app.ctx.demoActive) setBarColour(app, 231, Colour::Maroon);
    setBarColour(app, 211, Colour::Maroon);
}

// Applies the access path the radios show. Only the SAP modes offer a choice.
void applyAccessPath(app::App& app) {
    // The tag test lets the SAP demo through as well, because enterDemoFor sets the tag "SapDemo",
    // which starts with "Sap".
    if (familyOf(app) != ProfileFamily::Sap || !startsWith(app.ctx.modeTag, "Sap")) return;
    const AccessPath path = chosenAccessPath(app);
    if (path == AccessPath::Rfc || path == AccessPath::None)
        chooseRfc(app);
    else
        chooseAccessKind(app, path);
}

// ---- S7 and PRTG controls ----

void applyS7Type(app::App& app) {
    const std::string& type = fieldText(app, "Combo03");
    const bool tsap = tsapType(type);
    setFieldText(app, "Label3431", tsap ? "Local / Rem / Lang..." : "Rack / Slot / Lang...");
    // For these types takeRackAndSlotFromTsaps fills Edit04 and Edit05 from the two TSAP fields.
    // For other types the fields are hidden, and rack and slot are entered directly.
    for (const char* name : {"Label3496", "Edit96", "Label3497", "Edit97"}) setVisible(app, name, tsap);
    setFieldText(app, "Label3430", " " + type);
    setFieldText(app, "Edit02", type);
}

// profileAlias cuts a fixed seven characters off an S7 file name, so rack and slot need two digits
// each: 2 becomes "02" and 12 stays "12".
void setTwoDigits(app::App& app, const char* edit, int value) {
    setFieldText(app, edit, platform::padLeft(std::to_string(value), 2, '0'));
}

// LOGO! and S7-200 address rack and slot through the first two digits of their TSAPs.
void takeRackAndSlotFromTsaps(app::App& app) {
    if (!tsapType(fieldText(app, "Combo03"))) return;
    // A local TSAP of "10.00" gives rack "10". A text shorter than two characters is taken as it
    // is, and an empty field gives an empty rack, because substr from 0 is valid for any length.
    setFieldText(app, "Edit04", fieldText(app, "Edit96").substr(0, 2));
    setFieldText(app, "Edit05", fieldText(app, "Edit97").substr(0, 2));
}

void setProxyUsage(app::App& app, bool on) {
    const bool snmp = familyOf(app) == ProfileFamily::Snmp;
    // These texts are dropped in both directions, so ticking the box again does not bring earlier
    // entries back. Edit94 is reset to "0" only when the proxy is turned off, and SNMP keeps
    // Edit95 usable without a proxy.
    for (const char* name : {"Edit91", "Edit92", "Edit95"}) setFieldText(app, name, "");
    if (!on) setFieldText(app, "Edit94", "0");
    for (const char* name : {"Edit91", "Edit92", "Edit94"}) setEnabled(app, name, on);
    setEnabled(app, "Edit95", on || snmp);
}

// ---- Field handlers ----

void descriptionChanged(app::App& app) {
    setFieldText(app, "Label004", trim(fieldText(app, "Edit09")));
    // Outside PRTG this gray lasts only while saveMark is off: with the mark set, refreshSummary
    // below lights 211 again, and otherwise it carries on the colour that showTestBar leaves.
    setBarColour(app, 211, Colour::Gray);
    if (familyOf(app) != ProfileFamily::Prtg) showTestBar(app);
    refreshSummary(app);
}

// The language letter of the entry line: "D" or "E".
void languageLetterChanged(app::App& app) {
    ui::Control& field = app.win.at("Edit051");
    // Clearing the field falls back to "E", and "d" becomes "D". Other letters are put in upper
    // case too, not rejected.
    field.setCaption(field.caption.empty() ? std::string("E") : platform::toUpper(field.caption));
    const std::string& entry = profiles::profileState(app).entryLine;
    std::string line = fieldText(app, "Edit02");
    if (app.ctx.listDisplayMode == 1) line += " / " + paddedClient(app);
    // The release stands in columns 78 to 80 of the entry line and is added only for entries
    // marked "R/3": "46C" there gives " / Rel 4.6C".
    if (platform::cols(entry, 62, 64) == "R/3")
        line += " / Rel " + platform::cols(entry, 78, 78) + "." + platform::cols(entry, 79, 80);
    // This text stands until the next refreshSummary, which writes Label002 again from secondLine.
    setFieldText(app, "Label002", line);
    if (profiles::profileState(app).saveMark) setBarColour(app, 211, Colour::Maroon);
}

void wireFieldHandlers(app::App& app) {
    ui::Window& win = app.win;
    // The handlers hold a reference to app, so app has to outlive them. Fields that need a step of
    // their own before the summary, such as Edit09 and Combo03, are wired separately below.
    for (const char* name :
         {"Edit00", "Edit01", "Edit02", "Edit03", "Edit04", "Edit05", "Edit06", "Combo51", "Edit95", "Edit98",
          "Edit91", "Edit92", "Edit93", "Edit94", "Edit02x", "Edit03x", "Edit02y", "Edit03y"})
        win.onChange(name, [&app] { refreshSummary(app); });
    win.onChange("Edit09", [&app] { descriptionChanged(app); });
    win.onChange("Edit051", [&app] { languageLetterChanged(app); });
    for (const char* name : {"RadioRfc", "RadioCtl", "RadioJav", "RadioHan", "CheckOdb"})
        win.onClick(name, [&app] {
            // The access path has to be applied first, because the second summary line is built
            // from the accessKind it sets.
            applyAccessPath(app);
            refreshSummary(app);
        });
    win.onChange("Combo03", [&app] {
        applyS7Type(app);
        refreshSummary(app);
    });
    win.onChange("Spin041", [&app] {
        setTwoDigits(app, "Edit04", app.win.at("Spin041").value);
        refreshSummary(app);
    });
    win.onChange("Spin051", [&app] {
        setTwoDigits(app, "Edit05", app.win.at("Spin051").value);
        refreshSummary(app);
    });
    for (const char* name : {"Edit96", "Edit97"})
        win.onChange(name, [&app] {
            takeRackAndSlotFromTsaps(app);
            refreshSummary(app);
        });
    for (const char* name : {"Check93", "RadioPg", "RadioOp", "RadioS7"})
        win.onClick(name, [&app] {
            // refreshSummary gives 211 a colour itself, so lighting the button has to come after
            // it.
            refreshSummary(app);
            setBarColour(app, 211, Colour::Maroon);
        });
    win.onClick("Check91", [&app] {
        // Each click overwrites Edit93, even a value typed by hand, with "443" when ticked and
        // "80" when not.
        setFieldText(app, "Edit93", isChecked(app, "Check91") ? "443" : "80");
        refreshSummary(app);
    });
    win.onClick("Check92", [&app] {
        setProxyUsage(app, isChecked(app, "Check92"));
        refreshSummary(app);
    });
}

void wireCatalogueHandlers(app::App& app) {
    ui::Window& win = app.win;
    win.onSelect("View01", [&app] { selectProfile(app); });
    win.onDoubleClick("View01", [&app](int) {
        // The row is selected first, so that showProfile opens the one just clicked. After that
        // the double click stands in for button 121, and only while that button reads Show and is
        // not gray.
        selectProfile(app);
        const ui::Control& show = app.win.at(app::barButtonName(121));
        if (show.caption == caption::Show && show.colour != Colour::Gray) showProfile(app);
    });
    win.onHeader("View01", [&app](int column) { sortListByColumn(app, app.win.at("View01"), column); });
}

// Commands that belong to one button only; the same caption elsewhere is another command.
void addButtonCommand(app::App& app, const std::string& caption, int number, void (*command)(app::App&)) {
    // The command is bound to number and caption together, so changing the caption of a button
    // also changes what a click on it runs. That is how 211 serves both Create and Save. The
    // lambda drops the number the bar passes, as these commands do not need it.
    app.addBarCommand(number, caption, [&app, command](int) { command(app); });
}

// ---- Commands ----

void leaveDemo(app::App& app) {
    // Goes back to the values of the program start, not to those before the demo, so it can also
    // run when no demo is open.
    app.win.at("Form").setCaption(app.ctx.startCaption);
    app.ctx.modeTag = app.ctx.startModeTag;
    app.ctx.demoActive = false;
}

void enterDemoFor(app::App& app, const std::string& alias) {
    // An alias without a demo changes nothing here. leaveDemo therefore has to run before, or an
    // ordinary profile opened after a demo would stay in demo mode.
    if (const DemoProfile* demo = demoOfAlias(alias)) {
        app.ctx.demoActive = true;
        app.ctx.modeTag = demo->mode;
        app.win.at("Form").setCaption(demo->caption);
    }
}

void showPrtgBar(app::App& app) {
    for (int number : {221, 231, 241}) setBarColour(app, number, Colour::Gray);
    // PRTG borrows the four range buttons under new captions and leaves them disabled and
    // unticked.
    const char* captions[] = {"Probes", "Groups", "Devics", "Sensrs"};
    for (int i = 0; i < 4; ++i) {
        ui::Control& range = app.win.at(kRangeButtons[i]);
        range.setCaption(captions[i]);
        setEnabled(app, kRangeButtons[i], false);
        setChecked(app, kRangeButtons[i], false);
    }
    app::setVisibleIfPresent(app, "View07", false);
    app::setBarButton(app, 231, caption::State, "Get the System-State of " + app.ctx.targetWord + "-System...",
                      Colour::Maroon);
    // Takes the place of Save on 211 while the server is unedited. The next refreshSummary puts
    // Save or Create back and grays 221, 231 and 241.
    app::setBarButton(app, 211, app::caption::Main, "Shows all the PRTG-Objects...", Colour::Maroon);
    app::setBarButton(app, 241, app::caption::Orvs, "Shows the Prtg-SapOrv(s)...", Colour::Maroon);
    setBarColour(app, 221, Colour::Maroon);
}

// The catalogue row of a file just written, as the next load of the catalogue will show it.
ui::ListRow rowOfWrittenFile(app::App& app, const std::string& fileName) {
    // Reading the file back, instead of using the fields, makes the row show what was really
    // stored. If the file cannot be read, the row is built from a profile without any lines
    // applied.
    ServerProfile written;
    const auto lines = platform::readTextLines(app.ctx.inBaseDir(fileName));
    readProfileLines(lines.value_or(std::vector<std::string>{}), app.scrambler(), written);
    return catalogueRow(app, written, fileName);
}

void registerCreatedProfile(app::App& app, const std::string& fileName) {
    ProfileState& state = profiles::profileState(app);
    // From here on refreshSummary offers Save instead of Create for this file. A profile made
    // during a demo, and the SAP demo profile itself, become known and get a row too, but stay out
    // of the choice list.
    addKnownProfile(state, fileName);
    if (!app.ctx.demoActive && !platform::equalsIgnoringCase(fileName, kSapDemoProfile))
        state.choiceList.push_back(fileName);
    ui::Control& list = app.win.at("View01");
    list.editRows().push_back(rowOfWrittenFile(app, fileName));
    if (familyOf(app) != ProfileFamily::Snmp) rebuildCaption(list, list.rows.back());
}

void updateSavedRow(app::App& app, const std::string& fileName) {
    if (familyOf(app) == ProfileFamily::Snmp) return;
    ui::Control& list = app.win.at("View01");
    // The rows are changed on a copy and handed back in one go with setRows. Only the subitems and
    // the caption of the matching row are replaced, so its other properties stay.
    std::vector<ui::ListRow> rows = list.rows;
    // In the large-symbol view a caption has the description on a second line, so only its first
    // line is compared with the file name, without regard to case.
    for (ui::ListRow& row : rows)
        if (platform::equalsIgnoringCase(firstLine(row.caption), fileName)) {
            row.subItems = rowOfWrittenFile(app, fileName).subItems;
            rebuildCaption(list, row);
        }
    list.setRows(rows);
}

void savePrtgServer(app::App& app, const std::string& alias) {
    // refreshSummary chose this caption by whether the file existed, so it tells a new server from
    // one that is being altered.
    const bool create = fieldText(app, app::barButtonName(211)) == "Create";
    if (!savePrtgProfile(app, alias)) return;
    app.message("Profile " + alias + (create ? " now created" : " now saved"));
    // An altered server keeps the window open and gives up its save mark. A new one closes the
    // window below.
    if (!create) {
        profiles::profileState(app).saveMark = false;
        setBarColour(app, 211, Colour::Gray);
        return;
    }
    app.message("PrtgOrvs now ending, Please restart again...");
    app.win.close();
}

}  // namespace

// The alias is the file name without its extension (".S00.01" for S7, ".Prf" for PRTG servers).
std::string aliasOfFile(app::App& app, const std::string& fileName) {
    return profileAlias(fileName, familyOf(app));
}

ServerProfile openProfile(app::App& app) {
    return profileFromEditor(app);
}

bool rfcAccessSelected(app::App& app) {
    return isChecked(app, "RadioRfc");
}

void refreshSummary(app::App& app) {
    ProfileState& state = profiles::profileState(app);
    // Without a host the stored address belongs to nothing; left in place, the summary would go on
    // showing it.
    if (fieldText(app, "Edit00").empty()) state.record.ipAddress.clear();
    // Off RFC the flag needs both the control user and the password. Emptying either one drops it,
    // and typing the text again does not bring it back here.
    if (!isChecked(app, "RadioRfc") &&
        (fieldText(app, "Edit02x").empty() || fieldText(app, "Edit03x").empty()))
        state.record.icmFlag = false;
    updateSummaryLines(app);
    if (familyOf(app) == ProfileFamily::Prtg) {
        // PRTG looks for the file itself in the current directory, while the other families below
        // ask the list of known profiles.
        const std::string file = targetFileName(app);
        if (platform::fileExistsIgnoringCase(app.ctx.currentDir, file))
            app::setBarButton(app, 211, caption::Save, "Alter/Modifies the Server-Entry...", Colour::Maroon);
        else
            app::setBarButton(app, 211, caption::Create, "Creates the Profile-Entry...", Colour::Maroon);
        for (int number : {221, 231, 241}) setBarColour(app, number, Colour::Gray);
        return;
    }
    showTestBar(app);
    // Read after showTestBar, because that call can use 211 for an offer of its own. With saveMark
    // set an edit lights the button; without it the colour is carried over and only caption and
    // hint change.
    const ui::Colour colour = state.saveMark ? Colour::Maroon : app.win.at(app::barButtonName(211)).colour;
    // A changed alias can turn Save into Create: if "ABC.P00" is known and the alias becomes
    // "XYZ", the target "XYZ.P00" is not, so the click writes a second profile beside the first.
    if (isKnownProfile(state, targetFileName(app)))
        app::setBarButton(app, 211, caption::Save, "Saves the changed Profile...", colour);
    else
        app::setBarButton(app, 211, caption::Create, "Creates the Profile-Entry...", colour);
    if (ui::Control* profiles = app.win.find("Combo02")) profiles->setCaption(" " + state.currentProfile);
    setBarColour(app, 241, Colour::Gray);
}

void newProfile(app::App& app) {
    ProfileState& state = profiles::profileState(app);
    layoutEditor(app);
    state.entryLine = expandPlaceholders(app, kEntryTemplate);
    for (const char* name : {"View02", "View03", "View04", "MessagePane"})
        app::setVisibleIfPresent(app, name, false);

    // A fresh record drops the values of the profile shown before. Its default rack, slot and
    // TSAPs fill the S7 fields further down, so the reset has to come ahead of them.
    state.record = ServerProfile{};
    state.currentProfile.clear();
    for (const char* name : {"Edit02x", "Edit03x", "Edit02y", "Edit03y"}) setFieldText(app, name, "");
    // The radio is ticked first because applyAccessPath goes by the radios. That call then clears
    // the access kind, button captions and logon fields a previous profile may have left.
    if (familyOf(app) == ProfileFamily::Sap) checkRadio(app, "RadioRfc");
    applyAccessPath(app);
    for (const char* name : kSummaryLines) setFieldText(app, name, "");
    resetRangeButtons(app, false);

    for (const char* name : {"Edit00", "Edit01", "Edit02", "Edit03", "Edit06", "Edit95", "Edit98", "Edit09"})
        setFieldText(app, name, "");
    setChecked(app, "Check91", false);
    setProxyUsage(app, true);
    setProxyUsage(app, false);
    setChecked(app, "Check92", false);
    const bool s7 = familyOf(app) == ProfileFamily::S7;
    setFieldText(app, "Edit04", s7 ? state.record.rack : "00");
    setFieldText(app, "Edit05", s7 ? state.record.slot : "000");
    if (s7) {
        setFieldText(app, "Edit96", state.record.localTsap);
        setFieldText(app, "Edit97", state.record.remoteTsap);
    }
    if (familyOf(app) == ProfileFamily::Snmp) {
        // Set in the record as well as in the combo, so that both agree before anything is edited.
        state.record.deviceKind = kNewDeviceKind;
        setComboText(app, "Combo51", kNewDeviceKind);
    }
    setFieldText(app, "Label091", "xxx");
    state.record.release = state.record.dbSystem = state.record.ipAddress = ".";
    setFieldText(app, "Edit93", "0");
    setFieldText(app, "Edit94", "0");

    setBarTwoGray(app);
    showEditor(app);
    setFieldText(app, "Label005", "New\n(Profile)");
    setFieldText(app, "Edit09", "...");
    app::setBarButton(app, 221, caption::Ping, "Pings the attached Server...", Colour::Gray);
    app::setBarButton(app, 231, caption::Info, "Get the System-Info of " + app.ctx.systemWord + "-System...",
                      Colour::Gray);
    // Verify is only a gray placeholder: the first edit that runs refreshSummary replaces it with
    // Save or Create.
    app::setBarButton(app, 211, caption::Verify, "Verifies the Server-Entry...", Colour::Gray);
}

void showProfile(app::App& app) {
    ProfileState& state = profiles::profileState(app);
    // Set ahead of the name check, so it holds even when no profile is current and nothing is
    // opened.
    state.showUsed = true;
    const std::string name = state.currentProfile;
    if (name.empty()) return;
    const ProfileFamily family = familyOf(app);
    layoutEditor(app);

    // RFC, unless a SapControl logon without an RFC user keeps the path the file gives.
    const ServerProfile& before = state.record;
    // before refers to state.record itself, so this has to be worked out before readProfile
    // refills the record. The path is kept only in a SAP mode, with no RFC user and with both
    // control user and control password present.
    const bool keepPath = startsWith(app.ctx.modeTag, "Sap") && before.user.empty() &&
                          !before.controlUser.empty() && !before.controlPassword.empty();
    if (family == ProfileFamily::Sap && !keepPath) state.record.accessPath = AccessPath::Rfc;
    readProfile(app, name);

    const std::string stem = aliasOfFile(app, name);
    // A file named after its host counts as having no alias: host "srv1" and file "srv1.P00" leave
    // the alias empty. For PRTG the stem is used even then.
    const std::string alias =
        family != ProfileFamily::Prtg && stem == state.record.host ? std::string() : stem;
    fillEditor(app, state.record, alias);
    setVisible(app, "Panel031", true);

    app::setVisibleIfPresent(app, "View07", false);
    setBarTwoGray(app);
    resetRangeButtons(app, true);
    // Takes the type from Combo03, so it has to follow fillEditor.
    if (family == ProfileFamily::S7) applyS7Type(app);

    showEditor(app);
    app::setBarButton(app, 211, caption::Save, "Saves the changed Profile...", Colour::Gray);
    showTestBar(app);
    app::resetHighlights(app);
    // With this mark set, the next edit that runs refreshSummary lights 211.
    state.saveMark = true;
    if (state.record.passwordInvalid) app.message("Invalid Password found, Reset...");

    // The order matters: the start mode is restored first, then a demo alias may set its own.
    // applyAccessPath below tests both the mode tag and the demo flag, so it has to come after the
    // two.
    leaveDemo(app);
    enterDemoFor(app, stem);

    setBarColour(app, 251, Colour::Gray);
    setBarColour(app, 241, Colour::Gray);
    applyAccessPath(app);
    // Follows applyAccessPath because the second line depends on accessKind; the symbol test below
    // then reads that finished line.
    updateSummaryLines(app);
    // An S7 profile keeps the symbol table that the test bar offered on 211.
    if (family != ProfileFamily::S7) setBarColour(app, 211, Colour::Gray);
    if (platform::contains(fieldText(app, "Label002"), " / Client=")) {
        ui::Control& symbol = app.win.at("Paint01");
        symbol.setTag(ui::img::ProfileRow);
    }
    // Comes last because it replaces the captions and the gray given to the bar above.
    if (family == ProfileFamily::Prtg) showPrtgBar(app);
}

// Returns whether the profile was written. For PRTG the file name and the create flag play no
// part; only the alias field is passed on.
bool storeEditedProfile(app::App& app, const std::string& fileName, bool create) {
    // PRTG servers have a file format of their own and are listed only at the next start.
    if (familyOf(app) == ProfileFamily::Prtg) return savePrtgProfile(app, trim(fieldText(app, "Edit01")));
    // The lists are touched only after a successful write, so a failed one adds no row and no
    // known name.
    if (!writeProfile(app, fileName)) return false;
    if (create)
        registerCreatedProfile(app, fileName);
    else
        updateSavedRow(app, fileName);
    return true;
}

// A demo, or an alias that is empty after trimming, ends here with a message and a gray 211 before
// anything is written.
void saveEditedProfile(app::App& app, bool create) {
    if (app.ctx.demoActive) {
        app.message("Sorry, Function for Demo not yet supported !");
        setBarColour(app, 211, Colour::Gray);
        return;
    }
    const std::string alias = trim(fieldText(app, "Edit01"));
    if (alias.empty()) {
        app.message("Alias-Name is required !");
        setBarColour(app, 211, Colour::Gray);
        return;
    }
    if (familyOf(app) == ProfileFamily::Prtg) return savePrtgServer(app, alias);

    const std::string file = targetFileName(app);
    const bool stored = storeEditedProfile(app, file, create);
    if (create)
        app.message(stored ? "Profile " + file + " created..."
                           : "Creation of Profile " + file + " failed...");
    else
        app.message(stored ? "Profile " + file + " saved..." : "Saving of Profile " + file + " failed...");
    profiles::profileState(app).changedMark = false;
    setBarColour(app, 211, Colour::Gray);
}

void eraseProfile(app::App& app) {
    ui::Control& list = app.win.at("View01");
    const int selected = list.selectedRow();
    // A negative index means that no row is selected. Without a selection, or when the question is
    // answered with no, the file and the lists stay untouched.
    if (selected < 0) return;
    const std::string name = firstLine(list.rows[static_cast<std::size_t>(selected)].caption);
    if (!app.svc.dialogs.ask("Really Erase the Profile " + name + " ?")) return;
    platform::wipeFile(app.ctx.inBaseDir(name));
    ProfileState& state = profiles::profileState(app);
    // The name has to leave the known profiles, the choice list and View01 alike. If it stayed
    // known, refreshSummary would offer Save instead of Create for a file that is gone.
    removeKnownProfile(state, name);
    std::erase(state.choiceList, name);
    list.editRows().erase(list.rows.begin() + selected);
    app::showProfileList(app);
}

void wireProfiles(app::App& app) {
    wireCatalogueHandlers(app);
    wireFieldHandlers(app);
    addButtonCommand(app, app::caption::New, 141, newProfile);
    addButtonCommand(app, caption::Show, 121, showProfile);
    // Button 221 can carry either caption, and since commands go by caption, each needs its own
    // entry to open the profile.
    addButtonCommand(app, caption::ShowServer, 221, showProfile);
    addButtonCommand(app, caption::Show, 221, showProfile);
    addButtonCommand(app, caption::Erase, 131, eraseProfile);
    // Create and Save run the same function; the flag decides whether a row is added or the
    // existing one updated, and which message appears.
    addButtonCommand(app, caption::Create, 211, [](app::App& a) { saveEditedProfile(a, true); });
    addButtonCommand(app, caption::Save, 211, [](app::App& a) { saveEditedProfile(a, false); });
    // The editor shows "Verify" on 211 only gray; it falls to the default bar.
    app.commands.declareFallback(211, caption::Verify);
}

}  // namespace q::profiles
