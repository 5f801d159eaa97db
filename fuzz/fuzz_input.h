#pragma once
// What every fuzz target shares: the input as bytes, and as a file for readers that take one.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/files.h"

namespace q::fuzz {

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// One folder per fuzzing process, removed when the process ends normally.
class InputFolder {
  public:
    InputFolder()
        : path_(std::filesystem::temp_directory_path() / ("quandrel-fuzz-" + std::to_string(getpid()))) {
        std::error_code error;
        std::filesystem::create_directories(path_, error);
    }
    ~InputFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The input written to `name` in the process's folder, as the program finds the file it reads.
inline std::filesystem::path inputFile(std::string_view bytes, const std::string& name) {
    static const InputFolder folder;
    const std::filesystem::path file = folder.path() / name;
    platform::replaceFileAtomically(file, std::string(bytes));
    return file;
}

}  // namespace q::fuzz
