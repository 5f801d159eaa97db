/*
 * Replays queued answers in place of a user. Every dialog first records its text and then takes at
 * most one answer from the front of the queue, so answers must be queued in the order the dialogs
 * appear.
 */
#include "ui/services.h"

namespace q::ui {

std::optional<std::string> ScriptedDialogs::nextAnswer() {
    if (answers_.empty()) return std::nullopt;
    std::string answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void ScriptedDialogs::message(const std::string& text) {
    shown_.push_back("message: " + text);
    // A queued "ok" belongs to this message; other answers wait for their question.
    if (!answers_.empty() && answers_.front() == "ok") answers_.pop_front();
}

bool ScriptedDialogs::ask(const std::string& text) {
    shown_.push_back("ask: " + text);
    const auto answer = nextAnswer();
    return answer && (*answer == "yes" || *answer == "ok");
}

std::optional<std::string> ScriptedDialogs::input(const std::string& title, const std::string& prompt,
                                                  const std::string& initial) {
    shown_.push_back("input: " + title + " | " + prompt + " | " + initial);
    // "cancel" and an empty queue both give nothing, "ok" accepts the initial text, and anything
    // else is returned as typed.
    const auto answer = nextAnswer();
    if (!answer || *answer == "cancel") return std::nullopt;
    if (*answer == "ok") return initial;
    return answer;
}

std::vector<std::string> ScriptedDialogs::takeShown() {
    std::vector<std::string> taken;
    taken.swap(shown_);
    return taken;
}

}  // namespace q::ui
