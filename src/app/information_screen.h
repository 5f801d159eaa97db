#pragma once
// The information screen ("Impressum"): what the program is, the notes in German or English,
// the maker's contact lines and the program upgrade.
#include <string>

namespace q::app {

class App;

// The notes of the profile-list screen instead of the catalogue, bar 1 with "  OK" and "UpGr".
void showInformationScreen(App& app);

// "(De/En)": German notes turn English and English ones German; any other heading stays.
void toggleNotesLanguage(App& app);

// "  OK": back to the start screen.
void closeInformationScreen(App& app);

// The purpose note, naming the family ("SNM" reads "Snmp").
std::string purposeNote(const std::string& systemWord, bool german);

void wireInformationScreen(App& app);

}  // namespace q::app
