/*
 * Gets the alias of a profile by cutting a fixed-length extension off its file name, and finds the
 * demo an alias opens in a small fixed table.
 */
#include "profiles/demo_profile.h"

#include <array>

namespace q::profiles {

const DemoProfile* demoOfAlias(std::string_view alias) {
    static constexpr std::array<DemoProfile, 3> kDemos{{{"SapDemo", "SapDemo", " SAP-Quandrel <Demo>..."},
                                                        {"SpsDemo", "SpsDemo", " SPS-Quandrel <Demo>..."},
                                                        {"SnmpDemo", "SnmDemo", " Snmp-Quandrel <Demo>..."}}};
    for (const DemoProfile& demo : kDemos)
        if (alias == demo.alias) return &demo;
    return nullptr;
}

std::string profileAlias(const std::string& fileName, ProfileFamily family) {
    // "PLC1.S00.01" gives "PLC1"; a name no longer than its extension gives an empty alias.
    const std::size_t extension = family == ProfileFamily::S7 ? 7 : 4;
    return fileName.size() > extension ? fileName.substr(0, fileName.size() - extension) : std::string();
}

}  // namespace q::profiles
