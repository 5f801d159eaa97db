// The reference tile program. Installed under the names the dashboards start:
//   SapOrv1, SapOrv2, PrtgOrv1, ... (a tile)   BASEDIR KEY [FLAGS] [/Smart]
//   OrvTag (a tag program)                     NN
//   OrvSwx, OrvSw1 .. OrvSw4 (switch programs) SWX
// It works in its current directory, the dashboard directory. Options for tests and demos:
//   --lifetime SECONDS  end after this time, as if stopped
//   --headless          no window (also QT_QPA_PLATFORM=offscreen shows none)
//   --shot FILE         save a picture of the tile window once it shows its first answer
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboards/family.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "tile_process.h"
#include "tile_window.h"

namespace {

namespace fs = std::filesystem;
using namespace q;

constexpr int kPollMilliseconds = 200;

volatile std::sig_atomic_t terminated = 0;
void onTerminate(int) {
    terminated = 1;
}

struct Options {
    std::vector<std::string> positional;
    long lifetimeSeconds = 0;  // 0: until stopped
    bool headless = false;
    std::string shot;  // picture file of the tile window, empty for none
};

std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--headless")
            options.headless = true;
        else if (arg == "--shot" && i + 1 < argc)
            options.shot = argv[++i];
        else if (arg == "--lifetime" && i + 1 < argc) {
            if (!platform::parseInt(argv[++i], options.lifetimeSeconds) || options.lifetimeSeconds < 0)
                return std::nullopt;
        } else
            options.positional.push_back(arg);
    }
    return options;
}

// The program's own name without directory and ".exe", in lower case.
std::string ownName(const char* argv0) {
    std::string name = platform::toLower(fs::path(argv0).filename().string());
    if (name.ends_with(".exe")) name.resize(name.size() - 4);
    return name;
}

// Ends the program once `stopped` says so or the lifetime is over; `finish` runs first.
template <typename Stopped, typename Finish>
void watchForEnd(QTimer& poll, const Options& options, Stopped stopped, Finish finish) {
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(&poll, &QTimer::timeout, [=] {
        const bool expired =
            options.lifetimeSeconds > 0 && clock->elapsed() >= options.lifetimeSeconds * 1000;
        if (terminated || expired || stopped()) {
            finish();
            QCoreApplication::quit();
        }
    });
    poll.start(kPollMilliseconds);
}

// Tag and switch programs run until their stop request exists; they leave it in place, since
// its presence is what tells the dashboards they are stopped.
int runAuxiliary(const Options& options, const fs::path& stopRequest, const std::string& caption) {
    std::unique_ptr<QWidget> window;
    if (!options.headless) {
        window.reset(tiles::makeAuxiliaryWindow(QString::fromStdString(caption)));
        window->show();
    }
    QTimer poll;
    watchForEnd(
        poll, options, [stopRequest] { return fs::exists(stopRequest); }, [] {});
    return QCoreApplication::exec();
}

int runTile(const Options& options, const dashboards::Family& family) {
    if (options.positional.size() < 2) {
        std::fprintf(
            stderr,
            "usage: %sOrv1 BASEDIR KEY [FLAGS] [/Smart] [--lifetime SECONDS] [--headless] [--shot FILE]\n",
            family.prefix.c_str());
        return 2;
    }
    std::string baseDir = options.positional[0];
    std::replace(baseDir.begin(), baseDir.end(), ';', ' ');
    const dashboards::DashboardPlace place{fs::current_path(), &family};
    platform::SystemClock clock;
    tiles::TileProcess tile(place, baseDir, options.positional[1], clock);
    if (const std::string problem = tile.begin(); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    std::unique_ptr<tiles::TileWindow> window;
    if (!options.headless && !tile.settings().hideTiles) {
        window = std::make_unique<tiles::TileWindow>(tile);
        window->show();
    }
    const auto runOnce = [&tile, &window] {
        tile.runSensor();
        if (window) window->refresh();
    };
    QTimer sensor;
    QObject::connect(&sensor, &QTimer::timeout, runOnce);
    QTimer::singleShot(0, [&] {
        runOnce();
        if (window && !options.shot.empty() && !window->grab().save(QString::fromStdString(options.shot)))
            std::fprintf(stderr, "cannot save %s\n", options.shot.c_str());
    });
    sensor.start(static_cast<int>(std::max(tile.definition().tile.delay, 1)) * 1000);
    QTimer poll;
    watchForEnd(
        poll, options, [&tile] { return tile.stopRequested(); }, [&tile] { tile.end(); });
    return QCoreApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "--lifetime needs a whole number of seconds\n");
        return 2;
    }
    std::signal(SIGTERM, onTerminate);
    std::signal(SIGINT, onTerminate);
    std::unique_ptr<QCoreApplication> app;
    if (options->headless)
        app = std::make_unique<QCoreApplication>(argc, argv);
    else
        app = std::make_unique<QApplication>(argc, argv);

    const std::string name = ownName(argv[0]);
    const std::string instance = options->positional.empty() ? std::string() : options->positional[0];
    const dashboards::DashboardPlace here{fs::current_path(), &dashboards::families()[0]};
    if (name == "orvtag") return runAuxiliary(*options, here.tagStopRequest(), "OrvTag " + instance);
    if (name == "orvswx") return runAuxiliary(*options, here.switchStopRequest(0), "OrvSwx " + instance);
    for (int number = 1; number <= 4; ++number)
        if (name == "orvsw" + std::to_string(number))
            return runAuxiliary(*options, here.switchStopRequest(number), "OrvSw" + std::to_string(number));
    if (const dashboards::Family* family = dashboards::familyOfProgram(name))
        return runTile(*options, *family);
    std::fprintf(stderr, "%s: not a name of a tile, tag or switch program\n", argv[0]);
    return 2;
}
