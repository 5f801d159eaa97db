#include "gui/bindings.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedBarSeries>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QValidator>
#include <QValueAxis>
#include <algorithm>
#include <type_traits>

#include "gui/icons.h"
#include "gui/qt_text.h"
#include "gui/window_view.h"
#include "platform/text.h"
#include "sensors/output.h"

namespace q::gui {

using ui::Control;
using ui::Kind;

void Binding::sync(const Control& control) {
    if (QWidget* w = widget()) {
        w->setGeometry(control.left, control.top, control.width, control.height);
        w->setEnabled(control.enabled);
        // A panel that appears is a screen laid over its siblings, as the window brings it to the front.
        const bool appears = control.visible && w->isHidden();
        w->setVisible(control.visible);
        if (appears && control.kind == Kind::Panel) w->raise();
    }
    syncContent(control);
}

void Binding::act(const std::function<void(ui::Window&)>& action) {
    view_.dispatch([this, action] { action(window_); });
}

namespace {

// Sets a palette role to the control's colour, or back to the style's own when it has none.
void setRoleColour(QWidget& widget, QPalette::ColorRole role, ui::Colour colour) {
    QPalette palette = widget.palette();
    const QColor wanted = colourOf(colour);
    palette.setColor(role, wanted.isValid() ? wanted : QApplication::palette().color(role));
    widget.setPalette(palette);
}

void setBackground(QWidget& widget, QPalette::ColorRole role, ui::Colour colour) {
    const QColor wanted = colourOf(colour);
    QPalette palette = widget.palette();
    palette.setColor(role, wanted.isValid() ? wanted : QApplication::palette().color(role));
    widget.setPalette(palette);
}

Qt::Alignment alignmentOf(ui::Align align) {
    switch (align) {
        case ui::Align::Right:
            return Qt::AlignRight;
        case ui::Align::Center:
            return Qt::AlignHCenter;
        case ui::Align::Left:
            break;
    }
    return Qt::AlignLeft;
}

// ---- The form ----

class FormWidget : public QWidget {
  public:
    explicit FormWidget(ui::Window& window, WindowView& view) : window_(window), view_(view) {}

  protected:
    void closeEvent(QCloseEvent* event) override {
        if (window_.busy()) return event->ignore();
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
        widget_->setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                Qt::WindowCloseButtonHint);
    }
    QWidget* widget() const override { return widget_; }
    void sync(const Control& control) override { syncContent(control); }

  protected:
    void syncContent(const Control& control) override {
        widget_->setFixedSize(control.width, control.height);
        widget_->setWindowTitle(toQt(control.caption));
    }

  private:
    FormWidget* widget_;
};

// ---- Panels, labels, bar buttons, pictures: drawn here ----

class PanelWidget : public QWidget {
  public:
    QString caption;
    bool framed = false;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (framed) {
            painter.setPen(QColor(0xB4, 0xB8, 0xC0));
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
        widget_->framed = !control.parent.empty() && window.find(control.parent) &&
                          window.find(control.parent)->kind == Kind::Panel &&
                          !window.find(control.parent)->parent.empty();
    }
    QWidget* widget() const override { return widget_; }

  protected:
    void syncContent(const Control& control) override {
        widget_->caption = toQt(control.caption);
        setBackground(*widget_, QPalette::Window, control.background);
        setRoleColour(*widget_, QPalette::WindowText, control.colour);
        widget_->update();
    }

  private:
    PanelWidget* widget_;
};

class LabelBinding : public Binding {
  public:
    LabelBinding(WindowView& view, ui::Window& window, const Control& control)
        : Binding(view, window, control), widget_(new QLabel) {
        widget_->setTextFormat(Qt::PlainText);
        widget_->setWordWrap(control.height >= 28);
    }
    QWidget* widget() const override { return widget_; }

  protected:
    void syncContent(const Control& control) override {
        widget_->setText(toQt(control.caption));
        const Qt::Alignment vertical = widget_->wordWrap() ? Qt::AlignTop : Qt::AlignVCenter;
        widget_->setAlignment(alignmentOf(control.align) | vertical);
        setRoleColour(*widget_, QPalette::WindowText, control.colour);
        widget_->setAutoFillBackground(control.background != ui::Colour::Default);
        setBackground(*widget_, QPalette::Window, control.background);
    }

  private:
    QLabel* widget_;
};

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
            painter.setPen(raised ? light : dark);
            painter.drawLine(box.topLeft(), box.topRight());
            painter.drawLine(box.topLeft(), box.bottomLeft());
            painter.setPen(raised ? dark : light);
            painter.drawLine(box.bottomLeft(), box.bottomRight());
            painter.drawLine(box.topRight(), box.bottomRight());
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
        painter.drawText(rect().translated(sunken ? 1 : 0, sunken ? 1 : 0), Qt::AlignCenter, caption);
    }
};

class BarButtonBinding : public Binding {
  public:
    BarButtonBinding(WindowView& view, ui::Window& window, const Control& control)
        : Binding(view, window, control), widget_(new BarButtonWidget) {}
    QWidget* widget() const override { return widget_; }

  protected:
    void syncContent(const Control& control) override {
        widget_->caption = toQt(control.caption);
        const QColor colour = colourOf(control.colour);
        widget_->colour = colour.isValid() ? colour : QColor(Qt::black);
        widget_->raised = control.raisedFrame;
        widget_->sunken = control.sunkenFrame;
        widget_->update();
    }

  private:
    BarButtonWidget* widget_;
};

class PictureWidget : public QWidget {
  public:
    ui::ImageList images = ui::ImageList::Large24;
    int number = -1;
    bool highlighted = false;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (images != ui::ImageList::Shell) return drawImage(painter, rect(), number);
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
        widget_->number = control.tag;
        widget_->highlighted = control.highlighted;
        widget_->update();
    }

  private:
    PictureWidget* widget_;
};

// ---- Lists ----

class ListViewBinding : public Binding {
  public:
    ListViewBinding(WindowView& view, ui::Window& window, const Control& control)
        : Binding(view, window, control),
          widget_(new QStackedWidget),
          report_(new QTreeWidget),
          icons_(new QListWidget) {
        widget_->addWidget(report_);
        widget_->addWidget(icons_);
        report_->setRootIsDecorated(false);
        report_->setUniformRowHeights(true);
        report_->setIconSize(QSize(16, 16));
        report_->setAllColumnsShowFocus(true);
        report_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
        report_->header()->setSectionsClickable(true);
        report_->header()->setStretchLastSection(false);
        icons_->setMovement(QListView::Static);
        icons_->setResizeMode(QListView::Adjust);
        icons_->setWordWrap(true);
        QObject::connect(report_, &QTreeWidget::itemSelectionChanged, [this] { selectionChanged(); });
        QObject::connect(icons_, &QListWidget::itemSelectionChanged, [this] { selectionChanged(); });
        QObject::connect(report_, &QTreeWidget::itemDoubleClicked, [this](QTreeWidgetItem* item, int) {
            const int row = report_->indexOfTopLevelItem(item);
            act([this, row](ui::Window& w) { w.doubleClick(name(), row); });
        });
        QObject::connect(icons_, &QListWidget::itemDoubleClicked, [this](QListWidgetItem* item) {
            const int row = icons_->row(item);
            act([this, row](ui::Window& w) { w.doubleClick(name(), row); });
        });
        QObject::connect(report_->header(), &QHeaderView::sectionClicked, [this](int column) {
            act([this, column](ui::Window& w) { w.clickHeader(name(), column); });
        });
        QObject::connect(report_, &QTreeWidget::itemChanged, [this](QTreeWidgetItem* item, int column) {
            if (column != 0) return;
            const int row = report_->indexOfTopLevelItem(item);
            const std::string text = fromQt(item->text(0));
            act([this, row, text](ui::Window& w) { w.editRow(name(), row, text); });
        });
    }
    QWidget* widget() const override { return widget_; }

  protected:
    void syncContent(const Control& control) override {
        const QSignalBlocker blockReport(report_), blockIcons(icons_);
        const bool report = control.viewStyle == ui::ViewStyle::Report;
        widget_->setCurrentWidget(report ? static_cast<QWidget*>(report_) : icons_);
        report_->setSelectionMode(control.multiSelect ? QAbstractItemView::ExtendedSelection
                                                      : QAbstractItemView::SingleSelection);
        icons_->setSelectionMode(report_->selectionMode());
        if (report)
            fillReport(control);
        else
            fillIcons(control);
        for (QWidget* view : {static_cast<QWidget*>(report_), static_cast<QWidget*>(icons_)}) {
            setRoleColour(*view, QPalette::Text, control.colour);
            setBackground(*view, QPalette::Base, control.background);
        }
    }

  private:
    void fillReport(const Control& control) {
        const int columns = std::max<int>(1, static_cast<int>(control.columns.size()));
        report_->clear();
        report_->setColumnCount(columns);
        report_->setHeaderHidden(!control.columnHeaders || control.columns.empty());
        QStringList captions;
        for (const auto& column : control.columns) captions << toQt(column.caption);
        report_->setHeaderLabels(captions);
        for (int i = 0; i < static_cast<int>(control.columns.size()); ++i) {
            const int width = control.columns[static_cast<std::size_t>(i)].width;
            report_->setColumnHidden(i, width <= 0);
            if (width > 0) report_->setColumnWidth(i, width);
        }
        // A list without columns shows its captions across the whole width.
        report_->header()->setStretchLastSection(control.columns.empty());
        report_->setHorizontalScrollBarPolicy(control.columns.empty() ? Qt::ScrollBarAlwaysOff
                                                                      : Qt::ScrollBarAsNeeded);
        for (const auto& row : control.rows) {
            auto* item = new QTreeWidgetItem(report_);
            item->setText(0, toQt(row.caption));
            item->setIcon(0, imageIcon(row.image));
            for (int i = 0; i < static_cast<int>(row.subItems.size()) && i + 1 < columns; ++i)
                item->setText(i + 1, toQt(row.subItems[static_cast<std::size_t>(i)]));
            for (int i = 0; i < static_cast<int>(control.columns.size()); ++i)
                item->setTextAlignment(
                    i, alignmentOf(control.columns[static_cast<std::size_t>(i)].align) | Qt::AlignVCenter);
            if (!control.readOnly) item->setFlags(item->flags() | Qt::ItemIsEditable);
            item->setSelected(row.selected);
        }
    }

    void fillIcons(const Control& control) {
        const bool large = control.viewStyle == ui::ViewStyle::Icon;
        icons_->clear();
        icons_->setViewMode(large ? QListView::IconMode : QListView::ListMode);
        icons_->setIconSize(large ? QSize(32, 32) : QSize(16, 16));
        icons_->setGridSize(large ? QSize(116, 74) : QSize());
        icons_->setFlow(large ? QListView::LeftToRight : QListView::TopToBottom);
        icons_->setWrapping(large);
        for (const auto& row : control.rows) {
            auto* item = new QListWidgetItem(imageIcon(row.image), toQt(row.caption), icons_);
            item->setTextAlignment(large ? Qt::AlignHCenter | Qt::AlignTop
                                         : Qt::AlignLeft | Qt::AlignVCenter);
            item->setSelected(row.selected);
        }
    }

    void selectionChanged() {
        std::vector<int> rows;
        if (widget_->currentWidget() == report_) {
            for (QTreeWidgetItem* item : report_->selectedItems())
                rows.push_back(report_->indexOfTopLevelItem(item));
        } else {
            for (QListWidgetItem* item : icons_->selectedItems()) rows.push_back(icons_->row(item));
        }
        std::sort(rows.begin(), rows.end());
        act([this, rows](ui::Window& w) { w.selectRows(name(), rows); });
    }

    QStackedWidget* widget_;
    QTreeWidget* report_;
    QListWidget* icons_;
};

void addNodes(QTreeWidgetItem* parent, QTreeWidget* tree, const std::vector<ui::TreeNode>& nodes, int& order,
              int selected) {
    for (const auto& node : nodes) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        item->setText(0, toQt(node.text));
        item->setIcon(0, imageIcon(node.image));
        item->setData(0, Qt::UserRole, order);
        if (order == selected) item->setSelected(true);
        ++order;
        addNodes(item, tree, node.children, order, selected);
        item->setExpanded(node.expanded);
    }
}

class TreeBinding : public Binding {
  public:
    TreeBinding(WindowView& view, ui::Window& window, const Control& control)
        : Binding(view, window, control), widget_(new QTreeWidget) {
        widget_->setHeaderHidden(true);
        widget_->setIconSize(QSize(16, 16));
        QObject::connect(widget_, &QTreeWidget::itemSelectionChanged, [this] {
            const auto selected = widget_->selectedItems();
            if (selected.isEmpty()) return;
            const int index = selected.front()->data(0, Qt::UserRole).toInt();
            act([this, index](ui::Window& w) { w.selectRows(name(), {index}); });
        });
        QObject::connect(widget_, &QTreeWidget::itemDoubleClicked, [this](QTreeWidgetItem* item, int) {
            const int index = item->data(0, Qt::UserRole).toInt();
            act([this, index](ui::Window& w) { w.doubleClick(name(), index); });
        });
    }
    QWidget* widget() const override { return widget_; }

  protected:
    void syncContent(const Control& control) override {
        const QSignalBlocker block(widget_);
        widget_->clear();
        int order = 0;
        addNodes(nullptr, widget_, control.nodes, order, control.selectedNode);
        setRoleColour(*widget_, QPalette::Text, control.colour);
    }

  private:
    QTreeWidget* widget_;
};

// ---- Text fields ----

// Lets through only the characters the edit's key filter allows.
class KeyFilter : public QValidator {
  public:
    explicit KeyFilter(QObject* parent) : QValidator(parent) {}
    std::string allowed;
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
        QObject::connect(widget_, &QLineEdit::textEdited, [this](const QString& text) {
            const std::string bytes = fromQt(text);
            act([this, bytes](ui::Window& w) { w.typeText(name(), bytes); });
        });
    }
    QWidget* widget() const override { return widget_; }

  protected:
    void syncContent(const Control& control) override {
        filter_->allowed = control.allowedChars;
        widget_->setMaxLength(control.maxLength > 0 ? control.maxLength : 32767);
        widget_->setEchoMode(control.passwordMask ? QLineEdit::Password : QLineEdit::Normal);
        widget_->setReadOnly(control.readOnly);
        const QString text = toQt(control.caption);
        if (widget_->text() != text) {
            const int cursor = widget_->cursorPosition();
            widget_->setText(text);
            widget_->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
        }
        setRoleColour(*widget_, QPalette::Text, control.colour);
        setBackground(*widget_, QPalette::Base, control.background);
    }

  private:
    QLineEdit* widget_;
    KeyFilter* filter_;
};

class ComboBinding : public Binding {
  public:
    ComboBinding(WindowView& view, ui::Window& window, const Control& control)
        : Binding(view, window, control), widget_(new QComboBox) {
        widget_->setInsertPolicy(QComboBox::NoInsert);
        QObject::connect(widget_, &QComboBox::activated, [this](int index) {
            act([this, index](ui::Window& w) { w.pickItem(name(), index); });
        });
    }
    QWidget* widget() const override { return widget_; }

  protected:
    void syncContent(const Control& control) override {
        const QSignalBlocker block(widget_);
        const bool editable = !control.readOnly;
        if (widget_->isEditable() != editable) {
            widget_->setEditable(editable);
            if (editable) {
                QObject::connect(widget_->lineEdit(), &QLineEdit::textEdited, [this](const QString& text) {
                    const std::string bytes = fromQt(text);
                    act([this, bytes](ui::Window& w) { w.typeText(name(), bytes); });
                });
            }
        }
        widget_->clear();
        for (const auto& item : control.items) widget_->addItem(toQt(item));
        widget_->setCurrentIndex(control.itemIndex);
        if (editable && widget_->currentText() != toQt(control.caption))
            widget_->setEditText(toQt(control.caption));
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
        setBackground(*widget_, QPalette::Base, control.background);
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
    }
    QWidget* widget() const override { return widget_; }

  protected:
    void syncContent(const Control& control) override {
        QString html;
        for (const auto& line : control.lines) {
            const ui::Colour lineColour = sensors::paneLineColour(line, control.colour);
            QColor colour = colourOf(lineColour);
            if (!colour.isValid()) colour = QColor(Qt::black);
            html += QStringLiteral("<div style=\"white-space:pre; color:%1\">%2</div>")
                        .arg(colour.name(), toQt(line).toHtmlEscaped());
        }
        widget_->setHtml(html);
        setBackground(*widget_, QPalette::Base, control.background);
    }

  private:
    QTextEdit* widget_;
};

// ---- Buttons and choices ----

template <typename Box>
class CheckableBinding : public Binding {
  public:
    CheckableBinding(WindowView& view, ui::Window& window, const Control& control)
        : Binding(view, window, control), widget_(new Box) {
        if constexpr (std::is_same_v<Box, QRadioButton>) widget_->setAutoExclusive(false);
        QObject::connect(widget_, &Box::clicked, [this] { act([this](ui::Window& w) { w.click(name()); }); });
    }
    QWidget* widget() const override { return widget_; }

  protected:
    void syncContent(const Control& control) override {
        const QSignalBlocker block(widget_);
        widget_->setText(toQt(control.caption));
        widget_->setChecked(control.checked);
        setRoleColour(*widget_, QPalette::WindowText, control.colour);
        setRoleColour(*widget_, QPalette::ButtonText, control.colour);
    }

  private:
    Box* widget_;
};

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
        const QSignalBlocker block(widget_);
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
            if (index >= 0) act([this, index](ui::Window& w) { w.selectRows(name(), {index}); });
        });
    }
    QWidget* widget() const override { return widget_; }

  protected:
    void syncContent(const Control& control) override {
        const QSignalBlocker block(widget_);
        while (widget_->count() > 0) widget_->removeTab(0);
        for (const auto& item : control.items) widget_->addTab(toQt(item));
        widget_->setCurrentIndex(control.itemIndex);
    }

  private:
    QTabBar* widget_;
};

// ---- Chart ----

class ChartBinding : public Binding {
  public:
    ChartBinding(WindowView& view, ui::Window& window, const Control& control)
        : Binding(view, window, control), widget_(new QChartView) {
        widget_->setRenderHint(QPainter::Antialiasing);
    }
    QWidget* widget() const override { return widget_; }

  protected:
    void syncContent(const Control& control) override {
        auto* chart = new QChart;
        chart->setTitle(toQt(control.caption));
        QFont title = chart->titleFont();
        title.setBold(true);
        chart->setTitleFont(title);
        chart->setTitleBrush(colourOf(ui::Colour::Teal));
        if (const QColor back = colourOf(control.background); back.isValid()) chart->setBackgroundBrush(back);
        chart->legend()->setVisible(control.legend);
        chart->legend()->setAlignment(Qt::AlignTop);
        chart->setMargins(QMargins(2, 2, 2, 2));

        QStringList categories;
        double top = 0;
        for (const auto& series : control.series) {
            if (!series.active) continue;
            for (std::size_t i = 0; i < series.points.size(); ++i) {
                if (static_cast<qsizetype>(i) >= categories.size())
                    categories << toQt(series.points[i].label);
                top = std::max(top, series.points[i].value);
            }
        }
        auto* xAxis = new QBarCategoryAxis;
        xAxis->append(categories.isEmpty() ? QStringList{QString()} : categories);
        auto* yAxis = new QValueAxis;
        yAxis->setRange(0, top > 0 ? top * 1.1 : 1);
        yAxis->applyNiceNumbers();
        yAxis->setLabelFormat("%g");
        // The chart is small: a compact label font keeps the numbers and channel names readable.
        for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(xAxis), static_cast<QAbstractAxis*>(yAxis)}) {
            QFont font = axis->labelsFont();
            font.setPixelSize(9);
            axis->setLabelsFont(font);
        }
        chart->addAxis(xAxis, Qt::AlignBottom);
        chart->addAxis(yAxis, Qt::AlignLeft);
        for (const auto& series : control.series) {
            if (!series.active) continue;
            QAbstractSeries* added = series.bars ? barSeries(series, categories.size()) : lineSeries(series);
            chart->addSeries(added);
            added->attachAxis(xAxis);
            added->attachAxis(yAxis);
        }
        QChart* old = widget_->chart();
        widget_->setChart(chart);
        delete old;
    }

  private:
    // Pale colours (the series' light cyan on the tooltip background) keep a visible outline.
    static void paintBars(QBarSet* set, const QColor& colour) {
        set->setColor(colour);
        set->setBorderColor(colour.darker(160));
    }

    // Bars coloured one by one get one set per point, each holding only its own bar, so every bar
    // keeps its colour and the legend names the bars; bars of the series' colour form one set that
    // the legend names by the series' title.
    static QAbstractSeries* barSeries(const ui::ChartSeries& series, qsizetype places) {
        auto* bars = new QStackedBarSeries;
        bars->setName(toQt(series.title));
        const bool ownColours =
            std::any_of(series.points.begin(), series.points.end(),
                        [](const ui::ChartPoint& point) { return point.colour != ui::Colour::Default; });
        if (!ownColours) {
            auto* set = new QBarSet(toQt(series.title));
            for (const ui::ChartPoint& point : series.points) *set << point.value;
            const QColor colour = colourOf(series.colour);
            paintBars(set, colour.isValid() ? colour : QColor(0xAD, 0xE8, 0xF4));
            bars->append(set);
            return bars;
        }
        for (std::size_t i = 0; i < series.points.size(); ++i) {
            const ui::ChartPoint& point = series.points[i];
            auto* set = new QBarSet(toQt(point.label));
            for (qsizetype slot = 0; slot < places; ++slot)
                *set << (slot == static_cast<qsizetype>(i) ? point.value : 0.0);
            const QColor colour =
                colourOf(point.colour != ui::Colour::Default ? point.colour : series.colour);
            paintBars(set, colour.isValid() ? colour : QColor(0xAD, 0xE8, 0xF4));
            bars->append(set);
        }
        return bars;
    }

    static QAbstractSeries* lineSeries(const ui::ChartSeries& series) {
        auto* line = new QLineSeries;
        line->setName(toQt(series.title));
        for (std::size_t i = 0; i < series.points.size(); ++i)
            line->append(static_cast<double>(i), series.points[i].value);
        if (const QColor colour = colourOf(series.colour); colour.isValid()) line->setColor(colour);
        // A channel's first value is a single point: it shows as a dot until the next run adds a line.
        line->setPointsVisible(series.points.size() == 1);
        line->setMarkerSize(8);
        return line;
    }

    QChartView* widget_;
};

// ---- Timer ----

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

std::unique_ptr<Binding> makeBinding(WindowView& view, ui::Window& window, const Control& control) {
    switch (control.kind) {
        case Kind::Form:
            return std::make_unique<FormBinding>(view, window, control);
        case Kind::Panel:
            return std::make_unique<PanelBinding>(view, window, control);
        case Kind::Label:
            return std::make_unique<LabelBinding>(view, window, control);
        case Kind::BarButton:
            return std::make_unique<BarButtonBinding>(view, window, control);
        case Kind::Picture:
            return std::make_unique<PictureBinding>(view, window, control);
        case Kind::ListView:
            return std::make_unique<ListViewBinding>(view, window, control);
        case Kind::TreeView:
            return std::make_unique<TreeBinding>(view, window, control);
        case Kind::Edit:
            return std::make_unique<EditBinding>(view, window, control);
        case Kind::ComboBox:
            return std::make_unique<ComboBinding>(view, window, control);
        case Kind::Memo:
            return std::make_unique<MemoBinding>(view, window, control);
        case Kind::MessagePane:
            return std::make_unique<MessagePaneBinding>(view, window, control);
        case Kind::CheckBox:
            return std::make_unique<CheckableBinding<QCheckBox>>(view, window, control);
        case Kind::RadioButton:
            return std::make_unique<CheckableBinding<QRadioButton>>(view, window, control);
        case Kind::SpinButton:
            return std::make_unique<SpinBinding>(view, window, control);
        case Kind::TabControl:
            return std::make_unique<TabBinding>(view, window, control);
        case Kind::Chart:
            return std::make_unique<ChartBinding>(view, window, control);
        case Kind::Timer:
            return std::make_unique<TimerBinding>(view, window, control);
    }
    return nullptr;
}

}  // namespace q::gui
