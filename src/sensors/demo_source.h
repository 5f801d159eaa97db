#pragma once
// The demo data source: in demo mode a call's answer is the record of the demo data file
// ("SapDemo.Dat", "SpsDemo.Dat", "SnmpDemo.Dat") whose key line names the call.
#include <string>
#include <vector>

namespace q::app {
class App;
}

namespace q::sensors {

struct SensorCall;

// The key of the record that answers this call ("# " + key is its key line).
std::string demoKey(app::App& app, const SensorCall& call);

// The lines after the key line up to the next line that begins with one of `ends`.
std::vector<std::string> demoRecord(const std::vector<std::string>& lines, const std::string& keyLine,
                                    const std::string& ends);

// Trace lines as the demo shows them: a capital after a blank, "_", ".", "/", ",", "-", "+", "="
// or a digit and at the start, small letters elsewhere.
std::string capitaliseTraceLine(const std::string& line);

// Writes the answer record as the call's output, and for S7, SNMP and SapControl profiles the
// trace record as "Quandrel.Trc". False, after the message, when the demo data file is missing.
bool answerFromDemoData(app::App& app, const SensorCall& call);

}  // namespace q::sensors
