#pragma once
// Request(path) for the server a PRTG profile file names: the account read from the file, the
// "/Test!" box, the download into the profile's answer file and the failure message.
#include <filesystem>
#include <string>

namespace q::app {
class App;
}

namespace q::prtg {

enum class Asked { Fetched, Failed, Cancelled };

// Fetched: the answer is in the answer file. Failed: the message was shown ("Sorry, Profile >...<
// not available !" or "GetUrl failed - Please Check !"). Cancelled: the "/Test!" box was cancelled.
Asked requestFromServer(app::App& app, const std::string& profileFile, const std::string& path);

// The answer file of a profile file in BaseDir.
std::filesystem::path serverAnswerFile(const app::App& app, const std::string& profileFile);

}  // namespace q::prtg
