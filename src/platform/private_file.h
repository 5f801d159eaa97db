#pragma once
// Atomic replace of a file that only its owner may read (it holds recoverable secrets).
#include <filesystem>
#include <string>

namespace q::platform {

// Writes the bytes to a new temporary file (mode 0600) beside `path`, flushes it to disk and
// renames it over `path`. On failure the old file is left untouched and the temporary removed.
bool replacePrivateFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace q::platform
