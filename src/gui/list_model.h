#pragma once
// The item model of a list view: it reads the control's rows and columns where they are, so a list
// of thousands of rows is shown by resetting the model, not by building one widget item per row.
#include <QAbstractTableModel>
#include <functional>

#include "ui/control.h"

namespace q::gui {

class ListModel : public QAbstractTableModel {
  public:
    // Called with the row and the new caption when a caption is edited in place.
    using EditHandler = std::function<void(int row, const QString& caption)>;

    explicit ListModel(EditHandler edited) : edited_(std::move(edited)) {}

    // Shows the control's rows afresh: rows, columns, pictures and style may all have changed.
    // The control must outlive the model or be replaced by the next show().
    void show(const ui::Control& control);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  private:
    const ui::ListRow* rowAt(int row) const;
    QVariant text(const ui::ListRow& row, int column) const;
    QVariant alignment(int column) const;

    EditHandler edited_;
    const ui::Control* control_ = nullptr;
    // Counted at show(): the view asks for rows only between resets, even if the logic has
    // already changed the control for the next sync.
    int rows_ = 0;
    int columns_ = 1;
};

}  // namespace q::gui
