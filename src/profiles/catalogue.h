#pragma once
// The profile catalogue (View01): every profile file of BaseDir for the running family, shown in
// four display modes; selecting a row makes it the current profile.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "profiles/profile.h"
#include "ui/control.h"

namespace q::app {
class App;
}

namespace q::profiles {

struct ProfileState;

// Run whenever the profile list is shown: loads the catalogue the first time in a run and lays it
// out for the current display mode. Entering the list clears the open profile's save mark.
void prepareCatalogue(app::App& app);

// The save prompt before an edited profile is left. Returns whether the caller may go on.
bool saveIfChanged(app::App& app);

// Scans BaseDir and reads every listed profile once.
void loadCatalogue(app::App& app);

// The access trace a sensor run of the open profile leaves: "Dev_Rfc.Trc" for SAP access through
// RFC, "Quandrel.Trc" for S7, SNMP and every profile with an access kind.
const char* accessTraceName(const app::App& app);

// Columns, list position, view style and header strip for display mode 0 to 3.
void layoutCatalogue(app::App& app, int displayMode);

// A click on a catalogue row.
void selectProfile(app::App& app);

// The profile files of a directory that the family's pattern finds, in directory order.
std::vector<std::filesystem::path> scanProfileFiles(const std::filesystem::path& dir, ProfileFamily family);

// Whether a file name fits a pattern of "*" and "?" (one character), without regard to case.
bool matchesPattern(std::string_view name, std::string_view pattern);

// A row's caption: the file name, and in the large-symbol view a second line with the description.
void rebuildCaption(const ui::Control& list, ui::ListRow& row);

// The catalogue row of a profile.
ui::ListRow catalogueRow(app::App& app, const ServerProfile& profile, const std::string& fileName);

// "#NAME#" bookkeeping of the listed profiles (KnownProfiles).
bool isKnownProfile(const ProfileState& state, const std::string& fileName);
void addKnownProfile(ProfileState& state, const std::string& fileName);
void removeKnownProfile(ProfileState& state, const std::string& fileName);

}  // namespace q::profiles
