#pragma once
// The profile editor (Panel034) with its summary (Panel031): New, Show, Create/Save and Erase,
// and the field handlers that keep the summary and bar 2 up to date.
#include <string>

#include "profiles/profile.h"

namespace q::app {
class App;
}

namespace q::profiles {

// Attaches the catalogue's and editor's handlers and registers their bar commands.
void wireProfiles(app::App& app);

void newProfile(app::App& app);                      // 141 "New"
void showProfile(app::App& app);                     // 121 "Show" and a double click on a catalogue row
void saveEditedProfile(app::App& app, bool create);  // 211 "Create" / "Save"
void eraseProfile(app::App& app);                    // 131 "Erase"

// Recomputes the summary and bar 2 after a field change.
void refreshSummary(app::App& app);

// Writes the editor's profile to `fileName`; a created file joins the catalogue, a saved one
// updates its row. A PRTG server profile is written in its own format.
bool storeEditedProfile(app::App& app, const std::string& fileName, bool create);

// The alias of a profile file: its name without the extension (".S00.01" for S7).
std::string aliasOfFile(app::App& app, const std::string& fileName);

// The open profile as the editor shows it, and whether its access path is RFC.
ServerProfile openProfile(app::App& app);
bool rfcAccessSelected(app::App& app);

// The template of the profile-entry line that "New" builds.
inline constexpr const char* kEntryTemplate =
    "Lcl_Host 00 Wnt 000 Local Windows-System             Ena 009 WinNT    Win NT . . . . . . . . . . . . . "
    ". . . "
    ". . . . D 0.0.0.0         ........ ........ ..... Dis Grn Grn %Date %Time 1.00 | | | | | | | | |";

}  // namespace q::profiles
