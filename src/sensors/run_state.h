#pragma once
// What a sensor run and the reading of its answer leave for the rest of the program.
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "sensors/run_facts.h"

namespace q::sensors {

struct RunState {
    std::string resultTitle;       // short title of the last result (chart title, prefilled descriptions)
    std::string resultUnit;        // unit of its first row (the chart's unit)
    bool loginConfirmed = false;   // an answer line said "Successfully"
    bool errorAnswer = false;      // the answer was marked as an error ("<ERROR>", "# ERROR:", "<Text>Error")
    bool valueError = false;       // a value of the answer was not a number
    std::string errorText;         // the "<Text>Error " text of an Orion or WhatsUp Gold reading
    bool prtgAnswerReady = false;  // the last PRTG server request succeeded and left its answer file
    std::string familyBusyText;    // the processing panel's text as start-up set it
    RunFacts lastRun;              // exit code, run time and standard error of the last sensor run
    std::vector<std::string> answerWarnings;  // what the monitor would do with the last loaded answer

    // Views that show an answer instead of the result list (monitor sets, alert tree, table list):
    // each looks at the loaded answer and returns true when it took it over.
    std::vector<std::function<bool()>> answerViews;
    // What else a click on a result row (View07) does.
    std::vector<std::function<void()>> resultRowSelected;
    // What a view needs done before a sensor starts (e.g. an old answer file wiped).
    std::vector<std::function<void()>> beforeRun;
    // What a view does once the result screen was closed with "Done" (e.g. show its tree again).
    std::vector<std::function<void()>> resultClosed;
    // Views that answer an Exec without a run (a tree already read): true when one did.
    std::vector<std::function<bool()>> runReplacements;
    // Buttons a family adds to the result bar once a run's answer is shown.
    std::vector<std::function<void()>> resultOffers;
    // Buttons a family adds once the trace view is shown.
    std::vector<std::function<void()>> traceOffers;
    // Steps of 211 "Done" on the result screen: each returns true when it took the screen over.
    std::vector<std::function<bool()>> resultClosing;
};

inline RunState& runState(const app::App& app) { return app.state<RunState>(); }

}  // namespace q::sensors
