/*
 * Gives tests their own directories, an in-process program and a driver run as a separate process.
 * Headless builds the app on scripted dialogs, an in-memory clipboard and a fixed clock and starts
 * it at once, whereas runDriver() puts a script into a TempDir, runs the driver on it and returns
 * the output. runDriver() changes this process's environment for the length of the run, so calls
 * must not overlap in several threads.
 */
#include "support/test_support.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>

#include "app/startup.h"
#include "core/composition.h"
#include "platform/files.h"

namespace q::test {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    static const unsigned salt = std::random_device{}();
    // Process id, salt and counter keep directories apart between processes and within one:
    // process 4242 with salt 1234567 begins with "t4242_34567_0".
    path_ = fs::path(QUANDREL_TEST_BIN_DIR) / "tmp" /
            ("t" + std::to_string(getpid()) + "_" + std::to_string(salt % 100000) + "_" + std::to_string(counter++));
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // A test may have taken rights away from the directory; without owner access its entries could
    // not be removed.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
    fs::create_directories((path_ / name).parent_path());
    std::ofstream out(path_ / name, std::ios::binary);
    out << bytes;
}

void TempDir::writeLines(const std::string& name, const std::vector<std::string>& lines) const {
    write(name, platform::joinCrLf(lines));
}

// When readBytes gives no value the result is "", the same as for an empty file; exists() tells
// the two apart.
std::string TempDir::read(const std::string& name) const { return platform::readBytes(path_ / name).value_or(""); }

std::vector<std::string> TempDir::lines(const std::string& name) const {
    return platform::readTextLines(path_ / name).value_or(std::vector<std::string>{});
}

bool TempDir::exists(const std::string& name) const { return fs::exists(path_ / name); }

Headless::Headless(const fs::path& dir, std::vector<std::string> arguments, platform::DateTime now) : clock(now) {
    app = core::makeApp(app::Services{dialogs, clipboard, clock, processes, http}, std::move(arguments), dir);
    app::startUp(*app);
}

Headless::~Headless() = default;

std::string runDriver(const fs::path& dir, const std::string& script, const std::vector<std::string>& env) {
    TempDir io;
    io.write("script.txt", script);
    // Unless the test names one, each run takes its lock in a directory of its own, so tests
    // running side by side never meet each other's lock.
    std::vector<std::string> assignments = env;
    if (std::none_of(env.begin(), env.end(),
                     [](const std::string& a) { return a.starts_with("QUANDREL_LOCK_DIR="); }))
        assignments.push_back("QUANDREL_LOCK_DIR=" + io.path().string());
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    for (const auto& assignment : assignments) {
        // The split is at the first '=', so "A=b=c" sets A to "b=c".
        const auto equals = assignment.find('=');
        const std::string name = assignment.substr(0, equals);
        const char* old = std::getenv(name.c_str());
        // nullopt marks a variable that was not set, so that it is unset again after the run and
        // not left behind as an empty one.
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name.c_str(), assignment.substr(equals + 1).c_str(), 1);
    }
    platform::SystemProcesses processes;
    const auto result = processes.runAndWait(QUANDREL_DRIVE, {"--dir", dir.string(), (io / "script.txt").string()},
                                             dir, io / "out.txt");
    for (const auto& [name, value] : saved) {
        if (value) setenv(name.c_str(), value->c_str(), 1);
        else unsetenv(name.c_str());
    }
    std::string out = io.read("out.txt");
    // A failed run shows in the returned text: exit code 3 adds the line "[exit 3]".
    if (!result.endedNormally() || result.exitCode != 0) out += "[exit " + std::to_string(result.exitCode) + "]\n";
    return out;
}

fs::path helperProgram(const std::string& name) { return fs::path(QUANDREL_TEST_BIN_DIR) / name; }

}  // namespace q::test
