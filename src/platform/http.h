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

struct HttpOptions {
    static constexpr std::uintmax_t kDefaultMaxBytes = 256ull * 1024 * 1024;
    std::uintmax_t maxBytes = kDefaultMaxBytes;  // a longer answer fails the transfer
    std::filesystem::path caFile;               // extra CA bundle to trust; empty: the system's
};

class Http {
  public:
    virtual ~Http() = default;
    // GET the URL (http or https) into `target`, streamed through a temporary file beside it; the
    // target is replaced only when the whole transfer succeeds. Certificates are always verified.
    virtual HttpResult get(const std::string& url, const std::filesystem::path& target,
                           const HttpOptions& options) = 0;
    HttpResult get(const std::string& url, const std::filesystem::path& target) {
        return get(url, target, HttpOptions{});
    }
};

class CurlHttp : public Http {
  public:
    explicit CurlHttp(long timeoutSeconds = 60) : timeoutSeconds_(timeoutSeconds) {}
    using Http::get;
    HttpResult get(const std::string& url, const std::filesystem::path& target,
                   const HttpOptions& options) override;

  private:
    long timeoutSeconds_;
};

}  // namespace q::platform
