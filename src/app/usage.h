#pragma once
// The program's own command line: the options that act before the window opens ("--help",
// "--demo"), the start switches it hands on, and the help text and manual page built from the
// same tables.
#include <filesystem>
#include <string>
#include <vector>

namespace q::app {

struct ProgramOptions {
    bool help = false;
    bool home = false;                   // work in the folder "Quandrel" of the home folder
    bool demo = false;
    std::string demoFamily = "sap";      // with --demo: sap, s7 or snmp
    std::filesystem::path demoDir;       // with --demo DIR: where the copy goes
    std::vector<std::string> switches;   // everything else, handed to start-up
    std::string error;                   // a bad option: say this and the usage
};

ProgramOptions parseProgramOptions(const std::vector<std::string>& arguments);

// The folder "--home" works in: "Quandrel" in `home`.
std::filesystem::path homeWorkFolder(const std::filesystem::path& home);

// The start switch of a demo family ("sap" -> "/SapDemo"); empty for an unknown family.
std::string demoSwitch(const std::string& family);

// "quandrel --help": the options and every start switch with what it does.
std::string usageText();

// The same as a manual page (section 1, roff).
std::string manualPage();

}  // namespace q::app
