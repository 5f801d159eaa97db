/*
 * Builds and reads the fixed-column definition lines and moves whole definition files between disk
 * and memory. The text rules work on their arguments alone, while the file functions find the file
 * in the base directory without regard to case and report a failure themselves. A change therefore
 * reads all lines, edits the vector and writes it back, and a caller can simply stop when a read
 * or write fails.
 */
#include "monitoring/definition_lines.h"

#include <algorithm>

#include "app/app.h"
#include "platform/files.h"
#include "platform/text.h"
#include "profiles/profile_file.h"
#include "profiles/profile_state.h"
#include "sensors/sensor_list.h"

namespace q::monitoring {

using platform::cols;
using platform::colsFrom;
using platform::contains;
using platform::trim;
using platform::trimRight;

namespace {

// Names of the built-in tests: a sensor of that name could never be told from them.
constexpr const char* kReservedWords = "SYSINFO SYSCHECK ";

}  // namespace

// "Disk" becomes "Disk" and six blanks, a longer name loses its tail, and an empty one gives ten
// blanks.
std::string nameFieldOf(const std::string& name) {
    return (name + "          ").substr(0, 10);
}

// Padded because a line may end inside the name field; the result still compares equal to a field
// from nameFieldOf.
std::string snmpNameField(const std::string& line) {
    return platform::padRight(cols(line, 10, 19), 10);
}

bool definitionAcceptable(const std::string& name, const std::string& description) {
    const std::string trimmed = trim(name);
    if (trimmed.empty() || trim(description).empty()) return false;
    if (trimmed.find_first_of("_ #") != std::string::npos) return false;
    // This looks for the name anywhere in the reserved text, so parts such as "sys" or "Check" are
    // refused along with the full words.
    return !contains(kReservedWords, platform::toUpper(trimmed));
}

std::string userHeadLine(const std::string& prefix, const std::string& field,
                         const std::string& description) {
    const std::string line = prefix + field + " " + description;
    // "Free space (C:)" is stored as "Free space", while "space(C:)" stays, having no blank before
    // the bracket. The trim comes second because the cut can leave blanks at the end.
    return trimRight(line.substr(0, line.find(" (")));
}

std::string userParameter(const std::string& text) {
    // "100 de" becomes "Usr=100 de"; an empty text stays empty.
    const bool digit = !text.empty() && text.front() >= '0' && text.front() <= '9';
    return digit ? "Usr=" + text : text;
}

std::string globalParameter(const std::string& text, const std::string& program, int image) {
    std::string payload = text;
    // "Host=a Item=x y" becomes "Host=a Item=x:y": blanks before the item remain separators.
    // Without "Item=" the text is unchanged.
    if (const std::size_t item = payload.find("Item="); item != std::string::npos)
        std::replace(payload.begin() + static_cast<std::ptrdiff_t>(item), payload.end(), ' ', ':');
    return payload + ",Sensor=\"" + program + "\",Image=" + std::to_string(image);
}

std::string allocationText(const std::vector<std::string>& lines, const std::string& prefix,
                           const std::string& field) {
    std::string text;
    for (const std::string& line : lines)
        if (cols(line, 1, 18) == prefix + field) text += trim(colsFrom(line, 20));
    return text;
}

std::size_t removeLines(std::vector<std::string>& lines,
                        const std::function<bool(const std::string&)>& matches) {
    const std::size_t before = lines.size();
    // The remaining lines keep their order, which holds each head line next to its parameter line.
    std::erase_if(lines, matches);
    return before - lines.size();
}

std::string userDefinitionFile(app::App& app) {
    const std::string& name = profiles::profileState(app).currentProfile;
    return sensors::sensorFamily(app) == sensors::SensorFamily::Snmp ? profiles::snmpFileName(name) : name;
}

// Reading and writing both resolve the name here, so they reach the same file even if its case on
// disk differs.
std::filesystem::path definitionPath(app::App& app, const std::string& file) {
    return platform::resolveIgnoringCase(app.ctx.baseDir, file);
}

std::optional<std::vector<std::string>> readDefinitions(app::App& app, const std::string& file) {
    auto lines = platform::readTextLines(definitionPath(app, file));
    if (!lines) app.message("Error at " + file + " loading !");
    return lines;
}

bool writeDefinitions(app::App& app, const std::string& file, const std::vector<std::string>& lines) {
    if (platform::writeTextLines(definitionPath(app, file), lines)) return true;
    app.message("Error at " + file + " Saving !");
    return false;
}

std::optional<std::vector<std::string>> readGlobalDefinitions(app::App& app) {
    // The two starting lines exist in memory only; the file appears once the caller writes them
    // back with its additions.
    if (!platform::fileExistsIgnoringCase(app.ctx.baseDir, sensors::kGlobalFile))
        return std::vector<std::string>{"* " + app.ctx.modeTag + kGlobalComment, kDoNotModify};
    return readDefinitions(app, sensors::kGlobalFile);
}

}  // namespace q::monitoring
