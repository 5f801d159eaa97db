/*
 * Paints a gauge with QPainter calls and packs it into an icon at seven sizes. Each size is
 * painted afresh by programIconImage instead of being scaled from one bitmap, so small ones keep
 * clean edges. The drawing steps share one painter and cover what was painted before them, so the
 * tile must come first.
 */
#include "gui/program_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace q::gui {

namespace {
// Drawn on a 64 x 64 grid scaled to the target.
void drawTile(QPainter& painter) {
    QPainterPath tile;
    tile.addRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    painter.fillPath(tile, QColor(0x1F, 0x3A, 0x5F));
}

void drawBands(QPainter& painter) {
    const QRectF arc(12, 14, 40, 40);
    struct Band {
        int start;  // degrees, counter-clockwise from three o'clock, in 1/16
        int span;
        QColor colour;
    };
    // Negative spans run clockwise: 180 to 90, 90 to 40, then 40 to 0 degrees, so the bands join
    // into the upper half circle.
    const Band bands[] = {{180, -90, QColor(0x2E, 0xB8, 0x4B)},
                          {90, -50, QColor(0xF2, 0xC2, 0x1B)},
                          {40, -40, QColor(0xE0, 0x3A, 0x2F)}};
    for (const Band& band : bands) {
        painter.setPen(QPen(band.colour, 7, Qt::SolidLine, Qt::FlatCap));
        painter.drawArc(arc, band.start * 16, band.span * 16);
    }
}

void drawNeedle(QPainter& painter) {
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    // The pivot is the centre of the bands' arc (12 + 40 / 2, 14 + 40 / 2); the tip points to
    // about 49 degrees, within the yellow band.
    painter.drawLine(QPointF(32, 34), QPointF(44, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(32, 34), 5, 5);
}

void drawBaseline(QPainter& painter) {
    painter.setPen(QPen(QColor(0xC8, 0xD6, 0xE5), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(14, 48), QPointF(50, 48));
}
}  // namespace

QImage programIconImage(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; clearing it keeps the area outside the rounded tile
    // transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / 64.0, side / 64.0);
    drawTile(painter);
    drawBands(painter);
    drawNeedle(painter);
    drawBaseline(painter);
    return image;
}

QIcon programIcon() {
    QIcon icon;
    // QPixmap needs a running QGuiApplication, so call this only after the application object
    // exists.
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(QPixmap::fromImage(programIconImage(side)));
    return icon;
}

}  // namespace q::gui
