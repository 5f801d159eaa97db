// quandrel-drive [--dir DIR] [SCRIPT]: the program headless, driven by a script.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/script_driver.h"
#include "core/composition.h"
#include "platform/memory.h"

// Reads the arguments, checks the directory and the script, makes the directory current and runs a
// ScriptDriver on the script file or, without one, on standard input. Errors found before the
// driver starts return 2; after that the driver's result is the exit code.
int main(int argc, char** argv) {
    q::platform::keepFreedMemoryForReuse();
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::current_path(ec);
    const char* scriptPath = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--dir" && i + 1 < argc) {
            dir = std::filesystem::absolute(argv[++i], ec);
        } else if (!scriptPath) {
            scriptPath = argv[i];
        } else {
            std::cerr << "usage: quandrel-drive [--dir DIR] [SCRIPT]\n";
            return 2;
        }
    }
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        std::cerr << "quandrel-drive: no directory " << dir << "\n";
        return 2;
    }
    std::ifstream script;
    if (scriptPath) {
        // Opened before the directory changes, so a relative script path counts from where the
        // program was started and not from --dir.
        script.open(scriptPath);
        if (!script) {
            std::cerr << "quandrel-drive: cannot read " << scriptPath << "\n";
            return 2;
        }
    }
    std::filesystem::current_path(dir, ec);
    if (ec) {
        std::cerr << "quandrel-drive: cannot enter " << dir << "\n";
        return 2;
    }
    q::app::ScriptDriver driver(dir, std::cout, q::core::subsystems());
    return driver.run(scriptPath ? static_cast<std::istream&>(script) : std::cin);
}
