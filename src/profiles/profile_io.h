#pragma once
// Profile files on disk: reading into the open record and writing what the editor shows.
#include <optional>
#include <string>
#include <vector>

#include "profiles/profile.h"

namespace q::app {
class App;
struct RunContext;
}  // namespace q::app

namespace q::profiles {

ProfileFamily profileFamily(const app::RunContext& ctx);

// Reads the profile into the record; tells the user when the file is missing or unreadable.
// Returns the file's lines when it was read.
std::optional<std::vector<std::string>> readProfile(app::App& app, const std::string& fileName);

// Writes the profile as the editor shows it. The working profile "Quandrel.Prf" goes to the
// current directory, every other profile to BaseDir, replacing the old file only when the new
// one is complete.
bool writeProfile(app::App& app, const std::string& fileName);

// Writes the PRTG server profile alias + ".Prf".
bool savePrtgProfile(app::App& app, const std::string& alias);

}  // namespace q::profiles
