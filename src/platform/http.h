#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace q::platform {

struct HttpResult {
    bool ok = false;
    long status = 0;    // HTTP status code when a response arrived
    std::string error;  // why it failed
};

class Http {
  public:
    virtual ~Http() = default;
    // GET the URL (http or https) into `target`; the file is replaced only when the transfer succeeds.
    // A body of more than `maxBytes` bytes fails the transfer (0: no limit).
    virtual HttpResult get(const std::string& url, const std::filesystem::path& target,
                           std::uintmax_t maxBytes = 0) = 0;
};

class CurlHttp : public Http {
  public:
    explicit CurlHttp(long timeoutSeconds = 60) : timeoutSeconds_(timeoutSeconds) {}
    HttpResult get(const std::string& url, const std::filesystem::path& target,
                   std::uintmax_t maxBytes = 0) override;

  private:
    long timeoutSeconds_;
};

}  // namespace q::platform
