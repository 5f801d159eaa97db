/*
 * Picks a scale from the screen size and passes it to Qt in QT_SCALE_FACTOR, which has to be set
 * before the real application object is created.
 */
#include "gui/window_scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace q::gui {

namespace {
constexpr double kWindowWidth = 446;
constexpr double kWindowHeight = 292;

double screenScale(int& argc, char** argv) {
    QGuiApplication probe(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? chooseWindowScale(screen->availableSize()) : 1.0;
}
}  // namespace

double chooseWindowScale(QSize available) {
    // For 1920 x 1040 the smaller of 2.15 and 2.37 counts, and 2.15 is rounded down to 2.0.
    const double fit = std::min(available.width() * 0.5 / kWindowWidth, available.height() * 2.0 / 3.0 / kWindowHeight);
    return std::max(1.0, std::floor(fit * 2) / 2);
}

void applyWindowScale(int& argc, char** argv, std::optional<double> setting) {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return;
    const double scale = setting ? *setting : screenScale(argc, argv);
    if (scale != 1.0) qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
}

}  // namespace q::gui
