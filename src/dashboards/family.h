#pragma once
// The four dashboard families and the files of one family in the dashboard directory.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace q::dashboards {

namespace fs = std::filesystem;

struct Family {
    std::string prefix;  // "Sap", "Prtg", "Sps", "Snmp": the tile programs are prefix + "Orv1"/"Orv2"
    std::string word;    // "SapOrv": messages, marker files
    std::string tag;     // ten characters in the header line
    std::string base;    // definition file base name: base + ".Prf", base + ".Log"
    std::string mode;    // the dashboard mode's tag, also the name of the family library
};

// SAP, PRTG, S7 PLC, SNMP.
const std::array<Family, 4>& families();

// The family an operating mode works with: PrtgOrvs, SpsOrvs and SnmOrvs choose theirs, every
// other mode the SAP family.
const Family& familyForMode(std::string_view modeTag);

// The family whose word begins a program name ("SapOrv1" -> SAP); nothing for other names.
const Family* familyOfProgram(std::string_view programName);

// The family whose ten-character tag this is; nothing when none.
const Family* familyOfTag(std::string_view tag);

// The directory named on the first line of "SapOrvs.Pth" in `baseDir` (a trailing separator
// dropped), or `baseDir` when that file is missing or names nothing.
fs::path dashboardDirectory(const fs::path& baseDir);

// Every file of one family lies in its dashboard directory: the definition file, the log, the
// running markers and stop requests of its tiles and of the tag and switch programs.
struct DashboardPlace {
    fs::path dir;
    const Family* family;

    fs::path definitionFile() const;                     // SapOrvs.Prf
    fs::path logFile() const;                            // SapOrvs.Log
    fs::path runningMarker(std::string_view key) const;  // SapOrv0604.Prf
    fs::path stopRequest(std::string_view key) const;    // SapOrv0604.Vop
    fs::path workFile(std::string_view key) const;       // SapOrv0604.Wxx: a tile's sensor output
    fs::path tagStopRequest() const;                     // OrvTag.Vop
    fs::path switchStopRequest(int number) const;        // OrvSwx.Vop (0), OrvSw1.Vop .. OrvSw4.Vop
    // The tile program for a tile: prefix + "Orv1", or "Orv2" with smart layouts.
    fs::path tileProgram(bool smartLayouts) const;

  private:
    fs::path named(const std::string& name) const;
};

}  // namespace q::dashboards
