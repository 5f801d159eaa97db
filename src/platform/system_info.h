#pragma once
#include <string>

namespace q::platform {

std::string computerName();  // host name as the system reports it
std::string userName();      // logon name of the current user
// First IPv4 address the local host name resolves to; "127.0.0.1" when it does not resolve.
std::string localIPv4Address();
// True when a non-loopback interface is up and the system has a default route.
bool hasInternetConnection();

}  // namespace q::platform
