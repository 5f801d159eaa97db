// The sensor program the benchmark runs: prints a one-channel PRTG answer.
#include <cstdio>

int main() {
    std::fputs(
        "<Prtg>\n<Text>SAP CpuUsage (CPU-Usages: Total)</Text>\n"
        "<Result><Channel>CPU Total</Channel><Value>37</Value><Unit>PerCent</Unit></Result>\n</Prtg>\n",
        stdout);
    return 0;
}
