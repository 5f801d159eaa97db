/*
 * Tests a library by building a temporary SharedLibrary, which ends with the return statement.
 */
#include "platform/library.h"

#include "platform/shared_library.h"

namespace q::platform {

bool canLoadLibrary(const std::filesystem::path& dir, const std::string& dllName,
                    const std::filesystem::path& helperDir) {
    return SharedLibrary(dir, dllName, helperDir).loaded();
}

}  // namespace q::platform
