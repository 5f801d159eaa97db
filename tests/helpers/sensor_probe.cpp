// Test sensor program. Tests copy it into a program directory under a sensor's name
// ("SAP DiskUsage.Exe", ...) and run it through Exec as a user would.
//   - appends to "Probe.Log" in its current directory: "cwd=", one "arg=" line per argument,
//     "profile=" + the first line of "Quandrel.Prf" (or "missing"), "stamp=ok" or "stamp=bad"
//     after checking the call stamp by the rule of docs/sensor-programs.md, "alias=" + the run
//     profile's "Alias-Name.: " value, and "sql=" + the first line of "Quandrel.Sql" (or "missing");
//   - prints "Probe.Answer" from its current directory (or a one-channel PRTG answer), and
//     "Probe.Stderr" to standard error;
//   - exits with the number in "Probe.Exit" (0 without it);
//   - ends itself by SIGKILL when "Probe.Signal" exists.
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

std::string stampName(std::string path) {
    const auto slash = path.find_last_of('/');
    if (slash != std::string::npos) path = path.substr(slash + 1);
    if (path.size() > 4) {
        std::string extension = path.substr(path.size() - 4);
        for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (extension == ".exe") path.resize(path.size() - 4);
    }
    for (char& c : path) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return path;
}

long check(const std::string& name) {
    long sum = 0;
    for (std::size_t i = 0; i < name.size(); ++i)
        sum += static_cast<long>(i + 1) * static_cast<unsigned char>(name[i]);
    return sum % 9973;
}

bool stampValid(const std::string& program, const std::string& stamp) {
    if (stamp.size() < 2 || std::string("#@$").find(stamp[0]) == std::string::npos) return false;
    for (std::size_t i = 1; i < stamp.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(stamp[i]))) return false;
    const long number = std::atol(stamp.c_str() + 1);
    if (number / 100000 != check(stampName(program))) return false;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const long seconds = local.tm_hour * 3600L + local.tm_min * 60L + local.tm_sec;
    long apart = std::labs(seconds - number % 100000);
    if (apart > 43200) apart = 86400 - apart;
    return apart <= 300;
}

// The first line of the file that begins with `key` (any line when empty), without the key.
std::string lineOf(const char* file, const std::string& key = "") {
    std::ifstream in(file);
    for (std::string line; in && std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.compare(0, key.size(), key) == 0) return line.substr(key.size());
    }
    return "missing";
}

}  // namespace

int main(int argc, char** argv) {
    char cwd[4096] = {};
    if (!getcwd(cwd, sizeof cwd)) return 3;
    std::ofstream log("Probe.Log", std::ios::app);
    log << "cwd=" << cwd << "\n";
    for (int i = 1; i < argc; ++i) log << "arg=" << argv[i] << "\n";
    log << "profile=" << lineOf("Quandrel.Prf") << "\n";
    log << "stamp=" << (argc > 1 && stampValid(argv[0], argv[argc - 1]) ? "ok" : "bad") << "\n";
    log << "alias=" << lineOf("Quandrel.Prf", "Alias-Name.: ") << "\n";
    log << "sql=" << lineOf("Quandrel.Sql") << "\n";
    log.close();

    if (std::ifstream("Probe.Signal")) std::raise(SIGKILL);
    if (std::ifstream errors("Probe.Stderr", std::ios::binary); errors) std::cerr << errors.rdbuf();
    const std::string exitCode = lineOf("Probe.Exit");
    const int status = exitCode == "missing" ? 0 : std::atoi(exitCode.c_str());
    std::ifstream answer("Probe.Answer", std::ios::binary);
    if (answer) {
        std::cout << answer.rdbuf();
        return status;
    }
    std::cout << "<Prtg>\n<Text>Probe (Test answer)</Text>\n"
                 "<Result><Channel>Probe</Channel><Value>1</Value></Result>\n</Prtg>\n";
    return status;
}
