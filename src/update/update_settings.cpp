/*
 * Reads the two update settings and decides whether the server can be asked without an internet
 * connection. serverReachable() reduces the base address to its host through hostOf() and asks the
 * connection callback only when that host is not this machine.
 */
#include "update/update_settings.h"

#include "app/settings.h"
#include "platform/text.h"

namespace q::update {

using platform::startsWith;

namespace {
// The host part of "scheme://host[:port]/path", lower case; "[::1]" keeps its brackets.
std::string hostOf(const std::string& address) {
    const auto scheme = address.find("://");
    std::string rest = scheme == std::string::npos ? address : address.substr(scheme + 3);
    rest = rest.substr(0, rest.find('/'));
    // The path is already cut off, so an "@" in it cannot move the host: "user@LocalHost:8080"
    // gives "localhost".
    if (const auto at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
    // Brackets go first because an IPv6 host is full of colons. With no "]" the length wraps to 0,
    // which gives an empty host and so no loopback.
    if (startsWith(rest, "[")) return platform::toLower(rest.substr(0, rest.find(']') + 1));
    return platform::toLower(rest.substr(0, rest.find(':')));
}

bool isLoopbackIPv4(const std::string& host) {
    if (!startsWith(host, "127.")) return false;
    int parts = 0;
    std::size_t from = 0;
    while (from <= host.size()) {
        const auto dot = std::min(host.find('.', from), host.size());
        long value = -1;
        if (!platform::parseInt(host.substr(from, dot - from), value) || value < 0 || value > 255) return false;
        ++parts;
        from = dot + 1;
    }
    return parts == 4;
}
}  // namespace

UpdateSettings loadUpdateSettings(const std::filesystem::path& dir) {
    UpdateSettings settings;
    for (const auto& [name, value] : app::settingLines(dir)) {
        if (name == "DownloadBase") {
            settings.downloadBase = value;
            // fileUrl() and downloadCentre() add their own "/", so one left here would be doubled.
            while (!settings.downloadBase.empty() && settings.downloadBase.back() == '/')
                settings.downloadBase.pop_back();
        } else if (name == "UpdateKey") {
            settings.updateKey = value;
        }
    }
    return settings;
}

std::string downloadCentre(const std::string& downloadBase) {
    if (downloadBase.empty()) return "(no DownloadBase= in Quandrel.Set)";
    return downloadBase + "/Prtg20";
}

bool isLoopbackAddress(const std::string& address) {
    const std::string host = hostOf(address);
    return host == "localhost" || host == "[::1]" || isLoopbackIPv4(host);
}

bool serverReachable(const std::string& downloadBase, const std::function<bool()>& internetConnection) {
    return isLoopbackAddress(downloadBase) || (internetConnection && internetConnection());
}

}  // namespace q::update
