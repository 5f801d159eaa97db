/*
 * Translates the program's colour names and text alignments into Qt values through two plain
 * switches that keep no state.
 */
#include "gui/qt_text.h"

namespace q::gui {

// Default yields an invalid QColor, so a caller can tell "no colour set" from Black with
// isValid(). The switch has no default label, which lets a compiler warn when a new colour is
// added without a case here.
QColor colourOf(ui::Colour colour) {
    switch (colour) {
        case ui::Colour::Default:
            return {};
        case ui::Colour::Maroon:
            return QColor(0x80, 0x00, 0x00);
        case ui::Colour::Gray:
            return QColor(0x80, 0x80, 0x80);
        case ui::Colour::Black:
            return QColor(0x00, 0x00, 0x00);
        case ui::Colour::Red:
            return QColor(0xFF, 0x00, 0x00);
        case ui::Colour::Green:
            return QColor(0x00, 0x80, 0x00);
        case ui::Colour::Navy:
            return QColor(0x00, 0x00, 0x80);
        case ui::Colour::Blue:
            return QColor(0x00, 0x00, 0xFF);
        case ui::Colour::Olive:
            return QColor(0x80, 0x80, 0x00);
        case ui::Colour::Teal:
            return QColor(0x00, 0x80, 0x80);
        case ui::Colour::Purple:
            return QColor(0x80, 0x00, 0x80);
        case ui::Colour::White:
            return QColor(0xFF, 0xFF, 0xFF);
        case ui::Colour::Window:
            return QColor(0xFF, 0xFF, 0xFF);
        case ui::Colour::Info:
            return QColor(0xFF, 0xFF, 0xE1);
        // Lime is green at full strength (0xFF); Green above is the half-strength 0x80.
        case ui::Colour::Lime:
            return QColor(0x00, 0xFF, 0x00);
        case ui::Colour::Yellow:
            return QColor(0xFF, 0xFF, 0x00);
        case ui::Colour::Aqua:
            return QColor(0x00, 0xFF, 0xFF);
        case ui::Colour::Fuchsia:
            return QColor(0xFF, 0x00, 0xFF);
        case ui::Colour::LightCyan:
            return QColor(0xE0, 0xFF, 0xFF);
        case ui::Colour::LightGreen:
            return QColor(0x90, 0xEE, 0x90);
        case ui::Colour::Orange:
            return QColor(0xFF, 0xA5, 0x00);
    }
    // Reached only by a value outside the listed names, which is then treated like Default.
    return {};
}

Qt::Alignment alignmentOf(ui::Align align) {
    switch (align) {
        case ui::Align::Right:
            return Qt::AlignRight;
        case ui::Align::Center:
            return Qt::AlignHCenter;
        case ui::Align::Left:
            break;
    }
    // Left and any unlisted value end here. The result has no vertical part, so the caller adds
    // its own, as ListModel::alignment does with Qt::AlignVCenter.
    return Qt::AlignLeft;
}

}  // namespace q::gui
