// List views and trees.
#include "gui/binding_kinds.h"

#include <QHeaderView>
#include <QListView>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <algorithm>

#include "gui/icons.h"
#include "gui/list_model.h"
#include "gui/qt_text.h"

namespace q::gui {

using ui::Control;
using ui::Kind;

namespace {

// Report style in a tree view with columns, the icon styles in a list view; both show one model
// and share one selection.
class ListViewBinding : public Binding {
  public:
    // The model gets a callback to edited(), which is how a caption changed in place comes back as
    // an action.
    ListViewBinding(WindowView& view, ui::Window& window, const Control& control)
        : Binding(view, window, control),
          widget_(new QStackedWidget),
          report_(new QTreeView),
          icons_(new QListView),
          model_(new ListModel([this](int row, const QString& caption) { edited(row, caption); })) {
        widget_->addWidget(report_);
        widget_->addWidget(icons_);
        model_->setParent(widget_);  // after the views, so it goes last
        report_->setModel(model_);
        icons_->setModel(model_);
        // Must follow both setModel calls: each of them gives its view a fresh selection model, so
        // a later one would split the shared selection again.
        icons_->setSelectionModel(report_->selectionModel());
        report_->setRootIsDecorated(false);
        // Lets Qt measure one row and use its height for all, which holds only while the rows are
        // equally high.
        report_->setUniformRowHeights(true);
        report_->setIconSize(QSize(16, 16));
        report_->setAllColumnsShowFocus(true);
        // Double click is left out of the triggers, as it already stands for the window's
        // doubleClick action.
        report_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
        // The header emits sectionClicked only for clickable sections, and clickHeader below
        // depends on it.
        report_->header()->setSectionsClickable(true);
        report_->header()->setStretchLastSection(false);
        icons_->setMovement(QListView::Static);
        icons_->setResizeMode(QListView::Adjust);
        icons_->setWordWrap(true);
        // Thousands of rows are laid out a batch at a time, so the list shows before all are measured.
        icons_->setLayoutMode(QListView::Batched);
        // One connection covers both views, because they share this selection model. It has to be
        // made after setModel has created it.
        QObject::connect(report_->selectionModel(), &QItemSelectionModel::selectionChanged,
                         [this] { selectionChanged(); });
        for (QAbstractItemView* shown :
             {static_cast<QAbstractItemView*>(report_), static_cast<QAbstractItemView*>(icons_)})
            QObject::connect(shown, &QAbstractItemView::doubleClicked, [this](const QModelIndex& index) {
                // The row is taken out as a number, since a QModelIndex is good only until the
                // model changes, which the action may cause.
                const int row = index.row();
                act([this, row](ui::Window& w) { w.doubleClick(name(), row); });
            });
        QObject::connect(report_->header(), &QHeaderView::sectionClicked, [this](int column) {
            act([this, column](ui::Window& w) { w.clickHeader(name(), column); });
        });
    }
    QWidget* widget() const override { return widget_; }

  protected:
    void syncContent(const Control& control) override {
        // Raised for the whole copy: refilling the model and selecting rows can both emit
        // selectionChanged, which would otherwise go back to the window as a user's choice.
        showing_ = true;
        const bool report = control.viewStyle == ui::ViewStyle::Report;
        widget_->setCurrentWidget(report ? static_cast<QWidget*>(report_) : icons_);
        const auto mode =
            control.multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection;
        report_->setSelectionMode(mode);
        icons_->setSelectionMode(mode);
        // The model is filled before the layout and the selection, as column widths apply only to
        // columns that exist and selectRows asks the model for its indexes.
        model_->show(control);
        if (report)
            layOutReport(control);
        else
            layOutIcons(control);
        selectRows(control);
        // Both views are coloured, not just the one on show, so they stay alike when the style
        // changes.
        for (QWidget* view : {static_cast<QWidget*>(report_), static_cast<QWidget*>(icons_)}) {
            setRoleColour(*view, QPalette::Text, control.colour);
            setRoleColour(*view, QPalette::Base, control.background);
        }
        showing_ = false;
    }

  private:
    void layOutReport(const Control& control) {
        report_->setHeaderHidden(!control.columnHeaders || control.columns.empty());
        for (int i = 0; i < static_cast<int>(control.columns.size()); ++i) {
            const int width = control.columns[static_cast<std::size_t>(i)].width;
            // Set for every column at each sync, so one hidden by width 0 returns when its width
            // becomes, say, 80. A width of zero or less is never passed on as a size.
            report_->setColumnHidden(i, width <= 0);
            if (width > 0) report_->setColumnWidth(i, width);
        }
        // A list without columns shows its captions across the whole width.
        report_->header()->setStretchLastSection(control.columns.empty());
        report_->setHorizontalScrollBarPolicy(control.columns.empty() ? Qt::ScrollBarAlwaysOff
                                                                      : Qt::ScrollBarAsNeeded);
    }

    void layOutIcons(const Control& control) {
        const bool large = control.viewStyle == ui::ViewStyle::Icon;
        // Changing the mode makes Qt reset the list properties that were not set explicitly. The
        // Static movement from the constructor was, so icons stay undraggable in IconMode; flow,
        // wrapping and grid are set below.
        icons_->setViewMode(large ? QListView::IconMode : QListView::ListMode);
        icons_->setIconSize(large ? QSize(32, 32) : QSize(16, 16));
        // A viewport 600 wide holds five cells of 116 to a row. The empty QSize turns the grid
        // off, so small items take their own size in a single column.
        icons_->setGridSize(large ? QSize(116, 74) : QSize());
        icons_->setFlow(large ? QListView::LeftToRight : QListView::TopToBottom);
        icons_->setWrapping(large);
    }

    // The model's selection, as runs of neighbouring rows (a long list is often selected whole).
    void selectRows(const Control& control) {
        QItemSelection selection;
        const int count = static_cast<int>(control.rows.size());
        // With rows 2, 3, 4 and 7 selected, first stops at 2 and last runs to 4, giving one range;
        // first then jumps to 4 and the loop goes on at 5. Row 7 forms the second range, so four
        // rows need two ranges.
        for (int first = 0; first < count; ++first) {
            if (!control.rows[static_cast<std::size_t>(first)].selected) continue;
            int last = first;
            while (last + 1 < count && control.rows[static_cast<std::size_t>(last + 1)].selected) ++last;
            // The range reaches the last column, so the report highlights the whole row.
            selection.select(model_->index(first, 0), model_->index(last, model_->columnCount() - 1));
            first = last;
        }
        // Replaces the old selection in one step, for both views at once; an empty selection
        // clears it.
        report_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }

    void selectionChanged() {
        if (showing_) return;
        // Gathers the full selection, not just what changed, because selectRows gets the complete
        // list of rows.
        std::vector<int> rows;
        for (const QItemSelectionRange& range : report_->selectionModel()->selection())
            for (int row = range.top(); row <= range.bottom(); ++row) rows.push_back(row);
        // Ranges come in no fixed order and may share rows in different columns. unique drops only
        // neighbouring duplicates, so sorting goes first: 7, 2, 3, 3 becomes 2, 3, 7.
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        act([this, rows](ui::Window& w) { w.selectRows(name(), rows); });
    }

    void edited(int row, const QString& caption) {
        const std::string text = fromQt(caption);
        act([this, row, text](ui::Window& w) { w.editRow(name(), row, text); });
    }

    QStackedWidget* widget_;
    QTreeView* report_;
    QListView* icons_;
    ListModel* model_;
    bool showing_ = false;  // the selection being copied from the model is no user's choice
};

// Adds the nodes depth first and numbers them in that order. The counter is a reference shared by
// all levels: A with children B and C, followed by D, gives A 0, B 1, C 2, D 3. That number is how
// the model and the tree name a node to each other.
void addNodes(QTreeWidgetItem* parent, QTreeWidget* tree, const std::vector<ui::TreeNode>& nodes, int& order,
              int selected) {
    for (const auto& node : nodes) {
        // The constructor attaches the item at once. Selection and expansion are kept by the view,
        // so setting them on a loose item would be lost.
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        item->setText(0, toQt(node.text));
        item->setIcon(0, imageIcon(node.image));
        item->setData(0, Qt::UserRole, order);
        if (order == selected) item->setSelected(true);
        // Counted up before the children are added, so a parent's number comes just before its
        // first child's.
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
            // An emptied selection is not reported; the model hears only of a node being chosen.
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
        // Silences the tree widget's own signals, so clearing and refilling sends no selection to
        // the window. The inner item model still reaches its view.
        const QSignalBlocker block(widget_);
        widget_->clear();
        // Numbering restarts with each rebuild, so a number is valid only for the nodes last
        // shown.
        int order = 0;
        addNodes(nullptr, widget_, control.nodes, order, control.selectedNode);
        setRoleColour(*widget_, QPalette::Text, control.colour);
    }

  private:
    QTreeWidget* widget_;
};

}  // namespace

std::unique_ptr<Binding> makeListViewBinding(WindowView& view, ui::Window& window, const Control& control) {
    return std::make_unique<ListViewBinding>(view, window, control);
}

std::unique_ptr<Binding> makeTreeBinding(WindowView& view, ui::Window& window, const Control& control) {
    return std::make_unique<TreeBinding>(view, window, control);
}

}  // namespace q::gui
