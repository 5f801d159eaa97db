#include "platform/library.h"

#include <dlfcn.h>

#include "platform/files.h"
#include "platform/text.h"

namespace q::platform {

namespace {
bool tryLoad(const std::string& name) {
    void* handle = dlopen(name.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) return false;
    dlclose(handle);
    return true;
}

std::string stemOf(const std::string& dllName) {
    return toLower(dllName).ends_with(".dll") ? dllName.substr(0, dllName.size() - 4) : dllName;
}
}  // namespace

bool canLoadLibrary(const std::filesystem::path& dir, const std::string& dllName,
                    const std::filesystem::path& helperDir) {
    const std::string soName = "lib" + stemOf(dllName) + ".so";
    for (const auto& folder : {dir, helperDir}) {
        if (folder.empty()) continue;
        for (const std::string& name : {dllName, soName})
            if (auto found = findIgnoringCase(folder, name); found && tryLoad(found->string())) return true;
    }
    return tryLoad(soName);
}

}  // namespace q::platform
