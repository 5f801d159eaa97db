#pragma once
// Values set once at start-up and read everywhere.
#include <filesystem>
#include <string>
#include <vector>

#include "app/modes.h"

namespace q::app {

inline constexpr const char* kProductWord = "Quandrel";
inline constexpr const char* kVersion = "8.1";
inline constexpr const char* kBuildDate = "29.09.22";

struct RunContext {
    std::filesystem::path currentDir;     // the process's current directory at start
    std::filesystem::path baseDir;        // profiles, dashboard and working files
    std::vector<std::string> arguments;   // the real program arguments (1-based in the texts)
    std::string computerName;
    std::string userName;
    std::string localAddress = "0.0.0.0";
    std::string switchLine;
    bool switchLineRebuilt = false;       // "Alter StartUp" rebuilds it once per run

    std::string modeTag = "SapQuan";
    std::string startModeTag;
    std::string targetWord;
    std::string systemWord = "SAP";
    bool spsFamily = false;
    bool snmpFamily = false;
    bool dashboardMode = false;           // started as SapOrvs, SpsOrvs, SnmOrvs or PrtgOrvs
    std::string familyWord = "SapOrv";
    std::string sensorLibrary = "LibRfc32.Dll";
    std::string infoProgram = "SAP SysInfo.Exe";
    std::string checkProgram = "SAP SysCheck.Exe";
    std::string defaultRelease;           // "1.0" for S7 and SNMP profiles
    std::string startCaption;             // window caption restored when a demo profile is left
    bool demoActive = false;
    int chartDelay = 60000;               // milliseconds
    int chartItems = 20;
    int listShrink = 0;                   // pixels taken off the sensor list's second column
    std::filesystem::path dashboardDir;
    std::string tileLocation;             // starting value of the tile editor's location field
    char valueFormat = 'D';
    std::vector<std::string> gaugeTypes;  // "Typ nn"
    std::vector<std::string> imageTypes;  // "Img nn"

    // Window state shared by the screens.
    int listDisplayMode = 0;              // catalogue display mode 0..3, set by the side menu
    bool catalogueLoaded = false;         // the catalogue has been read in this run

    // Per-run state.
    std::filesystem::path traceFile;      // access trace named by the last sensor run

    // Switch tests.
    bool hasSwitch(const std::string& text) const;  // case-sensitive substring of SwitchLine
    bool argumentIs(std::size_t number, const std::string& text) const;  // 1-based, exact
    bool hideSwitch() const { return argumentIs(1, "/Hide") || argumentIs(2, "/Hide"); }
    bool testSwitch() const { return argumentIs(1, "/Test!"); }

    std::filesystem::path inBaseDir(const std::string& name) const;  // ignoring case
    std::filesystem::path inCurrentDir(const std::string& name) const;  // ignoring case
};

}  // namespace q::app
