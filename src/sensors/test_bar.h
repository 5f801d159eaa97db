#pragma once

namespace q::app {
class App;
}

namespace q::sensors {

// Bar 2 while a profile is open: ping, info, check and trace, offered as far as the editor's
// fields and the access trace allow.
void setUpTestBar(app::App& app);

// The access trace a sensor run of the open profile leaves: "Dev_Rfc.Trc" for SAP access,
// "Quandrel.Trc" for S7, SNMP and Hana through ODBC.
const char* accessTraceName(const app::App& app);

}  // namespace q::sensors
