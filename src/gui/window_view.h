#pragma once
// The Qt view of the window model: one widget per control, built from the form description,
// mirrored from the model after every event, and forwarding user actions back to the model.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/window.h"

class QTimer;

namespace q::gui {

class Binding;

class WindowView : public QObject {
    Q_OBJECT
  public:
    explicit WindowView(ui::Window& window);
    ~WindowView() override;

    QWidget* mainWidget() const { return main_; }
    ui::Window& window() const { return window_; }
    QWidget* widgetOf(const std::string& name) const;  // nullptr for timers and unknown names

    // Runs a user action on the model and brings the widgets up to date.
    void dispatch(const std::function<void()>& action);
    // Copies every control the logic marked changed into its widget.
    void sync();
    // Shows the window centred on its screen.
    void show();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build();
    void repaintDuringWork();
    void updateCursor();
    void hover(const std::string& name);

    ui::Window& window_;
    QWidget* main_ = nullptr;
    std::map<std::string, std::unique_ptr<Binding>> bindings_;  // by control name as the model spells it
    std::vector<Binding*> order_;                               // form order
    std::map<QObject*, std::string> names_;                     // widget -> control name
    std::string lastHover_;
    bool busyCursor_ = false;
    bool closing_ = false;
    bool syncing_ = false;
};

}  // namespace q::gui
