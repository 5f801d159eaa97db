#pragma once
// The call stamp: the last argument of every sensor call, a marker character directly followed by
// a decimal number. The sensor programs check it, so the rule below is shared with them:
//
//   name    the program's file name without its directory and without a final ".exe" (any case),
//           in upper case ASCII: "SAP CpuUsage.Exe" and "sap cpuusage" both give "SAP CPUUSAGE"
//   check   the sum of (position * byte value) over the name's bytes, positions counted from 1,
//           taken modulo 9973
//   seconds the time of day of the call in seconds since midnight (0 to 86399)
//   number  check * 100000 + seconds
//
// The marker is "#", "@" when "SapOrvs.Prf" lies in the working directory (a dashboard
// installation), and "$" in the mode SapHalvo.
#include <string>

#include "platform/clock.h"

namespace q::app {
class App;
}

namespace q::sensors {

// The name part of the rule, from a program's file name or path.
long stampCheck(const std::string& programName);

// check * 100000 + seconds of the day.
long stampNumber(const std::string& programName, const platform::DateTime& time);

char stampMarker(const app::App& app);

// The stamp of a call of this program now.
std::string callStamp(const app::App& app, const std::string& programName);

}  // namespace q::sensors
