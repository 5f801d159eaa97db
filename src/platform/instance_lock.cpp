/*
 * Holds an exclusive flock on a file while the object lives; the destructor closes the descriptor,
 * which drops the lock but leaves the file.
 */
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace q::platform {

InstanceLock::InstanceLock(std::string name) : name_(std::move(name)) {}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) close(fd_);
}

std::filesystem::path InstanceLock::path() const {
    // A variable set to an empty string is passed over like an unset one.
    for (const char* variable : {"QUANDREL_LOCK_DIR", "XDG_RUNTIME_DIR", "TMPDIR"})
        if (const char* dir = std::getenv(variable); dir && *dir) return std::filesystem::path(dir) / name_;
    return std::filesystem::path("/tmp") / name_;
}

bool InstanceLock::acquire() {
    if (fd_ >= 0) return true;
    const int fd = open(path().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return true;  // no place for a lock: do not keep the user from working
    // LOCK_NB returns at once instead of waiting for the holder.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

}  // namespace q::platform
