#pragma once
// What the profile catalogue and editor keep between events.
#include <string>
#include <vector>

#include "profiles/profile.h"

#include "app/app.h"

namespace q::profiles {

struct ProfileState {
    ServerProfile record;                 // the profile last read (fields the editor cannot change live here)
    std::string currentProfile;           // file name of the selected catalogue row
    std::string knownProfiles = "#";      // "#" + every listed file name in upper case + "#"
    std::vector<std::string> choiceList;  // listed profiles offered as sensor parameters
    std::string accessKind;               // empty for RFC, else "Ctrl", "Java", "Hana" or "Odbc"
    std::string entryLine;                // the profile-entry line "New" built last
    bool saveMark = false;                // 211 may create or save
    bool changedMark = false;             // a system-info run changed facts of the record
    bool showUsed = false;                // "Show" has been used in this run
    bool lastSortDescending = false;      // direction of the last column sort of any list
};

inline ProfileState& profileState(const app::App& app) { return app.state<ProfileState>(); }

}  // namespace q::profiles
