// Test program: prints its current directory and each argument on its own line, then
// exits as told by its first argument ("exit=N" or "signal").
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    char cwd[4096] = {};
    if (!getcwd(cwd, sizeof cwd)) return 3;
    std::printf("cwd=%s\n", cwd);
    for (int i = 1; i < argc; ++i) std::printf("arg=%s\n", argv[i]);
    std::fflush(stdout);
    if (argc > 1 && std::strncmp(argv[1], "exit=", 5) == 0) return std::atoi(argv[1] + 5);
    if (argc > 1 && std::strcmp(argv[1], "signal") == 0) std::raise(SIGKILL);
    return 0;
}
