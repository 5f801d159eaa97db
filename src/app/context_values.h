#pragma once
#include <optional>
#include <string>

namespace q::app {

class App;

// A run-context value by its name ("ModeTag", "ChartDelay", ...), as text.
std::optional<std::string> contextValue(const App& app, const std::string& name);

}  // namespace q::app
