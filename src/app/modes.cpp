/*
 * Holds the fixed table that ties a mode tag to its switch, device family, words and caption, and
 * answers questions about tags. findMode scans the rows for an exact tag, while modeIn leaves the
 * table aside and tests a tag against a list written by the caller. Both are case-sensitive.
 */
#include "app/modes.h"

#include <sstream>

namespace q::app {

// Built on the first call and kept until the program ends, so pointers into it stay valid. Tag and
// switch can differ by more than the slash: SnmTarn is selected by /SnmpTarn.
const std::vector<ModeInfo>& modeTable() {
    // clang-format off
    static const std::vector<ModeInfo> table = {
        // ModeTag  Switch  Family  SystemWord  TargetWord  Window caption
        {"SapQuan", "/SapQuan", Family::Sap, "SAP", "Quan", " SAP/SPS/Snmp-Quandrel for Verify..."},
        {"SapTarn", "/SapTarn", Family::Sap, "SAP", "Prtg", " SAP-Quandrel for Paessler's PRTG..."},
        {"SapOrvs", "/SapOrvs", Family::Sap, "SAP", "Orvs", " SAP-Quandrel for SapOrvs..."},
        {"PrtgOrvs", "/PrtgOrvs", Family::Prtg, "SAP", "gOrvs", "-Quandrel for Paessler's PRTG Orvs..."},
        {"SapHalvo", "/SapHalvo", Family::Sap, "SAP", "Orion", " SAP-Quandrel for SolarWinds Orion..."},
        {"SapMirt", "/SapMirt", Family::Sap, "SAP", "Gold", " SAP-Quandrel for Ipswitch WhatsUp Gold..."},
        {"SapClnt", "/SapClnt", Family::Sap, "SAP", "Prtg", " SAP-Quandrel for Paessler's PRTG..."},
        {"SpsTarn", "/SpsTarn", Family::S7, "SPS", "Prtg", " SPS-Quandrel for Paessler's PRTG..."},
        {"SpsClnt", "/SpsClnt", Family::S7, "SPS", "Prtg", " SPS-Quandrel for Paessler's PRTG..."},
        {"SpsHalvo", "/SpsHalvo", Family::S7, "SPS", "Orion", " SPS-Quandrel for SolarWinds Orion..."},
        {"SpsMirt", "/SpsMirt", Family::S7, "SPS", "Gold", " SPS-Quandrel for Ipswitch WhatsUp Gold..."},
        {"SpsOrvs", "/SpsOrvs", Family::S7, "SPS", "Orvs", " Quandrel for SPS-Orvs..."},
        {"SnmTarn", "/SnmpTarn", Family::Snmp, "SNM", "Prtg", " Snmp-Quandrel for Paessler's PRTG..."},
        {"SnmClnt", "/SnmpClnt", Family::Snmp, "SNM", "Prtg", " Snmp-Quandrel for Paessler's PRTG..."},
        {"SnmHalvo", "/SnmpHalvo", Family::Snmp, "SNM", "Orion", " Snmp-Quandrel for SolarWinds Orion..."},
        {"SnmMirt", "/SnmpMirt", Family::Snmp, "SNM", "Gold", " Snmp-Quandrel for Ipswitch WhatsUp Gold..."},
        {"SnmOrvs", "/SnmpOrvs", Family::Snmp, "SNM", "Orvs", " Quandrel for Snmp-Orvs..."},
        {"IteTarn", "/IteTarn", Family::Ite, "ITE", "Prtg", " ITE-Quandrel for Paessler's PRTG..."},
        {"SapDemo", "/SapDemo", Family::Sap, "SAP", "Demo", " SAP-Quandrel for Monitoring..."},
        {"SpsDemo", "/SpsDemo", Family::S7, "SPS", "Demo", " SPS-Quandrel for Paessler's PRTG..."},
        {"SnmDemo", "/SnmpDemo", Family::Snmp, "SNM", "Demo", " Snmp-Quandrel for Paessler's PRTG..."},
    };
    // clang-format on
    return table;
}

const ModeInfo* findMode(const std::string& tag) {
    for (const auto& mode : modeTable())
        if (tag == mode.tag) return &mode;
    // An unknown or empty tag ends here, so callers have to test for null before using the row.
    return nullptr;
}

// Whole words count, not parts: SapTarn is found in "SapQuan SapTarn", Sap is not. An empty tag
// matches nothing, because reading word by word yields no empty word.
bool modeIn(const std::string& tag, const std::string& list) {
    std::istringstream words(list);
    std::string word;
    while (words >> word)
        if (word == tag) return true;
    return false;
}

}  // namespace q::app
