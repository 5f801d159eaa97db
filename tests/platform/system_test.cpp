/*
 * Checks the wrappers around the operating system and the network: host and user names, the
 * instance lock, library loading, HTTP downloads and the clock. The tests use real files, shared
 * objects and a test HTTP server. The lock and clock tests steer the code through environment
 * variables, which belong to the whole process; they are unset after use so that later tests do
 * not inherit them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <regex>

#include "platform/clock.h"
#include "platform/http.h"
#include "platform/instance_lock.h"
#include "platform/library.h"
#include "platform/system_info.h"
#include "support/http_server.h"
#include "support/test_support.h"

namespace q::platform {

using test::TempDir;
namespace fs = std::filesystem;

TEST(SystemInfo, NamesAndAddressComeFromTheSystem) {
    char host[256] = {};
    // A truncated name need not be terminated, so the last byte is held back and stays zero.
    gethostname(host, sizeof host - 1);
    EXPECT_EQ(computerName(), host);
    EXPECT_FALSE(userName().empty());
    EXPECT_TRUE(std::regex_match(localIPv4Address(), std::regex(R"(\d+\.\d+\.\d+\.\d+)")));
}

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstEnds) {
    TempDir dir;
    setenv("QUANDREL_LOCK_DIR", dir.path().c_str(), 1);
    {
        // Both holders end with this scope, `second` before `first`. The end of `first` is what
        // lets `third` acquire the lock.
        InstanceLock first("Quandrel");
        ASSERT_TRUE(first.acquire());
        EXPECT_EQ(first.path(), dir / "Quandrel");
        InstanceLock second("Quandrel");
        EXPECT_FALSE(second.acquire());
    }
    InstanceLock third("Quandrel");
    EXPECT_TRUE(third.acquire());
    unsetenv("QUANDREL_LOCK_DIR");
}

TEST(LibraryProbe, LoadsOnlyRealLibraries) {
    TempDir dir;
    // The file exists under the asked name, so finding it is not enough: it has to load.
    dir.write("LibRfc32.Dll", "not a shared object");
    EXPECT_FALSE(canLoadLibrary(dir.path(), "LibRfc32.Dll"));
    EXPECT_FALSE(canLoadLibrary(dir.path(), "SpsSnsr.Dll"));

    // A real library answers under its Windows name as well as under the usual "libX.so".
    fs::copy_file(test::helperProgram("libProbeSnsr.so"), dir / "probesnsr.dll");
    EXPECT_TRUE(canLoadLibrary(dir.path(), "ProbeSnsr.Dll"));
    // With the lower-case copy gone, the last success can come from "libProbeSnsr.so" alone.
    fs::remove(dir / "probesnsr.dll");
    EXPECT_FALSE(canLoadLibrary(dir.path(), "ProbeSnsr.Dll"));
    fs::copy_file(test::helperProgram("libProbeSnsr.so"), dir / "libProbeSnsr.so");
    EXPECT_TRUE(canLoadLibrary(dir.path(), "ProbeSnsr.Dll"));
}

TEST(Http, GetsIntoAFileAndKeepsTheOldFileOnFailure) {
    test::HttpServer server;
    server.serve("/Sensors.Txt", {200, "line 1\r\nline 2\r\n"});
    TempDir dir;
    CurlHttp http(5);
    const HttpResult ok = http.get(server.url("/Sensors.Txt"), dir / "Sensors.Txt");
    ASSERT_TRUE(ok.ok) << ok.error;
    EXPECT_EQ(dir.read("Sensors.Txt"), "line 1\r\nline 2\r\n");

    const HttpResult missing = http.get(server.url("/missing"), dir / "Sensors.Txt");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.status, 404);
    // The body of the 404 answer must not replace the earlier download.
    EXPECT_EQ(dir.read("Sensors.Txt"), "line 1\r\nline 2\r\n");

    // libcurl can read file: URLs itself, so the refusal has to be built into the wrapper.
    EXPECT_FALSE(http.get("file:///etc/passwd", dir / "x").ok);
    EXPECT_FALSE(dir.exists("x"));
}

TEST(Clock, FixedByTheEnvironmentWhenSet) {
    setenv("QUANDREL_NOW", "2026-02-03 04:05:06", 1);
    const DateTime at = SystemClock().now();
    unsetenv("QUANDREL_NOW");
    EXPECT_EQ(at.timeText(), "04:05:06");
    EXPECT_EQ(at.dateText(), "03.02.26");
    EXPECT_EQ(at.dayOfWeek(), 3);  // a Tuesday, counted from Sunday = 1
    // 31 days of January plus 3 make 34.
    EXPECT_EQ(at.dayOfYear(), 34);

    setenv("QUANDREL_NOW", "not a time", 1);
    const DateTime live = SystemClock().now();
    unsetenv("QUANDREL_NOW");
    // A value that does not parse is ignored and the real time is used.
    EXPECT_GE(live.year, 2024);
    // Each field looks plausible alone, so the parser has to know the length of the month.
    EXPECT_FALSE(parseDateTime("2026-02-30 00:00:00"));
    EXPECT_FALSE(parseDateTime("2026-02-03 24:00:00"));
}

}  // namespace q::platform
