/*
 * Reads the program's settings file over built-in defaults and answers whether a computer counts
 * as a developer machine. loadSettings starts from a default Settings object and replaces a field
 * only when its line passes the checks, so a bad line leaves the earlier value in force. The byte
 * key and the scale also leave a message in "refused" when their value is out of bounds.
 */
#include "app/settings.h"

#include <cstdlib>
#include <sstream>

#include "platform/files.h"
#include "platform/text.h"

namespace q::app {

using platform::startsWith;

std::array<unsigned char, 32> Settings::defaultScrambleKey() {
    return {0x13, 0x0E, 0x1A, 0x05, 0x17, 0x02, 0x1C, 0x09, 0x14, 0x0B, 0x1F, 0x06, 0x11, 0x0C, 0x18, 0x03,
            0x1D, 0x08, 0x15, 0x0F, 0x12, 0x07, 0x1E, 0x01, 0x16, 0x0A, 0x19, 0x04, 0x10, 0x0D, 0x1B, 0x11};
}

// Case is ignored: the prefix "dev" matches "DEVBOX7". An empty prefix is skipped because it would
// match every name. Without a matching prefix the list of full names decides.
bool Settings::isDeveloperMachine(const std::string& computerName) const {
    for (const auto& prefix : developerPrefixes)
        if (!prefix.empty() && startsWith(platform::toUpper(computerName), platform::toUpper(prefix)))
            return true;
    return isNamedDeveloperMachine(computerName);
}

bool Settings::isNamedDeveloperMachine(const std::string& computerName) const {
    for (const auto& name : developerNames)
        if (platform::equalsIgnoringCase(name, computerName)) return true;
    return false;
}

namespace {
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// Reads two digits at a time and appends the bytes, so the caller passes an empty vector. Empty
// text succeeds with no bytes, which is why callers check the size as well. The eof test refuses a
// pair such as "1G", where reading stops after the "1".
bool parseHex(const std::string& text, std::vector<unsigned char>& bytes) {
    if (text.size() % 2 != 0) return false;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        std::istringstream in(text.substr(i, 2));
        if (!(in >> std::hex >> value) || !in.eof()) return false;
        bytes.push_back(static_cast<unsigned char>(value));
    }
    return true;
}
void takeByteKey(Settings& settings, unsigned char key, const std::string& text) {
    // Zero needs its own test, because keepsLinesWhole returns true for it: XOR with 0 changes
    // nothing and so creates no line break.
    if (key == 0)
        settings.refused.push_back("ByteKey=" + text + " refused: it would leave passwords in clear.");
    else if (!keepsLinesWhole(key))
        settings.refused.push_back("ByteKey=" + text + " refused: it scrambles characters into line breaks.");
    else
        settings.byteKey = key;
}

void takeScale(Settings& settings, const std::string& text) {
    char* end = nullptr;
    const double scale = std::strtod(text.c_str(), &end);
    // The test of *end refuses trailing text such as "2x". A NaN fails both comparisons and is
    // refused too.
    if (!text.empty() && *end == '\0' && scale >= 0.5 && scale <= 8)
        settings.scale = scale;
    else
        settings.refused.push_back("Scale=" + text + " refused: give a number from 0.5 to 8.");
}
}  // namespace

// Tries every byte from 0x20 up. Key 0x2D fails at once, since 0x20 ^ 0x2D is 0x0D (CR). Any key
// of 0x20 or above fails, because the byte equal to the key gives 0.
bool keepsLinesWhole(unsigned char byteKey) {
    for (unsigned byte = 0x20; byte <= 0xFF; ++byte) {
        const unsigned scrambled = byte ^ byteKey;
        if (scrambled == '\r' || scrambled == '\n' || scrambled == 0) return false;
    }
    return true;
}

std::vector<std::pair<std::string, std::string>> settingLines(const std::filesystem::path& dir) {
    std::vector<std::pair<std::string, std::string>> lines;
    const auto file = platform::findIgnoringCase(dir, kSettingsFile);
    if (!file) return lines;
    for (const std::string& line : platform::readTextLines(*file).value_or(std::vector<std::string>{})) {
        // Splits at the first "=", so a value may itself hold "=": "A = b=c" gives "A" and "b=c".
        const auto equals = line.find('=');
        if (equals != std::string::npos)
            lines.emplace_back(platform::trim(line.substr(0, equals)), platform::trim(line.substr(equals + 1)));
    }
    return lines;
}

Settings loadSettings(const std::filesystem::path& dir) {
    Settings settings;
    // Names must match in exact case. Lines apply in file order, so a repeated key replaces the
    // earlier value, lists included. A key of the wrong length or with bad digits matches no
    // branch and is passed over without a message.
    for (const auto& [name, value] : settingLines(dir)) {
        std::vector<unsigned char> bytes;
        if (name == "DeveloperPrefixes")
            settings.developerPrefixes = words(value);
        else if (name == "DeveloperNames")
            settings.developerNames = words(value);
        else if (name == "ScrambleKey" && parseHex(value, bytes) && bytes.size() == 32)
            std::copy(bytes.begin(), bytes.end(), settings.scrambleKey.begin());
        else if (name == "ByteKey" && parseHex(value, bytes) && bytes.size() == 1)
            takeByteKey(settings, bytes[0], value);
        else if (name == "DeveloperDrive")
            settings.developerDrive = value;
        else if (name == "Scale")
            takeScale(settings, value);
    }
    return settings;
}

}  // namespace q::app
