/*
 * Times SNMP programs and net-snmp command-line tools against one local agent and prints the ratio
 * of their fastest runs. The agent, the scratch folder and the profile written there are set up
 * once and shared by all measurements, so the profile has to be written before the first program
 * run. Three helpers do the timing: one for tools, one for programs, and one for programs whose
 * trace is read as well. The two program helpers also clear a shared flag on an error answer, and
 * that flag becomes the result.
 */
#include "snmp_bench.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdio>

#include "platform/files.h"
#include "platform/process.h"
#include "plc_snmp/snmp_browse.h"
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
    // The start value is larger than any real run, so the first round replaces it; with `rounds`
    // at 0 it is returned as it stands. The minimum is kept because other load on the machine can
    // only lengthen a run.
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
        // The flag can only fall from true to false, so one bad round marks the whole benchmark.
        // The size test comes first because it guards the access to `lines[1]`.
        answered = answered && run.lines.size() >= 3 && run.lines[1].rfind("<Error>", 0) != 0;
        best = std::min(best, run.seconds);
    }
    return best;
}

// Best of `rounds` of a walker run with its OID list read from the trace, as the OID list shows it;
// `listed` is the size of the last list.
double bestListedWalk(const std::string& parameter, const std::filesystem::path& dir, int rounds, bool& answered,
                      std::size_t& listed) {
    double best = 1e9;
    for (int round = 0; round < rounds; ++round) {
        q::test::ProgramRun run;
        // The clock here encloses the program run, the reading of the trace and the building of
        // the rows, so `run.seconds` would be too short. The answer is checked after the clock has
        // stopped.
        const double seconds = secondsOf([&] {
            run = q::test::runSnmpProgram("Snmp Walking", dir, parameter);
            const auto trace = q::platform::readTextLines(dir / "Quandrel.Trc");
            listed = q::plc_snmp::oidListRows(trace.value_or(std::vector<std::string>{})).size();
        });
        answered = answered && run.lines.size() >= 3 && run.lines[1].rfind("<Error>", 0) != 0;
        best = std::min(best, seconds);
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
    // The agent address ends the shared arguments because net-snmp tools expect the OID right
    // after it; each tool run appends its own OID.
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

    std::size_t listed = 0;
    const double oidList = bestListedWalk("Walk=.", dir.path(), rounds, answered, listed);
    std::printf("OID list        %.4f s for %zu OIDs, snmpwalk whole agent %.4f s, ratio %.2f (goal <= 1.5)\n",
                oidList, listed, snmpWalk, oidList / snmpWalk);
    const double page = bestListedWalk("Oid=1.3.6.1.2.1.2", dir.path(), rounds, answered, listed);
    // These options have to stand before the address, so the list is built afresh instead of
    // extending `common`. With no non-repeaters and 12 repetitions of one OID, a single request
    // asks for up to 12 values.
    std::vector<std::string> pageArgs = {"-v2c", "-c", agent.community(), "-On", "-Cn0", "-Cr12", agent.address(),
                                         "1.3.6.1.2.1.2"};
    const double bulkPage = bestToolRun("snmpbulkget", pageArgs, dir.path(), rounds);
    std::printf("OID list page   %.4f s for %zu OIDs, snmpbulkget of 12 %.4f s, ratio %.2f (goal <= 1.5)\n", page,
                listed, bulkPage, page / bulkPage);
    // The ratios do not affect the result: 0.030 s against 0.020 s prints 1.50, and a higher ratio
    // would still return true.
    return answered;
}
