#pragma once
// The program in one object: run context, window model, settings and the services the logic
// calls. Each subsystem adds its functions over this object in its own folder.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/run_context.h"
#include "app/screen_state.h"
#include "app/settings.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/process.h"
#include "profiles/profile_state.h"
#include "profiles/scramble.h"
#include "ui/services.h"
#include "ui/window.h"

namespace q::app {

struct Services {
    ui::Dialogs& dialogs;
    ui::Clipboard& clipboard;
    platform::Clock& clock;
    platform::Processes& processes;
    platform::Http& http;
};

class App {
public:
    App(Services services, std::vector<std::string> arguments, std::filesystem::path currentDir);

    RunContext ctx;
    ui::Window win;
    Services svc;
    Settings settings;
    ScreenState screen;
    profiles::ProfileState profiles;

    bool developerMachine() const { return settings.isDeveloperMachine(ctx.computerName); }
    profiles::Scrambler scrambler() const { return {settings.scrambleKey, settings.byteKey}; }
    void message(const std::string& text) { svc.dialogs.message(text); }

    // Bar-button commands: the click handler of a bar button looks its caption up here.
    using Command = std::function<void(int button)>;
    void addBarCommand(const std::string& caption, Command command) { barCommands_[caption] = std::move(command); }
    const Command* barCommand(const std::string& caption) const;

private:
    std::map<std::string, Command> barCommands_;
};

}  // namespace q::app
