#pragma once
// The sensor definition handed to a monitoring system: after a good run, the tried sensor becomes
// four rows of View07 in the form the mode's monitor asks for (PRTG, Orion, WhatsUp Gold or a
// neutral one), and " Copy" / "Script" put the parameters or a filled VBS template on the clipboard.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace q::app {
class App;
}

namespace q::monitoring {

enum class MonitorForm { Neutral, Prtg, Orion, WhatsUp };

// Tarn and Clnt modes serve PRTG, Halvo modes Orion, Mirt modes WhatsUp Gold.
MonitorForm monitorFormOf(const std::string& modeTag);

// What the definition is made of, read from the screen.
struct ExportInputs {
    std::string description;    // of the selected sensor row
    std::string program;        // the program the runner starts, e.g. "SAP CpuUsage.Exe"
    std::string profile;        // file name of the open profile
    std::string commandRow;     // caption of the command row, e.g. "Gbl CPU01"
    std::string parameterBox;   // the parameter box text as it stands
    std::string accessKind;     // empty for RFC
    std::string startModeTag;
    std::string dataLine;       // WhatsUp: the selected result row's channel " / " value
};

struct Definition {
    std::string targetWord;  // "PRTG", "Orion", "WUG" or "Monitr"
    std::string heading;
    std::vector<std::pair<std::string, std::string>> fields;  // four label / value pairs
};

Definition definitionFor(MonitorForm form, const ExportInputs& in);

// The eight fields separated by ";" (the hint of View00).
std::string joinedFields(const Definition& definition);

// Fills a template: in each line the first occurrence of each placeholder is replaced.
std::vector<std::string> fillTemplate(std::vector<std::string> lines,
                                      const std::vector<std::pair<std::string, std::string>>& values);

// A value written into a VBS string literal: embedded double quotes doubled. Nothing when it holds
// a line break, which would end the literal and let the rest run as code.
std::optional<std::string> vbsLiteral(const std::string& value);

// What the WhatsUp script runs: the program's path, its parameter and the channel it reports.
struct ScriptCall {
    std::string sensor;
    std::string param;
    std::string channel;
};
ScriptCall whatsUpCall(const ExportInputs& in, const std::string& baseDir, const std::string& dataRow2Value);

// 221 "Apply", 221 " Copy", 221 "Script" (WhatsUp) and 231 "Script" (Orion).
void applyDefinition(app::App& app);
void copyParameters(app::App& app);
void copyWhatsUpScript(app::App& app);
void copyOrionScript(app::App& app);

// Registers the commands above and, in the WhatsUp modes, the result row click that offers Apply.
void wireExport(app::App& app);

}  // namespace q::monitoring
