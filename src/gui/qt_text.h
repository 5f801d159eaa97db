#pragma once
// Text and colours at the Qt boundary: the program keeps Windows-1252 bytes and colour names.
#include <QColor>
#include <QString>
#include <string>

#include "platform/text.h"
#include "ui/control.h"

namespace q::gui {

inline QString toQt(const std::string& bytes) {
    return QString::fromStdString(platform::cp1252ToUtf8(bytes));
}

inline std::string fromQt(const QString& text) {
    return platform::utf8ToCp1252(text.toStdString());
}

// The window's colours as the classic desktop palette has them; Default means the widget's own.
QColor colourOf(ui::Colour colour);

// A control's text alignment as Qt spells it (horizontal only).
Qt::Alignment alignmentOf(ui::Align align);

}  // namespace q::gui
