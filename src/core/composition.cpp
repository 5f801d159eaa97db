#include "core/composition.h"

#include "monitoring/monitoring.h"
#include "profiles/profiles.h"
#include "sensors/sensors.h"

namespace q::core {

const app::Subsystems& subsystems() {
    static const app::Subsystems all = {
        profiles::subsystem(),
        sensors::subsystem(),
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
