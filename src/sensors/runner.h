#pragma once
// The process runner: starts a sensor program with its argument vector, its standard output in a
// file, and waits for it; in demo mode the answer comes from the demo data instead.
#include <filesystem>
#include <string>
#include <vector>

namespace q::app {
class App;
}

namespace q::sensors {

struct SensorCall {
    std::string program;                 // as the catalogue names it, e.g. "SAP CpuUsage.Exe"
    std::vector<std::string> arguments;  // each reaches the program as one argument, as it stands
    std::filesystem::path directory;     // the program's current directory and where it is found
    std::filesystem::path output;        // the program's standard output goes into this file
    // What the demo data source keys its records by besides the command line.
    std::string commandRow;      // caption of the command row
    std::string shownParameter;  // the parameter as the parameter box shows it
    bool global = false;         // a global sensor: the processing panel sits lower
};

// The call as one line, for the runner's hint and the "/Exec" message: the quoted program, the
// arguments (quoted where they hold blanks or quotes) and the output redirection.
std::string commandLine(const SensorCall& call);

// The command text the demo rules search: the quoted program and the arguments as they stand.
std::string commandText(const SensorCall& call);

// Runs the call (the hidden button "Exec"). True when an answer may have been written; false when
// the program could not be started, was ended by a signal, or the demo data is missing, each of
// which has been reported.
bool runSensor(app::App& app, const SensorCall& call);

// Developer test mode: a developer machine named in full working in its test directory; nothing is
// started and a canned answer is copied instead.
bool developerTestMode(app::App& app);

}  // namespace q::sensors
