#pragma once
// The profile editor's fields (Panel034) and the open record: which control holds which value
// in each family, and the small control helpers the editor and catalogue share.
#include <string>

#include "profiles/profile.h"
#include "ui/control.h"

namespace q::app {
class App;
}

namespace q::profiles {

const std::string& fieldText(app::App& app, const std::string& name);
void setFieldText(app::App& app, const std::string& name, const std::string& text);
// Shows the text in a combo and selects the item that equals it, if any.
void setComboText(app::App& app, const std::string& name, const std::string& text);
bool isChecked(app::App& app, const std::string& name);
void setChecked(app::App& app, const std::string& name, bool checked);
void setEnabled(app::App& app, const std::string& name, bool enabled);
// Ticks one radio button of the editor; the others of its group clear, as a click would do.
void checkRadio(app::App& app, const std::string& name);

// Captions, hints, limits and visibility of the fields for the running mode's family.
void layoutEditor(app::App& app);

// The profile as the editor shows it: the record with the editor's values laid over it.
ServerProfile profileFromEditor(app::App& app);

// Puts the record's values into the editor; the alias is given separately (it comes from the file name).
void fillEditor(app::App& app, const ServerProfile& profile, const std::string& alias);

// The access path and ODBC flag chosen with the editor's radios.
AccessPath chosenAccessPath(app::App& app);

// The profile name: the alias, or the host when the alias is empty.
std::string profileName(app::App& app);
// Instance (2 digits) and client (3 digits) as files and summaries carry them.
std::string paddedInstance(app::App& app);
std::string paddedClient(app::App& app);
// The file the editor's profile is saved to.
std::string targetFileName(app::App& app);

// The router the editor shows: with "/Hide" a stored router is masked.
std::string routerShown(app::App& app, const std::string& router);

}  // namespace q::profiles
