#pragma once
// The family log and the trace files the tile programs append to, and how the log list reads
// the log back.
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace q::dashboards {

// ---- Family log ----

struct LogEntry {
    std::string date;   // "DD.MM.YY"
    std::string time;   // "hh:mm:ss"
    std::string token;  // "Strt", "Stop", "Fail", "Warn", "Alrt", "Rset", "Susp", "Rsme", "Lock", "ULck"
    std::string key;    // the tile's cell key
    std::vector<std::string> fields;  // state or mutex, sensor program, profile, message...
};

// One log line; no field may hold ";" or a line break (they are replaced by blanks).
std::string logLine(const platform::DateTime& at, std::string_view token, std::string_view key,
                    const std::vector<std::string>& fields);
LogEntry readLogLine(std::string_view line);

inline constexpr std::size_t kMutexSlots = 20;

// One row of the log list, newest line first.
struct LogRow {
    std::string time;    // caption
    std::string key;     // the tile, for "Dsply"
    std::string cell;    // "06/04"
    std::string sensor;  // "SAP SysInfo.Exe" shows "SysInfo"
    std::string profile;
    std::string state;    // "<Start>", "<Stop>", ..., or the first field
    std::string message;  // fields from the fourth on, or the marks of the mutex slots
    int picture = 0;
};

// Reads the log from its last line to its first. Twenty mutex slots follow "Lock" and "ULck";
// a mutex named after all twenty slots are taken is not followed.
std::vector<LogRow> readLogRows(const std::vector<std::string>& lines);

// ---- Trace files ----

struct TraceEntry {
    std::string date;      // "DD.MM.YY"
    std::string kind;      // "S.Mail", "V.Mail", "S.Exec", "V.Exec", "ValTrc", "RfcTrc"
    std::string tileName;  // blank-padded to 10
    std::string profile;   // blank-padded to 12
    std::string value;
    std::string unit;
};

std::string traceLine(const platform::DateTime& at, const TraceEntry& entry);
TraceEntry readTraceLine(std::string_view line);

}  // namespace q::dashboards
