// The answer of the monitoring program and of SapControl as the trees read them: the monitor-set
// lines (sets, monitors, items, log rows), the alert tree and the ODBC table list.
#include "fuzz_input.h"
#include "monitoring/alert_tree.h"
#include "monitoring/monitor_lines.h"

using namespace q;
using namespace q::monitoring;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::inputFile(fuzz::bytesOf(data, size), "Quandrel.Wxx");
    const auto lines = platform::readTextLines(file).value_or(std::vector<std::string>{});
    monitorSetNames(lines);
    for (int own : monitorLines(lines))
        for (const MonitorItem& item : monitorItems(lines, own)) {
            const std::string& line = lines[static_cast<std::size_t>(item.line)];
            itemIdentifier(line);
            itemClass(line);
            familyImageOrOther(Family::Value, line, kActualColumn);
            familyImage(Family::State, line, kHighestColumn);
            generalisedName(item.name, "PRD", "00", true);
        }
    logRows(lines);
    for (const std::string& line : lines) {
        const AlertLine alert = parseAlertLine(line);
        alertImage(alert.colour, alert.value);
    }
    alertTree(lines, false);
    alertTree(lines, true);
    tableNames(lines);
    return 0;
}
