// Timers: no widget, only the tick.
#include "gui/binding_kinds.h"

#include <QTimer>
#include <algorithm>

namespace q::gui {

using ui::Control;
using ui::Kind;

namespace {

class TimerBinding : public Binding {
  public:
    TimerBinding(WindowView& view, ui::Window& window, const Control& control)
        : Binding(view, window, control), timer_(new QTimer) {
        // Long work repaints through the event loop; a timer must not start more work inside it.
        QObject::connect(timer_.get(), &QTimer::timeout, [this] {
            if (!window_.busy()) act([this](ui::Window& w) { w.tick(name()); });
        });
    }
    QWidget* widget() const override { return nullptr; }

  protected:
    // A marked timer that runs is started afresh: that is how the logic restarts it.
    void syncContent(const Control& control) override {
        timer_->setInterval(std::max(1, control.interval));
        if (control.enabled)
            timer_->start();
        else
            timer_->stop();
    }

  private:
    std::unique_ptr<QTimer> timer_;
};

}  // namespace

std::unique_ptr<Binding> makeTimerBinding(WindowView& view, ui::Window& window, const Control& control) {
    return std::make_unique<TimerBinding>(view, window, control);
}

}  // namespace q::gui
