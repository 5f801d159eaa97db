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
#include "sensors/chart_state.h"
#include "sensors/run_state.h"
#include "sensors/sensor_state.h"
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
    sensors::SensorState sensors;
    sensors::RunState run;
    sensors::ChartState chart;

    bool developerMachine() const { return settings.isDeveloperMachine(ctx.computerName); }
    profiles::Scrambler scrambler() const { return {settings.scrambleKey, settings.byteKey}; }
    void message(const std::string& text) { svc.dialogs.message(text); }

    // Bar-button commands: the click handler of a bar button looks its caption up here. A command
    // registered for one button number wins over one registered for the caption on any button.
    using Command = std::function<void(int button)>;
    void addBarCommand(const std::string& caption, Command command) { addBarCommand(0, caption, std::move(command)); }
    void addBarCommand(int button, const std::string& caption, Command command) {
        barCommands_[{button, caption}] = std::move(command);
    }
    // What runs for a caption no command claims (the default bar of the result screen).
    void setUnclaimedBarCommand(Command command) { unclaimedBarCommand_ = std::move(command); }
    const Command* barCommand(int button, const std::string& caption) const;

private:
    std::map<std::pair<int, std::string>, Command> barCommands_;
    Command unclaimedBarCommand_;
};

}  // namespace q::app
