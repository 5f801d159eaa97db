#include "core/composition.h"

#include "dashboards/dashboards.h"
#include "monitoring/monitoring.h"
#include "plc_snmp/plc_snmp.h"
#include "profiles/profiles.h"
#include "prtg/prtg.h"
#include "sensors/sensors.h"
#include "update/update.h"

namespace q::core {

const app::Subsystems& subsystems() {
    static const app::Subsystems all = {
        profiles::subsystem(),
        sensors::subsystem(),
        // After the sensors: result monitoring takes over "Monit" and Timer2 of the result screens.
        dashboards::subsystem(),
        update::subsystem(),
        // After the sensors: in the PRTG mode it takes over the level switches of the sensor ranges.
        prtg::subsystem(),
        plc_snmp::subsystem(),
        monitoring::subsystem(),
    };
    return all;
}

std::unique_ptr<app::App> makeApp(app::Services services, std::vector<std::string> arguments,
                                  std::filesystem::path currentDir) {
    auto program = std::make_unique<app::App>(std::move(services), std::move(arguments), std::move(currentDir),
                                              subsystems());
    app::wireWindow(*program, subsystems());
    return program;
}

}  // namespace q::core
