/*
 * Serves canned responses over loopback from a background thread, one connection at a time. loop()
 * accepts a client and hands it to answer(), which reads the request head, records its target,
 * looks that up in the table filled by serve() and sends the result, or a 404. The table and the
 * recorded targets are shared with the test's thread, so both are touched only under mutex_.
 */
#include "support/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace q::test {

HttpServer::HttpServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port; getsockname below reads back which one.
    address.sin_port = 0;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 16) != 0)
        throw std::runtime_error("test HTTP server cannot listen");
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { loop(); });
}

HttpServer::~HttpServer() {
    // The order matters: loop() uses listener_ until the join returns. Its 50 ms poll timeout lets
    // an idle loop notice the flag.
    stopping_ = true;
    thread_.join();
    close(listener_);
}

void HttpServer::serve(const std::string& path, Response response) {
    std::lock_guard lock(mutex_);
    responses_[path] = std::move(response);
}

std::string HttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> HttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void HttpServer::loop() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (poll(&waiting, 1, 50) <= 0) continue;
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        answer(client);
        close(client);
    }
}

void HttpServer::answer(int client) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t got = recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) return;
        request.append(buffer, static_cast<std::size_t>(got));
    }
    const auto firstSpace = request.find(' ');
    // For "GET /a HTTP/1.0" the spaces are at 3 and 6, so the target is substr(4, 2), "/a".
    const auto secondSpace = request.find(' ', firstSpace + 1);
    const std::string target = request.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    Response response{404, "not found"};
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(target);
        if (auto it = responses_.find(target); it != responses_.end()) response = it->second;
    }
    const std::string reply = "HTTP/1.0 " + std::to_string(response.status) +
                              " X\r\nContent-Length: " + std::to_string(response.body.size()) +
                              "\r\nConnection: close\r\n\r\n" + response.body;
    for (std::size_t sent = 0; sent < reply.size();) {
        // With MSG_NOSIGNAL a client that has hung up causes an error return, not a SIGPIPE that
        // would end the test process.
        const ssize_t n = send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace q::test
