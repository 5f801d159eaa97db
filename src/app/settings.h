#pragma once
// The program's own settings: built-in defaults, optionally overridden by lines "Key=Value"
// in "Quandrel.Set" in the program directory.
//   DeveloperPrefixes=  blank-separated computer-name prefixes of developer machines
//   DeveloperNames=     blank-separated full computer names (these also get the demo-data question)
//   ScrambleKey=        64 hex digits: the 32 key bytes of the password block scrambler
//   ByteKey=            2 hex digits: the key byte of the byte scrambler and the demo data
//   DeveloperDrive=     the directory that stands for a developer's test drive: a developer machine
//                       named in full that works there runs sensors in test mode (canned answers)
//   Scale=              the window's scale (0.5 to 8); without it the window picks one from the screen
// Other subsystems keep their own keys in the same file and read them with settingLines().
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace q::app {

inline constexpr const char* kSettingsFile = "Quandrel.Set";

struct Settings {
    std::vector<std::string> developerPrefixes;
    std::vector<std::string> developerNames;
    std::array<unsigned char, 32> scrambleKey = defaultScrambleKey();
    // A key in 0x01..0x1F keeps every byte from 0x20 up at 0x20 or above, so no character a
    // user can type scrambles into CR, LF or NUL. 0x1B pairs ";" with the blank: a password
    // without blanks never scrambles into the ";" that separates the fields of mail lines.
    unsigned char byteKey = 0x1B;
    std::filesystem::path developerDrive;
    std::optional<double> scale;
    // Messages for settings that were refused (their defaults stay in force).
    std::vector<std::string> refused;

    bool isDeveloperMachine(const std::string& computerName) const;
    bool isNamedDeveloperMachine(const std::string& computerName) const;

    // Every key byte lies in 0x01..0x1F, so any printable character (0x20 and above) combined with
    // it stays at 0x20 or above: a scrambled block never holds CR, LF or NUL.
    static std::array<unsigned char, 32> defaultScrambleKey();
};

// True when no byte from 0x20 to 0xFF combined with the key gives CR, LF or NUL.
bool keepsLinesWhole(unsigned char byteKey);

// The "Key=Value" lines of the settings file of `dir`, key and value trimmed, in file order; lines
// without "=" are skipped. No file gives no lines.
std::vector<std::pair<std::string, std::string>> settingLines(const std::filesystem::path& dir);

// Reads the settings file of `dir`; missing file or keys keep the defaults, bad values are ignored;
// a byte key that would break lines is refused with a message in `refused`.
Settings loadSettings(const std::filesystem::path& dir);

}  // namespace q::app
