// Loads a catalogue of many profiles and compares the time with merely reading the same files.
//   quandrel_bench [COUNT] [ROUNDS]   (defaults 10000 and 5)
// Prints the best time of each over the rounds and their ratio (catalogue / bytes); goal <= 2.0.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "answer_bench.h"
#include "monitor_tree_bench.h"
#include "app/app.h"
#include "app/startup.h"
#include "core/composition.h"
#include "platform/files.h"
#include "profiles/catalogue.h"
#include "profiles/profile_file.h"
#include "run_bench.h"
#ifdef QUANDREL_SNMP_BENCH
#include "snmp_bench.h"
#endif

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace q;

namespace {

// Profiles as users keep them: a full SAP body with a password and a few monitor definitions.
void createProfiles(const fs::path& dir, int count, const app::Scrambler& scrambler) {
    // One context serves all profiles, and its time is the same fixed moment that main gives the
    // clock, so a run does not depend on the day it is made.
    profiles::WriteContext context;
    context.modeTag = "SapTarn";
    context.now = {2024, 3, 5, 9, 7, 33};
    for (int i = 0; i < count; ++i) {
        char stem[16];
        // Five digits keep the stems the same length for the default 10,000 profiles: index 42
        // gives S00042. The index also makes each alias, host and file name unique.
        std::snprintf(stem, sizeof stem, "S%05d", i);
        profiles::ServerProfile p;
        p.alias = stem;
        p.host = std::string("sap") + stem;
        p.sid = "PRD";
        p.instance = std::to_string(i % 100);
        p.client = "100";
        p.user = "BASIS";
        p.password = "Secret" + std::to_string(i);
        p.router = "/H/10.1.1.1/S/3299/H/";
        p.language = "EN";
        p.description = "Profile number " + std::to_string(i);
        p.accessPath = profiles::AccessPath::Rfc;
        std::vector<std::string> lines = profiles::profileLines(p, context, scrambler);
        for (int m = 1; m <= 3; ++m)
            lines.push_back("# Mon" + std::to_string(m) + ": Sensor" + std::to_string(m));
        // The extension repeats the instance number, here padded to two digits: index 10007 has
        // instance "7" and the file name S10007.P07. The stem still tells apart profiles that
        // share an extension.
        char name[24];
        std::snprintf(name, sizeof name, "%s.P%02d", stem, i % 100);
        platform::writeTextLines(dir / name, lines);
    }
}

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// This is the baseline: each file is read whole and only its size is used. A file that cannot be
// read counts as zero bytes instead of ending the run.
std::size_t readAllBytes(const std::vector<fs::path>& paths) {
    std::size_t total = 0;
    for (const fs::path& path : paths) total += platform::readBytes(path).value_or("").size();
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    const fs::path dir = fs::temp_directory_path() / ("quandrel_bench_" + std::to_string(getpid()));
    fs::create_directories(dir);

    // These are declared before the app that is built on them, so they are destroyed after it.
    ui::ScriptedDialogs dialogs;
    ui::MemoryClipboard clipboard;
    platform::FixedClock clock({2024, 3, 5, 9, 7, 33});
    platform::SystemProcesses processes;
    platform::CurlHttp http;
    const auto owned = core::makeApp({dialogs, clipboard, clock, processes, http}, {"/SapTarn"}, dir);
    app::App& app = *owned;
    app::startUp(app);

    // The profiles are written only now because their passwords need the app's own scrambler, so
    // the start-up before this does not meet them.
    createProfiles(dir, count, app.scrambler());
    // The folder is scanned once, outside the timed spans, so the baseline holds file reads alone.
    const std::vector<fs::path> paths = profiles::scanProfileFiles(dir, profiles::ProfileFamily::Sap);

    double bestBytes = 1e9, bestCatalogue = 1e9;
    std::size_t bytes = 0;
    for (int round = 0; round < rounds; ++round) {
        auto start = Clock::now();
        bytes = readAllBytes(paths);
        bestBytes = std::min(bestBytes, seconds(Clock::now() - start));

        // The flag is cleared before the clock starts, so that each round counts as a first load
        // and not as one already done.
        app.ctx.catalogueLoaded = false;
        start = Clock::now();
        profiles::loadCatalogue(app);
        bestCatalogue = std::min(bestCatalogue, seconds(Clock::now() - start));
    }
    // The rows are those of the last round's load; main compares them with the number of profiles
    // written.
    const std::size_t listed = app.win.at("View01").rows.size();
    fs::remove_all(dir);

    std::printf("profiles        %d (listed %zu, %zu bytes)\n", count, listed, bytes);
    std::printf("read bytes      %.3f s\n", bestBytes);
    std::printf("LoadCatalogue   %.3f s\n", bestCatalogue);
    std::printf("ratio           %.2f (goal <= 2.0)\n", bestCatalogue / bestBytes);
    bool runsShown = benchSensorRuns(200) && benchLargeAnswerMemory();
#ifdef QUANDREL_SNMP_BENCH
    // The call stands left of the && so that it runs even when an earlier benchmark failed, while
    // that failure is still kept.
    runsShown = benchSnmpPrograms(rounds) && runsShown;
#endif
    // Both results are stored first. Called inside the return expression, they would be skipped
    // after an earlier failure and print no numbers.
    const bool answersRead = benchAnswerForms(200);
    const bool treeShown = benchMonitorTree(rounds);
    return listed == static_cast<std::size_t>(count) && runsShown && answersRead && treeShown ? 0 : 1;
}
