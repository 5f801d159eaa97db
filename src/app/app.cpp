#include "app/app.h"

#include "app/form_description.h"

namespace q::app {

App::App(Services services, std::vector<std::string> arguments, std::filesystem::path currentDir)
    : win(formDescription()), svc(services) {
    ctx.arguments = std::move(arguments);
    ctx.currentDir = std::move(currentDir);
}

const App::Command* App::barCommand(const std::string& caption) const {
    auto it = barCommands_.find(caption);
    return it == barCommands_.end() ? nullptr : &it->second;
}

}  // namespace q::app
