#pragma once
// The log view: what the monitoring program did per system, from the "* " lines of its answer.

namespace q::app {
class App;
}

namespace q::monitoring {

void showLogs(app::App& app);  // 251 "Log(s)"

void wireLogView(app::App& app);

}  // namespace q::monitoring
