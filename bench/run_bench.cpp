// Sensor runs: Exec (profile written, program started with its arguments, answer loaded and read
// into the result list, working files wiped) against starting and waiting for the same program
// alone, alternated so that both see the same machine load; and reading a 1000-line PRTG answer.
#include "run_bench.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/bars.h"
#include "app/screens.h"
#include "app/startup.h"
#include "core/composition.h"
#include "platform/files.h"
#include "sensors/output.h"
#include "sensors/result_reader.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace q;

namespace {

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Takes a copy because it sorts. The list must not be empty. With an even count the upper of the
// two middle values is taken: 200 runs give index 100.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The order of the members matters. The services come first because the app is built on them and
// must be destroyed before them, and owned comes before app because the reference is bound to what
// it holds.
struct Program {
    ui::ScriptedDialogs dialogs;
    ui::MemoryClipboard clipboard;
    platform::SystemClock clock;
    platform::SystemProcesses processes;
    platform::CurlHttp http;
    std::unique_ptr<app::App> owned;
    app::App& app;

    explicit Program(const fs::path& dir)
        : owned(core::makeApp({dialogs, clipboard, clock, processes, http}, {"/SapTarn", "/NoDll"}, dir)),
          app(*owned) {
        // Both users of this type prepare the folder first, so PRD.P00 is already there at
        // start-up.
        app::startUp(app);
    }
};

// PRD.P00 on the command screen with "SAP CpuUsage" selected; false when that did not work.
bool selectCpuUsage(app::App& app) {
    app::showProfileList(app);
    // The steps build on each other, and the chain stops at the first that fails.
    if (!app.win.selectRows("View01", {0}) || !app.win.click("Label121") || !app.win.click("Radio01"))
        return false;
    // The sensor is found by its caption, so its place in the list does not matter.
    const auto& rows = app.win.at("View02").rows;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].caption == "SAP CpuUsage") return app.win.selectRows("View02", {static_cast<int>(i)});
    return false;
}

std::vector<std::string> thousandLineAnswer() {
    std::vector<std::string> lines = {"<Prtg>", "<Text>SAP Bench (Many Channels)</Text>"};
    // The bound is on the lines, not the channels: two opening lines, channels 0 to 996 and the
    // closing line make exactly 1000.
    for (int i = 0; lines.size() < 999; ++i)
        lines.push_back("<Result><Channel>Channel " + std::to_string(i) + "</Channel><Value>" +
                        std::to_string(i * 37) + "</Value><Unit>PerCent</Unit></Result>");
    lines.push_back("</Prtg>");
    return lines;
}

fs::path benchDirectory(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / (name + "_" + std::to_string(getpid()));
    fs::create_directories(dir);
    platform::writeTextLines(dir / "PRD.P00", {"File-Type..: SapTarn-Profile", "Alias-Name.: PRD.P00",
                                               "Destination: PRD", "Client.....: 100", "User.......: basis",
                                               "Hostname...: sap01", "Sysnr......: 00", "Cntrl/Rfcx.: X"});
    // The copy throws when the target exists, so a caller must remove the folder before the same
    // name is used again in this process, as peakKilobytesOfRun does.
    fs::copy_file(QUANDREL_BENCH_SENSOR, dir / "SAP CpuUsage.Exe");
    return dir;
}

// Exec against a sensor that prints `extraBytes` beyond its answer, in a child process of its own,
// so that its peak resident memory (ru_maxrss, in KB) is the run's alone. Negative: the run failed.
long peakKilobytesOfRun(long long extraBytes) {
    const fs::path dir = benchDirectory("quandrel_memory");
    // The folder is made before the fork so that both processes know its path; the parent removes
    // it once the child has ended.
    const pid_t child = fork();
    if (child == 0) {
        // Set in the child only, so later runs started from the parent do not inherit the large
        // answer.
        setenv("QUANDREL_BENCH_BYTES", std::to_string(extraBytes).c_str(), 1);
        Program program(dir);
        const bool shown = selectCpuUsage(program.app) && program.app.win.click("Label211") &&
                           program.app.win.at("View07").rows.size() == 1;
        // Leaves without destructors or flushing, so output still buffered from the parent is not
        // printed a second time.
        std::_Exit(shown ? 0 : 1);
    }
    int status = 0;
    rusage usage{};
    // The test for a positive child comes first, because wait4 with the -1 of a failed fork would
    // wait for any child.
    const bool ended = child > 0 && wait4(child, &status, 0, &usage) == child;
    fs::remove_all(dir);
    return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? usage.ru_maxrss : -1;
}

}  // namespace

bool benchLargeAnswerMemory() {
    const long small = peakKilobytesOfRun(0);
    const long large = peakKilobytesOfRun(400LL * 1000 * 1000);
    // The figures come in KB, so 20480 prints as 20.0 MB. The goal is only printed; the result
    // depends on both runs having worked.
    std::printf("Exec peak RSS   %.1f MB for a short answer, %.1f MB for a 400 MB answer (goal < 50 MB)\n",
                static_cast<double>(small) / 1024, static_cast<double>(large) / 1024);
    return small > 0 && large > 0;
}

bool benchSensorRuns(int runs) {
    const fs::path dir = benchDirectory("quandrel_runs");
    const fs::path sensor = dir / "SAP CpuUsage.Exe";

    Program program(dir);
    app::App& app = program.app;
    // The runs below click Exec on this selection, so without it the loop is not entered.
    bool shown = selectCpuUsage(app);
    std::vector<double> bare, exec;
    for (int run = 0; run < runs && shown; ++run) {
        auto start = Clock::now();
        // The bare run has the same program, arguments and folder, but an answer file of its own,
        // and goes through the same process object as Exec, so the ratio shows what Exec adds.
        program.processes.runAndWait(sensor, {"Quandrel.Prf", "#1"}, dir, dir / "Bare.Wxx");
        bare.push_back(seconds(Clock::now() - start));

        // Label211 is set up as the Exec button again before each click, outside the timed span.
        app::setBarButton(app, 211, "Exec", "", ui::Colour::Maroon);
        start = Clock::now();
        app.win.click("Label211");
        exec.push_back(seconds(Clock::now() - start));
        // The sensor's short answer holds one channel, so exactly one row is right; anything else
        // ends the loop.
        shown = app.win.at("View07").rows.size() == 1;
    }

    const std::vector<std::string> answer = thousandLineAnswer();
    platform::writeTextLines(dir / "Answer.Wxx", answer);
    std::vector<double> reading;
    for (int round = 0; round < 20; ++round) {
        const auto start = Clock::now();
        // The two calls belong together in this order: readResult gets only the app and works on
        // what loadOutput has put there.
        sensors::loadOutput(app, dir / "Answer.Wxx");
        sensors::readResult(app);
        reading.push_back(seconds(Clock::now() - start));
    }
    const std::size_t rows = app.win.at("View07").rows.size();
    fs::remove_all(dir);
    // This stands after the removal of the folder, so a failed run leaves nothing behind, and
    // before the medians, which need at least one value.
    if (!shown || bare.empty()) {
        std::printf("sensor runs     no result shown\n");
        return false;
    }
    // A median of 2 ms over 1000 lines, for example, is 2 us per line.
    const double perLine = median(reading) / static_cast<double>(answer.size());
    std::printf("sensor runs     %zu\n", exec.size());
    std::printf("start and wait  %.3f ms (median)\n", median(bare) * 1e3);
    std::printf("Exec to rows    %.3f ms (median)\n", median(exec) * 1e3);
    std::printf("ratio           %.2f (goal <= 1.5)\n", median(exec) / median(bare));
    std::printf("1000-line PRTG  %.3f ms, %.2f us per line (%zu rows)\n", median(reading) * 1e3,
                perLine * 1e6, rows);
    // Three of the 1000 lines, the two opening ones and the closing one, carry no channel, so 997
    // rows are expected.
    return rows == answer.size() - 3;
}
