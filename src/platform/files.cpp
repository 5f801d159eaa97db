/*
 * Finds, reads, writes and deletes files, reporting failure through the return value. Lookups try
 * the exact name before scanning the folder. Line writing goes through joinCrLf and the atomic
 * replace, while writeLineFile overwrites its target in place.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/text.h"

namespace q::platform {

std::optional<fs::path> findIgnoringCase(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    const fs::path exact = dir / name;
    // The exact spelling wins, so with both "A.txt" and "a.txt" present the one asked for is
    // returned. Otherwise the first match in readdir order is taken, and that order is
    // unspecified.
    if (fs::exists(exact, ec)) return exact;
    // Plain readdir: only the entry that matches becomes a path, which keeps the search of a
    // directory of thousands of profiles cheap.
    DIR* folder = opendir(dir.empty() ? "." : dir.c_str());
    // A folder that cannot be opened gives the same answer as one without a match.
    if (!folder) return std::nullopt;
    std::optional<fs::path> found;
    while (const dirent* entry = readdir(folder)) {
        if (equalsIgnoringCase(entry->d_name, name)) {
            found = dir / entry->d_name;
            break;
        }
    }
    closedir(folder);
    return found;
}

fs::path resolveIgnoringCase(const fs::path& dir, const std::string& name) {
    return findIgnoringCase(dir, name).value_or(dir / name);
}

bool fileExistsIgnoringCase(const fs::path& dir, const std::string& name) {
    return findIgnoringCase(dir, name).has_value();
}

bool fileExists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

namespace {
// Empties the file itself, never what a link points to (symbolic or hard), and never waits on a
// FIFO or device: the type is checked on the descriptor that was opened, so a swap after a check
// cannot fool it.
void truncateRegularFile(const fs::path& path) {
    // O_NOFOLLOW makes the open fail on a symbolic link, and O_NONBLOCK makes it fail at once on a
    // FIFO without a reader instead of waiting for one.
    const int fd = open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info {};
    // With a link count above 1 the contents stay, because another name still refers to them;
    // wipeFile then removes just this name.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1) (void)ftruncate(fd, 0);
    close(fd);
}

bool entryPresent(const fs::path& path) {
    struct stat info {};
    // lstat looks at the link itself, so a symbolic link whose target is gone still counts as
    // present.
    return lstat(path.c_str(), &info) == 0;
}
}  // namespace

bool wipeFile(const fs::path& path) {
    if (!entryPresent(path)) return true;
    truncateRegularFile(path);
    std::error_code ec;
    fs::remove(path, ec);
    // The result comes from looking again, not from the remove call, so a file that something else
    // deleted meanwhile also counts as wiped.
    return !entryPresent(path);
}

bool writeLineFile(const fs::path& path, const std::string& line) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << line << "\r\n";
    // Closing writes out the buffered bytes, so a full disk may show only here; fail() has to be
    // asked afterwards.
    out.close();
    return !out.fail();
}

bool folderExists(const fs::path& path) {
    struct statvfs info {};
    // A relative path has no root part and is checked against "/".
    const fs::path root = path.root_path().empty() ? fs::path("/") : path.root_path();
    if (statvfs(root.c_str(), &info) != 0) return false;
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::optional<std::string> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

std::optional<FileHead> readHead(const fs::path& path, std::size_t limit) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    FileHead head;
    // Sized to the file, not to the limit: a short answer does not pay for a large buffer.
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    // A 300-byte file with a limit of 1000 gets a 300-byte buffer, a 5000-byte file one of 1000.
    // If the size is unknown, the limit itself is used.
    head.bytes.resize(ec ? limit : static_cast<std::size_t>(std::min<std::uintmax_t>(size, limit)));
    in.read(head.bytes.data(), static_cast<std::streamsize>(head.bytes.size()));
    if (in.bad()) return std::nullopt;
    // The file may have shrunk since its size was taken, so the buffer is cut to the bytes that
    // really arrived.
    head.bytes.resize(static_cast<std::size_t>(in.gcount()));
    head.more = in.peek() != std::ifstream::traits_type::eof();
    return head;
}

std::optional<std::vector<std::string>> readTextLines(const fs::path& path) {
    std::error_code ec;
    // On Linux a directory can be opened for reading and fails only at the read, so it is ruled
    // out first.
    if (fs::is_directory(path, ec)) return std::nullopt;
    auto bytes = readBytes(path);
    if (!bytes) return std::nullopt;
    return splitLines(*bytes);
}

std::string joinCrLf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

bool replaceFileAtomically(const fs::path& path, const std::string& bytes) {
    static std::mt19937 random{std::random_device{}()};
    // The temporary file must share the target's folder, since a rename cannot cross file systems.
    // Process id and random number keep parallel writers apart.
    const fs::path temp = path.parent_path() / (".~" + path.filename().string() + "." +
                                                std::to_string(getpid()) + "." + std::to_string(random()));
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            fs::remove(temp, ec);
            return false;
        }
    }
    // The stream's block has ended, so the temporary file is closed before it takes over the
    // target's name.
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool writeTextLines(const fs::path& path, const std::vector<std::string>& lines) {
    return replaceFileAtomically(path, joinCrLf(lines));
}

}  // namespace q::platform
