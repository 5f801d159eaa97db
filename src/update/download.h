#pragma once
// Fetching the download listing and downloading sensor programs and the program itself. Every
// download is checked against the signed hash list before it replaces anything.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/http.h"
#include "update/update_settings.h"

namespace q::update {

inline constexpr const char* kListingFile = "Sensors.Txt";
inline constexpr const char* kHashFile = "Sensors.Sha";
inline constexpr const char* kSignatureFile = "Sensors.Sig";
inline constexpr const char* kProgramName = "Quandrel";
inline constexpr const char* kExeSuffix = ".Exe";
// Server files are fetched under this working name, read and wiped: a user's own file of a
// server file's name is never touched.
inline constexpr const char* kWorkingFile = "Quandrel.Wdl";
inline constexpr std::uintmax_t kMaxTextBytes = 1024 * 1024;
inline constexpr std::uintmax_t kMaxProgramBytes = 256ull * 1024 * 1024;

inline constexpr const char* kDemoRefused = "Sorry, Function for Demo not yet supported !";

struct UpdateSource {
    platform::Http& http;
    UpdateSettings settings;
    std::function<bool()> internetConnection;
};

struct ListingResult {
    std::vector<std::string> lines;  // empty when the listing could not be had
    std::string message;             // what to tell the user when it could not
    bool serverFailed = false;       // the server was asked and did not deliver
};

// Fetches "Sensors.Txt" from the server. A developer machine reads a "Sensors.Txt" lying in
// `workDir` instead (and keeps it).
ListingResult fetchListing(const UpdateSource& source, const std::filesystem::path& workDir,
                           bool developerMachine);

struct DownloadResult {
    bool ok = false;
    std::vector<std::string> messages;  // to show one after the other
    std::filesystem::path file;         // where the downloaded file now lies
};

// Downloads sensorName + ".Exe" into `baseDir`, replacing the installed file found ignoring case.
DownloadResult downloadSensor(const UpdateSource& source, const std::filesystem::path& baseDir,
                              const std::string& sensorName, bool demo);

// Downloads "Quandrel.Exe" into `baseDir` under that name; refused while a file of that name exists,
// so the running program is never replaced.
DownloadResult downloadProgram(const UpdateSource& source, const std::filesystem::path& baseDir, bool demo);

// base + "/" + the file name with every byte outside the unreserved URL characters percent-encoded.
std::string fileUrl(const std::string& downloadBase, const std::string& fileName);

}  // namespace q::update
