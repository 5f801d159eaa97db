/*
 * Moves server profiles between their text files and the open record. Reading chooses the product
 * family from the run context, clears the record for that family, finds the file in BaseDir
 * whatever its case and parses the lines into the record. Writing takes the editor's values,
 * builds fresh lines and appends those kept from an older file, so the older file has to be read
 * before the new one replaces it. Both directions tell the user about a failure and signal it by
 * nullopt or false.
 */
#include "profiles/profile_io.h"

#include "app/app.h"
#include "app/screens.h"
#include "platform/files.h"
#include "platform/text.h"
#include "profiles/editor_fields.h"
#include "profiles/profile_file.h"
#include "profiles/profile_state.h"

namespace q::profiles {

namespace fs = std::filesystem;

namespace {

// A profile is a file of BaseDir: a name that would lead elsewhere cannot be saved.
bool isPlainFileName(const std::string& name) {
    // "." and ".." need their own test because they hold no separator; "a/b.Prf" and "a\b.Prf"
    // fall to the last one.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

std::optional<std::vector<std::string>> loadLines(app::App& app, const fs::path& path,
                                                  const std::string& name) {
    auto lines = platform::readTextLines(path);
    if (!lines) app.message("Error at " + name + " loading !");
    return lines;
}

// Where the writer takes the "# " and "* " lines from: the old file, or, for a profile with an
// access kind, the file its alias line names (which brings the selected profile's definitions
// into the working profile).
std::optional<std::vector<std::string>> sourceOfKeptLines(app::App& app, const ServerProfile& profile,
                                                          const fs::path& target, const std::string& fileName,
                                                          bool working) {
    std::vector<std::string> oldLines;
    // A target that does not exist yet gives an empty list, and the save goes on; nullopt means a
    // failed read and stops it.
    if (!working && platform::fileExists(target)) {
        auto lines = loadLines(app, target, fileName);
        if (!lines) return std::nullopt;
        oldLines = std::move(*lines);
    }
    // A referenced file that is found replaces the target's own lines altogether. If it is not
    // found, the lines read above stand.
    if (!profiles::profileState(app).accessKind.empty() && isPlainFileName(profile.fileReference)) {
        if (auto referenced = platform::findIgnoringCase(app.ctx.baseDir, profile.fileReference))
            return loadLines(app, *referenced, profile.fileReference);
    }
    return oldLines;
}

}  // namespace

// The order of the tests decides: spsFamily wins over snmpFamily, and Sap is what remains when
// nothing else matches.
ProfileFamily profileFamily(const app::RunContext& ctx) {
    if (ctx.spsFamily) return ProfileFamily::S7;
    if (ctx.snmpFamily) return ProfileFamily::Snmp;
    if (ctx.startModeTag == "PrtgOrvs") return ProfileFamily::Prtg;
    return ProfileFamily::Sap;
}

std::optional<std::vector<std::string>> readProfile(app::App& app, const std::string& fileName) {
    const ProfileFamily family = profileFamily(app.ctx);
    const std::string name = family == ProfileFamily::Snmp ? snmpFileName(fileName) : fileName;
    ServerProfile& record = profiles::profileState(app).record;
    // The record changes before the file is looked up, so a failed read does not bring the
    // previous profile back.
    record.fileName = name;
    clearBeforeRead(record, family);
    const auto path =
        isPlainFileName(name) ? platform::findIgnoringCase(app.ctx.baseDir, name) : std::nullopt;
    if (!path) {
        app.message("File " + name + " is missing !");
        return std::nullopt;
    }
    auto lines = loadLines(app, *path, name);
    if (!lines) return std::nullopt;
    readProfileLines(*lines, app.scrambler(), record);
    if (family == ProfileFamily::Snmp) {
        // The suffix goes behind the full name: "Sw.Prf" looks for "Sw.Prf.Mib", not "Sw.Mib".
        const bool mib = platform::fileExistsIgnoringCase(app.ctx.baseDir, name + ".Mib");
        app.win.at("Radio03").setCaption(mib ? "User's" : "Drive's");
    }
    return lines;
}

bool writeProfile(app::App& app, const std::string& fileName) {
    if (!isPlainFileName(fileName)) {
        app.message("Error at " + fileName + " saving !");
        return false;
    }
    const bool working = platform::equalsIgnoringCase(fileName, kWorkingProfile);
    const fs::path path = working ? app.ctx.inCurrentDir(fileName) : app.ctx.inBaseDir(fileName);
    const ServerProfile profile = profileFromEditor(app);
    // This must run before writeTextLines, which may replace the very file read here. A failed
    // read ends the save with the old file untouched, and loadLines has already told the user.
    const auto oldLines = sourceOfKeptLines(app, profile, path, fileName, working);
    if (!oldLines) return false;

    WriteContext context;
    context.family = profileFamily(app.ctx);
    context.modeTag = app.ctx.modeTag;
    context.workingProfile = working;
    context.netConnector = app.ctx.hasSwitch("/NCo");
    context.now = app.svc.clock.now();
    std::vector<std::string> lines = profileLines(profile, context, app.scrambler());
    const bool keepStarLines = !profiles::profileState(app).accessKind.empty() || context.family == ProfileFamily::S7;
    for (std::string& line : keptLines(*oldLines, keepStarLines)) lines.push_back(std::move(line));

    if (!platform::writeTextLines(path, lines)) {
        app.message("Error at " + fileName + " saving !");
        return false;
    }
    return true;
}

bool savePrtgProfile(app::App& app, const std::string& alias) {
    const std::string fileName = alias + ".Prf";
    // The alias is tested rather than the file name, because an empty alias would become ".Prf",
    // which passes as a plain name. A refused alias never reaches the write.
    if (!isPlainFileName(alias) ||
        !platform::writeTextLines(app.ctx.inBaseDir(fileName),
                                  prtgProfileLines(profileFromEditor(app), app.scrambler()))) {
        app.message("Error at " + fileName + " saving !");
        return false;
    }
    return true;
}

}  // namespace q::profiles
