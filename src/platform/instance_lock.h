#pragma once
// Keeps a second copy of the program from working in parallel: an exclusive lock on a file
// named after the program in the user's runtime directory (QUANDREL_LOCK_DIR overrides it).
#include <filesystem>
#include <string>

namespace q::platform {

class InstanceLock {
  public:
    explicit InstanceLock(std::string name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False when another process holds the lock.
    bool acquire();
    std::filesystem::path path() const;

  private:
    std::string name_;
    int fd_ = -1;
};

}  // namespace q::platform
