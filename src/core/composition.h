#pragma once
// The one place that lists the program's subsystems and builds the program from them.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"

namespace q::core {

// Every subsystem, in the order its controls join the window and its handlers are wired.
const app::Subsystems& subsystems();

// The program with every subsystem wired, before start-up.
std::unique_ptr<app::App> makeApp(app::Services services, std::vector<std::string> arguments,
                                  std::filesystem::path currentDir);

}  // namespace q::core
