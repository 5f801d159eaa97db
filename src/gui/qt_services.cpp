/*
 * Serves the program's dialog and clipboard requests with modal Qt boxes and the desktop
 * clipboard, converting text at each crossing with toQt and fromQt.
 */
#include "gui/qt_services.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>

#include "gui/qt_text.h"

namespace q::gui {

void QtDialogs::message(const std::string& text) {
    // The owner is null before setOwner and again once that widget is destroyed; the box then
    // opens without a parent.
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), toQt(text), QMessageBox::Ok,
                    owner_);
    box.exec();
}

bool QtDialogs::ask(const std::string& text) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), toQt(text),
                    QMessageBox::Yes | QMessageBox::No, owner_);
    // Escape counts as No, since No is the only button with a rejecting role.
    return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtDialogs::input(const std::string& title, const std::string& prompt,
                                            const std::string& initial) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(owner_, toQt(title), toQt(prompt), QLineEdit::Normal, toQt(initial), &ok);
    // Only ok tells a cancelled box from an accepted empty line, which returns an empty string.
    if (!ok) return std::nullopt;
    return fromQt(text);
}

void QtClipboard::setText(const std::string& text) {
    QGuiApplication::clipboard()->setText(toQt(text));
}

std::string QtClipboard::text() const {
    return fromQt(QGuiApplication::clipboard()->text());
}

}  // namespace q::gui
