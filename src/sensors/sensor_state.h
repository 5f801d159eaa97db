#pragma once
// What the sensor list and the sensor selection keep between events beyond the controls.
#include <functional>
#include <string>

#include "app/app.h"

namespace q::sensors {

struct SensorState {
    // The sensor list, rebuilt by every range click.
    int range = 0;                  // 1 to 4: the range button clicked last
    std::string rangeCaption;       // its caption, the current range
    std::string infoRecords = "#";  // "#" + row caption + "#" of every information-record sensor
    std::string graded = "#";       // "#" + name + "#" of every graded monitor or global sensor
    std::string knownWords;         // built-in SapControl command words, upper case, blank separated

    // The selected row.
    bool globalSensor = false;  // a global sensor ("Gbl " or "Gsn ") is selected
    int sampleCount = 0;        // items the sample list put into the parameter box
    bool wideLayout = false;    // the parameter box spans the whole area (set while a global parameter shows)
    // Shows what a selected definition row (user or global sensor) adds to the selection.
    std::function<void(const std::string& caption)> showDefinition;
};

inline SensorState& sensorState(const app::App& app) { return app.state<SensorState>(); }

}  // namespace q::sensors
