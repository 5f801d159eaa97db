#include "app/app.h"

#include "app/form_description.h"

namespace q::app {

App::App(Services services, std::vector<std::string> arguments, std::filesystem::path currentDir)
    : win(formDescription()), svc(services) {
    ctx.arguments = std::move(arguments);
    ctx.currentDir = std::move(currentDir);
}

const App::Command* App::barCommand(int button, const std::string& caption) const {
    for (int number : {button, 0})
        if (auto it = barCommands_.find({number, caption}); it != barCommands_.end()) return &it->second;
    return unclaimedBarCommand_ ? &unclaimedBarCommand_ : nullptr;
}

}  // namespace q::app
