#pragma once
// The window is drawn for 446 x 292 pixels; on today's screens that is a postage stamp. At start
// the program picks a scale for the whole window (layout, pictures, chart alike) from the screen,
// unless QT_SCALE_FACTOR or "Scale=" in "Quandrel.Set" says otherwise.
#include <QSize>
#include <optional>

namespace q::gui {

// The largest step of 0.5 (at least 1) at which the window takes at most half the width and
// two thirds of the height of `available` (the screen's free area in device-independent pixels).
double chooseWindowScale(QSize available);

// Sets QT_SCALE_FACTOR for the application about to be created: `setting` when given, else a
// scale chosen from the primary screen (probed with a short-lived application). Leaves a
// QT_SCALE_FACTOR the user set alone.
void applyWindowScale(int& argc, char** argv, std::optional<double> setting);

}  // namespace q::gui
