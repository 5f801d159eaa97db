#pragma once
// Runs the program headless from a script: one command per line, acting on the window model
// as a user would and printing what the window shows.
#include <chrono>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/subsystem.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/instance_lock.h"
#include "platform/process.h"
#include "ui/services.h"

namespace q::app {

class App;

class ScriptDriver {
public:
    ScriptDriver(std::filesystem::path dir, std::ostream& out, Subsystems subsystems);
    ~ScriptDriver();

    // Runs commands until the input ends or the window closes. Returns the exit status.
    int run(std::istream& script);
    // One command line; false once the window has closed.
    bool execute(const std::string& line);

    App* app() { return app_.get(); }

    // Splits a command line into words; a word in double quotes may hold blanks.
    static std::vector<std::string> splitWords(const std::string& line);
    // Escapes CR, LF, TAB and backslash for printing.
    static std::string escape(const std::string& text);

private:
    void start(const std::vector<std::string>& arguments);
    void print(const std::string& line);
    void error(const std::string& text);
    std::string controlName(const std::string& word) const;
    bool needApp();

    void get(const std::string& name);
    void printRows(const std::string& name);
    void printItems(const std::string& name);
    void printLines(const std::string& name);
    void printTree(const std::string& name);
    void printChart(const std::string& name);
    // `after MS click NAME`: a click MS milliseconds into the next long wait (a running sensor).
    void scheduleClick(std::chrono::milliseconds delay, const std::string& name);
    void duringLongWait();

    struct ScheduledClick {
        std::chrono::milliseconds delay;
        std::string name;
        std::optional<std::chrono::steady_clock::time_point> waitStarted;
    };

    std::filesystem::path dir_;
    std::ostream& out_;
    ui::ScriptedDialogs dialogs_;
    ui::MemoryClipboard clipboard_;
    platform::SystemClock clock_;
    platform::SystemProcesses processes_;
    platform::CurlHttp http_;
    platform::InstanceLock lock_{"Quandrel"};
    Subsystems subsystems_;
    std::unique_ptr<App> app_;
    bool closedPrinted_ = false;
    std::optional<ScheduledClick> scheduled_;
};

}  // namespace q::app
