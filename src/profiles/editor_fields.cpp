/*
 * Lays out the profile editor for the running mode's family, moves a profile record into its
 * controls and reads it back, and builds the file name from the fields. The families reuse the
 * same controls for different values, so layout, fill and read-back each branch on the family and
 * must agree on what a control holds. Layout has to come before filling, because it loads the
 * combo items and spin ranges that filling relies on. Read-back starts from the record in the
 * shared profile state, so values without a field of their own are carried over.
 */
#include "profiles/editor_fields.h"

#include <algorithm>
#include <vector>

#include "app/app.h"
#include "app/bars.h"
#include "app/screens.h"
#include "platform/text.h"
#include "profiles/profile_io.h"
#include "profiles/profile_state.h"

namespace q::profiles {

using platform::padLeft;

namespace {

// The "\b" is the Backspace character, listed so that it counts as allowed along with the digits.
constexpr const char* kDigits = "0123456789\b";
constexpr const char* kTsapChars = "0123456789.\b";

const std::vector<std::string> kLanguages = {"DE", "EN", "ES", "FR", "IT", "PT", "RU"};
// The SNMP layout loads these into Combo51, the combo that holds the language for SAP and S7. A
// stored device kind is selected only if it matches an entry exactly.
const std::vector<std::string> kDeviceKinds = {"Anyo's",  "AS400", "Unix", "Windows",
                                               "Printer", "SPS's", "Wago", "Html"};
// The spelling matters down to the blanks: setComboText looks for an exact match, so a stored
// "S7-300" would not select "S7 - 300".
const std::vector<std::string> kS7Types = {"S7 - 200",  "S7 - 300",  "S7 - 400",
                                           "S7 - 1200", "S7 - 1500", "LOGO!"};

// Fields only one family uses; every other family hides them.
const std::vector<std::string> kSapOnly = {"Label091", "RadioRfc",   "RadioCtl",   "RadioJav",   "RadioHan",
                                           "CheckOdb", "Label3410",  "Label3402x", "Edit02x",    "Label3403x",
                                           "Edit03x",  "Label3402y", "Edit02y",    "Label3403y", "Edit03y"};
const std::vector<std::string> kS7Only = {"Label3430", "Combo03", "Spin041",   "Spin051",
                                          "Label3496", "Edit96",  "Label3497", "Edit97",
                                          "Check93",   "RadioPg", "RadioOp",   "RadioS7"};
const std::vector<std::string> kSnmpOnly = {"Label3498", "Edit98"};
const std::vector<std::string> kPrtgOnly = {"Label3491", "Edit91",    "Label3492", "Edit92",  "Label3493",
                                            "Edit93",    "Label3494", "Edit94",    "Check91", "Check92"};
// These names are also in kSapOnly. They form a list of their own so that layoutSap can hide the
// second and third logon after the whole SAP group has been shown.
const std::vector<std::string> kLogons = {"Label3402x", "Edit02x", "Label3403x", "Edit03x",
                                          "Label3402y", "Edit02y", "Label3403y", "Edit03y"};

void setVisible(app::App& app, const std::string& name, bool visible) {
    app.win.at(name).setVisible(visible);
}

void setAll(app::App& app, const std::vector<std::string>& names, bool visible) {
    for (const std::string& name : names) setVisible(app, name, visible);
}

void label(app::App& app, const std::string& name, const std::string& caption) {
    app.win.at(name).setCaption(caption);
}

void hint(app::App& app, const std::string& name, const std::string& text) {
    ui::Control& control = app.win.at(name);
    control.setHint(text);
}

void limit(app::App& app, const std::string& name, int maxLength, const std::string& allowed = "") {
    ui::Control& edit = app.win.at(name);
    edit.setMaxLength(maxLength);
    edit.setAllowedChars(allowed);
}

void mask(app::App& app, const std::string& name) {
    ui::Control& edit = app.win.at(name);
    edit.setPasswordMask(true);
}

void setReadOnly(app::App& app, const std::string& name, bool readOnly) {
    ui::Control& edit = app.win.at(name);
    edit.setReadOnly(readOnly);
}

void setItems(app::App& app, const std::string& name, const std::vector<std::string>& items) {
    ui::Control& combo = app.win.at(name);
    combo.setItems(items);
}

void setSpinRange(app::App& app, const std::string& name, int maximum) {
    ui::Control& spin = app.win.at(name);
    spin.setRange(0, maximum);
}

}  // namespace

// The items must be loaded before this call, since the index comes from searching them. A text
// that is not among them gives index -1 but is still shown, because the caption is set last.
// Reading the combo back therefore returns the stored value even if the list does not offer it.
void setComboText(app::App& app, const std::string& name, const std::string& text) {
    ui::Control& combo = app.win.at(name);
    const auto it = std::find(combo.items.begin(), combo.items.end(), text);
    combo.setItemIndex(it == combo.items.end() ? -1 : static_cast<int>(it - combo.items.begin()));
    combo.setCaption(text);
}

namespace {

// Text that is not a number counts as 0, and the result is pulled into the spin's range, which
// layoutS7 must have set before. With a range of 0 to 31, "40" becomes 31 and "" becomes 0.
void setSpinValue(app::App& app, const std::string& name, const std::string& digits) {
    ui::Control& spin = app.win.at(name);
    long value = 0;
    if (!platform::parseInt(digits, value)) value = 0;
    spin.setValue(std::clamp(static_cast<int>(value), spin.minimum, spin.maximum));
}

void layoutSap(app::App& app) {
    // A mode of the SAP family whose tag does not begin with "Sap" gets no access radios, although
    // layoutEditor has just shown them with the group.
    const bool accessChoice = platform::startsWith(app.ctx.modeTag, "Sap");
    for (const char* name : {"RadioRfc", "RadioCtl", "RadioJav", "RadioHan"})
        setVisible(app, name, accessChoice);
    // These controls belong to the SAP group that layoutEditor made visible, so hiding them works
    // only after that step.
    setAll(app, kLogons, false);
    setVisible(app, "CheckOdb", false);
    setVisible(app, "Label3410", false);
    label(app, "Label3404", "Is...:");
    label(app, "Label3405", "Clt..:");
    label(app, "Label3406", "R/Str:");
    label(app, "Label3451", "Lang.:");
    setItems(app, "Combo51", kLanguages);
    // The lengths match paddedInstance and paddedClient, which fill up to two and three digits.
    limit(app, "Edit04", 2, kDigits);
    limit(app, "Edit05", 3, kDigits);
}

// Rack and slot each have a read-only text field and a spin, and the type has a read-only field
// and a combo. The spin limits allow racks 0 to 7 and slots 0 to 31. Read-back takes rack and slot
// from the text fields and the type from the combo.
void layoutS7(app::App& app) {
    label(app, "Label3400", "SPS..:");
    hint(app, "Edit00", "Holds the SPS IP-Addr");
    label(app, "Label3402", "Type.:");
    hint(app, "Edit02", "Holds the SPS Type");
    setReadOnly(app, "Edit02", true);
    label(app, "Label3404", "Rack.:");
    label(app, "Label3405", "Slot.:");
    setReadOnly(app, "Edit04", true);
    setReadOnly(app, "Edit05", true);
    label(app, "Label3406", "Info..:");
    setReadOnly(app, "Edit06", true);
    label(app, "Label3451", "Lang.:");
    setItems(app, "Combo51", kLanguages);
    setItems(app, "Combo03", kS7Types);
    setSpinRange(app, "Spin041", 7);
    setSpinRange(app, "Spin051", 31);
    limit(app, "Edit96", 5, kTsapChars);
    limit(app, "Edit97", 5, kTsapChars);
}

void layoutSnmp(app::App& app) {
    label(app, "Label3404", "Nr...:");
    limit(app, "Edit04", 2, kDigits);
    // Edit05 holds the client or the slot in other families. SNMP has neither, and its read-back
    // does not touch the field.
    setAll(app, {"Label3405", "Edit05"}, false);
    label(app, "Label3406", "SHdr:");
    hint(app, "Edit06", "Shows the Snmp-Header");
    setReadOnly(app, "Edit06", true);
    label(app, "Label3451", "Dev..:");
    setItems(app, "Combo51", kDeviceKinds);
    label(app, "Label3495", "ObjId:");
    hint(app, "Edit95", "Shows the Object-ID");
    label(app, "Label3498", "Com.:");
    hint(app, "Edit98", "Shows the Community");
}

void layoutPrtg(app::App& app) {
    setAll(app, {"Label3404", "Edit04", "Label3405", "Edit05", "Label3406", "Edit06", "Label3451", "Combo51"},
           false);
    label(app, "Label3495", "Proxy:");
    // Edit95 is the object ID field in the SNMP layout. Here it holds the proxy host, so it gets
    // another caption and its hint is emptied.
    hint(app, "Edit95", "");
    limit(app, "Edit92", 20);
    limit(app, "Edit93", 6, kDigits);
    limit(app, "Edit94", 6, kDigits);
}

std::string text(app::App& app, const char* name) {
    return fieldText(app, name);
}

// The first ticked radio wins, and None means that no radio is ticked. connectionRadio is the
// reverse mapping, so a new type has to be added to both.
ConnectionType chosenConnection(app::App& app) {
    if (isChecked(app, "RadioPg")) return ConnectionType::Pg;
    if (isChecked(app, "RadioOp")) return ConnectionType::Op;
    if (isChecked(app, "RadioS7")) return ConnectionType::S7;
    return ConnectionType::None;
}

const char* connectionRadio(ConnectionType type) {
    switch (type) {
        case ConnectionType::Pg:
            return "RadioPg";
        case ConnectionType::Op:
            return "RadioOp";
        case ConnectionType::S7:
            return "RadioS7";
        case ConnectionType::None:
            break;
    }
    // None has no radio, so callers must test for null before they pass the name on.
    return nullptr;
}

// Reverse of chosenAccessPath; the two must name the same radio for each path. None returns null,
// which fillSap tests for.
const char* accessRadio(AccessPath path) {
    switch (path) {
        case AccessPath::Rfc:
            return "RadioRfc";
        case AccessPath::SapControl:
            return "RadioCtl";
        case AccessPath::Java:
            return "RadioJav";
        case AccessPath::Hana:
            return "RadioHan";
        case AccessPath::None:
            break;
    }
    return nullptr;
}

void fillSap(app::App& app, const ServerProfile& p) {
    setFieldText(app, "Edit02", p.user);
    setFieldText(app, "Edit04", p.instance);
    setFieldText(app, "Edit05", p.client);
    // With the hide switch on, the field receives the mask instead of the router.
    // profileFromEditor recognises that mask and keeps the stored value.
    setFieldText(app, "Edit06", routerShown(app, p.router));
    // The SID is kept in a label's caption, and profileFromEditor reads it back from there.
    setFieldText(app, "Label091", p.sid);
    setComboText(app, "Combo51", p.language);
    setFieldText(app, "Edit02x", p.controlUser);
    setFieldText(app, "Edit03x", p.controlPassword);
    setFieldText(app, "Edit02y", p.databaseUser);
    setFieldText(app, "Edit03y", p.databasePassword);
    setChecked(app, "CheckOdb", p.odbc);
    if (const char* radio = accessRadio(p.accessPath)) checkRadio(app, radio);
}

// The type goes into both Edit02 and the combo, and rack and slot go into both text fields and
// spins, so that the paired controls agree. The info text is only displayed: read-back leaves it
// out and keeps the record's value.
void fillS7(app::App& app, const ServerProfile& p) {
    setFieldText(app, "Edit02", p.s7Type);
    setComboText(app, "Combo03", p.s7Type);
    setFieldText(app, "Edit04", p.rack);
    setFieldText(app, "Edit05", p.slot);
    setSpinValue(app, "Spin041", p.rack);
    setSpinValue(app, "Spin051", p.slot);
    setFieldText(app, "Edit06", p.s7Info);
    setComboText(app, "Combo51", p.language);
    setFieldText(app, "Edit96", p.localTsap);
    setFieldText(app, "Edit97", p.remoteTsap);
    setChecked(app, "Check93", p.async);
    // The radios are cleared first because a connection of None ticks nothing. Without this the
    // previous profile's choice would stay ticked and be read back into this one.
    for (const char* radio : {"RadioPg", "RadioOp", "RadioS7"}) setChecked(app, radio, false);
    if (const char* radio = connectionRadio(p.connection)) checkRadio(app, radio);
}

void fillSnmp(app::App& app, const ServerProfile& p) {
    setFieldText(app, "Edit02", p.user);
    setFieldText(app, "Edit04", p.instance);
    // The header is for display only. profileFromEditor does not read it, so the record's own
    // header survives.
    setFieldText(app, "Edit06", p.header);
    setComboText(app, "Combo51", p.deviceKind);
    setFieldText(app, "Edit95", p.objectId);
    setFieldText(app, "Edit98", p.community);
}

void fillPrtg(app::App& app, const ServerProfile& p) {
    setFieldText(app, "Edit02", p.user);
    setFieldText(app, "Edit95", p.proxyHost);
    setFieldText(app, "Edit91", p.proxyUser);
    setFieldText(app, "Edit92", p.proxyPassword);
    setFieldText(app, "Edit93", p.port);
    setFieldText(app, "Edit94", p.proxyPort);
    setChecked(app, "Check91", p.https);
    setChecked(app, "Check92", p.proxyUsage);
    // The proxy's host, user, password and port can be used only while the proxy is switched on.
    // Edit93 is left out because it holds the server's own port.
    for (const char* name : {"Edit91", "Edit92", "Edit94", "Edit95"}) setEnabled(app, name, p.proxyUsage);
}

}  // namespace

// Returns a reference to the control's live caption, so the text changes when the caption is set
// again. Take a copy if the old value is still needed afterwards.
const std::string& fieldText(app::App& app, const std::string& name) {
    return app.win.at(name).caption;
}

void setFieldText(app::App& app, const std::string& name, const std::string& text) {
    app.win.at(name).setCaption(text);
}

bool isChecked(app::App& app, const std::string& name) {
    return app.win.at(name).checked;
}

void setChecked(app::App& app, const std::string& name, bool checked) {
    ui::Control& box = app.win.at(name);
    box.setChecked(checked);
}

void setEnabled(app::App& app, const std::string& name, bool enabled) {
    ui::Control& control = app.win.at(name);
    control.setEnabled(enabled);
}

// Walks over all controls of the window and treats radio buttons with the same parent and group as
// one set. The chosen button is ticked and the others are cleared in the same pass, so the set
// ends with one tick whatever its state was before.
void checkRadio(app::App& app, const std::string& name) {
    const ui::Control& chosen = app.win.at(name);
    for (ui::Control& other : app.win.controls())
        if (other.kind == ui::Kind::RadioButton && other.parent == chosen.parent &&
            other.group == chosen.group)
            setChecked(app, other.name, other.name == chosen.name);
}

void layoutEditor(app::App& app) {
    const ProfileFamily family = profileFamily(app.ctx);
    // Each group is shown or hidden as a whole first. The family's own layout runs at the end
    // because it hides single fields of its group again.
    setAll(app, kSapOnly, family == ProfileFamily::Sap);
    setAll(app, kS7Only, family == ProfileFamily::S7);
    setAll(app, kSnmpOnly, family == ProfileFamily::Snmp);
    setAll(app, kPrtgOnly, family == ProfileFamily::Prtg);
    // SNMP and PRTG share this pair, so it is in neither of their lists. In either list, the other
    // family's setAll would decide its visibility.
    setAll(app, {"Label3495", "Edit95"}, family == ProfileFamily::Snmp || family == ProfileFamily::Prtg);
    setVisible(app, "Label3431", family == ProfileFamily::Sap || family == ProfileFamily::S7);
    setVisible(app, "Edit051", false);
    limit(app, "Edit03", 20);
    limit(app, "Edit09", 32);
    limit(app, "Edit03x", 20);
    limit(app, "Edit03y", 20);
    limit(app, "Edit051", 1, "DdEe\b");
    for (const char* name : {"Edit03", "Edit03x", "Edit03y", "Edit92"}) mask(app, name);
    switch (family) {
        case ProfileFamily::Sap:
            layoutSap(app);
            break;
        case ProfileFamily::S7:
            layoutS7(app);
            break;
        case ProfileFamily::Snmp:
            layoutSnmp(app);
            break;
        case ProfileFamily::Prtg:
            layoutPrtg(app);
            break;
    }
}

// Tests the radios in a fixed order and returns the first ticked one, or None if there is none.
AccessPath chosenAccessPath(app::App& app) {
    if (isChecked(app, "RadioRfc")) return AccessPath::Rfc;
    if (isChecked(app, "RadioCtl")) return AccessPath::SapControl;
    if (isChecked(app, "RadioJav")) return AccessPath::Java;
    if (isChecked(app, "RadioHan")) return AccessPath::Hana;
    return AccessPath::None;
}

// An empty router stays empty even with the hide switch on, so the mask appears only where a
// router is really stored.
std::string routerShown(app::App& app, const std::string& router) {
    return app.ctx.hideSwitch() && !router.empty() ? std::string(kHiddenRouter) : router;
}

// Begins with a copy of the open record and overwrites what the family's fields hold. Values of
// other families and display-only ones such as the S7 info or the SNMP header therefore pass
// through unchanged. The record in the profile state must be the profile that was put into the
// editor, or those values would come from another one.
ServerProfile profileFromEditor(app::App& app) {
    ServerProfile p = profiles::profileState(app).record;
    p.host = text(app, "Edit00");
    p.alias = text(app, "Edit01");
    p.password = text(app, "Edit03");
    p.instance = text(app, "Edit04");
    p.description = text(app, "Edit09");
    switch (profileFamily(app.ctx)) {
        case ProfileFamily::Sap: {
            p.user = text(app, "Edit02");
            p.client = text(app, "Edit05");
            // A masked router stands for the stored one; anything typed over it is taken as typed.
            const std::string& router = text(app, "Edit06");
            // The copy already holds the stored router, so skipping the assignment keeps it.
            // Without this test the mask itself would be saved as the router.
            if (!(app.ctx.hideSwitch() && router == kHiddenRouter)) p.router = router;
            p.sid = text(app, "Label091");
            p.language = text(app, "Combo51");
            p.controlUser = text(app, "Edit02x");
            p.controlPassword = text(app, "Edit03x");
            p.databaseUser = text(app, "Edit02y");
            p.databasePassword = text(app, "Edit03y");
            p.accessPath = chosenAccessPath(app);
            p.odbc = isChecked(app, "CheckOdb");
            break;
        }
        case ProfileFamily::S7:
            // The type comes from the combo, where the user chooses it, and not from the read-only
            // Edit02.
            p.s7Type = text(app, "Combo03");
            p.rack = text(app, "Edit04");
            p.slot = text(app, "Edit05");
            p.language = text(app, "Combo51");
            p.localTsap = text(app, "Edit96");
            p.remoteTsap = text(app, "Edit97");
            p.async = isChecked(app, "Check93");
            p.connection = chosenConnection(app);
            break;
        case ProfileFamily::Snmp:
            p.user = text(app, "Edit02");
            // Combo51 holds the device kind here, so the record's language is left alone.
            p.deviceKind = text(app, "Combo51");
            p.objectId = text(app, "Edit95");
            p.community = text(app, "Edit98");
            break;
        case ProfileFamily::Prtg:
            p.user = text(app, "Edit02");
            p.proxyHost = text(app, "Edit95");
            p.proxyUser = text(app, "Edit91");
            p.proxyPassword = text(app, "Edit92");
            p.port = text(app, "Edit93");
            p.proxyPort = text(app, "Edit94");
            p.https = isChecked(app, "Check91");
            p.proxyUsage = isChecked(app, "Check92");
            break;
    }
    return p;
}

// Call layoutEditor first: the combos need their items and the spins their ranges. The alias shown
// is the argument, and p.alias is not used. The fields set here are common to the four families,
// and the rest depends on the family.
void fillEditor(app::App& app, const ServerProfile& p, const std::string& alias) {
    setFieldText(app, "Edit00", p.host);
    setFieldText(app, "Edit01", alias);
    setFieldText(app, "Edit03", p.password);
    setFieldText(app, "Edit09", p.description);
    switch (profileFamily(app.ctx)) {
        case ProfileFamily::Sap:
            fillSap(app, p);
            break;
        case ProfileFamily::S7:
            fillS7(app, p);
            break;
        case ProfileFamily::Snmp:
            fillSnmp(app, p);
            break;
        case ProfileFamily::Prtg:
            fillPrtg(app, p);
            break;
    }
}

// Both texts are trimmed, so an alias made only of blanks counts as empty and the host is used.
std::string profileName(app::App& app) {
    const std::string alias = platform::trim(text(app, "Edit01"));
    return alias.empty() ? platform::trim(text(app, "Edit00")) : alias;
}

// Fills up with zeros on the left: "3" gives "03" and an empty field gives "00".
std::string paddedInstance(app::App& app) {
    return padLeft(text(app, "Edit04"), 2, '0');
}
std::string paddedClient(app::App& app) {
    return padLeft(text(app, "Edit05"), 3, '0');
}

// For the name "ABC", SAP with instance "0" gives "ABC.P00" and SNMP with number "3" gives
// "ABC.N03". S7 takes rack and slot just as the fields show them, so "00" and "01" give
// "ABC.S00.01". PRTG uses the alias field alone.
std::string targetFileName(app::App& app) {
    switch (profileFamily(app.ctx)) {
        case ProfileFamily::S7:
            return profileName(app) + ".S" + text(app, "Edit04") + "." + text(app, "Edit05");
        case ProfileFamily::Snmp:
            return profileName(app) + ".N" + paddedInstance(app);
        case ProfileFamily::Prtg:
            return platform::trim(text(app, "Edit01")) + ".Prf";
        case ProfileFamily::Sap:
            break;
    }
    return profileName(app) + ".P" + paddedInstance(app);
}

}  // namespace q::profiles
