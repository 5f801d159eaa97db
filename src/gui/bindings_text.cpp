// Text fields: edits, combo boxes, memos and the message pane.
#include "gui/binding_kinds.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QValidator>
#include <algorithm>

#include "gui/qt_text.h"
#include "sensors/output.h"

namespace q::gui {

using ui::Control;
using ui::Kind;

namespace {

// Lets through only the characters the edit's key filter allows.
class KeyFilter : public QValidator {
  public:
    explicit KeyFilter(QObject* parent) : QValidator(parent) {}
    std::string allowed;
    // Invalid makes QLineEdit refuse the whole edit, so pasting 12a where only digits are allowed
    // inserts nothing, not 12. An empty filter accepts everything.
    State validate(QString& input, int&) const override {
        if (allowed.empty()) return Acceptable;
        for (char c : fromQt(input))
            if (allowed.find(c) == std::string::npos) return Invalid;
        return Acceptable;
    }
};

class EditBinding : public Binding {
  public:
    EditBinding(WindowView& view, ui::Window& window, const Control& control)
        : Binding(view, window, control), widget_(new QLineEdit), filter_(new KeyFilter(widget_)) {
        widget_->setValidator(filter_);
        // textEdited fires for user edits only, not for setText, so syncContent can write the text
        // without sending it back as typing. The lambda holds this, so the binding has to outlive
        // the widget's signals.
        QObject::connect(widget_, &QLineEdit::textEdited, [this](const QString& text) {
            const std::string bytes = fromQt(text);
            act([this, bytes](ui::Window& w) { w.typeText(name(), bytes); });
        });
    }
    QWidget* widget() const override { return widget_; }

  protected:
    void syncContent(const Control& control) override {
        filter_->allowed = control.allowedChars;
        // The limit is set before the text because QLineEdit cuts its text to it. Zero or less
        // means the control sets no limit, and 32767 is Qt's default.
        widget_->setMaxLength(control.maxLength > 0 ? control.maxLength : 32767);
        widget_->setEchoMode(control.passwordMask ? QLineEdit::Password : QLineEdit::Normal);
        widget_->setReadOnly(control.readOnly);
        const QString text = toQt(control.caption);
        // setText moves the cursor to the end and clears the undo history, so it is skipped when
        // nothing changed. Otherwise the cursor goes back to its place, clamped to the new end:
        // from 5 in a text now 3 long it goes to 3.
        if (widget_->text() != text) {
            const int cursor = widget_->cursorPosition();
            widget_->setText(text);
            widget_->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
        }
        setRoleColour(*widget_, QPalette::Text, control.colour);
        setRoleColour(*widget_, QPalette::Base, control.background);
    }

  private:
    QLineEdit* widget_;
    KeyFilter* filter_;
};

class ComboBinding : public Binding {
  public:
    ComboBinding(WindowView& view, ui::Window& window, const Control& control)
        : Binding(view, window, control), widget_(new QComboBox) {
        // With Qt's default policy, pressing Enter would add the typed text to the list.
        widget_->setInsertPolicy(QComboBox::NoInsert);
        // activated reports a choice by the user, also of the item already current, and is not
        // sent for index changes made in code.
        QObject::connect(widget_, &QComboBox::activated, [this](int index) {
            act([this, index](ui::Window& w) { w.pickItem(name(), index); });
        });
    }
    QWidget* widget() const override { return widget_; }

  protected:
    void syncContent(const Control& control) override {
        const QSignalBlocker block(widget_);
        // Read-only here means a plain drop-down list: no typing, but items can still be picked.
        const bool editable = !control.readOnly;
        if (widget_->isEditable() != editable) {
            widget_->setEditable(editable);
            if (editable) {
                // setEditable(true) makes a new line edit and setEditable(false) deletes it, so
                // the signal is connected again at each switch to editable. Connecting outside
                // this branch would report each keystroke several times.
                QObject::connect(widget_->lineEdit(), &QLineEdit::textEdited, [this](const QString& text) {
                    const std::string bytes = fromQt(text);
                    act([this, bytes](ui::Window& w) { w.typeText(name(), bytes); });
                });
            }
        }
        widget_->clear();
        for (const auto& item : control.items) widget_->addItem(toQt(item));
        // Must follow addItem: the first item added to an empty combo becomes current, which would
        // override an index of -1 for no choice.
        widget_->setCurrentIndex(control.itemIndex);
        if (editable && widget_->currentText() != toQt(control.caption))
            widget_->setEditText(toQt(control.caption));
        // A text set by the program shows from its start; one the user is typing keeps its cursor.
        if (editable && !widget_->lineEdit()->hasFocus()) widget_->lineEdit()->setCursorPosition(0);
        setRoleColour(*widget_, QPalette::Text, control.colour);
    }

  private:
    QComboBox* widget_;
};

class MemoBinding : public Binding {
  public:
    MemoBinding(WindowView& view, ui::Window& window, const Control& control)
        : Binding(view, window, control), widget_(new QPlainTextEdit) {
        widget_->setLineWrapMode(QPlainTextEdit::NoWrap);
        // Unlike textEdited, textChanged also fires when code sets the text, which is why
        // syncContent needs its blocker. Each change sends the whole text, not the difference.
        QObject::connect(widget_, &QPlainTextEdit::textChanged, [this] {
            const std::string bytes = fromQt(widget_->toPlainText());
            act([this, bytes](ui::Window& w) { w.typeText(name(), bytes); });
        });
    }
    QWidget* widget() const override { return widget_; }

  protected:
    void syncContent(const Control& control) override {
        const QSignalBlocker block(widget_);
        QStringList lines;
        for (const auto& line : control.lines) lines << toQt(line);
        const QString text = lines.join('\n');
        if (widget_->toPlainText() != text) widget_->setPlainText(text);
        widget_->setReadOnly(control.readOnly);
        setRoleColour(*widget_, QPalette::Text, control.colour);
        setRoleColour(*widget_, QPalette::Base, control.background);
    }

  private:
    QPlainTextEdit* widget_;
};

// Sensor output and messages; error lines red, warnings maroon.
class MessagePaneBinding : public Binding {
  public:
    MessagePaneBinding(WindowView& view, ui::Window& window, const Control& control)
        : Binding(view, window, control), widget_(new QTextEdit) {
        widget_->setReadOnly(true);
        widget_->setLineWrapMode(QTextEdit::NoWrap);
        // The marked text is what a walk "from the selected OID" starts from.
        QObject::connect(widget_, &QTextEdit::selectionChanged, [this] {
            const std::string text = fromQt(widget_->textCursor().selectedText());
            // Clearing the selection also emits the signal; empty text is dropped here, so the
            // last marked text is not replaced by nothing.
            if (!text.empty()) act([this, text](ui::Window& w) { w.markText(name(), text); });
        });
    }
    QWidget* widget() const override { return widget_; }

  protected:
    void syncContent(const Control& control) override {
        QString html;
        for (const auto& line : control.lines) {
            const ui::Colour lineColour = sensors::paneLineColour(line, control.colour);
            QColor colour = colourOf(lineColour);
            if (!colour.isValid()) colour = QColor(Qt::black);
            // The pre style keeps runs of spaces, and escaping shows a<b as written instead of as
            // a tag. Both values go into one arg call, so a %1 inside the line itself is not
            // replaced.
            html += QStringLiteral("<div style=\"white-space:pre; color:%1\">%2</div>")
                        .arg(colour.name(), toQt(line).toHtmlEscaped());
        }
        // Setting the same lines again would drop the user's selection.
        if (html != shownHtml_) {
            widget_->setHtml(html);
            shownHtml_ = html;
        }
        setRoleColour(*widget_, QPalette::Base, control.background);
    }

  private:
    QTextEdit* widget_;
    // The markup last given to setHtml. toHtml returns Qt's own rewritten document, which would
    // not equal the string built in syncContent. It starts empty, which matches a pane without
    // lines.
    QString shownHtml_;
};

}  // namespace

std::unique_ptr<Binding> makeEditBinding(WindowView& view, ui::Window& window, const Control& control) {
    return std::make_unique<EditBinding>(view, window, control);
}

std::unique_ptr<Binding> makeComboBinding(WindowView& view, ui::Window& window, const Control& control) {
    return std::make_unique<ComboBinding>(view, window, control);
}

std::unique_ptr<Binding> makeMemoBinding(WindowView& view, ui::Window& window, const Control& control) {
    return std::make_unique<MemoBinding>(view, window, control);
}

std::unique_ptr<Binding> makeMessagePaneBinding(WindowView& view, ui::Window& window,
                                                const Control& control) {
    return std::make_unique<MessagePaneBinding>(view, window, control);
}

}  // namespace q::gui
