#pragma once
// A small HTTP/1.0 server on 127.0.0.1 for tests: answers GET requests from a table of paths.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace q::test {

class HttpServer {
  public:
    struct Response {
        int status = 200;
        std::string body;
    };

    HttpServer();  // listens on an ephemeral port of 127.0.0.1
    ~HttpServer();

    void serve(const std::string& path, Response response);
    std::string url(const std::string& path) const;  // "http://127.0.0.1:PORT" + path
    std::vector<std::string> requests() const;       // request targets seen so far

  private:
    void loop();
    void answer(int client);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Response> responses_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace q::test
