/*
 * Creates the one QApplication of the test process on first use and checks fonts by comparing the
 * family asked for with the one Qt resolves. The font checks call guiApplication() first, as Qt
 * needs an application before it can look up fonts.
 */
#include "gui/gui_support.h"

#include <QFontInfo>

#include "gui/main_window.h"

namespace q::test {

QApplication& guiApplication() {
    // Static because QApplication keeps references to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "quandrel_gui_tests";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: tearing it down among the exit handlers crashes in Qt's device list.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

::testing::AssertionResult fontInstalled(const QFont& font, const char* package) {
    guiApplication();
    const QString resolved = QFontInfo(font).family();
    if (resolved == font.family()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the font \"" << font.family().toStdString() << "\" resolved to \"" << resolved.toStdString()
           << "\": install " << package;
}

::testing::AssertionResult windowFontInstalled() {
    return fontInstalled(gui::windowFont(), "fonts-liberation2");
}

}  // namespace q::test
