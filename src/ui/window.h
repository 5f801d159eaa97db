#pragma once
// The one window: every control of the form description plus the event handlers the logic
// attaches to them. User actions (from the Qt view, the script driver or a test) come in
// through the event methods, which update the control as the toolkit would and then run the handler.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/control.h"

namespace q::ui {

class Window {
public:
    explicit Window(const std::vector<ControlSpec>& form);

    Control* find(const std::string& name);  // ignoring case; nullptr when absent
    Control& at(const std::string& name);    // a control the program itself names; throws when absent
    std::deque<Control>& controls() { return controls_; }
    // Marks every control, so that a view attached afresh shows the whole window.
    void markAllChanged();

    // Handlers.
    using Action = std::function<void()>;
    using IndexAction = std::function<void(int)>;
    void onClick(const std::string& name, Action action);
    void onDoubleClick(const std::string& name, IndexAction action);
    void onChange(const std::string& name, Action action);
    void onSelect(const std::string& name, Action action);
    void onHeader(const std::string& name, IndexAction action);
    void onTick(const std::string& name, Action action);
    void onHover(const std::string& name, Action action);
    void onBackgroundHover(Action action) { backgroundHover_ = std::move(action); }
    // Hover over a control that has no hover handler of its own.
    void onDefaultHover(std::function<void(const std::string&)> action) { defaultHover_ = std::move(action); }
    void onClose(Action action) { closeAction_ = std::move(action); }

    // User events. Each returns false when the control does not exist or cannot take the event.
    bool click(const std::string& name);
    bool doubleClick(const std::string& name, int row);
    bool selectRows(const std::string& name, const std::vector<int>& rows);
    bool typeText(const std::string& name, const std::string& text);
    bool pickItem(const std::string& name, int index);
    // The caption of a list row edited in place; runs the list's change handler.
    bool editRow(const std::string& name, int row, const std::string& text);
    bool setChecked(const std::string& name, bool checked);
    // Marks the first occurrence of `text` in a memo or the message pane.
    bool markText(const std::string& name, const std::string& text);
    bool clickHeader(const std::string& name, int column);
    bool tick(const std::string& name);
    bool hover(const std::string& name);  // empty name: the mouse is over the background
    void close();                          // runs the close handler once
    bool closed() const { return closed_; }

    // Long work: the busy cursor, and a hook the view uses to repaint while the logic blocks.
    bool busy() const { return busy_; }
    void setBusy(bool busy);
    void repaint();
    void setRepaintHook(Action hook) { repaintHook_ = std::move(hook); }

    // Text typed into an edit passes its key filter and length limit, as at the keyboard.
    static std::string filterTyped(const Control& edit, const std::string& text);

private:
    std::map<std::string, std::size_t> index_;  // upper-cased name -> position
    std::deque<Control> controls_;
    std::map<std::string, Action> click_, change_, select_, tick_, hover_;
    std::map<std::string, IndexAction> doubleClick_, header_;
    Action backgroundHover_, closeAction_, repaintHook_;
    std::function<void(const std::string&)> defaultHover_;
    bool busy_ = false;
    bool closed_ = false;

    static std::string key(const std::string& name);
    static void run(const std::map<std::string, Action>& table, const std::string& name);
};

}  // namespace q::ui
