/*
 * Runs child programs in two ways and finds them on disk. runAndWait goes through spawn, which
 * puts the child in its own process group, and then through waitForChild, which reaps it and, if
 * the caller asks, stops the whole group by way of stopGroup. The pid that spawn fills in ties
 * these steps together, and it stays reserved until the final wait. startDetached shares none of
 * this: it forks twice and keeps no hold on the program. The two lookup functions only return
 * paths and start nothing.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>

#include "platform/files.h"
#include "platform/text.h"

extern char** environ;

namespace q::platform {

namespace {

// Ties both spawn objects to a scope, so that they are destroyed whether the start succeeds or
// fails.
struct SpawnSetup {
    posix_spawn_file_actions_t actions{};
    posix_spawnattr_t attributes{};
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
};

// Only starts the child. `pid` has a meaning only when `started` is true, and the caller must then
// wait for that child, or it stays a zombie.
RunResult spawn(const std::filesystem::path& program, const std::vector<std::string>& args,
                const std::filesystem::path& cwd, const std::filesystem::path& outputFile,
                const std::filesystem::path& errorFile, pid_t& pid) {
    RunResult result;
    std::error_code ec;
    // Checked up front so that a directory or a missing file gives a plain message; passing `ec`
    // keeps the file test from throwing.
    if (!std::filesystem::is_regular_file(program, ec) || access(program.c_str(), X_OK) != 0) {
        result.error = "cannot start " + program.string() + ": not an executable file";
        return result;
    }
    SpawnSetup setup;
    // A group of its own, so that stopping it reaches whatever it started in turn.
    posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 means "use the child's own pid as the group id", which is why stopGroup can address
    // the group as -pid.
    posix_spawnattr_setpgroup(&setup.attributes, 0);
    // File actions run in the order they are added, so a relative output or error path is resolved
    // inside `cwd`.
    if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&setup.actions, cwd.c_str());
    if (!outputFile.empty())
        posix_spawn_file_actions_addopen(&setup.actions, STDOUT_FILENO, outputFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!errorFile.empty())
        posix_spawn_file_actions_addopen(&setup.actions, STDERR_FILENO, errorFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The strings must all be in place before their pointers are taken: a vector that grows moves
    // its strings, and the pointers in `argv` would dangle.
    std::vector<std::string> argvStore;
    argvStore.push_back(program.string());
    argvStore.insert(argvStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argvStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc =
        posix_spawn(&pid, program.c_str(), &setup.actions, &setup.attributes, argv.data(), environ);
    // posix_spawn returns the error number itself, so errno is not consulted.
    if (rc != 0) {
        result.error = "cannot start " + program.string() + ": " + std::strerror(rc);
        return result;
    }
    result.started = true;
    return result;
}

constexpr auto kPollInterval = std::chrono::milliseconds(20);
constexpr auto kGracePeriod = std::chrono::seconds(2);

// The child's status once it has ended; nothing while it runs or when it cannot be waited for.
std::optional<int> endedStatus(pid_t pid, int flags, std::string& error) {
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, flags);
        if (done == pid) return status;
        // Zero comes back only with WNOHANG and means "still running". `error` stays empty, which
        // is how waitForChild tells this from a failed wait.
        if (done == 0) return std::nullopt;
        if (errno != EINTR) {
            error = std::strerror(errno);
            return std::nullopt;
        }
    }
}

// Terminate, then kill after the grace period. The leader is reaped only after the last signal,
// so the group id cannot have been handed to anybody else in between.
std::optional<int> stopGroup(pid_t pid, std::string& error) {
    // A negative pid signals every process in the group, not just the leader.
    kill(-pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + kGracePeriod;
    while (std::chrono::steady_clock::now() < deadline) {
        // WNOWAIT leaves the ended leader as a zombie, so its pid stays taken. The structure is
        // zeroed because a child still running leaves si_pid at 0.
        siginfo_t info{};
        if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
            break;
        std::this_thread::sleep_for(kPollInterval);
    }
    // Sent even when the leader ended early, since other members of the group may have ignored
    // SIGTERM.
    kill(-pid, SIGKILL);
    return endedStatus(pid, 0, error);
}

// Sleeps until the child ends or the poll interval has passed, whichever comes first, so that
// a short run is not held up by the interval.
void pauseWhileRunning(int childFd) {
    // Without a process descriptor there is nothing to poll, so the full interval is slept.
    if (childFd < 0) return std::this_thread::sleep_for(kPollInterval);
    pollfd watch{childFd, POLLIN, 0};
    // The descriptor becomes readable when the child ends. The result is ignored because the
    // caller's loop asks for the status again anyway.
    poll(&watch, 1, static_cast<int>(kPollInterval.count()));
}

// Without a callback this simply blocks. With one, each round checks the child first and asks the
// callback second, so a child that has already ended is never reported as stopped. `result.error`
// must be empty on entry, because any text in it ends the loop.
std::optional<int> waitForChild(pid_t pid, const WhileWaiting& whileWaiting, RunResult& result) {
    if (!whileWaiting) return endedStatus(pid, 0, result.error);
    // Gives -1 on a kernel without this call; pauseWhileRunning then falls back to sleeping.
    const int childFd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    std::optional<int> status;
    for (;;) {
        status = endedStatus(pid, WNOHANG, result.error);
        if (status || !result.error.empty()) break;
        if (!whileWaiting()) {
            result.stopped = true;
            status = stopGroup(pid, result.error);
            break;
        }
        pauseWhileRunning(childFd);
    }
    if (childFd >= 0) close(childFd);
    return status;
}

}  // namespace

RunResult SystemProcesses::runAndWait(const std::filesystem::path& program,
                                      const std::vector<std::string>& args, const std::filesystem::path& cwd,
                                      const std::filesystem::path& outputFile,
                                      const std::filesystem::path& errorFile,
                                      const WhileWaiting& whileWaiting) {
    pid_t pid = 0;
    const auto started = std::chrono::steady_clock::now();
    RunResult result = spawn(program, args, cwd, outputFile, errorFile, pid);
    if (!result.started) return result;
    const std::optional<int> ended = waitForChild(pid, whileWaiting, result);
    // The wait itself failed: `error` holds the reason, while `exitCode` stays -1 and `runTime` 0.
    if (!ended) return result;
    const int status = *ended;
    result.runTime =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    // A child that could not even change directory or open its output exits with 127.
    if (WIFSIGNALED(status)) {
        // A child killed by SIGKILL gives signal 9 and leaves `exitCode` at -1. A stopped child
        // that handles SIGTERM and exits takes the other branch, so `stopped` can be true with
        // signal 0.
        result.signal = WTERMSIG(status);
    } else if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
        if (result.exitCode == 127) result.error = "program failed to start (exit 127)";
    }
    return result;
}

RunResult SystemProcesses::startDetached(const std::filesystem::path& program,
                                         const std::vector<std::string>& args,
                                         const std::filesystem::path& cwd) {
    RunResult result;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(program, ec) || access(program.c_str(), X_OK) != 0) {
        result.error = "cannot start " + program.string() + ": not an executable file";
        return result;
    }
    // Built before the fork, because a child forked from a threaded process should not allocate
    // memory before exec.
    std::vector<std::string> argvStore{program.string()};
    argvStore.insert(argvStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argvStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Fork twice so the started program is adopted by init and never stays a zombie of ours.
    const pid_t middle = fork();
    if (middle < 0) {
        result.error = std::strerror(errno);
        return result;
    }
    if (middle == 0) {
        // A new session cuts the program off from our terminal and its signals.
        setsid();
        if (fork() == 0) {
            const int devNull = open("/dev/null", O_RDWR);
            if (devNull >= 0) dup2(devNull, STDIN_FILENO);
            if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(127);
            execv(argv[0], argv.data());
            // _exit skips the exit handlers and buffered output copied from the parent, which
            // would otherwise run or be written twice.
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    // The middle process exits right after its own fork, so this wait is short. It reaps only that
    // process; a failed chdir or exec further down is not reported back.
    while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    result.started = true;
    result.exitCode = 0;
    return result;
}

std::filesystem::path findOnSearchPath(const std::string& name) {
    const char* variable = std::getenv("PATH");
    const std::string path = variable && *variable ? variable : "/usr/bin:/bin";
    std::size_t from = 0;
    // With "/usr/bin:/bin" (13 characters) the first part ends at 8 and the second at 13; `from`
    // then becomes 14 and the loop ends.
    while (from <= path.size()) {
        const std::size_t colon = std::min(path.find(':', from), path.size());
        const std::filesystem::path dir = path.substr(from, colon - from);
        from = colon + 1;
        if (dir.empty() || !dir.is_absolute()) continue;  // never the current directory
        const std::filesystem::path candidate = dir / name;
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec) && access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

namespace {
std::optional<std::filesystem::path> findProgramIn(const std::filesystem::path& dir, const std::string& exeName) {
    if (dir.empty()) return std::nullopt;
    if (auto found = findIgnoringCase(dir, exeName)) return found;
    // "Tool.Exe" is also looked for as "Tool". The length test keeps a bare ".exe" from becoming
    // an empty name.
    if (toLower(exeName).ends_with(".exe") && exeName.size() > 4)
        return findIgnoringCase(dir, exeName.substr(0, exeName.size() - 4));
    return std::nullopt;
}
}  // namespace

std::filesystem::path findProgram(const std::filesystem::path& dir, const std::string& exeName,
                                  const std::filesystem::path& helperDir) {
    if (auto found = findProgramIn(dir, exeName)) return *found;
    if (auto found = findProgramIn(helperDir, exeName)) return *found;
    return dir / exeName;
}

}  // namespace q::platform
