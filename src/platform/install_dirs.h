#pragma once
// Where an installed program finds what was installed with it, from the program's own path:
//   <prefix>/bin/quandrel      the programs
//   <prefix>/lib/quandrel      helper programs (sensor programs, tile programs) and family libraries
//   <prefix>/share/quandrel    the demo directory and the script templates
// A program run from a build tree has neither folder; both answers are then empty.
#include <filesystem>

namespace q::platform {

// The helper folder beside the running program, or empty when it does not exist.
std::filesystem::path installedHelperDir();

// The shared-data folder beside the running program, or empty when it does not exist.
std::filesystem::path installedDataDir();

// The same for a program at `programPath` (an installed layout or not).
std::filesystem::path helperDirOf(const std::filesystem::path& programPath);
std::filesystem::path dataDirOf(const std::filesystem::path& programPath);

}  // namespace q::platform
