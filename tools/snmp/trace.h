#pragma once
// The access trace "Quandrel.Trc" of an SNMP run. Each line: time of day (characters 1 to 8), a
// blank, a tag from character 10 ("TRC", "CAP", "DAT", "RSP", or "Walking " for the walker's OID
// list), then the text. The walker's OID rows lie between two lines whose text from character
// 18 begins "--"; each reads "Oid: " + OID + " " + name + " " + value.
#include <filesystem>
#include <string>
#include <vector>

namespace q::snmp {

inline constexpr const char* kTraceFile = "Quandrel.Trc";

class Trace {
  public:
    void add(const std::string& tag, const std::string& text);
    void walkingSeparator();
    void walkingRow(const std::string& oid, const std::string& name, const std::string& value);
    // Written whole at the end of the run; false when the file cannot be written.
    bool write(const std::filesystem::path& dir) const;

  private:
    std::vector<std::string> lines_;
};

}  // namespace q::snmp
