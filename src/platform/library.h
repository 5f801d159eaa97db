#pragma once
#include <filesystem>
#include <string>

namespace q::platform {

// Whether the access library "X.Dll" can be loaded: "X.Dll" (ignoring case) or "libX.so" in `dir`,
// else "libX.so" through the system's library search. The library is released again at once.
bool canLoadLibrary(const std::filesystem::path& dir, const std::string& dllName);

}  // namespace q::platform
