#pragma once
// The stand-in PRTG server (tests/data/prtg/prtg_server.py) as a real process on 127.0.0.1:
// started on a free port, stopped by its process id.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace q::test {

class PrtgTestServer {
  public:
    struct Tls {
        std::filesystem::path certificate, key;
    };
    // Answers from the files in `root` for this account; `work` takes the port and request log.
    PrtgTestServer(const std::filesystem::path& root, const std::filesystem::path& work, const std::string& user,
                   const std::string& password, const Tls* tls = nullptr);
    ~PrtgTestServer();
    PrtgTestServer(const PrtgTestServer&) = delete;
    PrtgTestServer& operator=(const PrtgTestServer&) = delete;

    int port() const { return port_; }
    std::vector<std::string> requestLines() const;  // "GET /api/... HTTP/1.1", in order

  private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::filesystem::path log_;
};

// A CA and a server certificate for 127.0.0.1 signed by it, made with openssl in `dir`.
struct TestCertificates {
    std::filesystem::path caCertificate, certificate, key;
};
TestCertificates makeTestCertificates(const std::filesystem::path& dir);

}  // namespace q::test
