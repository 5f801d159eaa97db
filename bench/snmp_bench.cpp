#include "snmp_bench.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdio>

#include "platform/process.h"
#include "snmp_agent.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsOf(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Best of `rounds` of a net-snmp tool run against the agent.
double bestToolRun(const std::string& tool, const std::vector<std::string>& args, const std::filesystem::path& dir,
                   int rounds) {
    const std::filesystem::path program = q::platform::findOnSearchPath(tool);
    double best = 1e9;
    for (int round = 0; round < rounds; ++round)
        best = std::min(best, secondsOf([&] {
                            q::platform::SystemProcesses().runAndWait(program, args, dir, dir / "tool.txt");
                        }));
    return best;
}

// Best of `rounds` of a program run; false in `answered` when a run gave an error answer.
double bestProgramRun(const std::string& program, const std::string& parameter, const std::filesystem::path& dir,
                      int rounds, bool& answered) {
    double best = 1e9;
    for (int round = 0; round < rounds; ++round) {
        const q::test::ProgramRun run = q::test::runSnmpProgram(program, dir, parameter);
        answered = answered && run.lines.size() >= 3 && run.lines[1].rfind("<Error>", 0) != 0;
        best = std::min(best, run.seconds);
    }
    return best;
}

}  // namespace

bool benchSnmpPrograms(int rounds) {
    q::test::SnmpAgent agent;
    if (!agent.running()) {
        std::printf("snmp            snmpd did not start\n");
        return false;
    }
    q::test::ScratchDir dir;
    q::test::writeRunProfile(dir.path(), "SnmTarn", agent.address(), agent.community());
    const std::vector<std::string> common = {"-v2c", "-c", agent.community(), "-On", agent.address()};
    bool answered = true;

    const double interfaces = bestProgramRun("Snmp Interfaces", "Slct=All,Input", dir.path(), rounds, answered);
    std::vector<std::string> bulk = common;
    bulk.push_back("1.3.6.1.2.1.2.2");
    const double bulkWalk = bestToolRun("snmpbulkwalk", bulk, dir.path(), rounds);
    std::printf("Snmp Interfaces %.4f s, snmpbulkwalk ifTable %.4f s, ratio %.2f (goal <= 1.5)\n", interfaces,
                bulkWalk, interfaces / bulkWalk);

    const double walker = bestProgramRun("Snmp Walking", "Walk=.", dir.path(), rounds, answered);
    std::vector<std::string> whole = common;
    whole.push_back("1.3.6.1");
    const double snmpWalk = bestToolRun("snmpwalk", whole, dir.path(), rounds);
    std::printf("Snmp Walking    %.4f s, snmpwalk whole agent %.4f s, ratio %.2f (goal <= 1.5)\n", walker, snmpWalk,
                walker / snmpWalk);
    return answered;
}
