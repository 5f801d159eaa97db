/*
 * Downloads a URL with libcurl into a temporary file and renames that over the target once
 * everything has succeeded. get() opens the file and owns it through the Sink, transfer() runs the
 * request and judges its outcome, and writeBody() receives the body piece by piece.
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <random>

namespace q::platform {

namespace {

// The body goes straight to the temporary file; an answer past the cap stops the transfer.
struct Sink {
    std::FILE* file = nullptr;
    std::uintmax_t written = 0;
    std::uintmax_t maxBytes = 0;
    bool tooLarge = false;
};

size_t writeBody(char* data, size_t size, size_t count, void* target) {
    auto& sink = *static_cast<Sink*>(target);
    const size_t bytes = size * count;
    // With a cap of 10 and 8 bytes written, a piece of 3 is refused and one of 2 still fits.
    // Returning fewer bytes than were offered makes libcurl abort the transfer.
    if (sink.written + bytes > sink.maxBytes) {
        sink.tooLarge = true;
        return 0;
    }
    sink.written += bytes;
    return std::fwrite(data, 1, bytes, sink.file);
}

void initialiseCurlOnce() {
    // curl_global_init has to run before the first easy handle is made, and call_once holds even
    // when several threads arrive together.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
    static std::mt19937 random{std::random_device{}()};
    return target.parent_path() / (".~" + target.filename().string() + "." + std::to_string(getpid()) + "." +
                                   std::to_string(random()));
}

HttpResult transfer(const std::string& url, const HttpOptions& options, long timeoutSeconds, Sink& sink) {
    HttpResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "HTTP client unavailable";
        return result;
    }
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 demands that the certificate also names the host being asked.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(curl);
    // The cap is tested first because libcurl reports that abort as a mere write error. The status
    // needs its own test: a 404 counts as a completed transfer here, with its error page already
    // in the temporary file.
    if (sink.tooLarge)
        result.error = "answer larger than " + std::to_string(options.maxBytes) + " bytes";
    else if (code != CURLE_OK)
        result.error = curl_easy_strerror(code);
    else if (result.status >= 400)
        result.error = "HTTP status " + std::to_string(result.status);
    else
        result.ok = true;
    return result;
}

}  // namespace

HttpResult CurlHttp::get(const std::string& url, const std::filesystem::path& target,
                         const HttpOptions& options) {
    initialiseCurlOnce();
    const std::filesystem::path temp = temporaryBeside(target);
    Sink sink;
    sink.maxBytes = options.maxBytes;
    sink.file = std::fopen(temp.c_str(), "wb");
    if (!sink.file) return {false, 0, "cannot write " + target.string()};
    HttpResult result = transfer(url, options, timeoutSeconds_, sink);
    // fclose writes the last buffered bytes and can fail on a full disk. An earlier error is kept,
    // as it names the first cause.
    if (std::fclose(sink.file) != 0 && result.ok) result = {false, result.status, "cannot write " + target.string()};
    std::error_code ec;
    if (result.ok) std::filesystem::rename(temp, target, ec);
    // ec is still clear when the rename was skipped, so this reports rename failures alone.
    if (ec) result = {false, result.status, "cannot write " + target.string()};
    if (!result.ok) std::filesystem::remove(temp, ec);
    return result;
}

}  // namespace q::platform
