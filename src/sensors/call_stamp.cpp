/*
 * Builds the stamp that ends a sensor call from the marker, the checksum of the program's name and
 * the time of day.
 */
#include "sensors/call_stamp.h"

#include <filesystem>

#include "app/app.h"
#include "platform/files.h"
#include "platform/text.h"

namespace q::sensors {

namespace {
constexpr long kCheckModulus = 9973;
// Above the largest second count, 86399, so check and seconds never overlap: "AB" gives 1*65 +
// 2*66 = 197, and at 01:00:00 the number is 19703600. The largest, 997286399, fits a 32-bit long.
constexpr long kSecondsFactor = 100000;

std::string stampName(const std::string& programName) {
    std::string name = std::filesystem::path(programName).filename().string();
    if (name.size() > 4 && platform::equalsIgnoringCase(name.substr(name.size() - 4), ".exe"))
        name.resize(name.size() - 4);
    return platform::toUpper(name);
}
}  // namespace

long stampCheck(const std::string& programName) {
    long sum = 0;
    long position = 1;
    for (const unsigned char byte : stampName(programName)) sum = (sum + position++ * byte) % kCheckModulus;
    return sum;
}

long stampNumber(const std::string& programName, const platform::DateTime& time) {
    const long seconds = time.hour * 3600L + time.minute * 60L + time.second;
    return stampCheck(programName) * kSecondsFactor + seconds;
}

char stampMarker(const app::App& app) {
    // The mode is tested first, so "$" wins even where the file exists.
    if (app.ctx.modeTag == "SapHalvo") return '$';
    if (platform::fileExistsIgnoringCase(app.ctx.currentDir, "SapOrvs.Prf")) return '@';
    return '#';
}

std::string callStamp(const app::App& app, const std::string& programName) {
    return stampMarker(app) + std::to_string(stampNumber(programName, app.svc.clock.now()));
}

}  // namespace q::sensors
