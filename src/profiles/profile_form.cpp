/*
 * Describes the controls of the profile editor as a list of specifications; nothing is created or
 * shown here. Each helper appends one group, and controls name their parent panel by text, so
 * those panels have to exist in the form under these names. The rows from 6 down are used several
 * times: the SAP, S7, SNMP and PRTG groups overlap there, and only the four SAP access buttons
 * start visible. Whoever switches the mode must hide one group before showing another.
 */
#include "profiles/profile_form.h"

#include <string>

#include "ui/images.h"

namespace q::profiles {

using ui::Colour;
using ui::ControlSpec;
using ui::formControl;
using ui::hidden;
using ui::Kind;

namespace {

// Rows of the editor panel (Panel034, 374 x 166): fields at the left from x 42, at the right from x 228.
constexpr int kRow = 18;
// These columns fit together with the 36-wide captions: a left caption covers x 4 to 40 and its
// field starts at 42, a right one covers 190 to 226 and its field starts at 228.
constexpr int kLeftField = 42;
constexpr int kRightLabel = 190;
constexpr int kRightField = 228;

int rowTop(int row) {
    // Rows count from 0. Row 8, the last one used, covers y 144 to 162 and just fits the panel
    // height of 166; a row 9 would not.
    return row * kRow;
}

ControlSpec label(const std::string& name, const std::string& parent, int left, int top, int width,
                  const std::string& caption, const std::string& hint = "") {
    // Two pixels down with a height of 14 centres the text in a row of 18, level with the field
    // beside it.
    ControlSpec control = formControl(name, Kind::Label, parent, left, top + 2, width, 14, caption, hint);
    control.colour = Colour::Maroon;
    return control;
}

// A caption label and its edit field in one row, at the left or the right half.
void addField(std::vector<ControlSpec>& form, const std::string& edit, const std::string& caption, int row,
              bool right, int width, const std::string& hint, bool visible = true) {
    // The caption's name is derived from the field's: "Edit02x" gives "Label3402x". The field name
    // must therefore begin with "Edit", and the result must not meet one of the label names
    // written out by hand, such as "Label3405".
    const std::string labelName = "Label34" + edit.substr(4);
    ControlSpec title = label(labelName, "Panel034", right ? kRightLabel : 4, rowTop(row), 36, caption, hint);
    ControlSpec field = formControl(edit, Kind::Edit, "Panel034", right ? kRightField : kLeftField,
                                    rowTop(row), width, kRow, "", hint);
    // Both start in the same state, so a hidden field leaves no lone caption behind. Later changes
    // have to address the two controls separately.
    title.visible = field.visible = visible;
    form.push_back(title);
    form.push_back(field);
}

ControlSpec check(const std::string& name, Kind kind, int left, int row, int width,
                  const std::string& caption, const std::string& hint = "", bool visible = true) {
    // Serves check boxes and radio buttons alike. They take the full row height, without the
    // two-pixel shift that labels get.
    ControlSpec control = formControl(name, kind, "Panel034", left, rowTop(row), width, kRow, caption, hint);
    control.colour = Colour::Maroon;
    control.visible = visible;
    return control;
}

void addCatalogueParts(std::vector<ControlSpec>& form) {
    ControlSpec selected = formControl("View05", Kind::ListView, "Panel01", 8, 214, 374, 22);
    selected.images = ui::ImageList::SmMain;
    form.push_back(selected);
}

// The summary: the name label at the left, four lines beside it, the range buttons at the right.
void addSummary(std::vector<ControlSpec>& form) {
    ControlSpec name = label("Label005", "Panel031", 36, 2, 80, "", "The Profile and its File");
    // Overrides the 14 pixels set by label, giving the name room for a second line.
    name.height = 30;
    form.push_back(name);
    // Makes Label001 to Label004. The step of 14 equals the label height, so the lines touch
    // without overlapping.
    for (int line = 1; line <= 4; ++line)
        form.push_back(label("Label00" + std::to_string(line), "Panel031", 120, (line - 1) * 14, 168, ""));
}

void addCommonFields(std::vector<ControlSpec>& form) {
    addField(form, "Edit00", "Host.:", 0, false, 140, "Host-Name or IP-Address of the System");
    addField(form, "Edit01", "Alias:", 0, true, 140, "Alias-Name of the Profile");
    addField(form, "Edit02", "User.:", 1, false, 140, "User for the Logon");
    addField(form, "Edit03", "Pass.:", 1, true, 140, "Password for the Logon");
    form.push_back(label("Label3431", "Panel034", kLeftField, rowTop(2), 180, "Sid / Is / Clt / Lang..."));
    form.push_back(label("Label091", "Panel034", 300, rowTop(2), 68, "xxx", "The System-ID"));
    // The field is only 26 wide and ends at x 68, which leaves room for its spin button at 70. The
    // rest of this row is placed by hand, because addField knows only the two fixed columns.
    addField(form, "Edit04", "Is...:", 3, false, 26, "");
    form.push_back(formControl("Spin041", Kind::SpinButton, "Panel034", 70, rowTop(3), 14, kRow));
    form.push_back(label("Label3405", "Panel034", 90, rowTop(3), 32, "Clt..:"));
    form.push_back(formControl("Edit05", Kind::Edit, "Panel034", 124, rowTop(3), 32, kRow));
    form.push_back(formControl("Spin051", Kind::SpinButton, "Panel034", 158, rowTop(3), 14, kRow));
    form.push_back(label("Label3451", "Panel034", kRightLabel, rowTop(3), 36, "Lang.:"));
    form.push_back(formControl("Combo51", Kind::ComboBox, "Panel034", kRightField, rowTop(3), 70, kRow));
    form.push_back(hidden(formControl("Edit051", Kind::Edit, "Panel034", 304, rowTop(3), 20, kRow)));
    addField(form, "Edit06", "R/Str:", 4, false, 326, "The SAP-Router-String");
    addField(form, "Edit09", "Desc.:", 5, false, 326, "Description of the Profile");
}

void addSapFields(std::vector<ControlSpec>& form) {
    form.push_back(check("RadioRfc", Kind::RadioButton, 4, 6, 50, "RFC", "Access through RFC"));
    form.push_back(check("RadioCtl", Kind::RadioButton, 56, 6, 60, "SapCtl", "Access through SapControl"));
    form.push_back(check("RadioJav", Kind::RadioButton, 118, 6, 54, "/Java", "SapControl for Java"));
    form.push_back(check("RadioHan", Kind::RadioButton, 174, 6, 50, "Hana", "SapControl for Hana"));
    // Hidden at first, unlike the four access buttons before it in the same row.
    form.push_back(check("CheckOdb", Kind::CheckBox, 226, 6, 56, "ODBC", "Hana reached through ODBC", false));
    form.push_back(hidden(label("Label3410", "Panel034", 4, rowTop(7), 364, "")));
    // The x and y pairs occupy the same places in row 8, so at most one pair may be visible at a
    // time.
    addField(form, "Edit02x", "xUser:", 8, false, 140, "User for SapControl", false);
    addField(form, "Edit03x", "xPass:", 8, true, 140, "Password for SapControl", false);
    addField(form, "Edit02y", "yUser:", 8, false, 140, "User for the Hana-DataBase", false);
    addField(form, "Edit03y", "yPass:", 8, true, 140, "Password for the Hana-DataBase", false);
}

void addS7Fields(std::vector<ControlSpec>& form) {
    // Row 6 lies over the SAP access buttons, which must be hidden before this group is shown.
    form.push_back(hidden(formControl("Combo03", Kind::ComboBox, "Panel034", kLeftField, rowTop(6), 90, kRow,
                                      "", "The Type of the SPS")));
    form.push_back(hidden(label("Label3430", "Panel034", 134, rowTop(6), 80, "")));
    form.push_back(check("Check93", Kind::CheckBox, kRightField, 6, 110, "Async Accesses", "", false));
    addField(form, "Edit96", "Local:", 7, false, 50, "Local TSAP", false);
    form.push_back(hidden(label("Label3497", "Panel034", 100, rowTop(7), 34, "Rem..:")));
    form.push_back(
        hidden(formControl("Edit97", Kind::Edit, "Panel034", 136, rowTop(7), 50, kRow, "", "Remote TSAP")));
    // Three buttons share the right half: they cover x 228 to 276, 278 to 318 and 320 to 370, just
    // inside the panel width of 374.
    form.push_back(check("RadioPg", Kind::RadioButton, kRightField, 7, 48, "Prgrm",
                         "Connection as Programming-Device", false));
    form.push_back(
        check("RadioOp", Kind::RadioButton, 278, 7, 40, "HMI", "Connection as Operator-Panel", false));
    form.push_back(check("RadioS7", Kind::RadioButton, 320, 7, 50, "Basic", "Basic S7-Connection", false));
}

void addSnmpAndPrtgFields(std::vector<ControlSpec>& form) {
    addField(form, "Edit95", "ObjId:", 6, false, 140, "", false);
    form.push_back(check("Check91", Kind::CheckBox, kRightLabel, 6, 40, "Hts", "Uses https", false));
    form.push_back(check("Check92", Kind::CheckBox, 232, 6, 40, "Pxy", "Uses a Proxy", false));
    // This field and the proxy user below have the same position in row 7 and exclude each other.
    addField(form, "Edit98", "Com.:", 7, false, 140, "", false);
    addField(form, "Edit91", "Puser:", 7, false, 140, "Proxy-Definitions", false);
    addField(form, "Edit92", "Pass:", 7, true, 140, "Proxy-Password", false);
    // Two ports in one row: the server's at the left, the proxy's at the right.
    addField(form, "Edit93", "Port.:", 8, false, 60, "Port of the PRTG-Server", false);
    addField(form, "Edit94", "Port:", 8, true, 60, "Port of the Proxy", false);
}

}  // namespace

void appendProfileControls(std::vector<ControlSpec>& form) {
    // Entries already in the list stay in front. A second call on the same list would add every
    // control name again.
    addCatalogueParts(form);
    addSummary(form);
    addCommonFields(form);
    addSapFields(form);
    addS7Fields(form);
    addSnmpAndPrtgFields(form);
}

}  // namespace q::profiles
