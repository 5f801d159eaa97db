#pragma once
// Exec: runs the selected sensor program against the open profile exactly as a monitoring system
// would, and shows its answer.
#include <string>
#include <vector>

namespace q::app {
class App;
}

namespace q::sensors {

// The program a run of the selected sensor starts: the command row's program, "SAP Monitoring.Exe"
// for monitor and global sensors, the named program of a global parameter sensor, the access
// program of a profile with an access kind.
std::string programName(app::App& app);

// Bar button 211 "Exec" and a double click on a sensor row.
void exec(app::App& app);

// Allocation lines of a global sensor: prefix + the ten-character name + " #", then every profile
// name followed by "#", a new line begun once a line has grown longer than `limit` characters.
std::vector<std::string> allocationLines(const std::string& prefix, const std::string& name,
                                         const std::vector<std::string>& names, std::size_t limit);

// Registers Exec with the bar and the sensor list, and prepares the result controls.
void wireRunner(app::App& app);

}  // namespace q::sensors
