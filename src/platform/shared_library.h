#pragma once
// A shared library loaded by the program at run time and released when the object goes.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/install_dirs.h"

namespace q::platform {

// Where "X.Dll" may be, in the order tried: "X.Dll" (ignoring case) or "libX.so" in `dir`, the same
// in `helperDir` (the helpers installed with the program), then "libX.so" through the system's
// library search.
std::vector<std::string> libraryCandidates(const std::filesystem::path& dir, const std::string& dllName,
                                           const std::filesystem::path& helperDir = installedHelperDir());

class SharedLibrary {
  public:
    // Loads the first candidate of `dllName` that loads; see `loaded()`.
    SharedLibrary(const std::filesystem::path& dir, const std::string& dllName,
                  const std::filesystem::path& helperDir = installedHelperDir());
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    // The exported function `name` as `Function`, or null when the library has none.
    template <typename Function>
    Function function(const char* name) const {
        return reinterpret_cast<Function>(symbol(name));
    }

  private:
    void* symbol(const char* name) const;
    void* handle_ = nullptr;
};

}  // namespace q::platform
