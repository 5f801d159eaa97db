#pragma once
#include <string>

namespace q::app {
class App;
}

namespace q::sensors {

// Bar 2 while a profile is open: ping, info, check and trace, offered as far as the editor's
// fields and the access trace allow.
void setUpTestBar(app::App& app);

// Whether the access trace of the open profile's family lies in the current directory.
bool accessTraceExists(const app::App& app);

// A SapControl profile whose program "SAP Sap" + access kind + ".Exe" is not in BaseDir.
bool sapControlProgramMissing(const app::App& app);

// The family a verdict names: "Snmp" in the SNMP modes, else the system word.
std::string testFamilyWord(const app::App& app);

// The one row of the command list that tells how a test went.
void showVerdict(app::App& app, const std::string& caption, int picture);

}  // namespace q::sensors
