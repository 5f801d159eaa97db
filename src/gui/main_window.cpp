#include "gui/main_window.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/app.h"
#include "app/demo_copy.h"
#include "app/settings.h"
#include "app/usage.h"
#include "app/startup.h"
#include "core/composition.h"
#include "gui/program_icon.h"
#include "gui/qt_services.h"
#include "gui/walk.h"
#include "gui/window_scale.h"
#include "gui/window_view.h"
#include "platform/install_dirs.h"
#include "platform/instance_lock.h"

namespace q::gui {

namespace {

// The window is laid out in pixels for an 8-point sans serif at 96 dpi; Qt scales the whole
// window (pixels and font alike) to the screen's density.
void setLook(QApplication& application) {
    application.setStyle(QStyleFactory::create("Fusion"));
    application.setFont(windowFont());
    QPalette palette = application.palette();
    palette.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    application.setPalette(palette);
}

std::filesystem::path homeFolder() {
    const char* home = std::getenv("HOME");
    return home && *home ? home : ".";
}

// "--home": the program works in the folder "Quandrel" of the home folder.
bool enterHomeFolder() {
    const std::filesystem::path dir = app::homeWorkFolder(homeFolder());
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!ec) std::filesystem::current_path(dir, ec);
    if (ec) std::cerr << "quandrel: cannot work in " << dir.string() << ": " << ec.message() << "\n";
    return !ec;
}

// Copies the installed demo into a folder of the user's and makes it the current directory.
bool enterDemoCopy(const app::ProgramOptions& options) {
    const std::filesystem::path target = options.demoDir.empty() ? app::freshDemoDir(homeFolder()) : options.demoDir;
    const std::filesystem::path installed = platform::installedDataDir();
    if (installed.empty()) {
        std::cerr << "quandrel: no demo is installed beside this program (from a build tree: scripts/run-demo)\n";
        return false;
    }
    const app::DemoCopy copy = app::copyDemo(installed / "demo", target);
    std::error_code ec;
    if (copy.error.empty()) std::filesystem::current_path(copy.dir, ec);
    if (!copy.error.empty() || ec) {
        std::cerr << "quandrel: " << (copy.error.empty() ? "cannot enter " + copy.dir.string() : copy.error) << "\n";
        return false;
    }
    std::cout << "The demo lies in " << copy.dir.string() << "\n";
    return true;
}

}  // namespace

QFont windowFont() {
    QFont font;
    // Near relatives after it, for a readable window where it is missing (the GUI tests insist on it).
    font.setFamilies({"Liberation Sans", "Nimbus Sans", "Arial", "DejaVu Sans"});
    font.setPixelSize(11);
    return font;
}

int runApplication(int argc, char** argv) {
    const app::ProgramOptions options = app::parseProgramOptions({argv + 1, argv + argc});
    if (options.help) {
        std::cout << app::usageText();
        return 0;
    }
    if (options.demo ? !enterDemoCopy(options) : options.home && !enterHomeFolder()) return 1;
    std::error_code ec;  // a current directory that is gone leaves names relative to it
    const std::filesystem::path dir = std::filesystem::current_path(ec);
    applyWindowScale(argc, argv, app::loadSettings(dir).scale);
    QApplication application(argc, argv);
    // Qt has taken its own options ("-platform", ...) out of argv; the rest are ours.
    const app::ProgramOptions rest = app::parseProgramOptions({argv + 1, argv + argc});
    if (!rest.error.empty()) {
        std::cerr << "quandrel: " << rest.error << "\n\n" << app::usageText();
        return 2;
    }
    std::vector<std::string> arguments = rest.switches;
    if (options.demo) arguments.insert(arguments.begin(), app::demoSwitch(options.demoFamily));
    QApplication::setApplicationName("Sap/Sps Quandrel...");
    QApplication::setWindowIcon(programIcon());
    QGuiApplication::setDesktopFileName("quandrel");
    setLook(application);
    QtDialogs dialogs;
    platform::InstanceLock lock("Quandrel");
    if (!lock.acquire()) {
        dialogs.message("Quandrel is already running !!!");
        return 0;
    }
    QtClipboard clipboard;
    platform::SystemClock clock;
    platform::SystemProcesses processes;
    platform::CurlHttp http;
    const auto owned = core::makeApp({dialogs, clipboard, clock, processes, http}, arguments, dir);
    app::App& program = *owned;
    WindowView view(program.win);
    dialogs.setOwner(view.mainWidget());
    app::startUp(program);
    view.sync();
    view.show();
    Walk::fromEnvironment(view, &application);
    const int status = application.exec();
    program.win.close();
    return status;
}

}  // namespace q::gui
