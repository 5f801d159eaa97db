#pragma once
// The demo data source: in demo mode a call's answer is the record of the demo data file
// ("SapDemo.Dat", "SpsDemo.Dat", "SnmpDemo.Dat") whose key line names the call.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sensors/sensor_list.h"

namespace q::app {
class App;
class Scrambler;
}  // namespace q::app

namespace q::sensors {

struct SensorCall;

// What a demo answer depends on besides the call. The program takes it from the open profile; a
// tile program from its tile's profile.
struct DemoFacts {
    SensorFamily family = SensorFamily::Sap;
    std::string modeTag;                    // in "SpsDemo" SAP-family calls are keyed by their parameter too
    std::string accessKind;                 // the profile's: empty for RFC
    std::vector<std::string> commandLines;  // the profile's "# Ctlx" lines name the records of user rows
};
DemoFacts demoFacts(const app::App& app);

// The key of the record that answers this call ("# " + key is its key line).
std::string demoKey(const DemoFacts& facts, const SensorCall& call);

// The lines of a scrambled demo data file in clear, without their marks; nothing when it is missing.
std::optional<std::vector<std::string>> readDemoData(const std::filesystem::path& file,
                                                     const app::Scrambler& scrambler);

// The answer record of a key: its own, else the record of its kind ("SAP MonItem").
std::vector<std::string> demoAnswer(const std::vector<std::string>& lines, const std::string& key);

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
