/*
 * Keeps the list View91 in step with the profile's symbol file and offers the commands that edit
 * that file. The file is the master copy: a command reads its lines, changes them, writes them
 * back and has showSymbolTable build the rows anew, so rows are not patched in place. The bar
 * buttons 211 to 251 change meaning as the user moves between table, marked row and entry panel,
 * and wireSymbolTable registers an action for each pair of number and caption. An offer therefore
 * has to use the same caption constant as the registration.
 */
#include "plc_snmp/symbol_table.h"

#include "app/app.h"
#include "app/bars.h"
#include "app/captions.h"
#include "app/screens.h"
#include "platform/files.h"
#include "platform/text.h"
#include "plc_snmp/captions.h"
#include "plc_snmp/s7_browse.h"
#include "plc_snmp/symbol_file.h"
#include "plc_snmp/symbol_lines.h"
#include "profiles/captions.h"
#include "profiles/list_sort.h"
#include "sensors/captions.h"
#include "ui/images.h"

namespace q::plc_snmp {

using app::control;
using app::grey;
using app::offer;
using platform::trim;
using ui::ControlSpec;
using ui::Kind;

namespace {

namespace img = ui::img;

constexpr int kSymbolPlain = img::InfoDone;
constexpr int kSymbolTimer = img::S7Timer;
constexpr int kSymbolCounter = img::S7Counter;
constexpr int kSymbolEntry = img::TextGreen;
constexpr int kSymbolHeader = img::TextYellow;
constexpr int kSymbolOverlay = img::TextRed;

// The panel's fields, each with its label.
struct PanelField {
    const char* edit;
    const char* label;
    const char* caption;
};
// The order is a contract with viewSymbol, which hands setPanelFields its texts by position.
// panelFieldChanged and storeSymbol name the edits directly, so renaming one here means changing
// it there too.
constexpr PanelField kPanelFields[] = {
    {"Edit031", "Label031", "SPS-Field.:"},   {"Edit032", "Label032", "Type.:"},
    {"Edit033", "Label033", "Caption....:"},  {"Edit034", "Label034", "Field-Unit.:"},
    {"Edit035", "Label035", "Data.:"},
};

// The dash becomes part of the row, so viewSymbol copies it into the panel as well.
std::string shown(const std::string& text) { return text.empty() ? "-" : text; }

int symbolImage(const std::string& address, OverlayScan::Verdict verdict) {
    // An empty address gives area 0, which matches no letter below and ends at the plain picture.
    const char area = address.empty() ? 0 : address[0];
    // The verdict counts only for these four areas, and overlay wins over header when both are
    // set.
    if (area == 'E' || area == 'A' || area == 'D' || area == 'M')
        return verdict.overlay ? kSymbolOverlay : verdict.header ? kSymbolHeader : kSymbolEntry;
    if (area == 'T') return kSymbolTimer;
    if (area == 'Z') return kSymbolCounter;
    return kSymbolPlain;
}

std::string typeWord(const std::string& address, OverlayScan::Verdict verdict) {
    std::string word = symbolTypeWord(address);
    // Only a "Bool" can turn into "Header"; other words keep their type. The overlay test comes
    // last and replaces whatever word is there, the same precedence as in symbolImage.
    if (verdict.header && word == "Bool") word = "Header";
    if (verdict.overlay) word = "Overlay";
    return word;
}

std::vector<ui::ListRow> symbolRows(const std::vector<std::string>& lines) {
    std::vector<ui::ListRow> rows;
    // One scan serves the whole file and is fed the symbol lines in file order, so it must stay
    // outside the loop.
    OverlayScan scan;
    for (const std::string& line : lines) {
        if (!isSymbolLine(line)) continue;
        const OverlayScan::Verdict verdict = scan.next(platform::colsFrom(line, 3) + ";");
        const SymbolFields fields = symbolFields(line);
        // The positions matter: viewSymbol reads description, unit, data and type back as
        // sub-items 0 to 3, and the columns in wireSymbolTable follow the same order.
        rows.push_back({fields.address, symbolImage(fields.address, verdict),
                        {fields.description, shown(fields.unit), shown(fields.data),
                         typeWord(fields.address, verdict), ""}});
    }
    return rows;
}

// The pointer leads into the table's own rows and dies when they are rebuilt. Callers copy what
// they need before they rewrite the file or refresh the list.
const ui::ListRow* selectedSymbol(app::App& app) {
    ui::Control& table = control(app, "View91");
    const int row = table.selectedRow();
    return row < 0 ? nullptr : &table.rows[static_cast<std::size_t>(row)];
}

void offerSymbl(app::App& app) { offer(app, 211, sensors::caption::Symbl, "Shows/Edits the Symbol-Table..."); }

void setPanelFields(app::App& app, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < std::size(kPanelFields); ++i) {
        ui::Control& edit = control(app, kPanelFields[i].edit);
        // Edits without a text are emptied, so an empty list clears the whole panel.
        edit.setCaption(i < texts.size() ? texts[i] : std::string());
    }
}

void showPanel(app::App& app, const std::string& title, const std::string& address) {
    control(app, "Group07").setCaption(title);
    ui::Control& panel = control(app, "Panel91");
    panel.hint = address;
    panel.setVisible(true);
}

// Any change of a field: storing needs an address and a description.
void panelFieldChanged(app::App& app) {
    // Trimming matters because viewSymbol puts a blank before each text: an empty description
    // arrives as " " and must still count as missing.
    const bool complete =
        !trim(control(app, "Edit031").caption).empty() && !trim(control(app, "Edit033").caption).empty();
    // Only the colour changes; the caption stays "Create" or "Save", whichever opened the panel.
    app::setBarColour(app, 211, complete ? ui::Colour::Maroon : ui::Colour::Gray);
    grey(app, {231, 251});
}

void symbolClicked(app::App& app) {
    if (!selectedSymbol(app)) return;
    // Tag 1 tells endWalk that a walk began in this table, so a plain click has to clear it.
    control(app, "View91").tag = 0;
    // Takes the place of "Clear" on the same button, which from now on concerns one row instead of
    // the whole table.
    offer(app, 251, caption::Purge, "Deletes the marked Entry...");
    // 231 belongs to the drill-down from a symbol; the import is not meant for a marked row.
    grey(app, {231});
    // Must follow the greying of 231, or a drill-down offered here would be switched off again.
    offerSymbolDrillDown(app);
    offer(app, 221, sensors::caption::View, "Shows the Field-Definitions...");
}

void symbolDoubleClicked(app::App& app) {
    if (!selectedSymbol(app)) return;
    // The drill-down has precedence, and the field view is the fallback. Going through the bar
    // button lets its current caption decide which action runs.
    if (app::barButtonActive(app, 231))
        app::clickBarButton(app, 231);
    else if (app::barButtonActive(app, 221))
        app::clickBarButton(app, 221);
}

void symbolHeaderClicked(app::App& app, int column) {
    profiles::sortListByColumn(app, control(app, "View91"), column);
    // These offers belonged to the table as it stood before the sort. "Symbl" on 211 leads back to
    // the order of the file.
    grey(app, {221, 231, 241, 251});
    offerSymbl(app);
}

void rewriteSymbols(app::App& app, const std::string& prefix) {
    const auto file = symbolFile(app);
    if (!file) return;
    const auto lines = readSymbolFile(app, *file);
    // The prefix sets the scope. The bare mark removes all symbol lines, while mark, address and
    // ": " remove one address: the closing colon keeps "M1" from also matching "M10".
    if (lines) writeSymbolFile(app, *file, withoutLinesStarting(*lines, prefix));
}

}  // namespace

void showSymbolTable(app::App& app) {
    grey(app, {211, 221, 231, 241, 251});
    ui::Control& table = control(app, "View91");
    table.setVisible(false);
    control(app, "Panel91").setVisible(false);
    table.editRows().clear();
    // Forgets a walk that began here, so that endWalk does not bring this table back by mistake.
    table.setTag(0);
    // Without a symbol file, or when it cannot be read, the table stays empty but is still shown
    // with its offers.
    if (const auto file = symbolFile(app))
        if (const auto lines = platform::readTextLines(*file)) table.rows = symbolRows(*lines);
    table.setVisible(true);
    offer(app, 221, caption::RSort, "ReSorts the Symblic-Table...");
    offer(app, 231, caption::Import, "Import the Symblic-Table...");
    offer(app, 241, app::caption::New, "Creates a new Entry...");
    offer(app, 251, caption::Clear, "Resets all the Entries...");
}

void sortSymbols(app::App& app) {
    // The lines are sorted in the file itself; the list only follows when showSymbolTable reads it
    // again.
    if (const auto file = symbolFile(app))
        if (const auto lines = readSymbolFile(app, *file)) writeSymbolFile(app, *file, sortedProfileLines(*lines));
    offerSymbl(app);
    showSymbolTable(app);
}

void importSymbolTable(app::App& app) {
    const auto name = app.svc.dialogs.input(" Import SPS Symbolic Table", "Enter the FileName (???.ASC)...:",
                                            app.ctx.baseDir.string() + "/");
    // No value means the dialog was cancelled, which ends the import without a message.
    if (!name) return;
    std::filesystem::path path = *name;
    // A bare file name is looked up in the current directory, although the dialog starts with the
    // base directory.
    if (path.is_relative()) path = app.ctx.currentDir / path;
    std::error_code error;
    if (name->empty() || !std::filesystem::is_regular_file(path, error)) {
        app.message("File not found -> " + *name + " <- Cancel");
        return;
    }
    if (const auto file = symbolFile(app)) {
        const auto exported = readSymbolFile(app, path);
        // The profile's own file is read only after the export could be read. If either fails, the
        // return below leaves the symbol file untouched.
        const auto lines = exported ? readSymbolFile(app, *file) : std::nullopt;
        if (!lines) return;
        if (!writeSymbolFile(app, *file, importedSymbols(*lines, *exported))) return;
    }
    sortSymbols(app);
    app.message("Symbol-Table now imported...");
    offer(app, 211, sensors::caption::Symbl, "Shows/Edits then Symbol-Table...");
    showSymbolTable(app);
}

void viewSymbol(app::App& app) {
    const ui::ListRow* row = selectedSymbol(app);
    if (!row || row->subItems.size() < 4) return;
    const std::string address = row->caption;
    // Reorders the row for the panel: address, type, description, unit, data, taken from the
    // caption and sub-items 3, 0, 1, 2.
    std::vector<std::string> texts{address, row->subItems[3], row->subItems[0], row->subItems[1], row->subItems[2]};
    for (std::string& text : texts) text = " " + text;
    setPanelFields(app, texts);
    offer(app, 211, profiles::caption::Save, "Saves a new SPS-Entry...", false);
    offer(app, 241, caption::Cancel, "Cancels a new Entry...");
    // 231 and 251 keep their state while the entry is only looked at; the first change of a field
    // greys them.
    grey(app, {221});
    showPanel(app, " View a SPS-Entry ", address);
}

void newSymbol(app::App& app) {
    setPanelFields(app, {});
    offer(app, 241, caption::Cancel, "Cancels a new Entry...");
    offer(app, 211, profiles::caption::Create, "Creates a new Entry...", false);
    grey(app, {221, 231, 251});
    showPanel(app, " Create a SPS-Entry ", "");
}

void cancelSymbol(app::App& app) {
    offer(app, 241, app::caption::New, "Creates a new Entry...");
    // Nothing has been written up to here, so hiding the panel is all it takes to drop the input.
    grey(app, {211});
    control(app, "Panel91").setVisible(false);
}

void storeSymbol(app::App& app) {
    const auto file = symbolFile(app);
    if (!file) return;
    const std::string& address = control(app, "Edit031").caption;
    // Trimmed and in capitals, so " e1.0 " replaces a stored "E1.0". The key comes from the field
    // as it reads now, not from the address the panel was opened with.
    const std::string key = kSymbolMark + platform::toUpper(trim(address)) + ": ";
    const std::string line = panelSymbolLine(address, control(app, "Edit033").caption,
                                             control(app, "Edit034").caption, control(app, "Edit035").caption);
    const auto lines = readSymbolFile(app, *file);
    if (!lines) return;
    // Dropping the old lines first makes one action serve both "Create" and "Save": the address
    // ends up with a single line, which sortSymbols then moves to its place.
    std::vector<std::string> stored = withoutLinesStarting(*lines, key);
    stored.push_back(line);
    // If writing fails, the panel stays open with the typed texts.
    if (writeSymbolFile(app, *file, stored)) sortSymbols(app);
}

void purgeSymbol(app::App& app) {
    const ui::ListRow* row = selectedSymbol(app);
    if (!row || row->subItems.empty()) return;
    const std::string address = row->caption;
    if (!app.svc.dialogs.ask("Delete the Definition for\r\r" + address + " " + row->subItems[0] + " ?")) return;
    rewriteSymbols(app, kSymbolMark + address + ": ");
    offerSymbl(app);
    showSymbolTable(app);
}

void clearSymbols(app::App& app) {
    if (!app.svc.dialogs.ask("Really delete all Definitions ?")) return;
    // The bare mark matches the symbol lines only; the other lines of the file are kept.
    rewriteSymbols(app, kSymbolMark);
    showSymbolTable(app);
}

void appendSymbolTableControls(std::vector<ControlSpec>& form) {
    ControlSpec table = ui::hidden(ui::formControl("View91", Kind::ListView, "Panel02", 8, 68, 374, 166));
    table.images = ui::ImageList::SmMain;
    table.readOnly = true;
    form.push_back(table);
    form.push_back(ui::formControl("Group07", Kind::Panel, "Panel91", 8, 8, 358, 120, " SPS-Definition "));
    // Five rows at 22, 41, 60, 79 and 98; the last edit ends at 116, inside the group's height of
    // 120. A sixth row needs a taller group.
    int top = 22;
    for (const PanelField& field : kPanelFields) {
        form.push_back(ui::formControl(field.label, Kind::Label, "Group07", 10, top, 80, 16, field.caption));
        ControlSpec edit = ui::formControl(field.edit, Kind::Edit, "Group07", 94, top, 250, 18);
        // The type is display only: storeSymbol does not pass it on. The std::string makes this a
        // comparison of text, not of pointers.
        edit.readOnly = std::string(field.edit) == "Edit032";
        form.push_back(edit);
        top += 19;
    }
    // Has no size and is never seen; it exists so that a click sent to it runs sortSymbols.
    form.push_back(ui::hidden(ui::formControl("Ssym", Kind::Label, "Panel02", 0, 0, 0, 0)));
}

void wireSymbolTable(app::App& app) {
    ui::Control& table = control(app, "View91");
    // The first column shows the row's caption, the others its sub-items in order; the last has
    // width 0 for the empty fifth sub-item.
    table.columns = {{"~  Field...", 80}, {"Description...", 140}, {"Unit", 50}, {"Data", 50}, {"Type", 50}, {"", 0}};
    // Turns a plain function into a handler that ignores the number passed in. The handlers hold
    // `app` by reference, so it must outlive them.
    const auto command = [&app](void (*action)(app::App&)) { return [&app, action](int) { action(app); }; };
    app.addBarCommand(211, sensors::caption::Symbl, command(showSymbolTable));
    // Has its own handler because of the message; sortSymbols itself stays silent, as storing and
    // importing call it too.
    app.addPanelCommand("View91", 221, caption::RSort, [&app](int) {
        sortSymbols(app);
        app.message("SPS-Symbols now sorted...");
    });
    app.addPanelCommand("View91", 231, caption::Import, command(importSymbolTable));
    app.addPanelCommand("View91", 241, app::caption::New, command(newSymbol));
    app.addPanelCommand("View91", 251, caption::Clear, command(clearSymbols));
    app.addPanelCommand("View91", 251, caption::Purge, command(purgeSymbol));
    app.addPanelCommand("View91", 221, sensors::caption::View, command(viewSymbol));
    app.addPanelCommand("Panel91", 241, caption::Cancel, command(cancelSymbol));
    app.addPanelCommand("Panel91", 211, profiles::caption::Create, command(storeSymbol));
    app.addPanelCommand("Panel91", 211, profiles::caption::Save, command(storeSymbol));
    app.win.onClick("Ssym", [&app] { sortSymbols(app); });
    app.win.onSelect("View91", [&app] { symbolClicked(app); });
    app.win.onDoubleClick("View91", [&app](int) { symbolDoubleClicked(app); });
    app.win.onHeader("View91", [&app](int column) { symbolHeaderClicked(app, column); });
    for (const PanelField& field : kPanelFields) app.win.onChange(field.edit, [&app] { panelFieldChanged(app); });
}

}  // namespace q::plc_snmp
