/*
 * Sends one plain-text mail per call through libcurl behind a small C interface. Smtp checks the
 * server text, the address pair and the work file in that order, and opens a session only when all
 * three are usable. The helpers report failure as false or as a reason text, where an empty reason
 * means success. Dopen sets up libcurl for the process and belongs before the first Smtp, Dclos
 * after the last. No connection or setting is carried from one mail to the next.
 */
#include "family_mail.h"

#include <curl/curl.h>

#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kFailed = "Smtp failed... ! ";
constexpr long kDefaultPort = 25;

// Owns the text behind the returned pointers, which would dangle if it were a local. One per
// thread keeps parallel callers from overwriting each other's reply.
thread_local std::string answer;

const char* reply(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}

// Building a std::string from a null pointer is undefined, so null counts as empty: a null user
// means no AUTH, a null server is refused.
std::string textOf(const char* text) {
    return text ? text : "";
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// Five digits at most keep std::stol from overflowing. 99999 still passes here and falls to the
// range check in parseServer.
bool allDigits(const std::string& text) {
    return !text.empty() && text.size() <= 5 && text.find_first_not_of("0123456789") == std::string::npos;
}

struct Server {
    std::string host;
    long port = kDefaultPort;
};

// "PORT HOST" or "HOST", where HOST may carry its own ":port".
bool parseServer(const std::string& text, Server& server) {
    // "2525 mail.example.com:587" first sets port 2525, then the suffix replaces it with 587. On
    // failure the server may be half filled, so callers must not use it.
    std::vector<std::string> parts = words(text);
    if (parts.size() == 2 && allDigits(parts[0])) {
        server.port = std::stol(parts[0]);
        parts.erase(parts.begin());
    }
    // A lone number is a port without a host.
    if (parts.size() != 1 || allDigits(parts[0])) return false;
    server.host = parts[0];
    if (const auto colon = server.host.rfind(':'); colon != std::string::npos && server.host.find(']') == std::string::npos) {
        const std::string port = server.host.substr(colon + 1);
        // A colon with nothing or no number behind it, as in "mail.example.com:", refuses the text
        // instead of falling back to port 25.
        if (!allDigits(port)) return false;
        server.port = std::stol(port);
        server.host.erase(colon);
    }
    // These characters would end or shift the host part of the URL that send builds.
    return !server.host.empty() && server.port > 0 && server.port < 65536 &&
           server.host.find_first_of("/@?#") == std::string::npos;
}

// An address goes into the SMTP envelope and the headers: no blanks, controls or brackets.
bool addressUsable(const std::string& address) {
    const auto at = address.find('@');
    if (at == std::string::npos || at == 0 || at + 1 == address.size()) return false;
    // Unsigned, so that bytes above 0x7F do not turn negative and fail the blank test. That test
    // also catches CR and LF, which would start a new header line.
    for (unsigned char c : address)
        if (c <= ' ' || c == 0x7F || c == '<' || c == '>' || c == ',' || c == ';' || c == '"') return false;
    return true;
}

std::string withoutCr(std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// The body is appended to, so it must come in empty. A file with only a subject succeeds and
// leaves it empty; a file without any line fails.
bool readWorkFile(const std::string& path, std::string& subject, std::string& body) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    if (!std::getline(in, line)) return false;
    subject = withoutCr(line);
    while (std::getline(in, line)) body += withoutCr(line) + "\r\n";
    // Reaching the end of the file is normal; only a real read error counts, so that a partly read
    // mail is not sent.
    return !in.bad();
}

std::string dateHeader() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S +0000", &utc);
    return text;
}

std::string message(const std::string& from, const std::string& to, const std::string& subject,
                    const std::string& body) {
    // The blank line ends the headers, so none of the header values may hold a line break. The
    // charset is only a label: the body bytes go out unconverted.
    return "Date: " + dateHeader() + "\r\nFrom: <" + from + ">\r\nTo: <" + to + ">\r\nSubject: " + subject +
           "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=windows-1252\r\n\r\n" + body;
}

// Refers to the message without copying it, so the text must outlive the transfer.
struct Upload {
    const std::string& text;
    std::size_t sent = 0;
};

// libcurl calls this until it returns 0. With a 65536-byte buffer, a text of 100000 bytes goes out
// as 65536, then 34464, then 0.
size_t readMessage(char* buffer, size_t size, size_t count, void* data) {
    Upload& upload = *static_cast<Upload*>(data);
    const size_t take = std::min(size * count, upload.text.size() - upload.sent);
    std::memcpy(buffer, upload.text.data() + upload.sent, take);
    upload.sent += take;
    return take;
}

// One SMTP session through libcurl: STARTTLS when the server offers it, AUTH when a user is given.
std::string send(const Server& server, const std::string& from, const std::string& to, const std::string& user,
                 const std::string& password, const std::string& text) {
    CURL* curl = curl_easy_init();
    if (!curl) return "mail transport unavailable";
    const std::string url = "smtp://" + server.host + ":" + std::to_string(server.port);
    const std::string mailFrom = "<" + from + ">";
    const std::string rcptTo = "<" + to + ">";
    // libcurl does not copy this list, so it is freed only after the transfer.
    curl_slist* recipients = curl_slist_append(nullptr, rcptTo.c_str());
    Upload upload{text};
    // Starts empty so that the end of the function can tell whether libcurl wrote a detailed text
    // or only a code is known.
    char error[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp");
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    if (!user.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, mailFrom.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readMessage);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    // Both limits are in seconds; the caller is blocked for as long as the transfer runs.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 60L);
    // Signals would affect the whole process that loaded this library.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    const CURLcode code = curl_easy_perform(curl);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    if (code == CURLE_OK) return {};
    return error[0] ? std::string(error) : std::string(curl_easy_strerror(code));
}

}  // namespace

extern "C" const char* Dopen(const char* action, const char* library) {
    // libcurl counts these calls, so each successful one needs its own Dclos.
    const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return reply(textOf(action) + " " + textOf(library) + (ready ? " done" : " failed"));
}

extern "C" const char* Dclos(const char* action, const char* library) {
    curl_global_cleanup();
    return reply(textOf(action) + " " + textOf(library) + " done");
}

extern "C" const char* Smtp(const char* server, const char* addresses, const char* user, const char* password,
                            const char* workFile) {
    Server target;
    if (!parseServer(textOf(server), target)) return reply(kFailed + ("no usable SMTP server in \"" + textOf(server) + "\""));
    const std::vector<std::string> pair = words(textOf(addresses));
    if (pair.size() != 2 || !addressUsable(pair[0]) || !addressUsable(pair[1]))
        return reply(kFailed + ("recipient and sender must be two mail addresses without blanks: \"" +
                                textOf(addresses) + "\""));
    std::string subject, body;
    if (!readWorkFile(textOf(workFile), subject, body))
        return reply(kFailed + ("cannot read the mail text " + textOf(workFile)));
    const std::string& to = pair[0];
    // Without a body the subject is sent as the body too. The temporary message lives until send
    // returns, which Upload relies on.
    const std::string reason =
        send(target, pair[1], to, textOf(user), textOf(password), message(pair[1], to, subject, body.empty() ? subject + "\r\n" : body));
    if (!reason.empty()) return reply(kFailed + reason);
    return reply("Smtp sent to " + to);
}
