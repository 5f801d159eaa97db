#pragma once
// Shared test helpers: a temporary program directory, a headless program with scripted
// dialogs and a fixed clock, and the script driver run as a real process.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/process.h"
#include "ui/services.h"

namespace q::test {

namespace fs = std::filesystem;

// A fresh directory under the build tree, removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }
    void write(const std::string& name, const std::string& bytes) const;
    void writeLines(const std::string& name, const std::vector<std::string>& lines) const;  // CR LF
    std::string read(const std::string& name) const;
    std::vector<std::string> lines(const std::string& name) const;
    bool exists(const std::string& name) const;

private:
    fs::path path_;
};

// The program headless in a directory, started with the given arguments.
struct Headless {
    explicit Headless(const fs::path& dir, std::vector<std::string> arguments = {},
                      platform::DateTime now = {2026, 12, 15, 10, 30, 45});
    ~Headless();

    ui::ScriptedDialogs dialogs;
    ui::MemoryClipboard clipboard;
    platform::FixedClock clock;
    platform::SystemProcesses processes;
    platform::CurlHttp http{5};
    std::unique_ptr<app::App> app;

    ui::Control& control(const std::string& name) { return app->win.at(name); }
    std::vector<std::string> shown() { return dialogs.takeShown(); }
};

// Runs quandrel-drive in `dir` with the script text; returns what it printed.
std::string runDriver(const fs::path& dir, const std::string& script, const std::vector<std::string>& env = {});

// Path of a helper program built beside the tests.
fs::path helperProgram(const std::string& name);

}  // namespace q::test
