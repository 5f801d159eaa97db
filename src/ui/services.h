#pragma once
// Services the logic calls for things a user answers or that live outside the window.
// The Qt view supplies real ones; tests and the script driver supply the scripted ones.
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace q::ui {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void message(const std::string& text) = 0;
    virtual bool ask(const std::string& text) = 0;  // Yes/No question: true for Yes
    // Input box; nothing when cancelled.
    virtual std::optional<std::string> input(const std::string& title, const std::string& prompt,
                                             const std::string& initial) = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const std::string& text) = 0;
    virtual std::string text() const = 0;
};

// Answers dialogs from a queue and records every dialog shown. Unanswered questions answer No,
// unanswered input boxes are cancelled.
class ScriptedDialogs : public Dialogs {
public:
    void queueAnswer(const std::string& answer) { answers_.push_back(answer); }
    void message(const std::string& text) override;
    bool ask(const std::string& text) override;
    std::optional<std::string> input(const std::string& title, const std::string& prompt,
                                     const std::string& initial) override;

    // "message: TEXT", "ask: TEXT", "input: TITLE | PROMPT | DEFAULT" since the last take.
    std::vector<std::string> takeShown();
    const std::vector<std::string>& shown() const { return shown_; }

private:
    std::optional<std::string> nextAnswer();
    std::deque<std::string> answers_;
    std::vector<std::string> shown_;
};

class MemoryClipboard : public Clipboard {
public:
    void setText(const std::string& text) override { text_ = text; }
    std::string text() const override { return text_; }

private:
    std::string text_;
};

}  // namespace q::ui
