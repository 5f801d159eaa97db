#pragma once
// File helpers. Names in the program directory compare without case, text files
// hold Windows-1252 bytes with CR LF line ends, and user files are replaced atomically.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace q::platform {

namespace fs = std::filesystem;

// The entry of `dir` whose name equals `name` ignoring ASCII case, if any.
std::optional<fs::path> findIgnoringCase(const fs::path& dir, const std::string& name);

// The existing entry matching `name` ignoring case, else dir / name as given.
fs::path resolveIgnoringCase(const fs::path& dir, const std::string& name);

bool fileExistsIgnoringCase(const fs::path& dir, const std::string& name);

// True when something exists at the path. A path that cannot be checked (a name too long,
// a folder that cannot be read) counts as missing, so user text never throws here.
bool fileExists(const fs::path& path);

// Truncates the file to zero length, then deletes it. True when it is gone or never existed.
bool wipeFile(const fs::path& path);

// Creates or overwrites a text file holding exactly this one line.
bool writeLineFile(const fs::path& path, const std::string& line);

// True when the path is an existing directory on a readable file system.
bool folderExists(const fs::path& path);

// Whole-file text read; lines split at LF with a trailing CR removed. Nothing when unreadable.
std::optional<std::vector<std::string>> readTextLines(const fs::path& path);
std::optional<std::string> readBytes(const fs::path& path);

// At most the first `limit` bytes of a file, and whether more follow: a file of any size is read
// only as far as it is needed. Nothing when unreadable.
struct FileHead {
    std::string bytes;
    bool more = false;
};
std::optional<FileHead> readHead(const fs::path& path, std::size_t limit);

// Joins lines with CR LF (every line ends with CR LF).
std::string joinCrLf(const std::vector<std::string>& lines);

// Writes the bytes to a temporary file beside `path` and renames it over `path`.
// On failure the old file is left untouched and the temporary file removed.
bool replaceFileAtomically(const fs::path& path, const std::string& bytes);

// Whole-file text write through the atomic replace, CR LF line ends.
bool writeTextLines(const fs::path& path, const std::vector<std::string>& lines);

}  // namespace q::platform
