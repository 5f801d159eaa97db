// The sensor program the benchmark runs: prints a one-channel PRTG answer, followed by
// QUANDREL_BENCH_BYTES bytes of further lines when that variable is set (a sensor that answers
// far too much).
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main() {
    std::fputs(
        "<Prtg>\n<Text>SAP CpuUsage (CPU-Usages: Total)</Text>\n"
        "<Result><Channel>CPU Total</Channel><Value>37</Value><Unit>PerCent</Unit></Result>\n</Prtg>\n",
        stdout);
    const char* extra = std::getenv("QUANDREL_BENCH_BYTES");
    long long left = extra ? std::atoll(extra) : 0;
    const char* line = "* trace line of a sensor that goes on and on, far past what any pane shows.........\n";
    const long long length = static_cast<long long>(std::strlen(line));
    for (; left >= length; left -= length) std::fputs(line, stdout);
    return 0;
}
