// The Qt view of the window model in this process, on the offscreen platform: widgets built from a
// small form with every kind of control, state copied into them, user signals back to the model.
#include "gui/window_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBarSet>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QStackedBarSeries>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTreeView>
#include <QTreeWidget>

#include "gui/gui_support.h"
#include "ui/images.h"

namespace q::gui {

using ui::Colour;
using ui::ControlSpec;
using ui::Kind;

namespace {

// Fields not passed here keep the defaults of ControlSpec. An empty parent puts a control directly
// on the main widget, as with Screen.
ControlSpec formEntry(const std::string& name, Kind kind, const std::string& parent, int left, int top,
                      int width, int height) {
    ControlSpec control;
    control.name = name;
    control.kind = kind;
    control.parent = parent;
    control.left = left;
    control.top = top;
    control.width = width;
    control.height = height;
    return control;
}

// The lines below the list reach Caption and Graph by index, 2 and 9, so a new entry belongs at
// the end or those numbers must move too.
std::vector<ControlSpec> form() {
    std::vector<ControlSpec> all = {
        formEntry("Form", Kind::Form, "", 0, 0, 300, 200),
        formEntry("Screen", Kind::Panel, "", 0, 0, 300, 200),
        formEntry("Caption", Kind::Label, "Screen", 10, 10, 100, 16),
        formEntry("Field", Kind::Edit, "Screen", 10, 30, 100, 20),
        formEntry("Choice", Kind::ComboBox, "Screen", 120, 30, 100, 20),
        formEntry("Rows", Kind::ListView, "Screen", 10, 60, 200, 60),
        formEntry("Flag", Kind::CheckBox, "Screen", 220, 60, 70, 16),
        formEntry("Nodes", Kind::TreeView, "Screen", 10, 130, 100, 60),
        formEntry("Pane", Kind::MessagePane, "Screen", 120, 130, 170, 60),
        formEntry("Graph", Kind::Chart, "Screen", 0, 0, 300, 200),
        formEntry("Clock", Kind::Timer, "", 0, 0, 0, 0),
    };
    all[2].colour = Colour::Maroon;
    // Split in two because a hex escape takes in every hex digit that follows: with the e in the
    // same literal, \xDF would be read as \xDFe.
    all[2].caption =
        "Gr\xFC\xDF"
        "e";  // Windows-1252 text
    // Graph has the same rectangle as Screen and would lie over the other controls if it were
    // shown.
    all[9].visible = false;
    return all;
}

// Each test gets a fresh model and a view built from it. Signals sent by the widgets reach the
// model straight away, while most tests carry a change in the model to the widgets by setting
// dirty and calling sync().
class WindowViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Must come first, since Qt can't create widgets without an application.
        test::guiApplication();
        ui::Control& field = window.at("Field");
        field.maxLength = 5;
        field.passwordMask = true;
        field.allowedChars = "0123456789";
        ui::Control& rows = window.at("Rows");
        // The width 0 of the third column stands for a hidden column; it still counts as a column
        // of the model.
        rows.columns = {{"Name", 80, ui::Align::Left}, {"Value", 60, ui::Align::Right}, {"Hidden", 0}};
        // The caption fills column 0 and the cells follow from column 1, so "99" is found at row
        // 1, column 1 and "y" at row 1, column 2.
        rows.rows = {{"cpu", ui::img::StateGreen, {"12", "x"}}, {"disk", ui::img::StateRed, {"99", "y"}}};
        window.at("Choice").items = {"one", "two"};
        window.at("Nodes").nodes = {{"root", ui::img::MonitorSet, -1, true, {{"child", ui::img::StateGrey}}}};
        window.at("Pane").lines = {" * Error - disk full", " * Warning - slow", " plain line"};
        ui::Control& graph = window.at("Graph");
        graph.caption = "Usage";
        // The first series becomes bars with a colour for each point, the second a line in one
        // colour.
        graph.series = {
            {"Load", true, true, Colour::Default, {{"a", 1, Colour::Green}, {"b", 3, Colour::Red}}},
            {"Trend", false, true, Colour::Blue, {{"a", 2}, {"b", 2}}}};
        // Built last, so the view takes over everything set above without a sync().
        view = std::make_unique<WindowView>(window);
    }

    template <typename W>
    W* widget(const std::string& name) {
        // Gives null both for a name without a widget and for a widget of another class, so tests
        // check the result before using it.
        return dynamic_cast<W*>(view->widgetOf(name));
    }

    // Declared before the view and therefore destroyed after it, so the view never outlives the
    // model it was given.
    ui::Window window{form()};
    std::unique_ptr<WindowView> view;
};

}  // namespace

// The window's pixel layout is measured for its font; a missing font must be named, not guessed at.
TEST(WindowFont, ResolvesToTheFamilyItAsksFor) {
    EXPECT_TRUE(test::windowFontInstalled());
    // A family that doesn't exist shows that the check can fail and that its message names the
    // package handed in.
    const ::testing::AssertionResult missing =
        test::fontInstalled(QFont("Quandrel No Such Font"), "fonts-none");
    EXPECT_FALSE(missing);
    EXPECT_NE(std::string(missing.message()).find("install fonts-none"), std::string::npos)
        << missing.message();
}

TEST_F(WindowViewTest, BuildsTheWidgetsWhereTheFormPutsThem) {
    auto* caption = widget<QLabel>("Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->parentWidget(), view->widgetOf("Screen"));
    EXPECT_EQ(view->widgetOf("Screen")->parentWidget(), view->mainWidget());
    EXPECT_EQ(caption->geometry(), QRect(10, 10, 100, 16));
    // The bytes FC and DF of the form's caption arrive as the Unicode characters U+00FC and
    // U+00DF.
    EXPECT_EQ(caption->text(), QString::fromUtf8("Gr\u00FC\u00DFe"));
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
    EXPECT_EQ(view->mainWidget()->size(), QSize(300, 200));
    // The window has not been shown, so isVisible() would be false for every widget; isVisibleTo()
    // tells whether this one was hidden itself.
    EXPECT_FALSE(view->widgetOf("Graph")->isVisibleTo(view->mainWidget()));
    // A timer is part of the form but has nothing to draw, so it has no widget.
    EXPECT_EQ(view->widgetOf("Clock"), nullptr);
}

TEST_F(WindowViewTest, EditsMaskLimitAndFilter) {
    auto* field = widget<QLineEdit>("Field");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
    EXPECT_EQ(field->maxLength(), 5);
    // The validator takes its text and position by non-const reference, hence the named variables.
    QString letters = "12a";
    int position = 0;
    EXPECT_EQ(field->validator()->validate(letters, position), QValidator::Invalid);
    QString digits = "123";
    EXPECT_EQ(field->validator()->validate(digits, position), QValidator::Acceptable);

    int changes = 0;
    window.onChange("Field", [&changes] { ++changes; });
    // Qt sends textEdited for typing but not for setText(), so the test emits it by hand. The
    // model takes the text from the signal, and its change handler runs once.
    emit field->textEdited("4711");
    EXPECT_EQ(window.at("Field").caption, "4711");
    EXPECT_EQ(changes, 1);

    window.at("Field").caption = "42";
    // Writing to the model alone doesn't reach the widget; the flag marks the control for the next
    // sync().
    window.at("Field").dirty = true;
    view->sync();
    EXPECT_EQ(field->text(), "42");
}

TEST_F(WindowViewTest, ListsShowColumnsRowsAndSelectionBothWays) {
    // A list is a stack of pages, one being current. The report style shows a tree view, and the
    // icon style further down switches the same stack to a list view.
    auto* stack = widget<QStackedWidget>("Rows");
    ASSERT_NE(stack, nullptr);
    auto* report = dynamic_cast<QTreeView*>(stack->currentWidget());
    ASSERT_NE(report, nullptr);
    QAbstractItemModel* model = report->model();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->columnCount(), 3);
    EXPECT_EQ(model->index(1, 1).data().toString(), "99");
    EXPECT_EQ(model->index(1, 2).data().toString(), "y");
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Value");
    EXPECT_EQ(model->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(report->columnWidth(0), 80);
    EXPECT_TRUE(report->isColumnHidden(2));
    EXPECT_FALSE(model->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());

    std::vector<int> selected;
    // Reads the model inside the handler, which proves that the selection is already stored there
    // when the handler runs.
    window.onSelect("Rows", [&] { selected = window.at("Rows").selectedRows(); });
    // Selects through the selection model as a mouse click would, replacing the old selection and
    // taking the whole row.
    report->selectionModel()->select(model->index(1, 0),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(selected, std::vector<int>{1});

    int headerClicked = -1;
    window.onHeader("Rows", [&headerClicked](int column) { headerClicked = column; });
    emit report->header()->sectionClicked(1);
    EXPECT_EQ(headerClicked, 1);

    int doubleClicked = -1;
    window.onDoubleClick("Rows", [&doubleClicked](int row) { doubleClicked = row; });
    emit report->doubleClicked(model->index(1, 0));
    EXPECT_EQ(doubleClicked, 1);

    window.at("Rows").viewStyle = ui::ViewStyle::Icon;
    window.at("Rows").selectRow(0);
    view->sync();
    auto* icons = dynamic_cast<QListView*>(stack->currentWidget());
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->viewMode(), QListView::IconMode);
    EXPECT_EQ(icons->iconSize(), QSize(32, 32));
    EXPECT_TRUE(icons->selectionModel()->isRowSelected(0));
    EXPECT_FALSE(icons->selectionModel()->isRowSelected(1));
    EXPECT_EQ(selected, std::vector<int>{1});  // the copy from the model is no user's choice
    // Captions can be edited in the report style, but not here in the icon style.
    EXPECT_FALSE(icons->model()->flags(icons->model()->index(0, 0)).testFlag(Qt::ItemIsEditable));
}

// Only column 0, the caption, can be edited, and a new text goes through the model: it is stored
// there as Windows-1252 and shown again as Unicode.
TEST_F(WindowViewTest, ListCaptionsEditInPlaceThroughTheModel) {
    auto* report = dynamic_cast<QTreeView*>(widget<QStackedWidget>("Rows")->currentWidget());
    ASSERT_NE(report, nullptr);
    QAbstractItemModel* model = report->model();
    int changes = 0;
    window.onChange("Rows", [&changes] { ++changes; });
    EXPECT_TRUE(model->flags(model->index(0, 0)).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(model->flags(model->index(0, 1)).testFlag(Qt::ItemIsEditable));

    struct Case {
        const char* typed;
        int changes;
        const char* caption;
    };
    // The counter is not reset between the cases, so the expected numbers are totals. Entering
    // "cpu" again is no change and leaves 0; the second text brings it to 1, with U+00FC stored as
    // the byte FC.
    for (const Case& edit : {Case{"cpu", 0, "cpu"}, Case{"mem\u00FCry", 1, "mem\xFCry"}}) {
        model->setData(model->index(0, 0), QString::fromUtf8(edit.typed));
        EXPECT_EQ(changes, edit.changes) << edit.typed;
        EXPECT_EQ(window.at("Rows").rows[0].caption, edit.caption) << edit.typed;
        EXPECT_EQ(model->index(0, 0).data().toString(), QString::fromUtf8(edit.typed)) << edit.typed;
    }

    // Taking away the right to edit works on the existing model after a sync(), without building a
    // new view.
    window.at("Rows").readOnly = true;
    window.at("Rows").dirty = true;
    view->sync();
    EXPECT_FALSE(model->flags(model->index(0, 0)).testFlag(Qt::ItemIsEditable));
}

TEST_F(WindowViewTest, LongListsShowAllRowsAndRunsOfSelection) {
    ui::Control& rows = window.at("Rows");
    rows.rows.clear();
    for (int i = 0; i < 10000; ++i) rows.rows.push_back({"row " + std::to_string(i), ui::img::StateGreen});
    // Marks rows 100 to 4999, which is 4900 rows; with row 9999 that makes the 4901 expected
    // below.
    for (int i = 100; i < 5000; ++i) rows.rows[static_cast<std::size_t>(i)].selected = true;
    rows.rows[9999].selected = true;
    rows.multiSelect = true;
    rows.dirty = true;
    view->sync();
    auto* report = dynamic_cast<QTreeView*>(widget<QStackedWidget>("Rows")->currentWidget());
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->model()->rowCount(), 10000);
    EXPECT_EQ(report->model()->index(9999, 0).data().toString(), "row 9999");
    EXPECT_EQ(report->selectionModel()->selectedRows().size(), 4901);
    // Counts ranges, not rows: 100 to 4999 is one and 9999 the other. Selecting row by row would
    // make long lists slow.
    EXPECT_EQ(report->selectionModel()->selection().size(), 2);

    // The logic shortens the list; until the next sync the view still asks for the old rows.
    rows.rows.resize(3);
    // Row 9999 is gone from the model's vector, so the answer must be an empty value and not a
    // read past its end.
    EXPECT_FALSE(report->model()->index(9999, 0).data().isValid());
    rows.dirty = true;
    view->sync();
    EXPECT_EQ(report->model()->rowCount(), 3);
    // The three rows left, 0 to 2, were not among the selected ones.
    EXPECT_TRUE(report->selectionModel()->selection().isEmpty());
}

TEST_F(WindowViewTest, CombosChecksAndTrees) {
    auto* choice = widget<QComboBox>("Choice");
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->count(), 2);
    // Qt sends activated only for a user's choice, so it is emitted here; the model's caption
    // takes the text of item 1.
    emit choice->activated(1);
    EXPECT_EQ(window.at("Choice").caption, "two");

    auto* flag = widget<QCheckBox>("Flag");
    ASSERT_NE(flag, nullptr);
    // click() toggles the box as a user would, and model and widget must agree afterwards.
    flag->click();
    EXPECT_TRUE(window.at("Flag").checked);
    EXPECT_TRUE(flag->isChecked());

    auto* nodes = widget<QTreeWidget>("Nodes");
    ASSERT_NE(nodes, nullptr);
    ASSERT_EQ(nodes->topLevelItemCount(), 1);
    EXPECT_TRUE(nodes->topLevelItem(0)->isExpanded());
    nodes->topLevelItem(0)->child(0)->setSelected(true);
    // The model identifies a node by a number, not by its item: the child below the first root is
    // 1.
    EXPECT_EQ(window.at("Nodes").selectedNode, 1);
}

TEST_F(WindowViewTest, MessagePaneColoursErrorsAndWarnings) {
    auto* pane = widget<QTextEdit>("Pane");
    ASSERT_NE(pane, nullptr);
    const QString html = pane->toHtml();
    // Red belongs to the error line and maroon to the warning line; the colours are looked for in
    // the HTML because plain text doesn't carry them.
    EXPECT_TRUE(html.contains("#ff0000")) << html.toStdString();
    EXPECT_TRUE(html.contains("#800000")) << html.toStdString();
    EXPECT_EQ(pane->toPlainText().split('\n').size(), 3);
}

TEST_F(WindowViewTest, ChartHasColouredBarsAndALine) {
    auto* graph = widget<QChartView>("Graph");
    ASSERT_NE(graph, nullptr);
    QChart* chart = graph->chart();
    EXPECT_EQ(chart->title(), "Usage");
    ASSERT_EQ(chart->series().size(), 2);
    auto* bars = dynamic_cast<QStackedBarSeries*>(chart->series()[0]);
    ASSERT_NE(bars, nullptr);
    // A bar set has a single colour, so every point gets its own set with zeros at the other
    // places. For the second point, "b", that is 0 at place 0 and 3 at place 1; stacking puts each
    // bar at full height in its own colour.
    ASSERT_EQ(bars->count(), 2);
    EXPECT_EQ(bars->barSets()[0]->color(), QColor(0, 0x80, 0));
    EXPECT_EQ(bars->barSets()[1]->color(), QColor(0xFF, 0, 0));
    EXPECT_EQ(bars->barSets()[1]->at(1), 3);
    EXPECT_EQ(bars->barSets()[1]->at(0), 0);
}

TEST_F(WindowViewTest, ClicksHoverBusyCursorAndClose) {
    int clicks = 0, hovers = 0;
    Qt::CursorShape duringWork = Qt::ArrowCursor;
    // The cursor is read while the handler is busy, because it is reset before the handler
    // returns. Without an override cursor the arrow stands in, which makes the later check fail
    // instead of following a null pointer.
    window.onClick("Caption", [&] {
        ++clicks;
        window.setBusy(true);
        duringWork =
            QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        window.setBusy(false);
    });
    window.onHover("Caption", [&hovers] { ++hovers; });
    QWidget* caption = view->widgetOf("Caption");
    const QPointF centre = caption->rect().center();
    // A click takes a press and a release on the same spot, and the two together must count once.
    QMouseEvent press(QEvent::MouseButtonPress, centre, caption->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, caption->mapToGlobal(centre), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(caption, &press);
    QCoreApplication::sendEvent(caption, &release);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(duringWork, Qt::BusyCursor);
    // Null means that every override cursor set during the click was taken back.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    QEnterEvent enter(centre, centre, caption->mapToGlobal(centre));
    QCoreApplication::sendEvent(caption, &enter);
    EXPECT_EQ(hovers, 1);

    bool closed = false;
    window.onClose([&closed] { closed = true; });
    // Shown first, or the check that the widget is no longer visible would hold without any close.
    view->show();
    // The close is started from the model's side, yet it must both run the close handler and hide
    // the Qt window.
    view->dispatch([this] { window.close(); });
    EXPECT_TRUE(closed);
    EXPECT_FALSE(view->mainWidget()->isVisible());
}

TEST_F(WindowViewTest, TimersTickTheModel) {
    int ticks = 0;
    window.onTick("Clock", [&ticks] { ++ticks; });
    window.at("Clock").interval = 5;
    window.at("Clock").dirty = true;
    // The sync() passes the new interval on to the Qt timer.
    view->sync();
    QElapsedTimer waited;
    waited.start();
    // Ends at the first tick, so the 10 seconds are only an upper limit for a slow machine.
    while (ticks == 0 && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_GT(ticks, 0);

    window.at("Clock").enabled = false;
    window.at("Clock").dirty = true;
    view->sync();
    // Taken after the sync() that stops the timer; a tick still arriving from the event queue
    // would raise the count and fail the test.
    const int stopped = ticks;
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, stopped);
}

}  // namespace q::gui
