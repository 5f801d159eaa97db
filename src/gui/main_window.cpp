#include "gui/main_window.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <filesystem>

#include "app/app.h"
#include "app/startup.h"
#include "app/wiring.h"
#include "platform/instance_lock.h"

namespace q::gui {

namespace {
class QtDialogs : public ui::Dialogs {
public:
    void message(const std::string& text) override { QMessageBox::information(nullptr, "Quandrel", QString::fromLatin1(text.c_str())); }
    bool ask(const std::string& text) override {
        return QMessageBox::question(nullptr, "Quandrel", QString::fromLatin1(text.c_str())) == QMessageBox::Yes;
    }
    std::optional<std::string> input(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
};
}  // namespace

int runApplication(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Sap/Sps Quandrel...");
    QtDialogs dialogs;
    platform::InstanceLock lock("Quandrel");
    if (!lock.acquire()) {
        dialogs.message("Quandrel is already running !!!");
        return 0;
    }
    ui::MemoryClipboard clipboard;
    platform::SystemClock clock;
    platform::SystemProcesses processes;
    platform::CurlHttp http;
    std::vector<std::string> arguments(argv + 1, argv + argc);
    app::App program({dialogs, clipboard, clock, processes, http}, arguments, std::filesystem::current_path());
    app::wireWindow(program);
    app::startUp(program);
    QLabel window(QString::fromLatin1(program.win.at("Form").caption.c_str()));
    window.setWindowTitle(window.text());
    window.resize(446, 292);
    window.show();
    const int status = application.exec();
    program.win.close();
    return status;
}

}  // namespace q::gui
