#pragma once
// Sensor answers in the layouts the monitors themselves accept, brought into the line form the
// result readers expect (one result a line, the product line's tag spelling):
//   PRTG:         EXE/Script Advanced XML (any case, line breaks, indentation, entities, CDATA, an
//                 XML declaration), its JSON form, and the standard EXE answer "value:message";
//   Orion:        "Statistic.<name>: value" / "Message.<name>: text" in any order, and the exit code;
//   WhatsUp Gold: the script calls Context.SetValue, Context.SetResult and Context.LogMessage.
// An answer already in the line form stays as it is.
#include <string>
#include <vector>

#include "sensors/result_answers.h"
#include "sensors/run_facts.h"

namespace q::sensors {

enum class AnswerLayout { LineForm, PrtgXml, PrtgJson, PrtgStandard, OrionScript, WhatsUpScript };

// One PRTG channel as the answer gives it. Lines count from 1 in the answer as printed.
struct PrtgChannel {
    std::string name, value, unit, customUnit, volumeSize;
    bool isFloat = false;    // <float>1</float>
    bool hasLimit = false;   // any <LimitMax...> or <LimitMin...>
    bool limitMode = false;  // <LimitMode>1</LimitMode>
    int line = 0;
};

// One Orion statistic with its message (the key's message, wherever it stood).
struct OrionStatistic {
    std::string key, value, message;
    bool hasMessage = false;
    int line = 0;
};

// One WhatsUp Gold script call ("Context.SetValue(12)").
struct WhatsUpCall {
    std::string method;  // "setvalue", "setresult" or "logmessage"
    std::string code;    // SetValue: the value; SetResult: the result code
    std::string text;    // SetResult, LogMessage: the message
};

struct ParsedAnswer {
    AnswerLayout layout = AnswerLayout::LineForm;
    bool prtg = false;   // a PRTG XML or JSON answer, in line form or not
    bool json = false;   // ... written as JSON
    std::vector<PrtgChannel> channels;
    std::string text;    // PRTG <text>
    bool error = false;  // PRTG <error>1</error>
    int errorLine = 0;
    int strayLine = 0;     // first line of other output before the XML or JSON; 0: none
    std::string invalid;   // why the XML or JSON cannot be read; empty when it can
    int invalidLine = 0;
    std::vector<OrionStatistic> statistics;
    std::vector<WhatsUpCall> whatsUpCalls;
};

// Reads an answer (the bytes the program printed) as the given monitor would.
ParsedAnswer parseAnswer(const std::string& answer, AnswerFormat monitor);

// The answer in line form: unchanged when it already is, else built from what was parsed. The exit
// code gives the rows their state where the monitor reads it so: Orion scripts and PRTG's standard
// EXE answer.
std::string toLineForm(const ParsedAnswer& parsed, const std::string& answer, const RunFacts& facts);

// What a run's exit code means to the monitor ("warning", "down", ...), and the state digit it
// gives the rows of a converted answer ("" keeps the rows' own).
struct ExitMeaning {
    std::string meaning;
    std::string state;
};
ExitMeaning exitMeaning(AnswerFormat monitor, int exitCode);

}  // namespace q::sensors
