// A family's dashboard definition file, read as the tile screen reads it, then every tile checked
// and written back into its lines as the tile editor does.
#include "dashboards/dashboard_file.h"
#include "fuzz_input.h"

using namespace q;
using namespace q::dashboards;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::inputFile(fuzz::bytesOf(data, size), "SapOrvs.Prf");
    DashboardRead read = readDashboard(file);
    if (!read.ok()) return 0;
    const Family& family = families()[0];
    Dashboard& dashboard = read.dashboard;
    const GridSettings settings = dashboard.settings();
    headerLine(settings, family);
    for (const TileDefinition& definition : dashboard.tiles()) {
        validate(definition, family);
        tileDefinitionLines(definition);
        dashboard.tile(definition.tile.key);
    }
    putSettings(dashboard, family, settings);
    return 0;
}
