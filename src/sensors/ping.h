#pragma once
// The ping of the open profile's system: one echo request to the first router hop or the host,
// its output shown in the message pane and a verdict row in the command list.
#include <string>
#include <vector>

namespace q::app {
class App;
}

namespace q::sensors {

inline constexpr const char* kPingFile = "Quandrel.Wrk";

// SAP profiles reach their system through the router string: the first hop ("/H/10.1.1.1/S/3299/H/
// sapsrv" -> "10.1.1.1") is pinged. Without a router, without a hop in it, and for S7 and SNMP
// devices the host is pinged.
std::string pingTarget(const std::string& router, const std::string& host, bool sapFamily);

// The arguments of the system ping: one echo, at most two seconds' wait. "--" ends the options,
// so a target beginning with "-" stays a target.
std::vector<std::string> pingArguments(const std::string& target);

// Whether the ping's summary ("1 packets transmitted, 1 received, ...") counts a reply.
bool pingAnswered(const std::vector<std::string>& outputLines);

// 221 " Ping".
void ping(app::App& app);

}  // namespace q::sensors
