#pragma once
// The PLC and SNMP tools as the window sees them: the S7 symbol table with its entry panel, and
// the data documentation of S7 results.
#include "app/subsystem.h"

namespace q::plc_snmp {

app::Subsystem subsystem();

}  // namespace q::plc_snmp
