/*
 * Builds the URLs for a PRTG server's HTTP API and downloads the answers into a file. Host and
 * port are checked first, the request is put together without name and password, and the
 * credentials are added in a separate step. An unusable host or port gives an empty request, which
 * a caller must test for before withCredentials, since that would turn it into a non-empty text.
 */
#include "prtg/prtg_request.h"

#include <algorithm>
#include <cctype>

#include "app/settings.h"
#include "platform/files.h"
#include "platform/text.h"

namespace q::prtg {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isAlnum(char c) {
    return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A host name, an IPv4 address or a bracketed IPv6 address; nothing that could carry a path,
// credentials or a second host.
bool usableHost(std::string_view host) {
    if (host.empty()) return false;
    // "[::1]" passes; "[]" fails on the size test.
    if (host.front() == '[')
        return host.size() > 2 && host.back() == ']' &&
               std::all_of(host.begin() + 1, host.end() - 1,
                           [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; });
    return std::all_of(host.begin(), host.end(), [](char c) { return isAlnum(c) || c == '.' || c == '-' || c == '_'; });
}

bool usablePort(std::string_view port, long& number) {
    // isObjectId serves as the digits-only test, so signs and blanks are refused. An empty port
    // leaves the number at the caller's value; 65535 passes, 65536 does not.
    return port.empty() || (isObjectId(port) && platform::parseInt(port, number) && number <= 65535);
}

}  // namespace

bool isObjectId(std::string_view text) {
    return !text.empty() && text.size() <= 18 && std::all_of(text.begin(), text.end(), isDigit);
}

std::string channelsPath(std::string_view sensorId) {
    return isObjectId(sensorId) ? kChannelsPath + std::string(sensorId) : std::string();
}

std::string queryValue(std::string_view cp1252) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The UTF-8 bytes are encoded one by one: "ü" is FC in Windows-1252, becomes C3 BC and goes
    // out as "%C3%BC".
    for (const char c : platform::cp1252ToUtf8(cp1252)) {
        if (isAlnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
            continue;
        }
        // Where char is signed, bytes above 0x7F are negative and would index outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        out += '%';
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0F];
    }
    return out;
}

std::string requestWithoutCredentials(const PrtgAccount& account, std::string_view path) {
    const std::string host = platform::trim(account.host);
    const std::string port = platform::trim(account.port);
    long number = 0;
    if (!usableHost(host) || !usablePort(port, number)) return {};
    std::string request = (account.https ? "https://" : "http://") + host;
    if (number != 0) request += ":" + std::to_string(number);
    request += path;
    // The "&" relies on the table path already having its "?", as kTreePath and kChannelsPath do.
    if (platform::contains(path, "/api/table.xml")) request += "&count=*";
    return request;
}

std::string withCredentials(const std::string& request, const PrtgAccount& account) {
    // kStatusPath has no query and gets "?"; the table paths get "&".
    const char separator = request.find('?') == std::string::npos ? '?' : '&';
    return request + separator + "username=" + queryValue(account.user) + "&password=" +
           queryValue(account.password);
}

std::string answerFileName(const std::string& profileFileName) {
    const auto dot = profileFileName.rfind('.');
    return (dot == std::string::npos ? profileFileName : profileFileName.substr(0, dot)) + ".Wxx";
}

bool fetchAnswer(platform::Http& http, const std::string& url, const std::filesystem::path& answerFile,
                 const platform::HttpOptions& options) {
    platform::wipeFile(answerFile);
    if (url.empty()) return false;
    if (http.get(url, answerFile, options).ok) return true;
    platform::wipeFile(answerFile);
    return false;
}

std::filesystem::path caFileSetting(const std::filesystem::path& dir) {
    std::filesystem::path caFile;
    // The loop does not stop at a match, so the last "CaFile" line wins.
    for (const auto& [name, value] : app::settingLines(dir))
        if (name == "CaFile") caFile = value;
    return caFile.empty() || caFile.is_absolute() ? caFile : dir / caFile;
}

}  // namespace q::prtg
