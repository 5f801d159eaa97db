/*
 * Gives a test a scratch directory that lasts as long as its DashboardDir object, and moves file
 * contents in and out as raw bytes. Binary mode on both sides keeps line ends exactly as written.
 */
#pragma once
// A temporary dashboard directory for the dashboard tests, and the fixtures.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace q::dashboards::test {

namespace fs = std::filesystem;

inline fs::path fixture(const std::string& name) {
    return fs::path(QUANDREL_TEST_DATA) / "dashboards" / name;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
inline std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DashboardDir {
  public:
    DashboardDir() {
        std::random_device random;
        path_ = fs::temp_directory_path() /
                ("quandrel-dash-" + std::to_string(getpid()) + "-" + std::to_string(random()));
        fs::create_directories(path_);
    }
    ~DashboardDir() {
        // With an error code remove_all reports a failed removal there instead of throwing out of
        // the destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }
    void copyFixture(const std::string& name) const { fs::copy_file(fixture(name), path_ / name); }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const { return bytesOf(path_ / name); }

  private:
    fs::path path_;
};

}  // namespace q::dashboards::test
