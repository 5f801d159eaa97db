#include "platform/http.h"

#include <curl/curl.h>

#include <mutex>

#include "platform/files.h"

namespace q::platform {

namespace {
struct Body {
    std::string bytes;
    std::uintmax_t maxBytes = 0;
    bool tooLarge = false;
};

// Returning less than was offered makes curl stop the transfer.
size_t appendBody(char* data, size_t size, size_t count, void* target) {
    Body& body = *static_cast<Body*>(target);
    if (body.maxBytes != 0 && body.bytes.size() + size * count > body.maxBytes) {
        body.tooLarge = true;
        return 0;
    }
    body.bytes.append(data, size * count);
    return size * count;
}

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

HttpResult CurlHttp::get(const std::string& url, const std::filesystem::path& target, std::uintmax_t maxBytes) {
    initialiseCurlOnce();
    HttpResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "HTTP client unavailable";
        return result;
    }
    Body body;
    body.maxBytes = maxBytes;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds_);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(curl);
    if (body.tooLarge) {
        result.error = "larger than " + std::to_string(maxBytes) + " bytes";
        return result;
    }
    if (code != CURLE_OK) {
        result.error = curl_easy_strerror(code);
        return result;
    }
    if (result.status >= 400) {
        result.error = "HTTP status " + std::to_string(result.status);
        return result;
    }
    if (!replaceFileAtomically(target, body.bytes)) {
        result.error = "cannot write " + target.string();
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace q::platform
