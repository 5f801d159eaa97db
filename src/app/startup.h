#pragma once
#include <optional>
#include <string>
#include <vector>

namespace q::app {

class App;
struct RunContext;

// Everything between the window's creation and the first usable screen.
void startUp(App& app);

// SwitchLine from arguments 1 to 10, each appended after a blank and trimmed; empty ones add nothing.
std::string joinSwitches(const std::vector<std::string>& arguments);

// "/Delay=" and "/Items=" of the text into ChartDelay and ChartItems.
void applyChartSwitches(RunContext& ctx, const std::string& text);

// The whole number after `name` in the text, read from at most `maxChars` characters up to a blank.
std::optional<long> switchNumber(const std::string& text, const std::string& name, std::size_t maxChars);

// The one line a dashboard file of the family starts with when start-up creates it.
std::string initialDashboardHeader(const std::string& modeTag);

}  // namespace q::app
