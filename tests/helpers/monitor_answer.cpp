// Test stand-in for "SAP Monitoring.Exe" that answers by its request. Tests copy it into a program
// directory under that name.
//   - appends one line "args=" + its arguments separated by "|" to "Monitor.Log", and "profile=" +
//     "present" or "missing" for "Quandrel.Prf";
//   - prints the file named for the request (its second argument) in "Monitor.Map", whose lines are
//     request + TAB + file; a request with no line prints nothing.
#include <fstream>
#include <iostream>
#include <string>

namespace {

std::string answerFileFor(const std::string& request) {
    std::ifstream map("Monitor.Map");
    for (std::string line; std::getline(map, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto tab = line.find('\t');
        if (tab != std::string::npos && line.substr(0, tab) == request) return line.substr(tab + 1);
    }
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    std::ofstream log("Monitor.Log", std::ios::app);
    log << "args=";
    for (int i = 1; i < argc; ++i) log << (i > 1 ? "|" : "") << argv[i];
    log << "\nprofile=" << (std::ifstream("Quandrel.Prf") ? "present" : "missing") << "\n";
    const std::string file = argc > 2 ? answerFileFor(argv[2]) : "";
    if (file.empty()) return 0;
    std::ifstream answer(file, std::ios::binary);
    std::cout << answer.rdbuf();
    return 0;
}
