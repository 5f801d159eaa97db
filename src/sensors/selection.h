#pragma once
// Choosing a sensor: the command row (View03), the parameter box (Combo01) with its read-only
// overlay (Bld01), the profile row (View06) and drop-down (Combo02), the SQL box (Sql01) and the
// bar captions that go with them.
#include <string>

#include "ui/control.h"

namespace q::app {
class App;
}

namespace q::sensors {

// States of the SQL box, kept in the tag of Sql01.
inline constexpr int kSqlNone = 0;       // no statement
inline constexpr int kSqlGenerated = 1;  // made from the parameter
inline constexpr int kSqlEdited = 2;     // typed by the user: a run sends it through "Quandrel.Sql"

inline constexpr const char* kNoParameters = " (No Parameters available)";
inline constexpr const char* kParametersAvailable = " (Parameters available)";
inline constexpr const char* kSensorNotAvailable = " (Sensor not available !)";
inline constexpr const char* kSqlFile = "Quandrel.Sql";

// ---- What a run reads ----

// The sensor row the selection stored (View02 tag), or nothing when no sensor row is selected.
const ui::ListRow* selectedSensor(app::App& app);
// The program name the next run uses: the command row's caption (editable in place).
std::string commandName(app::App& app);
// The parameter text of the next run (the text of Combo01).
std::string parameterText(app::App& app);
// A parameter text whose first non-blank character is "(" (or that is blank) asks for no parameter.
bool parameterIsNone(const std::string& text);
// State and text of the SQL box.
int sqlState(app::App& app);
std::string sqlStatement(app::App& app);

// ---- What a run changes ----

// Puts a text into the parameter box; the overlay shows the same text.
void setParameterText(app::App& app, const std::string& text);
// Fills the profile drop-down with the catalogue's profiles, except the SAP demo profile.
void fillProfileDropDown(app::App& app);
// The bar after a test function: Exec offered again, data views hidden.
void resetBarAfterTest(app::App& app);

// ---- Handlers ----

// Selection of a sensor row (a click or the keyboard on View02).
void selectSensor(app::App& app);
// Arranges Combo01, View03, View06 and Combo02 for the selected sensor.
void layoutParameterArea(app::App& app);
void parameterChanged(app::App& app);      // Combo01
void profileChoiceChanged(app::App& app);  // Combo02
void commandEdited(app::App& app);         // in-place edits of View03, View04 and View06
void toggleSqlBox(app::App& app);          // bar button 231 "SQL"
void sqlTextChanged(app::App& app);        // Sql01

// Attaches the range buttons, the sensor list, the parameter and SQL boxes and bar button "SQL".
void wireSelection(app::App& app);

}  // namespace q::sensors
