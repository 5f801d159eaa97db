/*
 * Starts and stops a Python process that plays the PRTG server, and makes certificates for its TLS
 * mode with openssl. The constructor passes the paths and the account on the command line and then
 * waits for the port file, through which the child reports its port. The request log is the other
 * channel back and is read from disk on request. The destructor ends the process and waits for it,
 * so the port is no longer served afterwards.
 */
#include "prtg/prtg_test_server.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace q::test {

namespace fs = std::filesystem;

namespace {

// Starts the program; `quiet` sends its output (openssl's progress dots) away.
pid_t spawn(const std::vector<std::string>& argv, bool quiet = false) {
    // The pointers refer to the strings in argv, which must stay alive until the call returns. The
    // null pointer at the end is required, as the started program finds the end of its arguments
    // by it.
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    // The program is not searched for in PATH, which is why callers give full paths. The result is
    // an error number, with zero for success.
    const int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) throw std::runtime_error("cannot start " + argv[0]);
    return pid;
}

void runToEnd(const std::vector<std::string>& argv) {
    int status = 0;
    waitpid(spawn(argv, true), &status, 0);
    // A program ended by a signal counts as failed, just like one with a non-zero exit code. The
    // message names the second argument, here the openssl command, so callers must pass at least
    // two.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(argv[1] + " failed");
}

}  // namespace

PrtgTestServer::PrtgTestServer(const fs::path& root, const fs::path& work, const std::string& user,
                               const std::string& password, const Tls* tls)
    : log_(work / "requests.log") {
    const fs::path portFile = work / "port";
    // A port file from an earlier server in the same directory would end the wait below at once
    // and give the wrong port.
    fs::remove(portFile);
    std::vector<std::string> argv = {"/usr/bin/python3", QUANDREL_PRTG_SERVER, root.string(), portFile.string(),
                                     log_.string(), user, password};
    if (tls) argv.insert(argv.end(), {tls->certificate.string(), tls->key.string()});
    pid_ = spawn(argv);
    // Waits at most 200 times 25 milliseconds, about five seconds.
    for (int tries = 0; tries < 200 && !fs::exists(portFile); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    std::ifstream(portFile) >> port_;
    // Zero remains when the file never appeared or holds no number.
    if (port_ == 0) throw std::runtime_error("the PRTG test server did not start");
}

PrtgTestServer::~PrtgTestServer() {
    kill(pid_, SIGTERM);
    // Collects the ended child, which would otherwise stay as a zombie. Tests that need a dead
    // port rely on the process being gone after this.
    waitpid(pid_, nullptr, 0);
}

std::vector<std::string> PrtgTestServer::requestLines() const {
    std::vector<std::string> lines;
    std::ifstream in(log_);
    // The log is opened again on each call, so requests made since the last call are included.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The order matters: the CA comes first, then the server's key and request, and the CA signs last.
// The keys have no passphrase, so openssl does not stop to ask for one.
TestCertificates makeTestCertificates(const fs::path& dir) {
    const TestCertificates made{dir / "ca.pem", dir / "server.pem", dir / "server.key"};
    const std::string ca = (dir / "ca").string(), request = (dir / "server.csr").string();
    const fs::path extensions = dir / "server.ext";
    // The stream is a temporary that is closed at the end of this statement, so the text is on
    // disk before openssl reads it. The tests connect by address, so the certificate names the IP
    // address.
    std::ofstream(extensions) << "subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n";
    runToEnd({"/usr/bin/openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
              "/CN=Quandrel Test CA", "-keyout", ca + ".key", "-out", made.caCertificate.string()});
    runToEnd({"/usr/bin/openssl", "req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout",
              made.key.string(), "-out", request});
    runToEnd({"/usr/bin/openssl", "x509", "-req", "-in", request, "-CA", made.caCertificate.string(), "-CAkey",
              ca + ".key", "-CAcreateserial", "-days", "2", "-extfile", extensions.string(), "-out",
              made.certificate.string()});
    return made;
}

}  // namespace q::test
