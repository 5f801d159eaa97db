#pragma once
// The program in one object: run context, window model, settings, the services the logic calls,
// the bar commands and the state each subsystem keeps. Subsystems add their functions over this
// object in their own folders; the shell itself knows none of them.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "app/commands.h"
#include "app/run_context.h"
#include "app/scramble.h"
#include "app/screen_state.h"
#include "app/settings.h"
#include "app/subsystem.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/process.h"
#include "platform/system_info.h"
#include "ui/services.h"
#include "ui/window.h"

namespace q::app {

struct Services {
    ui::Dialogs& dialogs;
    ui::Clipboard& clipboard;
    platform::Clock& clock;
    platform::Processes& processes;
    platform::Http& http;
    // Whether the machine can reach the internet (the upgrade button depends on it).
    std::function<bool()> internetConnection = platform::hasInternetConnection;
    // Ends the process at once, without the shutdown wipe (the abort while busy).
    std::function<void()> endProcess = [] { std::_Exit(0); };
};

// Where a subsystem joins the shell's own flow; the subsystems fill these when they are wired.
struct ShellHooks {
    std::function<void(App&)> prepareCatalogue;   // the profile list is about to show
    std::function<void(App&)> leaveProfile;       // the side menu goes back to the catalogue
    std::vector<std::function<void(App&)>> shutdown;  // wipe a subsystem's working files
};

class App {
public:
    App(Services services, std::vector<std::string> arguments, std::filesystem::path currentDir,
        const Subsystems& subsystems = {});

    RunContext ctx;
    ui::Window win;
    Services svc;
    Settings settings;
    ScreenState screen;
    CommandRegistry commands;
    ShellHooks hooks;
    // Values of a subsystem that the driver's `ctx` prints, by name.
    std::map<std::string, std::function<std::string(const App&)>> contextValues;

    bool developerMachine() const { return settings.isDeveloperMachine(ctx.computerName); }
    Scrambler scrambler() const { return {settings.scrambleKey, settings.byteKey}; }
    void message(const std::string& text) { svc.dialogs.message(text); }

    // The state a subsystem keeps for the whole run, made on first use.
    template <class State>
    State& state() const {
        std::shared_ptr<void>& slot = states_[std::type_index(typeid(State))];
        if (!slot) slot = std::make_shared<State>();
        return *static_cast<State*>(slot.get());
    }

    // Registers a bar command for any screen, optionally for one button only.
    void addBarCommand(const std::string& caption, CommandRegistry::Handler handler) {
        commands.add({"", 0, caption}, std::move(handler));
    }
    void addBarCommand(int button, const std::string& caption, CommandRegistry::Handler handler) {
        commands.add({"", button, caption}, std::move(handler));
    }
    // Registers a bar command that only answers while the panel or screen `scope` is shown.
    void addPanelCommand(const std::string& scope, int button, const std::string& caption,
                         CommandRegistry::Handler handler) {
        commands.add({scope, button, caption}, std::move(handler));
    }
    // Registers a bar command that only answers in one operating mode (ModeTag).
    void addModeCommand(const std::string& modeTag, int button, const std::string& caption,
                        CommandRegistry::Handler handler) {
        commands.add({kModeScope + modeTag, button, caption}, std::move(handler));
    }
    static constexpr const char* kModeScope = "mode:";
    const CommandRegistry::Handler* barCommand(int button, const std::string& caption);

private:
    mutable std::map<std::type_index, std::shared_ptr<void>> states_;
};

// Attaches the shell's handlers and then those of every subsystem.
void wireWindow(App& app, const Subsystems& subsystems);

}  // namespace q::app
