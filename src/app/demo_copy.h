#pragma once
// "Try it" from an installed program: the installed demo folder is copied into a folder of the
// user's, and the program runs there, so the installed files are never written.
#include <filesystem>
#include <string>

namespace q::app {

struct DemoCopy {
    std::filesystem::path dir;  // where the demo now lies
    std::string error;          // why it could not be copied (nothing was left half copied)
};

// "Quandrel-Demo" in `home`, or "Quandrel-Demo-2", "-3", ... when that exists.
std::filesystem::path freshDemoDir(const std::filesystem::path& home);

// Copies the files of `source` into `target`, which must not exist or be empty.
DemoCopy copyDemo(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace q::app
