#pragma once
// The sensor list View02: the rows of the built-in catalogue for the clicked range, the sensors the
// user defined in the profile, and the global sensors of "SAP Quandrel.Gbl".
#include <string>
#include <vector>

namespace q::app {
class App;
}

namespace q::sensors {

// Row states (sub-item 1 of a sensor row).
inline constexpr const char* kAvailable = "Available";
inline constexpr const char* kMissing = "Missing !";
inline constexpr const char* kInactive = "InActive";
inline constexpr const char* kUnselected = "UnSelct !";
inline constexpr const char* kNotApplicable = "NoAvail !";

inline constexpr const char* kGlobalFile = "SAP Quandrel.Gbl";
inline constexpr const char* kCommandPlaceholder = " < Cmd... >";

// Pictures of rows with a meaning of their own.
inline constexpr int kImageInactive = 65;
inline constexpr int kImageSeparator = 67;
inline constexpr int kImageWalkSensor = 68;
inline constexpr int kImageGradedMonitor = 73;
inline constexpr int kImageMissing = 77;
inline constexpr int kImageUnassigned = 80;
inline constexpr int kImageMonitor = 84;
inline constexpr int kImageGlobalGraded = 85;
inline constexpr int kImageGlobal = 86;
inline constexpr int kImageControlSensor = 98;
inline constexpr int kImageGlobalParameter = 12;
inline constexpr int kImageNotApplicable = 55;
inline constexpr int kImageCommand = 9;
inline constexpr int kImageMibSection = 7;

enum class SensorFamily { Sap, Sps, Snmp };
SensorFamily sensorFamily(const app::App& app);
// "SAP", "SPS" or "Snmp", as the bar hints name the family.
std::string familyWord(const app::App& app);

// What the rules of a new row depend on during one rebuild.
struct ListBuild {
    SensorFamily family = SensorFamily::Sap;
    std::string accessKind;
    int range = 1;
    std::string deviceType;  // SNMP device type of the open profile
    bool demo = false;
    bool netConnector = false;  // "/NCo"
    bool developer = false;
    bool sorted = false;    // rows go in by caption
    bool userPass = false;  // the rows come from the profile's own definitions
};

// Appends one row to View02, or none, by the listing rules (AddSensorRow).
void addSensorRow(app::App& app, const ListBuild& build, std::string name, std::string description, int image,
                  const std::string& samples);

// A range button was clicked: rebuilds View02 for range 1 to 4.
void rebuildSensorList(app::App& app, int range);

// The ten-character name field of a definition line (columns 9 to 18).
std::string nameField(const std::string& line);
// The payloads (from column 20) of the lines of one sensor with the given prefix, joined.
std::string joinedPayloads(const std::vector<std::string>& lines, const std::string& prefix,
                           const std::string& field);

// Whether a row of View02 is one of its separators.
bool isSeparatorCaption(const std::string& caption);

}  // namespace q::sensors
