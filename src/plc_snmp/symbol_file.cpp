/*
 * Finds, reads and writes the text file behind the open profile. symbolFile turns the file name in
 * the profile record into a path in BaseDir, which callers can hand on to the read and write
 * functions. These report a failure to the user through app.message and to the caller as nullopt
 * or false.
 */
#include "plc_snmp/symbol_file.h"

#include "app/app.h"
#include "platform/files.h"
#include "profiles/profile_state.h"

namespace q::plc_snmp {

std::optional<std::filesystem::path> symbolFile(const app::App& app) {
    const std::string& name = profiles::profileState(app).record.fileName;
    // Only a plain name of BaseDir: a profile never leads into another directory.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
        return std::nullopt;
    return platform::findIgnoringCase(app.ctx.baseDir, name);
}

std::optional<std::vector<std::string>> readSymbolFile(app::App& app, const std::filesystem::path& file) {
    auto lines = platform::readTextLines(file);
    if (!lines) app.message("Error at " + file.filename().string() + " loading !");
    return lines;
}

bool writeSymbolFile(app::App& app, const std::filesystem::path& file, const std::vector<std::string>& lines) {
    if (platform::writeTextLines(file, lines)) return true;
    app.message("Error at " + file.filename().string() + " saving !");
    return false;
}

}  // namespace q::plc_snmp
