#pragma once
// The small window of a running tile, placed by its cell in the grid.
#include <QWidget>

class QLabel;
class QListWidget;

namespace q::tiles {

class TileProcess;

class TileWindow : public QWidget {
  public:
    explicit TileWindow(const TileProcess& tile);
    // Shows the latest reading and state.
    void refresh();

  private:
    const TileProcess& tile_;
    QLabel* header_;
    QListWidget* channels_;
};

// A window for the tag and switch programs: their name and instance.
QWidget* makeAuxiliaryWindow(const QString& caption);

}  // namespace q::tiles
