#pragma once
// Message boxes, the input box and the clipboard of the desktop.
#include <QPointer>
#include <QWidget>

#include "ui/services.h"

namespace q::gui {

class QtDialogs : public ui::Dialogs {
  public:
    // The window the boxes belong to (they block it while open).
    void setOwner(QWidget* owner) { owner_ = owner; }
    void message(const std::string& text) override;
    bool ask(const std::string& text) override;
    std::optional<std::string> input(const std::string& title, const std::string& prompt,
                                     const std::string& initial) override;

  private:
    QPointer<QWidget> owner_;
};

class QtClipboard : public ui::Clipboard {
  public:
    void setText(const std::string& text) override;
    std::string text() const override;
};

}  // namespace q::gui
