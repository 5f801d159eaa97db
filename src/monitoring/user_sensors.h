#pragma once
// User sensors of the open profile: the stored command of a SapControl-family sensor and the
// deletion of a user or global sensor.

namespace q::app {
class App;
}

namespace q::monitoring {

void showStoredCommand(app::App& app);  // 241 "SCmd"
void deleteSensor(app::App& app);       // 251 "Delete"

void wireUserSensors(app::App& app);

}  // namespace q::monitoring
