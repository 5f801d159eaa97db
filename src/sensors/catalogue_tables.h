#pragma once
// The built-in sensors, as data. A sample list holds example parameter strings separated by ";";
// an element "*" is a separator and an empty first element offers a run without parameters.
// In sample lists "{client}", "{user}", "{host}" and "{sid}" stand for the open profile's values
// and "{request}" for the request samples of the access kind.
#include <string>
#include <vector>

namespace q::sensors {

// When a row of the SAP table is offered beyond its range.
enum class Gate {
    Always,
    Oracle,      // the database system begins with "Ora"
    MaxDb,       // ... with "ADA"
    Db4,         // ... with "Db4"
    OwnProgram,  // the sensor's own program is present
};

struct CatalogueRow {
    int range;  // 1 to 4
    const char* name;
    const char* description;
    int image;
    const char* samples;
    Gate gate = Gate::Always;
};

// SapControl rows: the row's name is the access kind followed by the word.
struct ControlRow {
    const char* kinds;   // access kinds that offer the row, blank separated
    const char* ranges;  // range digits that list it
    const char* word;
    const char* description;
    int image;
    const char* samples;
};

// The generic command row of an access kind ("SAP SapCtrl", ...), last in every range.
struct CommandRow {
    const char* kind;
    const char* name;
    const char* description;
    const char* rangeFourDescription;
    const char* commands[4];  // the command list of range 1 to 4
    const char* trailer;      // what follows each command list
};

struct DeviceMask {
    const char* deviceType;  // empty: every device type not listed
    const char* ranges[4];   // "X" applies, "." does not; positions beyond the end apply
};

const std::vector<CatalogueRow>& sapRows();
const CatalogueRow& sapMonitoringRow();  // "SAP Monitoring", after the separator of every range
const std::vector<CatalogueRow>& spsRows();
const std::vector<CatalogueRow>& snmpRows();
const std::vector<CatalogueRow>& snmpWalkingRows();  // after the separator of every range
const std::vector<DeviceMask>& deviceMasks();

const std::vector<ControlRow>& controlRows();
// The samples of the request rows of range 4 for an access kind.
std::string requestSamples(const std::string& kind);
const CommandRow* commandRow(const std::string& kind);
// " AccPoints CpuUsage ... " for an access kind: its built-in command words.
std::string knownControlWords(const std::string& kind);

// The DeviceTypeMask of a device type for a range (1 to 4).
std::string deviceTypeMask(const std::string& deviceType, int range);

}  // namespace q::sensors
