#pragma once
// What one call of an SNMP program gets: its name (from the name it was started under), the run
// profile, the parameter and the call stamp, and where its trace goes.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "answer.h"
#include "snmp_session.h"

namespace q::snmp {

// The parameter "Key=Value,Word,...": options by key and plain words, both ignoring case.
class Parameter {
  public:
    explicit Parameter(std::string text);
    std::optional<std::string> option(const std::string& key) const;
    bool hasWord(const std::string& word) const;
    long count(const std::string& key, long fallback) const;  // a whole-number option
    const std::string& text() const { return text_; }

  private:
    std::string text_;
    std::vector<std::string> parts_;
};

enum class CallKind { Sensor, Info, Check };

struct Call {
    std::string program;      // the catalogue's name, "Snmp SysInfo"
    std::string description;  // the catalogue's description
    CallKind kind = CallKind::Sensor;
    Parameter parameter{""};
    Monitor monitor = Monitor::Prtg;
    Target target;
};

// The program name of argv[0]: its file name without directory and a final ".Exe" (any case).
std::string programName(const std::string& argv0);

// The catalogue row of a program name (ignoring case); false when the name is none of them.
bool catalogueEntry(const std::string& name, std::string& program, std::string& description);

// Whether `stamp` fits the program `name` now: marker "#", "@" or "$", the name's check and a
// time of day within five minutes of the clock.
bool stampFits(const std::string& stamp, const std::string& name);

// Reads the call from the arguments and the run profile in `dir`; an "Error - " text on failure.
std::optional<Call> readCall(const std::vector<std::string>& args, const std::string& argv0,
                             const std::filesystem::path& dir, std::string& error, Monitor& monitor);

}  // namespace q::snmp
