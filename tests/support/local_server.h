#pragma once
// Real servers for tests: a program started as a child process that listens on 127.0.0.1 and a
// free port, stopped by its process id when the object goes; and a scratch directory.
#include <filesystem>
#include <string>
#include <vector>

namespace q::test {

// A port of 127.0.0.1 that nothing listens on at the moment of the call.
int freeLoopbackPort();

class LocalServer {
  public:
    // Starts `argv` (argv[0] a full path) in `cwd` and waits until `port` accepts connections.
    // Throws when the server does not come up within a few seconds.
    LocalServer(const std::vector<std::string>& argv, const std::filesystem::path& cwd, int port);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    int port() const { return port_; }

  private:
    int pid_ = -1;
    int port_ = 0;
};

// A fresh directory under the system's temporary directory, removed when the object goes.
class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// Runs a program (full path) with arguments in `cwd`, standard output into `output` (or inherited
// when empty); true when it exits with status 0.
bool runProgram(const std::vector<std::string>& argv, const std::filesystem::path& cwd,
                const std::filesystem::path& output = {});

}  // namespace q::test
