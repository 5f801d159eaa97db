/*
 * Supplies the answers of tiles with a demo profile from a data file instead of a sensor program.
 * forProfile does the loading once: it gathers the facts of the profile and reads the lines.
 * answer then forms a key from these facts and the call and looks it up in the lines, without
 * touching a file.
 */
#include "tile_demo.h"

#include "app/alter_startup.h"
#include "app/settings.h"
#include "platform/files.h"
#include "profiles/access_layout.h"
#include "profiles/demo_profile.h"
#include "profiles/profile_file.h"

namespace q::tiles {

namespace fs = std::filesystem;

namespace {

profiles::ProfileFamily profileFamily(const dashboards::Family& family) {
    if (family.prefix == "Sps") return profiles::ProfileFamily::S7;
    if (family.prefix == "Snmp") return profiles::ProfileFamily::Snmp;
    if (family.prefix == "Prtg") return profiles::ProfileFamily::Prtg;
    return profiles::ProfileFamily::Sap;
}

// Prtg has no case of its own here, unlike in profileFamily, and takes the Sap demo data.
sensors::SensorFamily sensorFamily(const dashboards::Family& family) {
    if (family.prefix == "Sps") return sensors::SensorFamily::Sps;
    if (family.prefix == "Snmp") return sensors::SensorFamily::Snmp;
    return sensors::SensorFamily::Sap;
}

}  // namespace

std::optional<DemoAnswers> DemoAnswers::forProfile(const dashboards::Family& family, const fs::path& baseDir,
                                                   const std::string& profile) {
    const profiles::DemoProfile* demo =
        profiles::demoOfAlias(profiles::profileAlias(profile, profileFamily(family)));
    if (!demo) return std::nullopt;
    const app::Settings settings = app::loadSettings(baseDir);
    const app::Scrambler scrambler(settings.scrambleKey, settings.byteKey);
    profiles::ServerProfile record;
    // When the profile file cannot be read, the record keeps its initial values and the access
    // kind is derived from those.
    if (const auto bytes = platform::readBytes(baseDir / profile))
        profiles::readProfileText(*bytes, scrambler, record);

    DemoAnswers answers;
    answers.facts_ = {sensorFamily(family), demo->mode,
                      profiles::accessLayout(record.accessPath, record.odbc).kind, record.commandLines};
    const sensors::SensorFamily sensors = answers.facts_.family;
    answers.dataFile_ =
        app::demoDataName(sensors == sensors::SensorFamily::Sps, sensors == sensors::SensorFamily::Snmp) +
        ".Dat";
    // A missing data file does not stop the tile from starting; it shows up as the error of each
    // answer.
    answers.lines_ = sensors::readDemoData(baseDir / answers.dataFile_, scrambler);
    return answers;
}

std::vector<std::string> DemoAnswers::answer(const sensors::SensorCall& call, std::string& error) const {
    if (!lines_) {
        error = "File " + dataFile_ + " missing...";
        return {};
    }
    return sensors::demoAnswer(*lines_, sensors::demoKey(facts_, call));
}

}  // namespace q::tiles
