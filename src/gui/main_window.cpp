#include "gui/main_window.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <filesystem>

#include "app/app.h"
#include "app/startup.h"
#include "core/composition.h"
#include "gui/qt_services.h"
#include "gui/walk.h"
#include "gui/window_view.h"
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

}  // namespace

QFont windowFont() {
    QFont font;
    // Near relatives after it, for a readable window where it is missing (the GUI tests insist on it).
    font.setFamilies({"Liberation Sans", "Nimbus Sans", "Arial", "DejaVu Sans"});
    font.setPixelSize(11);
    return font;
}

int runApplication(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Sap/Sps Quandrel...");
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
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::error_code ec;  // a current directory that is gone leaves names relative to it
    const auto owned = core::makeApp({dialogs, clipboard, clock, processes, http}, arguments,
                                     std::filesystem::current_path(ec));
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
