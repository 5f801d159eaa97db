// Bar buttons (drawn here) and the choices: check boxes, radio buttons, spin buttons, tabs.
#include "gui/binding_kinds.h"

#include <QCheckBox>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <type_traits>

#include "gui/qt_text.h"

namespace q::gui {

using ui::Control;
using ui::Kind;

namespace {

// Paints itself from plain fields that BarButtonBinding fills in; setting a field does not
// repaint, so the binding calls update() afterwards.
class BarButtonWidget : public QWidget {
  public:
    QString caption;
    QColor colour;
    bool raised = false;
    bool sunken = false;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect box = rect().adjusted(0, 0, -1, -1);
        if (raised || sunken) {
            // The classic bevel: light edges towards the light, dark ones away from it.
            const QColor light(0xFF, 0xFF, 0xFF), shade(0xA0, 0xA0, 0xA0), dark(0x69, 0x69, 0x69);
            const QRect inner = box.adjusted(1, 1, -1, -1);
            // Raised and sunken use the same four lines with the two pens swapped: light on top
            // and left for raised, dark there for sunken.
            painter.setPen(raised ? light : dark);
            painter.drawLine(box.topLeft(), box.topRight());
            painter.drawLine(box.topLeft(), box.bottomLeft());
            painter.setPen(raised ? dark : light);
            painter.drawLine(box.bottomLeft(), box.bottomRight());
            painter.drawLine(box.topRight(), box.bottomRight());
            // A second, softer line one pixel further in gives depth, on the dark side only:
            // bottom and right when raised, top and left when sunken.
            painter.setPen(raised ? shade : shade.lighter(115));
            if (raised) {
                painter.drawLine(inner.bottomLeft(), inner.bottomRight());
                painter.drawLine(inner.topRight(), inner.bottomRight());
            } else {
                painter.drawLine(inner.topLeft(), inner.topRight());
                painter.drawLine(inner.topLeft(), inner.bottomLeft());
            }
        }
        painter.setPen(colour);
        // A sunken caption moves one pixel right and down, so it seems pressed in along with the
        // frame.
        painter.drawText(rect().translated(sunken ? 1 : 0, sunken ? 1 : 0), Qt::AlignCenter, caption);
    }
};

// Display only: it connects no signal, so nothing here starts an action.
class BarButtonBinding : public Binding {
  public:
    BarButtonBinding(WindowView& view, ui::Window& window, const Control& control)
        : Binding(view, window, control), widget_(new BarButtonWidget) {}
    QWidget* widget() const override { return widget_; }

  protected:
    void syncContent(const Control& control) override {
        widget_->caption = toQt(control.caption);
        const QColor colour = colourOf(control.colour);
        // The widget paints with this colour directly instead of through its palette, so a control
        // without a colour needs a real one here.
        widget_->colour = colour.isValid() ? colour : QColor(Qt::black);
        widget_->raised = control.raisedFrame;
        widget_->sunken = control.sunkenFrame;
        widget_->update();
    }

  private:
    BarButtonWidget* widget_;
};



// Serves check boxes and radio buttons alike, as both have clicked, setText and setChecked; the
// one difference is settled at compile time in the constructor.
template <typename Box>
class CheckableBinding : public Binding {
  public:
    CheckableBinding(WindowView& view, ui::Window& window, const Control& control)
        : Binding(view, window, control), widget_(new Box) {
        // Left auto-exclusive, Qt would uncheck sibling radio buttons by itself and refuse to
        // uncheck the one that is checked, so setChecked(false) in syncContent would have no
        // effect. Switched off, the model alone decides which button is on.
        if constexpr (std::is_same_v<Box, QRadioButton>) widget_->setAutoExclusive(false);
        // Qt has already toggled the box when clicked arrives. Only the control's name goes to the
        // model, and the next sync puts the model's checked state over the widget's. setChecked
        // does not emit clicked, so a sync cannot start another click.
        QObject::connect(widget_, &Box::clicked, [this] { act([this](ui::Window& w) { w.click(name()); }); });
    }
    QWidget* widget() const override { return widget_; }

  protected:
    void syncContent(const Control& control) override {
        const QSignalBlocker block(widget_);
        widget_->setText(toQt(control.caption));
        widget_->setChecked(control.checked);
        // Both text roles get the colour, so the caption shows it whichever of the two the style
        // paints with.
        setRoleColour(*widget_, QPalette::WindowText, control.colour);
        setRoleColour(*widget_, QPalette::ButtonText, control.colour);
    }

  private:
    Box* widget_;
};

// A number changed by the user travels to the model as text, through typeText, and comes back as
// control.value.
class SpinBinding : public Binding {
  public:
    SpinBinding(WindowView& view, ui::Window& window, const Control& control)
        : Binding(view, window, control), widget_(new QSpinBox) {
        QObject::connect(widget_, &QSpinBox::valueChanged, [this](int value) {
            act([this, value](ui::Window& w) { w.typeText(name(), std::to_string(value)); });
        });
    }
    QWidget* widget() const override { return widget_; }

  protected:
    void syncContent(const Control& control) override {
        // setRange and setValue can both emit valueChanged, which would return to the model as if
        // the user had typed it.
        const QSignalBlocker block(widget_);
        // The range goes first because setValue clamps to it: with the widget's initial 0 to 99, a
        // value of 150 under a maximum of 200 would end up as 99.
        widget_->setRange(control.minimum, control.maximum);
        widget_->setValue(control.value);
    }

  private:
    QSpinBox* widget_;
};

class TabBinding : public Binding {
  public:
    TabBinding(WindowView& view, ui::Window& window, const Control& control)
        : Binding(view, window, control), widget_(new QTabBar) {
        QObject::connect(widget_, &QTabBar::currentChanged, [this](int index) {
            // Qt reports -1 when no tab is current, which is no choice to pass on.
            if (index >= 0) act([this, index](ui::Window& w) { w.selectRows(name(), {index}); });
        });
    }
    QWidget* widget() const override { return widget_; }

  protected:
    void syncContent(const Control& control) override {
        // The tabs are rebuilt at every sync, and removing or adding them moves the current index;
        // unblocked, each move would reach the model as a selection.
        const QSignalBlocker block(widget_);
        while (widget_->count() > 0) widget_->removeTab(0);
        for (const auto& item : control.items) widget_->addTab(toQt(item));
        // Comes last, since an index is accepted only once its tab exists.
        widget_->setCurrentIndex(control.itemIndex);
    }

  private:
    QTabBar* widget_;
};

}  // namespace

std::unique_ptr<Binding> makeBarButtonBinding(WindowView& view, ui::Window& window, const Control& control) {
    return std::make_unique<BarButtonBinding>(view, window, control);
}

std::unique_ptr<Binding> makeCheckBoxBinding(WindowView& view, ui::Window& window, const Control& control) {
    return std::make_unique<CheckableBinding<QCheckBox>>(view, window, control);
}

std::unique_ptr<Binding> makeRadioButtonBinding(WindowView& view, ui::Window& window,
                                                const Control& control) {
    return std::make_unique<CheckableBinding<QRadioButton>>(view, window, control);
}

std::unique_ptr<Binding> makeSpinBinding(WindowView& view, ui::Window& window, const Control& control) {
    return std::make_unique<SpinBinding>(view, window, control);
}

std::unique_ptr<Binding> makeTabBinding(WindowView& view, ui::Window& window, const Control& control) {
    return std::make_unique<TabBinding>(view, window, control);
}

}  // namespace q::gui
