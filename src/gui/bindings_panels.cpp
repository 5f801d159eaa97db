// The form, its screens (panels), labels and pictures.
#include "gui/binding_kinds.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>

#include "gui/icons.h"
#include "gui/qt_text.h"
#include "gui/window_view.h"

namespace q::gui {

using ui::Control;
using ui::Kind;

namespace {

// Ties closing the top-level window to the model, whichever side starts it.
class FormWidget : public QWidget {
  public:
    explicit FormWidget(ui::Window& window, WindowView& view) : window_(window), view_(view) {}

  protected:
    void closeEvent(QCloseEvent* event) override {
        // While the window is busy the request is refused and the form stays open.
        if (window_.busy()) return event->ignore();
        // When the model is closed already, the event is just accepted, so close() does not run a
        // second time. Otherwise the model is closed first, through the view like any other
        // action.
        if (!window_.closed()) view_.dispatch([this] { window_.close(); });
        event->accept();
    }

  private:
    ui::Window& window_;
    WindowView& view_;
};

class FormBinding : public Binding {
  public:
    FormBinding(WindowView& view, ui::Window& window, const Control& control)
        : Binding(view, window, control), widget_(new FormWidget(window, view)) {
        // Set before the form is ever shown, because setWindowFlags hides a visible window.
        widget_->setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                Qt::WindowCloseButtonHint);
    }
    QWidget* widget() const override { return widget_; }
    // Replaces the base version, so the control's position, enabled state and visibility are not
    // applied to the form; only its size and title are.
    void sync(const Control& control) override { syncContent(control); }

  protected:
    void syncContent(const Control& control) override {
        widget_->setFixedSize(control.width, control.height);
        widget_->setWindowTitle(toQt(control.caption));
    }

  private:
    FormWidget* widget_;
};


class PanelWidget : public QWidget {
  public:
    QString caption;
    bool framed = false;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (framed) {
            painter.setPen(QColor(0xB4, 0xB8, 0xC0));
            // drawRect covers one pixel more than the size it is given, so a 100 by 40 panel
            // passes 99 by 39 to keep the right and bottom edges inside.
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
        if (!caption.isEmpty()) painter.drawText(rect(), Qt::AlignCenter, caption);
    }
};

class PanelBinding : public Binding {
  public:
    PanelBinding(WindowView& view, ui::Window& window, const Control& control)
        : Binding(view, window, control), widget_(new PanelWidget) {
        widget_->setAutoFillBackground(true);  // a screen hides what lies under it
        // Framed means a panel inside a panel that has a parent itself. With form F holding panel
        // A and A holding panel B, B gets a frame: its parent A is a panel and has parent F. A
        // gets none, as F is no panel. This is settled once here, and sync leaves it alone. The
        // find result is tested before it is used, so an unknown parent name means no frame.
        widget_->framed = !control.parent.empty() && window.find(control.parent) &&
                          window.find(control.parent)->kind == Kind::Panel &&
                          !window.find(control.parent)->parent.empty();
    }
    QWidget* widget() const override { return widget_; }

  protected:
    void syncContent(const Control& control) override {
        widget_->caption = toQt(control.caption);
        // Window is the role that the automatic background fill paints with.
        setRoleColour(*widget_, QPalette::Window, control.background);
        setRoleColour(*widget_, QPalette::WindowText, control.colour);
        // The caption is a plain field, so the repaint has to be asked for.
        widget_->update();
    }

  private:
    PanelWidget* widget_;
};

class LabelBinding : public Binding {
  public:
    LabelBinding(WindowView& view, ui::Window& window, const Control& control)
        : Binding(view, window, control), widget_(new QLabel) {
        // QLabel would otherwise guess the format and take a caption with tags for rich text; this
        // way it appears as written.
        widget_->setTextFormat(Qt::PlainText);
        // Decided once, by the height at creation: a label 40 high wraps, one 20 high stays on a
        // single line.
        widget_->setWordWrap(control.height >= 28);
    }
    QWidget* widget() const override { return widget_; }

  protected:
    void syncContent(const Control& control) override {
        widget_->setText(toQt(control.caption));
        // Follows the wrapping choice: wrapped text starts at the top, a single line is centred in
        // its height.
        const Qt::Alignment vertical = widget_->wordWrap() ? Qt::AlignTop : Qt::AlignVCenter;
        widget_->setAlignment(alignmentOf(control.align) | vertical);
        setRoleColour(*widget_, QPalette::WindowText, control.colour);
        // A label without its own background is not filled, so what lies under it shows through.
        widget_->setAutoFillBackground(control.background != ui::Colour::Default);
        setRoleColour(*widget_, QPalette::Window, control.background);
    }

  private:
    QLabel* widget_;
};

class PictureWidget : public QWidget {
  public:
    ui::ImageList images = ui::ImageList::Large24;
    // Stands until the first sync copies the control's tag.
    int number = -1;
    bool highlighted = false;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Only the Shell list has states; a picture from any other list is drawn the same whether
        // highlighted or disabled.
        if (images != ui::ImageList::Shell) return drawImage(painter, rect(), number);
        // Disabled is tested first, so a disabled picture rests even while highlighted. The
        // enabled state is the widget's own, set by Binding::sync, and needs no field here.
        const ShellState state = !isEnabled()  ? ShellState::Resting
                                 : highlighted ? ShellState::Highlighted
                                               : ShellState::Normal;
        drawShellPicture(painter, rect(), number, state);
    }
};

class PictureBinding : public Binding {
  public:
    PictureBinding(WindowView& view, ui::Window& window, const Control& control)
        : Binding(view, window, control), widget_(new PictureWidget) {}
    QWidget* widget() const override { return widget_; }

  protected:
    void syncContent(const Control& control) override {
        widget_->images = control.images;
        // For a picture, the control's tag is the image number within the chosen list.
        widget_->number = control.tag;
        widget_->highlighted = control.highlighted;
        widget_->update();
    }

  private:
    PictureWidget* widget_;
};

}  // namespace

std::unique_ptr<Binding> makeFormBinding(WindowView& view, ui::Window& window, const Control& control) {
    return std::make_unique<FormBinding>(view, window, control);
}

std::unique_ptr<Binding> makePanelBinding(WindowView& view, ui::Window& window, const Control& control) {
    return std::make_unique<PanelBinding>(view, window, control);
}

std::unique_ptr<Binding> makeLabelBinding(WindowView& view, ui::Window& window, const Control& control) {
    return std::make_unique<LabelBinding>(view, window, control);
}

std::unique_ptr<Binding> makePictureBinding(WindowView& view, ui::Window& window, const Control& control) {
    return std::make_unique<PictureBinding>(view, window, control);
}

}  // namespace q::gui
