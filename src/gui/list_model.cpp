#include "gui/list_model.h"

#include <algorithm>

#include "gui/icons.h"
#include "gui/qt_text.h"

namespace q::gui {

void ListModel::show(const ui::Control& control) {
    beginResetModel();
    control_ = &control;
    rows_ = static_cast<int>(control.rows.size());
    columns_ = std::max<int>(1, static_cast<int>(control.columns.size()));
    endResetModel();
}

int ListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int ListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

const ui::ListRow* ListModel::rowAt(int row) const {
    if (!control_ || row < 0 || row >= rows_ || row >= static_cast<int>(control_->rows.size()))
        return nullptr;
    return &control_->rows[static_cast<std::size_t>(row)];
}

// Column 0 is the row's caption, the others its sub-items (a row may have fewer than columns).
QVariant ListModel::text(const ui::ListRow& row, int column) const {
    if (column == 0) return toQt(row.caption);
    const auto sub = static_cast<std::size_t>(column - 1);
    return sub < row.subItems.size() ? QVariant(toQt(row.subItems[sub])) : QVariant();
}

// Report columns align as the column says; the icon view centres captions under large pictures.
QVariant ListModel::alignment(int column) const {
    if (control_->viewStyle == ui::ViewStyle::Icon)
        return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignTop);
    if (control_->viewStyle != ui::ViewStyle::Report)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    if (column >= static_cast<int>(control_->columns.size())) return {};
    const ui::ListColumn& shown = control_->columns[static_cast<std::size_t>(column)];
    return QVariant::fromValue(alignmentOf(shown.align) | Qt::AlignVCenter);
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    const ui::ListRow* row = rowAt(index.row());
    if (!row || index.column() >= columns_) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return text(*row, index.column());
        case Qt::DecorationRole:
            return index.column() == 0 ? QVariant(imageIcon(row->image)) : QVariant();
        case Qt::TextAlignmentRole:
            return alignment(index.column());
        default:
            return {};
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!control_ || orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section < 0 || section >= static_cast<int>(control_->columns.size())) return {};
    return toQt(control_->columns[static_cast<std::size_t>(section)].caption);
}

// Only the caption of a report row can be edited in place, and only in a list that allows it.
Qt::ItemFlags ListModel::flags(const QModelIndex& index) const {
    if (!rowAt(index.row())) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (index.column() == 0 && !control_->readOnly && control_->viewStyle == ui::ViewStyle::Report)
        flags |= Qt::ItemIsEditable;
    return flags;
}

// The edit goes to the logic, which changes the row (or refuses) and marks the list for the next sync.
bool ListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const ui::ListRow* row = rowAt(index.row());
    if (!row || index.column() != 0 || role != Qt::EditRole) return false;
    const QString caption = value.toString();
    if (caption != toQt(row->caption)) edited_(index.row(), caption);
    return true;
}

}  // namespace q::gui
