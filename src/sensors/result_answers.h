#pragma once
// The answer formats of the sensor programs, read line by line into result rows: PRTG's XML lines,
// SolarWinds Orion's "Message."/"Statistic." lines, WhatsUp Gold's "> " and "ConText." lines, and
// the channel answer of a PRTG server. No XML tree is built: tags count only where the lines below
// say they stand.
#include <string>
#include <vector>

#include "ui/control.h"

namespace q::sensors {

enum class AnswerFormat { Prtg, Orion, WhatsUp };

// The answer format the operating mode asks its sensors for.
AnswerFormat answerFormat(const std::string& modeTag);

struct AnswerSetting {
    bool s7 = false;          // S7 PLC family
    bool snmp = false;        // SNMP family
    bool whatsUpKeys = true;  // WhatsUp Gold keys with "-" are reported (not in the mode SapMirt)
    int commandImage = -1;    // picture of the command row
    bool sensorList = false;  // the parameter asked for the sensor list ("Sensor(s)")
};

// Result rows: caption, picture, and the sub-items name, value, unit, state, name again.
struct Answer {
    std::vector<ui::ListRow> rows;
    std::vector<std::string> raw;    // every line, trimmed (Wrkx)
    std::vector<std::string> texts;  // title candidates (Work)
    bool valueError = false;
    std::string errorText;                 // "<Text>Error " text (Orion, WhatsUp Gold)
    std::vector<std::string> sensorNames;  // entries of a sensor-list answer, each with a leading blank
    std::vector<std::string> problems;     // format messages, in the order found
    bool tagProblem = false;               // PRTG: the problems concern the "<Prtg>"/"<Text>" tags
};

inline constexpr const char* kFormatProblem =
    "Syntax-Error at Sensors-Data !\r\rPlease Check the RFC-Access !";
inline constexpr const char* kPrtgTagProblem = "Syntax-Error at XML-Coding\rPlease Check the Prtg-Tags !";
inline constexpr const char* kTextTagProblem = "Syntax-Error at XML-Coding\rPlease Check the Text-Tags !";
inline constexpr const char* kDemoTagProblem = " Sorry, Function for Demo not yet supported...";

Answer readOrionAnswer(const std::vector<std::string>& lines, const AnswerSetting& setting);
Answer readWhatsUpAnswer(const std::vector<std::string>& lines, const AnswerSetting& setting);
Answer readPrtgAnswer(const std::vector<std::string>& lines, const AnswerSetting& setting);

// The channels of a PRTG server's answer file. `englishNumbers` tells whether its values are
// written with a decimal point ("E") rather than a decimal comma ("D").
struct ServerChannels {
    std::vector<ui::ListRow> rows;
    std::vector<std::string> raw;
    bool englishNumbers = false;
};
ServerChannels readServerChannels(const std::vector<std::string>& lines);

// States and pictures of the rows (state digits in column 4, or the colour cycle).
struct StateSetting {
    bool s7 = false;
    bool accessKind = false;
    std::string parameter;  // the run's parameter text (offsets of "/Count", "/Entr", "/Note", "/Stat")
};
void assignStates(std::vector<ui::ListRow>& rows, const StateSetting& setting);

}  // namespace q::sensors
