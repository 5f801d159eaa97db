/*
 * Replaces a file with one that only its owner can read or write, by way of a new temporary file
 * beside it.
 */
#include "platform/private_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>

namespace q::platform {

namespace {
bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take only part: if 4 of 10 bytes go out, the next round starts at offset 4.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

bool replacePrivateFile(const std::filesystem::path& path, const std::string& bytes) {
    static std::mt19937 random{std::random_device{}()};
    const std::filesystem::path temp =
        path.parent_path() /
        (".~" + path.filename().string() + "." + std::to_string(getpid()) + "." + std::to_string(random()));
    // O_EXCL refuses an existing name, so mode 0600 applies to a newly created file.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The bytes reach the disk before the rename makes them visible.
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    std::error_code ec;
    if (written && closed) {
        std::filesystem::rename(temp, path, ec);
        if (!ec) return true;
    }
    std::filesystem::remove(temp, ec);
    return false;
}

}  // namespace q::platform
