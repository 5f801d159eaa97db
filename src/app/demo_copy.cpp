/*
 * Picks a free folder name for the demo and copies the demo there. File system errors are
 * collected in error codes and returned as text instead of being thrown.
 */
#include "app/demo_copy.h"

namespace q::app {

namespace fs = std::filesystem;

// Only a name is chosen and nothing is created: with "Quandrel-Demo" and "Quandrel-Demo-2"
// present, the result ends in "-3".
fs::path freshDemoDir(const fs::path& home) {
    std::error_code ec;
    fs::path dir = home / "Quandrel-Demo";
    for (int n = 2; fs::exists(dir, ec) || ec; ++n) dir = home / ("Quandrel-Demo-" + std::to_string(n));
    return dir;
}

DemoCopy copyDemo(const fs::path& source, const fs::path& target) {
    std::error_code ec;
    if (!fs::is_directory(source, ec)) return {{}, "No demo found at " + source.string() + "."};
    if (fs::exists(target, ec) && !fs::is_empty(target, ec))
        return {{}, target.string() + " is not empty; give a new or empty folder for the demo."};
    fs::create_directories(target, ec);
    if (!ec) fs::copy(source, target, fs::copy_options::recursive, ec);
    if (ec) {
        // The reason is saved first because the removal below reuses the same error code.
        const std::string reason = ec.message();
        fs::remove_all(target, ec);
        return {{}, "Cannot copy the demo to " + target.string() + ": " + reason + "."};
    }
    // The copy is the user's own: installed files are read-only, the copy must be writable.
    std::error_code walkError;
    // The walk has its own error code, so a failed permission change on one entry does not stop
    // it.
    for (fs::recursive_directory_iterator it(target, walkError), end; !walkError && it != end; it.increment(walkError))
        fs::permissions(it->path(), fs::perms::owner_write, fs::perm_options::add, ec);
    return {target, {}};
}

}  // namespace q::app
