#pragma once
// Demo profiles: opening one switches to its demo mode, where answers come from the demo data.
// The tile programs use the same rule for the tiles of a demo profile.
#include <string>
#include <string_view>

#include "profiles/profile.h"

namespace q::profiles {

struct DemoProfile {
    const char* alias;    // "SapDemo", "SpsDemo", "SnmpDemo"
    const char* mode;     // the mode tag while the demo is open
    const char* caption;  // the window caption while the demo is open
};

// The demo this profile alias opens; nothing for any other alias.
const DemoProfile* demoOfAlias(std::string_view alias);

// The alias of a profile file: its name without the extension (".S00.01" for S7, ".Prf" for PRTG
// servers, ".P09" style otherwise).
std::string profileAlias(const std::string& fileName, ProfileFamily family);

}  // namespace q::profiles
