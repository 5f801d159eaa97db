#pragma once
// Verification of the monitor sensors of a profile: every "# Mon" sensor is requested from its
// system once; a sensor whose item moved to a new identifier may be repaired.
#include <optional>
#include <string>
#include <vector>

namespace q::app {
class App;
}

namespace q::monitoring {

inline constexpr const char* kVerifiedOk = "OK";
inline constexpr const char* kRepairNotPossible = "Repair not possible !";
inline constexpr const char* kRedefine = "Failed, please Redefine !";
inline constexpr const char* kRepaired = "Successfully repaired !";
inline constexpr const char* kRepairRejected = "Repair rejected !";
inline constexpr const char* kNoAnswer = "Failed, no Answer !";
// With "/Verify" the answer is taken from this file instead of the run's result file.
inline constexpr const char* kFixedAnswerFile = "TEN.Wxx";

// One monitor sensor as its head line (b) and parameter line (b + 1) store it.
struct MonitorSensor {
    std::string name;        // head line from column 9 up to its first blank
    std::string request;     // what "SAP Monitoring.Exe" is asked
    std::string itemName;    // the monitor item's name, blanks for ":"
    std::string identifier;  // the stored ten-character identifier ("" when none is stored)
    std::size_t identifierAt = std::string::npos;  // its position in the parameter line
    bool parameterLineFits = false;                // line b + 1 is the "# Monx: " line of the same name
};

MonitorSensor readMonitorSensor(const std::string& head, const std::string& parameterLine);

// The identifier the answer gives the item now: the one that all lines of the item's name carry
// (columns 1 to 46), nothing when there are none or they differ.
std::optional<std::string> candidateIdentifier(const std::vector<std::string>& answer,
                                               const std::string& itemName);

// Whether some answer line carries the identifier in columns 88 to 97.
bool identifierFound(const std::vector<std::string>& answer, const std::string& identifier);

// 111 "Verify" on the profile list.
void verifyProfile(app::App& app);

}  // namespace q::monitoring
