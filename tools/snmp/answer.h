#pragma once
// The answer of a sensor program on standard output, in the format of the monitor the run profile
// was written for: PRTG's XML lines, SolarWinds Orion's Message/Statistic lines or WhatsUp Gold's
// ConText lines. The reader looks at line beginnings and tags, so every tag stays on its line.
#include <optional>
#include <string>
#include <vector>

namespace q::snmp {

enum class Monitor { Prtg, Orion, WhatsUp };

// The monitor of a run profile's "File-Type..: " value ("SnmpHalvo-Profile" is Orion).
Monitor monitorOfFileType(const std::string& fileType);

struct Channel {
    std::string name;
    std::string value;  // a number written with "." as decimal point
    std::string unit;   // "PerCent", "TimeResponse", "Count" or a custom unit
    std::optional<int> state;  // 0 to 3, written as "N: " before the name
};

struct Answer {
    std::string title;        // "Snmp SysInfo: host, name"
    std::string description;  // the sensor's description, shown in brackets
    std::vector<std::string> infoLines;  // "* " lines: the whole answer of an /Info or /Check call
    std::vector<Channel> channels;
};

std::vector<std::string> answerLines(Monitor monitor, const Answer& answer);

// An answer that reports `text` (which begins "Error - ") as the run's failure.
std::vector<std::string> errorLines(Monitor monitor, const std::string& title, const std::string& text);

// A number as the answers write it: whole numbers without decimals, else up to three decimals.
std::string numberText(double number);

// Text that may stand inside a tag or a line: no angle brackets, no line breaks, no " (" that
// would cut a title short.
std::string safeText(const std::string& text);

}  // namespace q::snmp
