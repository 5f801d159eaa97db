#pragma once
// The bar commands: which handler a click on a bar button runs. A command is registered for the
// screen or panel that offers it (or for any screen), for one button (or any), and its caption.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace q::app {

struct CommandKey {
    std::string scope;  // a panel or screen that must be shown; empty: any screen
    int button = 0;     // 111..251; 0: any button
    std::string caption;

    auto operator<=>(const CommandKey&) const = default;
};

std::string describe(const CommandKey& key);

class CommandRegistry {
public:
    using Handler = std::function<void(int button)>;
    using IsShown = std::function<bool(const std::string& scope)>;

    // A key registered twice is a wiring fault: refused with std::logic_error naming the key.
    void add(CommandKey key, Handler handler);
    // What runs for a caption no command claims (the default bar of the result screen).
    void setFallback(Handler handler) { fallback_ = std::move(handler); }
    // A caption offered on a button (0: any) that is meant to fall to the default bar.
    void declareFallback(int button, const std::string& caption) { declaredFallbacks_.insert({button, caption}); }

    // The handler of a click: a command of a shown scope first, then one for any screen; a
    // command for the button wins over one for any button. The fallback when none claims it.
    const Handler* find(int button, const std::string& caption, const IsShown& shown) const;

    // Whether some command (in any scope) claims the caption on the button, or it is declared to
    // fall to the default bar.
    bool answers(int button, const std::string& caption) const;

private:
    std::map<CommandKey, Handler> commands_;
    std::set<std::pair<int, std::string>> declaredFallbacks_;
    Handler fallback_;
};

}  // namespace q::app
