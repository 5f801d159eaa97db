/*
 * Runs a tile program as a child process and lets tests follow it through the files it writes. A
 * test typically creates a Child, polls a log or trace with eventually, requests a stop through a
 * file and then calls waitEnd. The polling helpers treat a file that cannot be read as empty, so
 * they may be used before the program has created it.
 */
#pragma once
// The reference tile program started for real by the tests: the child process, killed when a
// test leaves it behind, and what the tests read back from the dashboard directory.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "dashboards/tile_log.h"
#include "platform/files.h"

namespace q::dashboards::test {

namespace fs = std::filesystem;

// A started program, killed when the test leaves it behind.
class Child {
  public:
    // Returns without waiting for the program to start. A failed start shows up only in waitEnd,
    // as status 126 for the directory or 127 for the program.
    Child(const fs::path& program, const std::vector<std::string>& args, const fs::path& cwd,
          const std::vector<std::string>& env = {}) {
        pid_ = fork();
        if (pid_ == 0) {
            // The child leaves through _exit, so it neither runs the test process's exit handlers
            // nor flushes its copied output buffers.
            if (chdir(cwd.c_str()) != 0) _exit(126);
            // putenv keeps the pointer instead of copying, which works because env outlives the
            // call to execv.
            for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
            const int devNull = open("/dev/null", O_WRONLY);
            dup2(devNull, STDERR_FILENO);
            std::vector<std::string> store{program.string()};
            store.insert(store.end(), args.begin(), args.end());
            std::vector<char*> argv;
            // The pointers refer into store, so it must be complete before this loop and unchanged
            // until execv.
            for (auto& a : store) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
    }
    ~Child() {
        // Once waitEnd has collected the child, its pid may belong to another process and must not
        // be signalled. Otherwise the wait after the kill keeps a zombie from remaining.
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    pid_t pid() const { return pid_; }
    // The exit status once the program ended within `seconds`, else nothing.
    std::optional<int> waitEnd(int seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                ended_ = true;
                // Death by a signal is reported as in a shell: SIGKILL, signal 9, gives 137.
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return std::nullopt;
    }

  private:
    pid_t pid_ = -1;
    bool ended_ = false;
};

// The condition is called repeatedly, about every 50 ms, so it has to be repeatable.
inline bool eventually(const std::function<bool()>& condition, int seconds = 10) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // A last check catches a condition that came true during the final sleep.
    return condition();
}

inline std::vector<std::string> linesOf(const fs::path& file) {
    return platform::readTextLines(file).value_or(std::vector<std::string>{});
}

inline bool hasToken(const fs::path& log, const std::string& token) {
    for (const std::string& line : linesOf(log))
        if (readLogLine(line).token == token) return true;
    return false;
}

// The build has to define QUANDREL_TILE_BIN as the directory of the tile programs.
inline fs::path tileBin(const std::string& name) {
    return fs::path(QUANDREL_TILE_BIN) / name;
}

}  // namespace q::dashboards::test
