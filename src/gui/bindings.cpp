/*
 * Carries a control's state from the window model to its Qt widget, and a user's action back to
 * the model. makeBinding picks the concrete binding for the control's kind; from then on sync
 * pushes geometry, visibility and, through the virtual syncContent, the rest. The other way, a
 * widget's signal handler calls act, which hands the change to the view to run on the window.
 */
#include "gui/bindings.h"

#include <QApplication>

#include "gui/binding_kinds.h"
#include "gui/qt_text.h"
#include "gui/window_view.h"

namespace q::gui {

using ui::Control;
using ui::Kind;

void Binding::sync(const Control& control) {
    // A timer has no widget, so only syncContent runs for it.
    if (QWidget* w = widget()) {
        w->setGeometry(control.left, control.top, control.width, control.height);
        w->setEnabled(control.enabled);
        // A panel that appears is a screen laid over its siblings, as the window brings it to the front.
        const bool appears = control.visible && w->isHidden();
        // isHidden has to be read before this call changes it. It tells the widget's own flag, so
        // a panel in a form that is not on screen yet does not count as appearing at each sync.
        w->setVisible(control.visible);
        if (appears && control.kind == Kind::Panel) w->raise();
    }
    syncContent(control);
}

void Binding::act(const std::function<void(ui::Window&)>& action) {
    // The closure keeps its own copy of the action, as the reference may be to a caller's
    // temporary. It also holds this, so the binding must outlive the call.
    view_.dispatch([this, action] { action(window_); });
}

// Sets a palette role to the control's colour, or back to the style's own when it has none.
void setRoleColour(QWidget& widget, QPalette::ColorRole role, ui::Colour colour) {
    QPalette palette = widget.palette();
    const QColor wanted = colourOf(colour);
    palette.setColor(role, wanted.isValid() ? wanted : QApplication::palette().color(role));
    widget.setPalette(palette);
}

std::unique_ptr<Binding> makeBinding(WindowView& view, ui::Window& window, const Control& control) {
    switch (control.kind) {
        case Kind::Form:
            return makeFormBinding(view, window, control);
        case Kind::Panel:
            return makePanelBinding(view, window, control);
        case Kind::Label:
            return makeLabelBinding(view, window, control);
        case Kind::BarButton:
            return makeBarButtonBinding(view, window, control);
        case Kind::Picture:
            return makePictureBinding(view, window, control);
        case Kind::ListView:
            return makeListViewBinding(view, window, control);
        case Kind::TreeView:
            return makeTreeBinding(view, window, control);
        case Kind::Edit:
            return makeEditBinding(view, window, control);
        case Kind::ComboBox:
            return makeComboBinding(view, window, control);
        case Kind::Memo:
            return makeMemoBinding(view, window, control);
        case Kind::MessagePane:
            return makeMessagePaneBinding(view, window, control);
        case Kind::CheckBox:
            return makeCheckBoxBinding(view, window, control);
        case Kind::RadioButton:
            return makeRadioButtonBinding(view, window, control);
        case Kind::SpinButton:
            return makeSpinBinding(view, window, control);
        case Kind::TabControl:
            return makeTabBinding(view, window, control);
        case Kind::Chart:
            return makeChartBinding(view, window, control);
        case Kind::Timer:
            return makeTimerBinding(view, window, control);
    }
    // Reached only by a kind without a case, so callers have to allow for null.
    return nullptr;
}

}  // namespace q::gui
