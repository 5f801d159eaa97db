/*
 * Holds the fixed table of families and turns modes, program names and header tags into entries of
 * it. The second half builds the paths of a family's files: the names come from the entry and are
 * resolved in the dashboard directory without regard to case.
 */
#include "dashboards/family.h"

#include "platform/files.h"
#include "platform/process.h"
#include "platform/text.h"

namespace q::dashboards {

using platform::startsWith;

const std::array<Family, 4>& families() {
    // The table lives until the program ends, so the references and pointers handed out by the
    // lookups, and the one in DashboardPlace, stay valid.
    static const std::array<Family, 4> table{{
        //  prefix   word       tag            definition/log base  mode
        {"Sap", "SapOrv", "SapOrvs...", "SapOrvs", "SapOrvs"},
        {"Prtg", "PrtgOrv", "PrtgOrvs..", "PrtgOrvs", "PrtgOrvs"},
        {"Sps", "SpsOrv", "SpsOrvs...", "SpsOrvs", "SpsOrvs"},
        {"Snmp", "SnmpOrv", "SnmpOrvs..", "SnmpOrvs", "SnmOrvs"},
    }};
    return table;
}

const Family& familyForMode(std::string_view modeTag) {
    for (const Family& family : families())
        if (modeTag == family.mode) return family;
    return families()[0];
}

const Family* familyOfProgram(std::string_view programName) {
    for (const Family& family : families())
        if (startsWith(platform::toLower(programName), platform::toLower(family.word))) return &family;
    return nullptr;
}

const Family* familyOfTag(std::string_view tag) {
    // The comparison is exact and includes the filling dots: "SapOrvs..." matches, "SapOrvs" does
    // not.
    for (const Family& family : families())
        if (tag == family.tag) return &family;
    return nullptr;
}

fs::path dashboardDirectory(const fs::path& baseDir) {
    const auto pathFile = platform::findIgnoringCase(baseDir, "SapOrvs.Pth");
    if (!pathFile) return baseDir;
    const auto lines = platform::readTextLines(*pathFile);
    if (!lines || lines->empty()) return baseDir;
    // Only the first line counts. Trailing separators are dropped down to a length of one, so
    // "/data/orv//" becomes "/data/orv" and "/" stays the root.
    std::string dir = platform::trim(lines->front());
    while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    return dir.empty() ? baseDir : fs::path(dir);
}

fs::path DashboardPlace::named(const std::string& name) const {
    return platform::resolveIgnoringCase(dir, name);
}

fs::path DashboardPlace::definitionFile() const {
    return named(family->base + ".Prf");
}

fs::path DashboardPlace::logFile() const {
    return named(family->base + ".Log");
}

fs::path DashboardPlace::runningMarker(std::string_view key) const {
    // Uses the word, not the base: "SapOrv" + "0604" gives SapOrv0604.Prf, which stays apart from
    // the definition file SapOrvs.Prf despite the shared extension.
    return named(family->word + std::string(key) + ".Prf");
}

fs::path DashboardPlace::stopRequest(std::string_view key) const {
    return named(family->word + std::string(key) + ".Vop");
}

fs::path DashboardPlace::workFile(std::string_view key) const {
    return named(family->word + std::string(key) + ".Wxx");
}

fs::path DashboardPlace::tagStopRequest() const {
    return named("OrvTag.Vop");
}

fs::path DashboardPlace::switchStopRequest(int number) const {
    return named(number == 0 ? std::string("OrvSwx.Vop") : "OrvSw" + std::to_string(number) + ".Vop");
}

fs::path DashboardPlace::tileProgram(bool smartLayouts) const {
    // For SAP this looks for SapOrv2.Exe with smart layouts and SapOrv1.Exe without.
    return platform::findProgram(dir, family->prefix + (smartLayouts ? "Orv2.Exe" : "Orv1.Exe"));
}

}  // namespace q::dashboards
