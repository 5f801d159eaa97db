#pragma once
// The program's pictures, drawn from their meaning: one small icon set for the numbers of the list
// pictures (at 16 pixels in lists, 24 in picture boxes, 32 in icon views), and the larger pictures
// of the side menu and the start-screen diagram. No image files are involved.
#include <QIcon>
#include <QPainter>
#include <QRectF>

namespace q::gui {

// A numbered picture of SmMain / Large24 inside the rectangle; an unknown number draws nothing.
void drawImage(QPainter& painter, const QRectF& rect, int number);

// An icon of the numbered picture for item views, sharp at every device pixel ratio.
QIcon imageIcon(int number);

enum class ShellState { Normal, Highlighted, Resting };

// A side-menu or diagram picture (numbers of ui::img::shell).
void drawShellPicture(QPainter& painter, const QRectF& rect, int number, ShellState state);

}  // namespace q::gui
