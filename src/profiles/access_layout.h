#pragma once
// What an access path shows in the profile editor, and the access kind it gives a profile.
#include "profiles/profile.h"

namespace q::profiles {

struct AccessLayout {
    const char* kind;  // empty for RFC, else "Ctrl", "Java", "Hana" or "Odbc"
    const char* description;
    const char* range3;
    const char* range3Hint;
};

AccessLayout accessLayout(AccessPath path, bool odbc);

}  // namespace q::profiles
