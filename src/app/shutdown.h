#pragma once
#include <filesystem>

namespace q::app {

class App;

// Wipes the working files when the window closes.
void shutDown(App& app);

// Whether a folder of the path is named "Temp" (a run straight out of an archive).
bool runsFromTempFolder(const std::filesystem::path& baseDir);

}  // namespace q::app
