// The scale the window picks from the screen it starts on.
#include <gtest/gtest.h>

#include "gui/window_scale.h"

namespace q::gui {

TEST(WindowScale, FillsASensibleShareOfTheScreen) {
    struct Case {
        QSize screen;
        double scale;
    };
    const Case cases[] = {
        {{800, 600}, 1.0},     // small or virtual screens keep the drawn size
        {{1024, 768}, 1.0},    {{1366, 728}, 1.5}, {{1920, 1040}, 2.0}, {{2560, 1400}, 2.5},
        {{3840, 2120}, 4.0},   // a 4K screen Qt did not scale by density
        {{1920, 500}, 1.0},    // a wide, flat screen: the height decides
        {{0, 0}, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseWindowScale(c.screen), c.scale) << c.screen.width() << "x" << c.screen.height();
}

}  // namespace q::gui
