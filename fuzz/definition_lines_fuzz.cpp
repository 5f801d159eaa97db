// A definition file (the global file "SAP Quandrel.Gbl" or a profile holding user sensors), its
// lines taken apart as the sensor list and the allocation list take them.
#include "fuzz_input.h"
#include "monitoring/definition_lines.h"
#include "platform/text.h"
#include "sensors/sensor_list.h"

using namespace q;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::inputFile(fuzz::bytesOf(data, size), "SAP Quandrel.Gbl");
    auto lines = platform::readTextLines(file).value_or(std::vector<std::string>{});
    for (const std::string& line : lines) {
        const std::string prefix = platform::cols(line, 1, 8);
        const std::string field = sensors::nameField(line);
        const std::string allocation = monitoring::allocationText(lines, prefix, field);
        monitoring::globalParameter(sensors::joinedPayloads(lines, prefix, field), "SAP CpuUsage", 10);
        monitoring::userParameter(platform::trim(platform::colsFrom(line, 20)));
        monitoring::snmpNameField(line);
        monitoring::definitionAcceptable(platform::trim(field), allocation);
    }
    monitoring::removeLines(lines, [](const std::string& line) { return platform::startsWith(line, "# Gbl"); });
    return 0;
}
