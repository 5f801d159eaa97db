/*
 * Shows one running tile as a Qt window placed on a grid of fixed-size cells. The constructor
 * takes title, header and position from the tile's definition once, while refresh() rebuilds the
 * channel rows and frame colour from its current reading and state. The window keeps only a
 * reference, so the tile must outlive it.
 */
#include "tile_window.h"

#include <QColor>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "tile_process.h"

namespace q::tiles {

namespace {
constexpr int kCellWidth = 220;
constexpr int kCellHeight = 160;

QColor stateColour(TileState state) {
    switch (state) {
        case TileState::Ok:
            return QColor("lime");
        case TileState::Warning:
            return QColor("yellow");
        case TileState::Alert:
            return QColor("red");
        case TileState::Failure:
            return QColor("silver");
    }
    // Reached only by a value outside the four cases.
    return QColor("white");
}
}  // namespace

TileWindow::TileWindow(const TileProcess& tile)
    : tile_(tile), header_(new QLabel(this)), channels_(new QListWidget(this)) {
    const dashboards::OrvTile& t = tile.definition().tile;
    setWindowTitle(QString::fromLatin1(t.name.c_str()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(header_);
    layout->addWidget(channels_);
    header_->setText(QString::fromLatin1(t.header.c_str()));
    header_->setVisible(t.showTitle || t.showHeader);
    // With column 2, row 1, width 1 and height 2, the window sits at (440, 160) and measures 220
    // by 320.
    setGeometry(dashboards::keyColumn(t.key) * kCellWidth, dashboards::keyRow(t.key) * kCellHeight,
                t.width * kCellWidth, t.height * kCellHeight);
}

void TileWindow::refresh() {
    channels_->clear();
    const Reading& reading = tile_.reading();
    if (!reading.error.empty()) channels_->addItem(QString::fromLatin1(reading.error.c_str()));
    for (const Channel& channel : reading.channels) {
        // Passing the list as parent appends the row and gives the list ownership, so clear()
        // deletes it on the next refresh.
        auto* item = new QListWidgetItem(
            QString::fromLatin1((channel.name + "  " + channel.value + " " + channel.unit).c_str()),
            channels_);
        if (!channel.colour.empty())
            item->setBackground(QColor(QString::fromLatin1(channel.colour.c_str()).toLower()));
    }
    QPalette frame = palette();
    frame.setColor(QPalette::Window, stateColour(tile_.state()));
    setAutoFillBackground(true);
    setPalette(frame);
}

// The label has no parent, so the caller must delete it.
QWidget* makeAuxiliaryWindow(const QString& caption) {
    auto* window = new QLabel(caption);
    window->setWindowTitle(caption);
    window->resize(kCellWidth, kCellHeight / 4);
    return window;
}

}  // namespace q::tiles
