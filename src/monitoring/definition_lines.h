#pragma once
// Definition lines of user and global sensors. Every line has the same layout (1-based columns):
//
//   | columns  | content                                                        |
//   |----------|----------------------------------------------------------------|
//   | 1 to 8   | kind prefix ending in ": " ("# Mon1: ", "# Gblg: ", ...)        |
//   | 9 to 18  | the sensor name, filled up with blanks to ten characters       |
//   | 19       | one blank                                                      |
//   | 20 to end| the payload                                                    |
//
// SNMP walk lines ("# Snmp1: ", "# Snmpx: ") have a nine-character prefix and everything one column
// further right.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace q::app {
class App;
}

namespace q::monitoring {

inline constexpr const char* kGlobalComment = " Global Profiles...";
inline constexpr const char* kDoNotModify = "* Please do not modify...";
// New allocation lines are closed once they grew longer than this; the allocation list writes
// longer ones.
inline constexpr std::size_t kCreatedAllocationLimit = 50;
inline constexpr std::size_t kSavedAllocationLimit = 80;

// The typed name followed by ten blanks, of which the first ten characters are taken.
std::string nameFieldOf(const std::string& name);

// The name field of an SNMP walk line (columns 10 to 19).
std::string snmpNameField(const std::string& line);

// Whether "Define" may be offered for this name and description: both filled, and a name that
// the sensor programs can find again (no "_", blank or "#", none of the words of "SysInfo SysCheck").
bool definitionAcceptable(const std::string& name, const std::string& description);

// A user sensor's head line: cut before its first " (", trailing blanks removed.
std::string userHeadLine(const std::string& prefix, const std::string& field, const std::string& description);

// A parameter text of a "# Monx: " or "# Ctlx: " line: "Usr=" before one that begins with a digit.
std::string userParameter(const std::string& text);

// The payload of a "# Gsnx: " line: blanks from the first "Item=" on written as ":", then the
// program and image of the command row.
std::string globalParameter(const std::string& text, const std::string& program, int image);

// The trimmed payloads, joined, of the lines whose columns 1 to 18 are prefix + field.
std::string allocationText(const std::vector<std::string>& lines, const std::string& prefix,
                           const std::string& field);

// Removes every line that matches, from the last to the first; returns how many went.
std::size_t removeLines(std::vector<std::string>& lines,
                        const std::function<bool(const std::string&)>& matches);

// ---- The definition files ----

// The profile file of the open profile (the SNMP family keeps its definitions in its ".N" file).
std::string userDefinitionFile(app::App& app);
std::filesystem::path definitionPath(app::App& app, const std::string& file);
// Reads a definition file; "Error at " + file + " loading !" when it cannot be read.
std::optional<std::vector<std::string>> readDefinitions(app::App& app, const std::string& file);
// Writes it back whole; "Error at " + file + " Saving !" when that fails (the old file stays).
bool writeDefinitions(app::App& app, const std::string& file, const std::vector<std::string>& lines);
// The global file's lines; a missing file starts as the two comment lines a new one carries.
std::optional<std::vector<std::string>> readGlobalDefinitions(app::App& app);

}  // namespace q::monitoring
