// The SNMP sensor programs: one program that acts by the name it was started under ("Snmp SysInfo",
// "Snmp Interfaces", ..., "Snmp Walking"), called as a monitor calls it:
//   <program> Quandrel.Prf [parameter] <call stamp>     or     <program> Quandrel.Prf /Info|/Check
// It answers on standard output and leaves its access trace in "Quandrel.Trc".
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "answer.h"
#include "programs.h"
#include "run_setup.h"
#include "trace.h"

namespace {

using namespace q::snmp;

void print(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) std::cout << line << "\r\n";
    std::cout.flush();
}

std::vector<std::string> answerOf(const Call& call, const Outcome& outcome) {
    const bool test = call.kind != CallKind::Sensor;
    if (!outcome.error.empty()) {
        if (test) return {"* " + call.program + " for " + call.target.host, "* " + outcome.error + ", Snmp-Access failed..."};
        return errorLines(call.monitor, answerTitle(call, ""), outcome.error);
    }
    if (test) return outcome.answer.infoLines;
    return answerLines(call.monitor, outcome.answer);
}

int runCall(const Call& call, const std::filesystem::path& dir) {
    Trace trace;
    trace.add("TRC", "Snmp-Open " + call.target.host + ":" + std::to_string(call.target.port) +
                         ", Version " + versionText(call.target));
    trace.add("CAP", "get " + (call.parameter.text().empty() ? call.program : call.parameter.text()));
    std::string error;
    Outcome outcome;
    if (std::unique_ptr<Session> session = Session::open(call.target, error)) {
        Run run{call, *session, trace};
        outcome = runProgram(run);
    } else {
        outcome.error = "Error - " + error;
    }
    trace.add("RSP", outcome.error.empty() ? "* OK, " + std::to_string(outcome.answer.channels.size()) + " Objects"
                                           : "* " + outcome.error);
    trace.add("TRC", "Snmp-Close");
    trace.write(dir);
    print(answerOf(call, outcome));
    return outcome.error.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::filesystem::path dir = std::filesystem::current_path();
    std::string error;
    Monitor monitor = Monitor::Prtg;
    const std::optional<Call> call = readCall(args, argv[0], dir, error, monitor);
    if (!call) {
        print(errorLines(monitor, programName(argv[0]), error));
        return 2;
    }
    return runCall(*call, dir);
}
