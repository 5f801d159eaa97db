// The family log and a tile's trace file, read back as the log list and the trace view do.
#include "dashboards/tile_log.h"
#include "fuzz_input.h"

using namespace q;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::inputFile(fuzz::bytesOf(data, size), "SapOrvs.Log");
    const auto lines = platform::readTextLines(file).value_or(std::vector<std::string>{});
    dashboards::readLogRows(lines);
    for (const std::string& line : lines) {
        dashboards::readLogLine(line);
        dashboards::readTraceLine(line);
    }
    return 0;
}
