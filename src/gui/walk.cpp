/*
 * Plays a list of commands against the live window, one command for each turn of the event loop,
 * so that queued repaints and timers get their chance in between. fromEnvironment reads the
 * script, the constructor queues the first next(), and next() hands one line to run() and queues
 * itself again until the list is used up. Clicks and hovers are sent as Qt events and take the
 * same way as a user's, while "select" changes the model directly inside WindowView::dispatch.
 * layoutFindings needs no walk: it judges the widgets as they stand when it is called.
 */
#include "gui/walk.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTextStream>
#include <QTimer>

#include "gui/qt_text.h"
#include "gui/window_view.h"

namespace q::gui {

namespace {

// A bar button is addressed by its number: "211" becomes "Label211", while "Tree02" does not parse
// as a number and stays as it is.
std::string controlName(const QString& word) {
    bool number = false;
    word.toInt(&number);
    return (number ? "Label" + word : word).toStdString();
}

void sendMouse(QWidget* widget, QEvent::Type type) {
    const QPointF local = widget->rect().center();
    // The last but one button argument is the state after the event: on release the left button is
    // no longer held, although it is still the button that caused the event.
    QMouseEvent event(type, local, widget->mapToGlobal(local), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the event may live on the stack and the handlers have
    // finished when this returns.
    QCoreApplication::sendEvent(widget, &event);
}

// A caption clipped by its control, or an empty text. A single line must fit with all of its ink:
// fonts differ in the blank space they claim above and below the letters.
QString clipped(const ui::Control& control, QWidget* widget) {
    const QFontMetrics metrics = widget->fontMetrics();
    const QString caption = toQt(control.caption);
    const int ink = caption.isEmpty() ? 0 : metrics.tightBoundingRect(caption).height();
    bool clips = false;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const QRect area = label->contentsRect();
        // A wrapped label is laid out in the width it has and only the resulting height is
        // compared; a single line is compared in both directions.
        clips = label->wordWrap()
                    ? metrics.boundingRect(area, Qt::TextWordWrap | Qt::AlignLeft, caption).height() >
                          area.height()
                    : metrics.horizontalAdvance(caption) > area.width() || ink > area.height();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // The size hint is used instead of the bare text width because it also counts the frame
        // and margins the style puts around the caption.
        clips = button->sizeHint().width() > button->width() || ink > button->height();
    } else if (control.kind == ui::Kind::BarButton) {
        // Four pixels are kept free beside the text: a caption 57 pixels wide fits a widget of 61
        // but is reported for one of 60.
        clips = metrics.horizontalAdvance(caption) + 4 > widget->width() || ink > widget->height();
    }
    return clips ? QString::fromStdString(control.name) + " clips \"" + caption + "\"" : QString();
}

}  // namespace

Walk* Walk::fromEnvironment(WindowView& view, QObject* parent) {
    const QString path = qEnvironmentVariable("QUANDREL_GUI_WALK");
    if (path.isEmpty()) return nullptr;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return nullptr;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    // The folder is made absolute here, so a later change of the working directory does not move
    // the files that "shot" and "check" write.
    return new Walk(view, QFileInfo(path).absolutePath(), lines, parent);
}

Walk::Walk(WindowView& view, QString folder, QStringList commands, QObject* parent)
    : QObject(parent), view_(view), folder_(std::move(folder)), commands_(std::move(commands)) {
    // With this as context object the pending call is dropped if the walk is destroyed first.
    QTimer::singleShot(0, this, [this] { next(); });
}

QString Walk::resolve(const QString& file) const {
    return QDir(folder_).filePath(file);
}

void Walk::next() {
    if (position_ >= commands_.size()) return;
    // "select Tree02 0 3" is split into the command "select" and the argument "Tree02 0 3". A line
    // of blanks gives an empty command, which run() ignores.
    const QString line = commands_[position_++].trimmed();
    const QString command = line.section(' ', 0, 0);
    const QString argument = line.section(' ', 1).trimmed();
    run(command, argument);
    // Queued only after run() has returned, so a command that lets events through while it works
    // is not overtaken by the next one.
    QTimer::singleShot(0, this, [this] { next(); });
}

void Walk::run(const QString& command, const QString& argument) {
    QWidget* widget = view_.widgetOf(controlName(argument));
    if (command == "click" && widget) {
        sendMouse(widget, QEvent::MouseButtonPress);
        sendMouse(widget, QEvent::MouseButtonRelease);
    } else if (command == "hover" && widget) {
        const QPointF local = widget->rect().center();
        QEnterEvent event(local, local, widget->mapToGlobal(local));
        QCoreApplication::sendEvent(widget, &event);
    } else if (command == "select") {
        const QStringList words = argument.split(' ', Qt::SkipEmptyParts);
        std::vector<int> rows;
        for (qsizetype i = 1; i < words.size(); ++i) rows.push_back(words[i].toInt());
        const std::string name = words.isEmpty() ? std::string() : controlName(words.front());
        // Changing the model inside dispatch makes the widgets follow before the next command
        // looks at them.
        view_.dispatch([this, name, rows] { view_.window().selectRows(name, rows); });
    } else if (command == "shot") {
        view_.mainWidget()->grab().save(resolve(argument));
    } else if (command == "check") {
        QFile file(resolve(argument));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            QTextStream out(&file);
            for (const QString& finding : layoutFindings(view_)) out << finding << '\n';
        }
    } else if (command == "close") {
        view_.mainWidget()->close();
    }
}

QStringList layoutFindings(WindowView& view) {
    QStringList findings;
    QWidget* main = view.mainWidget();
    std::vector<std::pair<const ui::Control*, QWidget*>> shown;
    for (const ui::Control& control : view.window().controls()) {
        QWidget* widget = view.widgetOf(control.name);
        // isVisibleTo asks whether the widget would show if the main window did, so the findings
        // do not depend on the main window being on screen.
        if (!widget || widget == main || !widget->isVisibleTo(main)) continue;
        if (const QString finding = clipped(control, widget); !finding.isEmpty()) findings << finding;
        shown.emplace_back(&control, widget);
    }
    // Screens cover each other and the diagram's link picture lies under its areas, on purpose.
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const auto& [a, first] = shown[i];
            const auto& [b, second] = shown[j];
            // geometry() is relative to the parent, so only widgets with the same parent can be
            // compared.
            if (first->parentWidget() != second->parentWidget() || a->name == "Diagram" ||
                b->name == "Diagram" || a->kind == ui::Kind::Panel || b->kind == ui::Kind::Panel)
                continue;
            // Touching edges do not count: a widget 100 pixels wide at x 0 and its neighbour at x
            // 100 share no pixel.
            if (first->geometry().intersects(second->geometry()))
                findings << QString::fromStdString(a->name + " overlaps " + b->name);
        }
    return findings;
}

}  // namespace q::gui
