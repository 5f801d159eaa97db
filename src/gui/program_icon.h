#pragma once
// The program's own icon (window, desktop menu): a gauge with green, yellow and red bands and a
// needle on a dark tile, drawn without text so it reads at 16 pixels as well as at 256.
#include <QIcon>
#include <QImage>

namespace q::gui {

QImage programIconImage(int side);

QIcon programIcon();

}  // namespace q::gui
