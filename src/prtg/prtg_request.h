#pragma once
// Requests to a PRTG server's HTTP API: the URL for a profile's account and an API path, and the
// download of the answer into the answer file. The account's name and password go only into the
// URL handed to the HTTP service, never into a text that is shown.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/http.h"

namespace q::prtg {

// API paths the program asks for.
inline constexpr const char* kTreePath = "/api/table.xml?content=sensortree";
inline constexpr const char* kStatusPath = "/api/getstatus.xml";
inline constexpr const char* kChannelsPath = "/api/table.xml?content=channels&output=xml&columns=name,lastvalue&id=";

inline constexpr const char* kGetUrlFailed = "GetUrl failed - Please Check !";

// What the requests need of a PRTG server profile (texts as the profile holds them, Windows-1252).
struct PrtgAccount {
    std::string host;
    std::string user;
    std::string password;
    std::string port;    // "0" or empty: the scheme's default port
    bool https = false;  // "* Setting Parm01..: False"
};

// The channels path for a sensor; empty when the id is not an object id.
std::string channelsPath(std::string_view sensorId);

// Object ids are digits only.
bool isObjectId(std::string_view text);

// Windows-1252 text as UTF-8, percent-encoded for a query value.
std::string queryValue(std::string_view cp1252);

// Scheme, host and port, the path and, for table requests, "&count=*" (every row, not PRTG's
// default page): the request as the "/Test!" box shows it. Empty when host or port are unusable
// (a host with "/", "@", blanks ... would change where the request goes).
std::string requestWithoutCredentials(const PrtgAccount& account, std::string_view path);

// The request text with "username=" and "password=" appended.
std::string withCredentials(const std::string& request, const PrtgAccount& account);

// "My.Srv.Prf" -> "My.Srv.Wxx": the last extension is replaced.
std::string answerFileName(const std::string& profileFileName);

// Downloads the request into `answerFile`. An old answer file is wiped first; on failure no answer
// file is left and the result is false.
bool fetchAnswer(platform::Http& http, const std::string& url, const std::filesystem::path& answerFile,
                 const platform::HttpOptions& options);

// "CaFile=" of the settings file in `dir`: a CA bundle to trust besides the system's (relative
// paths are taken from `dir`); empty when not set.
std::filesystem::path caFileSetting(const std::filesystem::path& dir);

}  // namespace q::prtg
