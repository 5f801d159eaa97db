#pragma once
// Placeholders ("%" and a word) in ping commands and in the profile-entry template.
#include <string>

#include "platform/clock.h"

namespace q::app {
class App;
}

namespace q::profiles {

struct PlaceholderSources {
    std::string entryLine;     // the profile-entry line "New" built last (empty before)
    std::string productWord;   // "%Sid"
    std::string computerName;  // "%Host"
    std::string localAddress;  // "%IP"
    platform::DateTime now;
    unsigned char entryKey = 0;  // the password field of the entry line is stored combined with this byte
};

// Replaces the first occurrence of each placeholder, in a fixed order; unknown "%" words stay.
std::string expandPlaceholders(std::string text, const PlaceholderSources& sources);

// The same with the program's own entry line, names, address and clock.
std::string expandPlaceholders(const app::App& app, const std::string& text);

// Field n of the entry line's " | "-separated tail (3 user, 4 password, 5 and 6 parameters).
std::string entryLineField(const std::string& entryLine, int n);

}  // namespace q::profiles
