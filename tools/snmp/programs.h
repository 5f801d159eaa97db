#pragma once
// The SNMP sensor programs: one handler per catalogue name, each reading its objects through the
// session and building the channels of its answer.
#include <string>

#include "answer.h"
#include "run_setup.h"
#include "snmp_session.h"
#include "trace.h"

namespace q::snmp {

struct Run {
    const Call& call;
    Session& session;
    Trace& trace;
};

// The answer, or an "Error - " text.
struct Outcome {
    Answer answer;
    std::string error;
};

// Runs the program the call names.
Outcome runProgram(Run& run);

// The title every answer carries: program, parameter, host and the agent's name.
std::string answerTitle(const Call& call, const std::string& sysName);

}  // namespace q::snmp
