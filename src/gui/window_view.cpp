/*
 * Connects the window model with its Qt widgets in both directions. build() makes the bindings and
 * puts the widgets into each other; after that mouse input goes from eventFilter through
 * dispatch() into the model, and sync() copies the controls marked dirty back into the widgets.
 * The flags syncing_ and closing_ make dispatch() ignore what widgets report while they are being
 * updated or taken down. Long work reaches repaintDuringWork through the model's repaint hook,
 * which refreshes the window but lets little input through.
 */
#include "gui/window_view.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QScreen>

#include "gui/bindings.h"

namespace q::gui {

using ui::Kind;

namespace {

// While long work runs, only the Exit picture may be pressed; every other input waits unseen.
class BusyInputFilter : public QObject {
  public:
    explicit BusyInputFilter(QWidget* exitPicture) : exitPicture_(exitPicture) {}

  protected:
    // Installed on the application object, this sees events before their receivers do. Returning
    // true ends the delivery; paint events and timers get false, which keeps the window drawn
    // during the work.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
                // If there is no exit picture the pointer is null, equals no watched object, and
                // so presses are blocked everywhere.
                return watched != exitPicture_;
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Wheel:
            case QEvent::Shortcut:
            case QEvent::ShortcutOverride:
                return true;
            default:
                return false;
        }
    }

  private:
    QWidget* exitPicture_;
};

// Kinds whose clicks the view reads from mouse events; the others have signals of their own.
bool clickedByMouse(Kind kind) {
    return kind == Kind::Label || kind == Kind::BarButton || kind == Kind::Picture || kind == Kind::Panel;
}

}  // namespace

WindowView::WindowView(ui::Window& window) : window_(window) {
    build();
    window_.setRepaintHook([this] { repaintDuringWork(); });
}

WindowView::~WindowView() {
    window_.setRepaintHook(nullptr);
    // Set before the widgets go, so that events raised by their destruction no longer reach the
    // model through dispatch().
    closing_ = true;
    delete main_;  // takes every child widget with it while the bindings still exist
    bindings_.clear();
}

// Works in two passes because a control may name a parent that comes later in the form: the first
// pass creates the bindings and finds the form's own widget, the second sets the parents.
void WindowView::build() {
    for (const ui::Control& control : window_.controls()) {
        std::unique_ptr<Binding> binding = makeBinding(*this, window_, control);
        if (!binding) continue;
        if (control.kind == Kind::Form) main_ = binding->widget();
        // The raw pointer stays good after the move below, since moving the unique_ptr does not
        // move the Binding itself.
        order_.push_back(binding.get());
        bindings_[control.name] = std::move(binding);
    }
    // Parents second, in form order, so later controls lie above earlier ones.
    for (Binding* binding : order_) {
        QWidget* widget = binding->widget();
        if (!widget || widget == main_) continue;
        const ui::Control* control = window_.find(binding->name());
        const ui::Control* parent = control->parent.empty() ? nullptr : window_.find(control->parent);
        QWidget* parentWidget = parent ? widgetOf(parent->name) : main_;
        widget->setParent(parentWidget ? parentWidget : main_);
        // Without this a mouse event the widget does not accept would climb to its parent, and one
        // click on a label could also count as a click on the panel beneath.
        widget->setAttribute(Qt::WA_NoMousePropagation);
        // Move events must arrive without a pressed button, because hovering is read from them.
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
        names_[widget] = binding->name();
        if (control->kind == Kind::Picture && control->images == ui::ImageList::Shell &&
            control->name != "Diagram")
            widget->setCursor(Qt::PointingHandCursor);
    }
    if (main_) {
        main_->setMouseTracking(true);
        main_->installEventFilter(this);
        names_[main_] = "Form";
    }
    // Marks the whole form as changed so that the first sync() fills the widgets from the model.
    window_.markAllChanged();
    sync();
}

QWidget* WindowView::widgetOf(const std::string& name) const {
    const ui::Control* control = window_.find(name);
    if (!control) return nullptr;
    // Looks up the name the model returns, not the one asked for, because bindings_ uses the
    // model's spelling.
    auto it = bindings_.find(control->name);
    return it == bindings_.end() ? nullptr : it->second->widget();
}

void WindowView::dispatch(const std::function<void()>& action) {
    // A widget that is filled by sync() may signal a change of its own; dropping it here keeps
    // that echo from being taken for a user action.
    if (closing_ || syncing_) return;
    action();
    sync();
    updateCursor();
    if (window_.closed() && main_ && main_->isVisible()) {
        // Set before close(), so actions raised while the window closes are ignored.
        closing_ = true;
        main_->close();
    }
}

void WindowView::sync() {
    syncing_ = true;
    for (Binding* binding : order_) {
        ui::Control* control = window_.find(binding->name());
        if (!control || !control->dirty) continue;
        binding->sync(*control);
        control->dirty = false;
    }
    syncing_ = false;
}

void WindowView::show() {
    if (!main_) return;
    // The size must be settled first, because the centring below uses it.
    main_->adjustSize();
    if (const QScreen* screen = main_->screen()) {
        const QRect area = screen->availableGeometry();
        main_->move(area.center() - main_->rect().center());
    }
    main_->show();
}

void WindowView::updateCursor() {
    // Qt keeps override cursors on a stack, so one is pushed or popped only when the busy state
    // changes; otherwise the pairs would not match.
    if (window_.busy() == busyCursor_) return;
    busyCursor_ = window_.busy();
    if (busyCursor_)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

void WindowView::repaintDuringWork() {
    if (closing_) return;
    sync();
    updateCursor();
    // Lives only for this one round of events and is removed again before it goes out of scope.
    BusyInputFilter filter(widgetOf("MenuPic5"));
    qApp->installEventFilter(&filter);
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&filter);
}

void WindowView::hover(const std::string& name) {
    lastHover_ = name;
    dispatch([this, name] { window_.hover(name); });
}

bool WindowView::eventFilter(QObject* watched, QEvent* event) {
    auto it = names_.find(watched);
    if (it == names_.end()) return false;
    const std::string& name = it->second;
    const ui::Control* control = window_.find(name);
    if (!control) return false;
    switch (event->type()) {
        case QEvent::Enter:
            hover(name);
            break;
        case QEvent::MouseMove: {
            // The mouse over bare screen background, or back over a control whose highlight was reset.
            const bool reset = (control->kind == Kind::BarButton && control->colour != ui::Colour::Black) ||
                               (control->kind == Kind::Picture && !control->highlighted);
            // A bar button that was hovered last and is Black is left alone; in another colour it
            // is hovered again, even though the mouse never left it.
            if (name != lastHover_ || (reset && control->kind != Kind::Panel)) hover(name);
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            auto* widget = static_cast<QWidget*>(watched);
            // The release must still lie inside the widget, so pressing and then dragging off
            // cancels the click.
            if (clickedByMouse(control->kind) && mouse->button() == Qt::LeftButton &&
                widget->rect().contains(mouse->position().toPoint()))
                dispatch([this, name] { window_.click(name); });
            break;
        }
        case QEvent::MouseButtonDblClick:
            // Qt sends press, release, double-click, release, so the model gets a click before and
            // another one after this call.
            if (clickedByMouse(control->kind)) dispatch([this, name] { window_.doubleClick(name, 0); });
            break;
        default:
            break;
    }
    // The event is only observed; the widget still handles it itself.
    return false;
}

}  // namespace q::gui
