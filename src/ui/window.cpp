/*
 * Holds the controls and turns user events into state changes followed by handler calls. Controls
 * and handlers are both looked up by the upper-cased name, so spelling differences in case do not
 * matter. An event method first checks that the control exists and accepts the event, then changes
 * its state, and only then runs the handler, so a handler sees the new state. A refused event
 * returns false and leaves the state as it was, while an event without a handler still counts as
 * accepted.
 */
#include "ui/window.h"

#include <algorithm>
#include <stdexcept>

#include "platform/text.h"

namespace q::ui {

Window::Window(const std::vector<ControlSpec>& form) {
    for (const ControlSpec& formEntry : form) {
        Control control;
        control.name = formEntry.name;
        control.kind = formEntry.kind;
        control.parent = formEntry.parent;
        control.left = formEntry.left;
        control.top = formEntry.top;
        control.width = formEntry.width;
        control.height = formEntry.height;
        control.caption = formEntry.caption;
        control.hint = formEntry.hint;
        control.visible = formEntry.visible;
        control.colour = formEntry.colour;
        control.tag = formEntry.tag;
        control.images = formEntry.images;
        control.align = formEntry.align;
        control.enabled = formEntry.enabled;
        control.readOnly = formEntry.readOnly;
        // The size before the push is the position the new control will get. If two entries have
        // names that differ only in case, the later one takes over the index and lookups by name
        // no longer reach the earlier one.
        index_[key(formEntry.name)] = controls_.size();
        controls_.push_back(std::move(control));
    }
}

std::string Window::key(const std::string& name) {
    return platform::toUpper(name);
}

Control* Window::find(const std::string& name) {
    auto it = index_.find(key(name));
    return it == index_.end() ? nullptr : &controls_[it->second];
}

Control& Window::at(const std::string& name) {
    if (Control* control = find(name)) return *control;
    throw std::out_of_range("no control named " + name);
}

void Window::markAllChanged() {
    for (Control& control : controls_) control.dirty = true;
}

// Registering again replaces the earlier handler. The name is not checked against the controls, so
// registering for an absent one goes unnoticed here.
void Window::onClick(const std::string& name, Action action) {
    click_[key(name)] = std::move(action);
}
void Window::onDoubleClick(const std::string& name, IndexAction action) {
    doubleClick_[key(name)] = std::move(action);
}
void Window::onChange(const std::string& name, Action action) {
    change_[key(name)] = std::move(action);
}
void Window::onSelect(const std::string& name, Action action) {
    select_[key(name)] = std::move(action);
}
void Window::onHeader(const std::string& name, IndexAction action) {
    header_[key(name)] = std::move(action);
}
void Window::onTick(const std::string& name, Action action) {
    tick_[key(name)] = std::move(action);
}
void Window::onHover(const std::string& name, Action action) {
    hover_[key(name)] = std::move(action);
}

void Window::run(const std::map<std::string, Action>& table, const std::string& name) {
    // Calling an empty `std::function` throws, so a handler registered as empty is treated like
    // none at all.
    if (auto it = table.find(key(name)); it != table.end() && it->second) it->second();
}

bool Window::click(const std::string& name) {
    Control* control = find(name);
    if (!control) return false;
    // `setChecked` runs the click handler itself, so this path returns before `run` to avoid
    // calling it twice. A click flips a check box but only ever turns a radio button on.
    if (control->kind == Kind::CheckBox || control->kind == Kind::RadioButton)
        return setChecked(name, control->kind == Kind::RadioButton ? true : !control->checked);
    run(click_, name);
    return true;
}

bool Window::doubleClick(const std::string& name, int row) {
    Control* control = find(name);
    if (!control) return false;
    // Only a list has its row checked and selected; for other kinds the handler receives `row`
    // just as the caller gave it.
    if (control->kind == Kind::ListView) {
        if (row < 0 || row >= static_cast<int>(control->rows.size())) return false;
        control->selectRow(row);
    }
    if (auto it = doubleClick_.find(key(name)); it != doubleClick_.end() && it->second) it->second(row);
    return true;
}

bool Window::markText(const std::string& name, const std::string& text) {
    Control* control = find(name);
    if (!control || (control->kind != Kind::Memo && control->kind != Kind::MessagePane) || text.empty()) return false;
    // The text must lie within a single line to be found. Only the text is stored, not the line or
    // position of the match.
    for (const std::string& line : control->lines)
        if (line.find(text) != std::string::npos) {
            control->selectedText = text;
            control->dirty = true;
            return true;
        }
    return false;
}

bool Window::selectRows(const std::string& name, const std::vector<int>& rows) {
    Control* control = find(name);
    if (!control) return false;
    if (control->kind == Kind::TreeView) {
        if (rows.size() != 1 || rows[0] < 0 || rows[0] >= treeNodeCount(control->nodes)) return false;
        control->selectedNode = rows[0];
    } else if (control->kind == Kind::ListView) {
        if (rows.size() > 1 && !control->multiSelect) return false;
        // Every row is checked before the old selection is cleared, so one bad row leaves the
        // selection untouched. An empty `rows` passes the checks and deselects everything.
        for (int row : rows)
            if (row < 0 || row >= static_cast<int>(control->rows.size())) return false;
        for (auto& row : control->rows) row.selected = false;
        for (int row : rows) control->rows[static_cast<std::size_t>(row)].selected = true;
    } else if (control->kind == Kind::TabControl) {
        if (rows.size() != 1 || rows[0] < 0 || rows[0] >= static_cast<int>(control->items.size()))
            return false;
        control->itemIndex = rows[0];
    } else {
        return false;
    }
    control->dirty = true;
    run(select_, name);
    return true;
}

std::string Window::filterTyped(const Control& edit, const std::string& text) {
    std::string out;
    for (char c : text) {
        // Dropped characters do not use up the length limit: with only digits allowed and a limit
        // of 3, "1a2b34" becomes "123". An empty `allowedChars` lets everything through, and a
        // limit of 0 means no limit.
        if (!edit.allowedChars.empty() && edit.allowedChars.find(c) == std::string::npos) continue;
        if (edit.maxLength > 0 && static_cast<int>(out.size()) >= edit.maxLength) break;
        out += c;
    }
    return out;
}

bool Window::typeText(const std::string& name, const std::string& text) {
    Control* control = find(name);
    if (!control) return false;
    switch (control->kind) {
        case Kind::Edit:
        case Kind::ComboBox:
            if (control->readOnly) return false;
            control->caption = filterTyped(*control, text);
            // Typed text counts as no list entry, even when it equals one; `pickItem` is the event
            // that sets an index here.
            if (control->kind == Kind::ComboBox) control->itemIndex = -1;
            break;
        case Kind::Memo:
        case Kind::MessagePane:
            control->lines = platform::splitLines(text);
            break;
        case Kind::SpinButton: {
            long value = 0;
            // Text that `parseInt` rejects refuses the event before the value is touched, and the
            // change handler does not run.
            if (!platform::parseInt(text, value)) return false;
            control->value = std::clamp(static_cast<int>(value), control->minimum, control->maximum);
            break;
        }
        default:
            return false;
    }
    control->dirty = true;
    run(change_, name);
    return true;
}

bool Window::editRow(const std::string& name, int row, const std::string& text) {
    Control* control = find(name);
    if (!control || control->kind != Kind::ListView) return false;
    if (row < 0 || row >= static_cast<int>(control->rows.size())) return false;
    control->rows[static_cast<std::size_t>(row)].caption = text;
    control->dirty = true;
    run(change_, name);
    return true;
}

bool Window::pickItem(const std::string& name, int index) {
    Control* control = find(name);
    if (!control || control->kind != Kind::ComboBox) return false;
    if (index < 0 || index >= static_cast<int>(control->items.size())) return false;
    control->itemIndex = index;
    // A combo box keeps its shown text in `caption`, the same field `typeText` writes, so it has
    // to follow the index.
    control->caption = control->items[static_cast<std::size_t>(index)];
    control->dirty = true;
    run(change_, name);
    return true;
}

bool Window::setChecked(const std::string& name, bool checked) {
    Control* control = find(name);
    if (!control || (control->kind != Kind::CheckBox && control->kind != Kind::RadioButton)) return false;
    // Radio buttons exclude each other only within the same parent and the same `group`. The ones
    // turned off are marked for redrawing, but their handlers do not run; only the button named in
    // the call reports.
    if (control->kind == Kind::RadioButton && checked) {
        for (auto& other : controls_)
            if (other.kind == Kind::RadioButton && &other != control && other.parent == control->parent &&
                other.group == control->group && other.checked) {
                other.checked = false;
                other.dirty = true;
            }
    }
    control->checked = checked;
    control->dirty = true;
    // Click handlers run before change handlers, and both run even when the control already had
    // the requested state.
    run(click_, name);
    run(change_, name);
    return true;
}

bool Window::clickHeader(const std::string& name, int column) {
    Control* control = find(name);
    if (!control || control->kind != Kind::ListView) return false;
    if (column < 0 || column >= static_cast<int>(control->columns.size())) return false;
    if (auto it = header_.find(key(name)); it != header_.end() && it->second) it->second(column);
    return true;
}

bool Window::tick(const std::string& name) {
    Control* control = find(name);
    if (!control || control->kind != Kind::Timer) return false;
    run(tick_, name);
    return true;
}

bool Window::hover(const std::string& name) {
    if (name.empty()) {
        if (backgroundHover_) backgroundHover_();
        return true;
    }
    if (!find(name)) return false;
    // A control's own handler takes the place of the default one. The default handler gets the
    // name as the caller spelt it, not the upper-cased key.
    if (auto it = hover_.find(key(name)); it != hover_.end() && it->second)
        it->second();
    else if (defaultHover_)
        defaultHover_(name);
    return true;
}

void Window::close() {
    if (closed_) return;
    // Set before the handler runs, so a handler that calls `close` again returns at once instead
    // of recursing.
    closed_ = true;
    if (closeAction_) closeAction_();
}

void Window::setBusy(bool busy) {
    busy_ = busy;
    // Repainting at once lets the view show the busy state before blocking work starts and remove
    // it when the work ends.
    repaint();
}

void Window::repaint() {
    if (repaintHook_) repaintHook_();
}

}  // namespace q::ui
