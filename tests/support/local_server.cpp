/*
 * Starts child processes with fork and execv, then either waits for their exit status or, for a
 * server, polls a port until a connection succeeds. LocalServer and runProgram share spawn(), and
 * whoever receives the child's id has to reap it with waitpid. The port given to LocalServer must
 * be the one argv makes the program listen on, since the class does not pass it on.
 */
#include "support/local_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace q::test {

namespace {
sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    return address;
}

bool accepts(int port) {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(port);
    const bool connected = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return connected;
}

// Forks and runs argv in cwd; standard output to `output` when given. Returns the child's id.
pid_t spawn(const std::vector<std::string>& argv, const std::filesystem::path& cwd,
            const std::filesystem::path& output) {
    // execv wants writable strings and a null pointer at the end; args points into this copy,
    // which must stay unchanged until the call.
    std::vector<std::string> store = argv;
    std::vector<char*> args;
    for (auto& arg : store) args.push_back(arg.data());
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // The child must leave by _exit and not return, or a second copy of the test would carry
        // on. A failed chdir or execv gives status 127, which runProgram reports as false.
        if (chdir(cwd.c_str()) != 0) _exit(127);
        const int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, STDIN_FILENO);
        const int out = output.empty() ? devNull : open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        execv(args[0], args.data());
        _exit(127);
    }
    return pid;
}
}  // namespace

int freeLoopbackPort() {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(listener);
        throw std::runtime_error("no free port on 127.0.0.1");
    }
    close(listener);
    return ntohs(address.sin_port);
}

LocalServer::LocalServer(const std::vector<std::string>& argv, const std::filesystem::path& cwd, int port)
    : port_(port) {
    pid_ = spawn(argv, cwd, {});
    if (pid_ < 0) throw std::runtime_error("cannot start " + argv.front());
    // 200 attempts with 50 ms between them give the server about 10 seconds.
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (accepts(port_)) return;
        // WNOHANG looks for an early end without blocking. A match also reaps the child, so its id
        // must not be used again.
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            throw std::runtime_error(argv.front() + " ended before it listened on port " + std::to_string(port));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // A constructor that throws gets no destructor call, so the child is stopped and reaped here.
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    throw std::runtime_error(argv.front() + " does not listen on port " + std::to_string(port));
}

LocalServer::~LocalServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quandrel-XXXXXX").string();
    // mkdtemp replaces the six X in place, so pattern holds the real name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch directory");
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

bool runProgram(const std::vector<std::string>& argv, const std::filesystem::path& cwd,
                const std::filesystem::path& output) {
    const pid_t pid = spawn(argv, cwd, output);
    int status = 0;
    // A child ended by a signal has no exit status, hence WIFEXITED before WEXITSTATUS.
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace q::test
