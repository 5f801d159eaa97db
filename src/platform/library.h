#pragma once
#include <filesystem>
#include <string>

#include "platform/install_dirs.h"

namespace q::platform {

// Whether the access library "X.Dll" can be loaded: "X.Dll" (ignoring case) or "libX.so" in `dir`,
// then in `helperDir` (the helpers installed with the program), else "libX.so" through the system's
// library search. The library is released again at once.
bool canLoadLibrary(const std::filesystem::path& dir, const std::string& dllName,
                    const std::filesystem::path& helperDir = installedHelperDir());

}  // namespace q::platform
