#pragma once
// The profile file format shared with the sensor programs: keys of 13 characters (PRTG server
// profiles: 20) followed by the value, in a fixed line order. These functions only turn records
// into lines and back; reading and writing the files is profile_io's business.
#include <string>
#include <string_view>
#include <vector>

#include "app/scramble.h"
#include "platform/clock.h"
#include "profiles/profile.h"

namespace q::profiles {

struct WriteContext {
    ProfileFamily family = ProfileFamily::Sap;
    std::string modeTag;          // names the file type and product
    bool workingProfile = false;  // the run profile handed to a sensor program
    bool netConnector = false;    // "/NCo": the run profile also carries the clear password
    platform::DateTime now;       // salts the scrambled passwords
};

// Head and family body, and for the working profile the command lines; the kept lines of an
// old file are appended by the caller.
std::vector<std::string> profileLines(const ServerProfile& profile, const WriteContext& context,
                                      const app::Scrambler& scrambler);

// The thirteen lines of a PRTG server profile.
std::vector<std::string> prtgProfileLines(const ServerProfile& profile, const app::Scrambler& scrambler);

// What a read clears before it opens the file. Fields it leaves alone keep the values of the
// previous read, as the catalogue relies on when a file cannot be read.
void clearBeforeRead(ServerProfile& profile, ProfileFamily family);

// Fills the record from the lines of a profile file (either format).
void readProfileLines(const std::vector<std::string>& lines, const app::Scrambler& scrambler,
                      ServerProfile& profile);
// The same from the file's bytes as read (LF or CR LF line ends), without splitting them first.
void readProfileText(std::string_view bytes, const app::Scrambler& scrambler, ServerProfile& profile);

// The old lines a rewrite keeps, in their order: "# " lines, and "* " lines when asked.
std::vector<std::string> keptLines(const std::vector<std::string>& oldLines, bool keepStarLines);

// SNMP profiles always carry "N" as the first letter of their extension.
std::string snmpFileName(const std::string& name);

// Text up to the first line break.
std::string firstLine(const std::string& text);

// "Snm" at the start of a mode tag is written "Snmp" in profile files.
std::string fileModeWord(const std::string& modeTag);

// First letter upper case, the rest lower case.
std::string capitalised(const std::string& text);

}  // namespace q::profiles
