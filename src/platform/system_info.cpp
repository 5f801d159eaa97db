/*
 * Answers questions about the machine and its user from the operating system, with nothing cached
 * between calls. Failures turn into an empty string, the loopback address or false rather than an
 * exception.
 */
#include "platform/system_info.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace q::platform {

std::string computerName() {
    char buffer[256] = {};
    // One byte is held back because a truncated host name may come without its terminating zero.
    if (gethostname(buffer, sizeof buffer - 1) != 0) return {};
    return buffer;
}

std::string userName() {
    // The account of the effective user id comes first; USER is only a fallback, since the
    // environment can say anything.
    if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_name) return entry->pw_name;
    if (const char* user = std::getenv("USER")) return user;
    return {};
}

std::string localIPv4Address() {
    const std::string host = computerName();
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* answer = nullptr;
    if (host.empty() || getaddrinfo(host.c_str(), nullptr, &hints, &answer) != 0 || !answer)
        return "127.0.0.1";
    char text[INET_ADDRSTRLEN] = {};
    const auto* address = reinterpret_cast<const sockaddr_in*>(answer->ai_addr);
    inet_ntop(AF_INET, &address->sin_addr, text, sizeof text);
    freeaddrinfo(answer);
    return text;
}

namespace {
bool hasDefaultRoute() {
    // Columns: Iface Destination Gateway Flags ...; a destination of 00000000 is the default route.
    std::ifstream routes("/proc/net/route");
    std::string line;
    // Skips the heading line. If the file cannot be opened, no line is read and the answer is
    // false.
    std::getline(routes, line);
    while (std::getline(routes, line)) {
        std::istringstream fields(line);
        std::string iface, destination;
        if (fields >> iface >> destination && destination == "00000000") return true;
    }
    return false;
}

bool hasUpNonLoopbackInterface() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
        // An interface may have no address at all, so the pointer is tested before its family is
        // read.
        found = entry->ifa_addr && (entry->ifa_flags & IFF_UP) && !(entry->ifa_flags & IFF_LOOPBACK) &&
                (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
    }
    freeifaddrs(list);
    return found;
}
}  // namespace

bool hasInternetConnection() {
    // Looks only at local configuration: no packet is sent, so true does not prove that a remote
    // host answers.
    return hasUpNonLoopbackInterface() && hasDefaultRoute();
}

}  // namespace q::platform
