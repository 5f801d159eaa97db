#pragma once
// The symbol table screen of an S7 profile (View91) and the single-entry panel over it (Panel91):
// show, sort, import, create, change and delete symbol lines.
#include <iterator>
#include <vector>

#include "ui/control.h"

namespace q::app {
class App;
}

namespace q::plc_snmp {

void showSymbolTable(app::App& app);            // 211 "Symbl"
void sortSymbols(app::App& app);                // the hidden button Ssym, after every change
void importSymbolTable(app::App& app);          // 231 "Import"
void viewSymbol(app::App& app);                 // 221 "View"
void newSymbol(app::App& app);                  // 241 "New"
void cancelSymbol(app::App& app);               // 241 "Cancel"
void storeSymbol(app::App& app);                // 211 "Create" / "Save"
void purgeSymbol(app::App& app);                // 251 "Purge"
void clearSymbols(app::App& app);               // 251 "Clear"

void appendSymbolTableControls(std::vector<ui::ControlSpec>& form);
void wireSymbolTable(app::App& app);

}  // namespace q::plc_snmp
