#pragma once
// "Snmp Walking": walks the agent's objects and lists them in the trace for the OID list.
//   Mib=X   named objects below X            Walk=X  every object below X
//   Raw=X   objects from X on, across subtrees (12 a page unless Cnt= says otherwise)
//   Scan=X  counts the objects below X and those naming errors or failures ("Slct=Err"/"Fail")
//   Oid=X   the next page of a raw walk: 12 objects from X itself on
// X is "." (the whole agent), a group word ("IpStates", "Storages") or a numeric OID.
#include <string>

#include "programs.h"

namespace q::snmp {

// The OID a "Mib="-style value names: "." is the whole agent, a group word its group, and a
// numeric OID stands for itself (a scalar's ".0" is left off so its object is walked).
std::string mibRoot(const std::string& value);

Outcome walking(Run& run);

inline constexpr long kWalkPage = 12;

}  // namespace q::snmp
