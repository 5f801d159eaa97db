/*
 * Builds a list of places where a library may be and loads the first one that the dynamic loader
 * accepts. The object owns the resulting handle, so function pointers taken from it must not be
 * used after it is destroyed.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

#include "platform/files.h"
#include "platform/text.h"

namespace q::platform {

namespace {
std::string stemOf(const std::string& dllName) {
    return toLower(dllName).ends_with(".dll") ? dllName.substr(0, dllName.size() - 4) : dllName;
}
}  // namespace

std::vector<std::string> libraryCandidates(const std::filesystem::path& dir, const std::string& dllName,
                                           const std::filesystem::path& helperDir) {
    const std::string soName = "lib" + stemOf(dllName) + ".so";
    std::vector<std::string> candidates;
    for (const auto& folder : {dir, helperDir}) {
        if (folder.empty()) continue;
        for (const std::string& name : {dllName, soName})
            if (auto found = findIgnoringCase(folder, name)) candidates.push_back(found->string());
    }
    // A name without a slash makes dlopen search the system's library directories.
    candidates.push_back(soName);
    return candidates;
}

SharedLibrary::SharedLibrary(const std::filesystem::path& dir, const std::string& dllName,
                             const std::filesystem::path& helperDir) {
    // A file that exists but fails to load is passed over for the next candidate. When none loads,
    // the handle stays null and symbol() answers null.
    for (const std::string& candidate : libraryCandidates(dir, dllName, helperDir))
        if ((handle_ = dlopen(candidate.c_str(), RTLD_LAZY | RTLD_LOCAL))) return;
}

SharedLibrary::~SharedLibrary() {
    if (handle_) dlclose(handle_);
}

void* SharedLibrary::symbol(const char* name) const {
    return handle_ ? dlsym(handle_, name) : nullptr;
}

}  // namespace q::platform
