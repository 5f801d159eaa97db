#pragma once
// One binding per control: it owns the control's widget, copies the control's state into it and
// turns the widget's user signals into window events.
#include <QWidget>
#include <memory>
#include <string>

#include "ui/control.h"
#include "ui/window.h"

namespace q::gui {

class WindowView;

class Binding {
  public:
    Binding(WindowView& view, ui::Window& window, const ui::Control& control)
        : view_(view), window_(window), name_(control.name), kind_(control.kind) {}
    virtual ~Binding() = default;
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    const std::string& name() const { return name_; }
    ui::Kind kind() const { return kind_; }
    // The widget; nullptr for timers, which have none.
    virtual QWidget* widget() const = 0;
    // Copies place, visibility and content; called for controls marked changed.
    virtual void sync(const ui::Control& control);

  protected:
    virtual void syncContent(const ui::Control& control) = 0;
    // Runs a user action on the model through the view (which then syncs what changed).
    void act(const std::function<void(ui::Window&)>& action);

    WindowView& view_;
    ui::Window& window_;

  private:
    std::string name_;
    ui::Kind kind_;
};

// The binding of the control's kind; its widget has no parent yet (the form: a top-level window).
std::unique_ptr<Binding> makeBinding(WindowView& view, ui::Window& window, const ui::Control& control);

}  // namespace q::gui
