/*
 * Builds the program object from its services, arguments and folder, and decides at click time
 * which command a bar button runs.
 */
#include "app/app.h"

#include "app/form_description.h"

namespace q::app {

App::App(Services services, std::vector<std::string> arguments, std::filesystem::path currentDir,
         const Subsystems& subsystems)
    : win(formDescription(subsystems)), svc(std::move(services)) {
    ctx.arguments = std::move(arguments);
    ctx.currentDir = std::move(currentDir);
}

const CommandRegistry::Handler* App::barCommand(int button, const std::string& caption) {
    return commands.find(button, caption, [this](const std::string& scope) {
        // A scope such as "mode:X" is compared as "X" with the current mode tag; other scopes name
        // a control that must exist and be visible.
        if (scope.starts_with(kModeScope)) return scope.substr(std::char_traits<char>::length(kModeScope)) == ctx.modeTag;
        const ui::Control* panel = win.find(scope);
        return panel && panel->visible;
    });
}

}  // namespace q::app
