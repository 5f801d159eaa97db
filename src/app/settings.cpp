#include "app/settings.h"

#include <sstream>

#include "platform/files.h"
#include "platform/text.h"

namespace q::app {

using platform::startsWith;

std::array<unsigned char, 32> Settings::defaultScrambleKey() {
    return {0x93, 0x8E, 0x9A, 0x85, 0x97, 0x82, 0x9C, 0x89, 0x94, 0x8B, 0x9F, 0x86, 0x91, 0x8C, 0x98, 0x83,
            0x9D, 0x88, 0x95, 0x8F, 0x92, 0x87, 0x9E, 0x81, 0x96, 0x8A, 0x99, 0x84, 0x90, 0x8D, 0x9B, 0x80};
}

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
}  // namespace

Settings loadSettings(const std::filesystem::path& dir) {
    Settings settings;
    const auto file = platform::findIgnoringCase(dir, kSettingsFile);
    if (!file) return settings;
    for (const std::string& line : platform::readTextLines(*file).value_or(std::vector<std::string>{})) {
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string name = platform::trim(line.substr(0, equals));
        const std::string value = platform::trim(line.substr(equals + 1));
        std::vector<unsigned char> bytes;
        if (name == "DeveloperPrefixes")
            settings.developerPrefixes = words(value);
        else if (name == "DeveloperNames")
            settings.developerNames = words(value);
        else if (name == "ScrambleKey" && parseHex(value, bytes) && bytes.size() == 32)
            std::copy(bytes.begin(), bytes.end(), settings.scrambleKey.begin());
        else if (name == "ByteKey" && parseHex(value, bytes) && bytes.size() == 1)
            settings.byteKey = bytes[0];
    }
    return settings;
}

}  // namespace q::app
