#pragma once
#include <filesystem>

namespace q::app {

class App;

// Wipes the working files when the window closes.
void shutDown(App& app);

// Closes the window, which wipes the working files, and ends the process: the Exit picture's
// abort once the run it interrupted has stopped its program.
void endAfterStoppedRun(App& app);

// Whether a folder of the path is named "Temp" (a run straight out of an archive).
bool runsFromTempFolder(const std::filesystem::path& baseDir);

}  // namespace q::app
