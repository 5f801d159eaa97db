// A definition file (the global file "SAP Quandrel.Gbl" or a profile holding user sensors), its
// lines taken apart as the sensor list and the allocation list take them. The allocation of every
// sensor, saved again as the allocation list saves it and read back, ticks the same profiles and
// leaves every other line as it was.
#include <set>

#include "fuzz_input.h"
#include "monitoring/definition_lines.h"
#include "platform/text.h"
#include "round_trip.h"
#include "sensors/exec.h"
#include "sensors/sensor_list.h"

using namespace q;

namespace {

// The profiles the allocation list ticks: every name that stands between two "#" of the text.
std::vector<std::string> tickedNames(const std::string& allocation) {
    std::set<std::string> names;
    std::size_t from = allocation.find('#');
    while (from != std::string::npos) {
        const std::size_t next = allocation.find('#', from + 1);
        if (next == std::string::npos) break;
        if (next > from + 1) names.insert(allocation.substr(from + 1, next - from - 1));
        from = next;
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> linesWhere(const std::vector<std::string>& lines, const std::string& key, bool ofKey) {
    std::vector<std::string> chosen;
    for (const std::string& line : lines)
        if ((platform::cols(line, 1, 18) == key) == ofKey) chosen.push_back(line);
    return chosen;
}

fuzz::Fields allocationFields(const std::vector<std::string>& lines, const std::string& key) {
    return {{"ticked", platform::join(tickedNames(monitoring::allocationText(lines, key.substr(0, 8), key.substr(8))),
                                      "|")},
            {"other lines", platform::join(linesWhere(lines, key, false), "\n")}};
}

std::vector<std::string> savedAllocation(std::vector<std::string> lines, const std::string& key) {
    const std::vector<std::string> ticked =
        tickedNames(monitoring::allocationText(lines, key.substr(0, 8), key.substr(8)));
    monitoring::removeLines(lines, [&key](const std::string& line) { return platform::cols(line, 1, 18) == key; });
    for (const std::string& line :
         sensors::allocationLines(key.substr(0, 8), key.substr(8), ticked, monitoring::kSavedAllocationLimit))
        lines.push_back(line);
    return lines;
}

void checkAllocationRoundTrip(const std::vector<std::string>& lines, const std::string& key) {
    const std::vector<std::string> written = savedAllocation(lines, key);
    const std::vector<std::string> readBack = fuzz::throughFile(written);
    fuzz::expectSameFields(allocationFields(lines, key), allocationFields(readBack, key), written);
    fuzz::expectSameLines(written, savedAllocation(readBack, key));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::inputFile(fuzz::bytesOf(data, size), "SAP Quandrel.Gbl");
    auto lines = platform::readTextLines(file).value_or(std::vector<std::string>{});
    std::set<std::string> keys;  // prefix and name field of each sensor's lines
    for (const std::string& line : lines) {
        const std::string prefix = platform::cols(line, 1, 8);
        const std::string field = sensors::nameField(line);
        const std::string allocation = monitoring::allocationText(lines, prefix, field);
        monitoring::globalParameter(sensors::joinedPayloads(lines, prefix, field), "SAP CpuUsage", 10);
        monitoring::userParameter(platform::trim(platform::colsFrom(line, 20)));
        monitoring::snmpNameField(line);
        monitoring::definitionAcceptable(platform::trim(field), allocation);
        if (line.size() >= 18) keys.insert(platform::cols(line, 1, 18));
    }
    for (const std::string& key : keys) checkAllocationRoundTrip(lines, key);
    monitoring::removeLines(lines, [](const std::string& line) { return platform::startsWith(line, "# Gbl"); });
    return 0;
}
