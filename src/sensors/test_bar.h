#pragma once
#include <string>

namespace q::app {
class App;
}

namespace q::sensors {

// Bar 2 while a profile is open: ping, info, check and trace, offered as far as the editor's
// fields and the access trace allow.
void setUpTestBar(app::App& app);

// The access trace a sensor run of the open profile leaves: "Dev_Rfc.Trc" for SAP access through
// RFC, "Quandrel.Trc" for S7, SNMP and every profile with an access kind.
const char* accessTraceName(const app::App& app);
bool accessTraceExists(const app::App& app);

// A SapControl profile whose program "SAP Sap" + access kind + ".Exe" is not in BaseDir.
bool sapControlProgramMissing(const app::App& app);

// The family a verdict names: "Snmp" in the SNMP modes, else the system word.
std::string testFamilyWord(const app::App& app);

// The one row of the command list that tells how a test went.
void showVerdict(app::App& app, const std::string& caption, int picture);

}  // namespace q::sensors
