/*
 * Derives the helper and data folders from a program's path, giving an empty path when the folder
 * does not exist.
 */
#include "platform/install_dirs.h"

namespace q::platform {

namespace fs = std::filesystem;

namespace {
// Relative to the folder of the program; the build passes the install layout it uses.
#ifndef QUANDREL_HELPER_DIR_FROM_BIN
#define QUANDREL_HELPER_DIR_FROM_BIN "../lib/quandrel"
#endif
#ifndef QUANDREL_DATA_DIR_FROM_BIN
#define QUANDREL_DATA_DIR_FROM_BIN "../share/quandrel"
#endif

fs::path existingBeside(const fs::path& programPath, const char* relative) {
    std::error_code ec;
    // For /usr/bin/quandrel and "../share/quandrel" this gives /usr/share/quandrel, with ".." and
    // links resolved.
    const fs::path dir = fs::weakly_canonical(programPath.parent_path() / relative, ec);
    return !ec && fs::is_directory(dir, ec) ? dir : fs::path();
}

fs::path runningProgram() {
    std::error_code ec;
    // The link names the executable itself, however the program was started.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self;
}
}  // namespace

fs::path helperDirOf(const fs::path& programPath) { return existingBeside(programPath, QUANDREL_HELPER_DIR_FROM_BIN); }

fs::path dataDirOf(const fs::path& programPath) { return existingBeside(programPath, QUANDREL_DATA_DIR_FROM_BIN); }

fs::path installedHelperDir() {
    // Looked up on the first call and kept, so a folder created later goes unnoticed until the
    // next start.
    static const fs::path dir = helperDirOf(runningProgram());
    return dir;
}

fs::path installedDataDir() {
    static const fs::path dir = dataDirOf(runningProgram());
    return dir;
}

}  // namespace q::platform
