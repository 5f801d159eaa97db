/*
 * Stores bar commands under scope, button and caption, and picks one for a click. The lookup goes
 * from the narrowest match to the widest and ends at the fallback handler.
 */
#include "app/commands.h"

#include <stdexcept>

namespace q::app {

std::string describe(const CommandKey& key) {
    std::string text = key.button ? std::to_string(key.button) : std::string("any button");
    text += " \"" + key.caption + "\"";
    if (!key.scope.empty()) text += " on " + key.scope;
    return text;
}

void CommandRegistry::add(CommandKey key, Handler handler) {
    // The name is made first because the key is moved from in the next statement.
    const std::string name = describe(key);
    if (!commands_.emplace(std::move(key), std::move(handler)).second)
        throw std::logic_error("bar command registered twice: " + name);
}

const CommandRegistry::Handler* CommandRegistry::find(int button, const std::string& caption,
                                                      const IsShown& shown) const {
    // If several shown scopes match, the first in the map's key order wins, not the first
    // registered.
    for (const auto& [key, handler] : commands_)
        if (!key.scope.empty() && key.caption == caption && key.button == button && shown(key.scope)) return &handler;
    for (const auto& [key, handler] : commands_)
        if (!key.scope.empty() && key.caption == caption && key.button == 0 && shown(key.scope)) return &handler;
    // For button 111 this tries the unscoped key with 111, then the one with 0.
    for (int number : {button, 0})
        if (auto it = commands_.find({"", number, caption}); it != commands_.end()) return &it->second;
    return fallback_ ? &fallback_ : nullptr;
}

bool CommandRegistry::answers(int button, const std::string& caption) const {
    // Visibility plays no part here, and setting a fallback handler is not enough: the caption
    // must be declared.
    if (declaredFallbacks_.contains({button, caption}) || declaredFallbacks_.contains({0, caption})) return true;
    for (const auto& [key, handler] : commands_)
        if (key.caption == caption && (key.button == button || key.button == 0 || button == 0)) return true;
    return false;
}

}  // namespace q::app
