#pragma once
// Exec: runs the selected sensor program against the open profile exactly as a monitoring system
// would, and shows its answer.
#include <string>
#include <vector>

namespace q::app {
class App;
}

namespace q::sensors {

// Bar button 211 "Exec" and a double click on a sensor row.
void exec(app::App& app);

// The allocation lines that hand a global run its systems: a head for the pseudo-sensor
// "Quandrel", then every name followed by "#", a new line begun once a line passed 80 characters.
std::vector<std::string> allocationLines(const std::string& prefix, const std::vector<std::string>& names);

// Registers Exec with the bar and the sensor list, and prepares the result controls.
void wireRunner(app::App& app);

}  // namespace q::sensors
