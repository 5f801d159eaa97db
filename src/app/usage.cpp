/*
 * Sorts the raw command line into program options and start switches, and writes the help text and
 * the manual page. parseProgramOptions handles the options itself and passes the remaining
 * arguments on in their order, for start-up to interpret. Both texts walk the same two tables here
 * and the mode table, so an entry added to one of them appears in both. The tables only describe:
 * the parsing and the effect of a switch are coded separately and must be kept in step.
 */
#include "app/usage.h"

#include <sstream>

#include "app/modes.h"

namespace q::app {

namespace {

struct Entry {
    const char* name;
    const char* meaning;
};

// Options read before start-up.
const std::vector<Entry>& programOptions() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. A name added here also needs its branch in parseProgramOptions.
    static const std::vector<Entry> options = {
        {"--help", "show this text and end"},
        {"--home", "work in the folder \"Quandrel\" of the home folder, made when missing (the desktop menu "
                   "starts it so); without it the program works in the current folder"},
        {"--demo [sap|s7|snmp] [DIR]",
         "copy the installed demo into DIR (default: a new folder \"Quandrel-Demo\" in the home folder) "
         "and start it there; the installed files are never written"},
    };
    return options;
}

// The start switches besides the mode switches.
const std::vector<Entry>& otherSwitches() {
    // The numbers in these texts are copies: 60 and 20 are set in startUp, and 99 is the limit in
    // applyChartSwitches.
    static const std::vector<Entry> switches = {
        {"/Delay=n", "refresh charts and dashboards every n seconds (default 60)"},
        {"/Items=n", "keep n points per chart series before it scrolls (default 20, at most 99)"},
        {"/Shrink=n", "make the second column of the sensor list n pixels narrower"},
        {"/Hide", "(first or second argument) mask router strings and addresses on screen"},
        {"/Test!", "(first argument) keep the working files of a sensor run"},
        {"/NoDll", "skip the access library check"},
        {"/NoCheck", "skip the access library check"},
        {"/NCo", "reach SAP systems through the .NET connector programs (\"NCo \" names)"},
        {"/Keep", "keep the working profile and the output of a run"},
        {"/Exec", "show the command and path before each sensor run"},
        {"/Source", "offer the result sources (\"Srce\") instead of \"Apply\""},
        {"/Verify", "verify the monitor sensors of a profile from \"TEN.Wxx\""},
        {"/Demo", "show demo results in normal colours"},
    };
    return switches;
}

std::string familyName(Family family) {
    switch (family) {
        case Family::Sap: return "SAP systems";
        case Family::S7: return "Siemens S7 PLCs";
        case Family::Snmp: return "SNMP devices";
        case Family::Prtg: return "PRTG servers";
        case Family::Ite: return "the fourth family";
    }
    // Reached only by a value outside the enumerators; the help line then starts without a family.
    return {};
}

std::string targetName(const std::string& targetWord) {
    if (targetWord == "Quan") return "verifying profiles (the default)";
    if (targetWord == "Prtg") return "sensors for PRTG";
    if (targetWord == "Orion") return "sensors for SolarWinds Orion";
    if (targetWord == "Gold") return "sensors for WhatsUp Gold";
    if (targetWord == "Demo") return "the demonstration data";
    // Every word not tested above ends here, so a new target needs its own line or the help will
    // call it a dashboard.
    return "the own dashboards";
}

// For an S7 mode with the target word "Prtg" this gives "Siemens S7 PLCs, sensors for PRTG".
std::string modeMeaning(const ModeInfo& mode) { return familyName(mode.family) + ", " + targetName(mode.targetWord); }

// Roff treats a leading "." or "'" as a request and "\" as an escape.
std::string roff(const std::string& text) {
    // Each character is translated once into a new string, so the backslashes added here aren't
    // escaped again: "--help" becomes "\-\-help". Only the very start is checked for a request
    // character, so the text has to be a single line.
    std::string out;
    for (const char c : text) {
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    // "\&" prints nothing but moves the dot or quote away from the start of the line.
    if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
    return out;
}

void manualEntry(std::ostringstream& out, const std::string& name, const std::string& meaning) {
    // ".TP" takes the next line as the tag and what follows as the indented text, so name and
    // meaning must stay on separate lines.
    out << ".TP\n.B " << roff(name) << "\n" << roff(meaning) << "\n";
}

// "/SapTarn", "/Delay=5": a slash and a word; a folder such as "/tmp/try" has a second slash.
bool isStartSwitch(const std::string& argument) {
    // Asked only about the word after "--demo", to tell a switch from DIR. Other arguments reach
    // the switches without this test.
    return argument.starts_with("/") && argument.find('/', 1) == std::string::npos;
}

}  // namespace

// Doesn't stop at a mistake: parsing runs to the end, and with several unknown options the last
// one is reported. Words with a single dash, apart from "-h", go to the switches.
ProgramOptions parseProgramOptions(const std::vector<std::string>& arguments) {
    ProgramOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--home") {
            options.home = true;
        } else if (argument == "--demo") {
            options.demo = true;
            // The family is tried first, then the next word as DIR, and ++i consumes whatever was
            // taken. "--demo s7 /tmp/try /Delay=5" gives family s7 and folder "/tmp/try", and
            // leaves "/Delay=5" as a switch. In "--demo try" the word is no family, so it becomes
            // DIR and the family stays "sap".
            if (i + 1 < arguments.size() && !demoSwitch(arguments[i + 1]).empty()) options.demoFamily = arguments[++i];
            if (i + 1 < arguments.size() && !isStartSwitch(arguments[i + 1]) && !arguments[i + 1].starts_with("-"))
                options.demoDir = arguments[++i];
        } else if (argument.starts_with("--")) {
            options.error = "unknown option " + argument;
        } else {
            options.switches.push_back(argument);
        }
    }
    return options;
}

// Only forms the path; creating the folder is left to the caller.
std::filesystem::path homeWorkFolder(const std::filesystem::path& home) { return home / "Quandrel"; }

// Also serves parseProgramOptions as the test for a family name, so an empty result has to keep
// meaning "unknown". The comparison is exact: "S7" isn't recognised.
std::string demoSwitch(const std::string& family) {
    if (family == "sap") return "/SapDemo";
    if (family == "s7") return "/SpsDemo";
    if (family == "snmp") return "/SnmpDemo";
    return {};
}

std::string usageText() {
    std::ostringstream out;
    out << "Usage: quandrel [OPTION] [SWITCH]...\n"
           "Keeps profiles of SAP systems, S7 PLCs and SNMP devices, runs the monitor's sensor programs\n"
           "against them and prepares the sensors for PRTG, Orion and WhatsUp Gold. It works in the\n"
           "current folder (profiles, dashboard files and working files).\n\nOptions:\n";
    for (const auto& option : programOptions()) out << "  " << option.name << "\n      " << option.meaning << "\n";
    // True because chooseMode walks the same table to its end and lets a later match replace an
    // earlier one.
    out << "\nMode switches (the one lower in this list wins):\n";
    for (const auto& mode : modeTable()) out << "  " << mode.switchText << "\n      " << modeMeaning(mode) << "\n";
    // Ten is the limit in joinSwitches; the manual page repeats it.
    out << "\nOther switches (only the first ten arguments are read):\n";
    for (const auto& entry : otherSwitches()) out << "  " << entry.name << "\n      " << entry.meaning << "\n";
    return out.str();
}

std::string manualPage() {
    std::ostringstream out;
    // Text written directly to the page must already be in roff form, such as "\-" for a hyphen or
    // "\fI" for italics; only the table entries pass through roff().
    out << ".TH QUANDREL 1 \"\" \"Quandrel 8.1\" \"User Commands\"\n"
           ".SH NAME\nquandrel \\- profiles and sensor tests for SAP, S7 and SNMP monitoring\n"
           ".SH SYNOPSIS\n.B quandrel\n[\\fIOPTION\\fR] [\\fISWITCH\\fR]...\n"
           ".SH DESCRIPTION\nKeeps profiles of SAP systems, S7 PLCs and SNMP devices, runs the monitor's sensor "
           "programs against them exactly as the monitor would, and prepares the sensors for PRTG, SolarWinds Orion "
           "and WhatsUp Gold. It works in the current folder.\n"
           ".SH OPTIONS\n";
    for (const auto& option : programOptions()) manualEntry(out, option.name, option.meaning);
    out << ".SH MODE SWITCHES\nThe one lower in this list wins.\n";
    for (const auto& mode : modeTable()) manualEntry(out, mode.switchText, modeMeaning(mode));
    out << ".SH OTHER SWITCHES\nOnly the first ten arguments are read.\n";
    for (const auto& entry : otherSwitches()) manualEntry(out, entry.name, entry.meaning);
    out << ".SH FILES\n.TP\n.B Quandrel.Set\nsettings in the working folder (for example \\fBScale=\\fR)\n";
    return out.str();
}

}  // namespace q::app
