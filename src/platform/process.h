#pragma once
// Starting child programs. Arguments go to the program as they are: no shell ever parses them.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/install_dirs.h"

namespace q::platform {

struct RunResult {
    bool started = false;  // false: the program could not be started at all
    int exitCode = -1;     // valid when it ended normally
    int signal = 0;        // non-zero when it was ended by a signal
    std::string error;     // why it could not be started
    std::chrono::milliseconds runTime{0};  // from the start to the end of the wait
    bool stopped = false;  // ended because the caller asked to stop waiting

    bool endedNormally() const { return started && signal == 0; }
};

// Asked again and again while a program runs (the window keeps working in it); false stops the
// program.
using WhileWaiting = std::function<bool()>;

class Processes {
  public:
    virtual ~Processes() = default;
    // Runs `program` with `args`, current directory `cwd`, standard output into `outputFile` and
    // standard error into `errorFile` (each created or truncated; empty path: inherited), and waits
    // until it ends. The program runs in a process group of its own: when `whileWaiting` answers
    // false the whole group is asked to terminate and, after a grace period, killed.
    virtual RunResult runAndWait(const std::filesystem::path& program, const std::vector<std::string>& args,
                                 const std::filesystem::path& cwd, const std::filesystem::path& outputFile,
                                 const std::filesystem::path& errorFile = {},
                                 const WhileWaiting& whileWaiting = {}) = 0;
    // Starts the program and returns at once.
    virtual RunResult startDetached(const std::filesystem::path& program,
                                    const std::vector<std::string>& args,
                                    const std::filesystem::path& cwd) = 0;
};

class SystemProcesses : public Processes {
  public:
    RunResult runAndWait(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& cwd, const std::filesystem::path& outputFile,
                         const std::filesystem::path& errorFile = {},
                         const WhileWaiting& whileWaiting = {}) override;
    RunResult startDetached(const std::filesystem::path& program, const std::vector<std::string>& args,
                            const std::filesystem::path& cwd) override;
};

// A program named "X.Exe" in `dir`: that file ignoring case, or "X" without the extension; else the
// same in `helperDir` (the helpers installed with the program). Not found gives `dir` / "X.Exe".
std::filesystem::path findProgram(const std::filesystem::path& dir, const std::string& exeName,
                                  const std::filesystem::path& helperDir = installedHelperDir());

// A system program found on the search path (PATH, else /usr/bin and /bin); empty when absent.
std::filesystem::path findOnSearchPath(const std::string& name);

}  // namespace q::platform
