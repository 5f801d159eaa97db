// quandrel-icon-files DIR: writes the program icon in the sizes desktops use, as
// DIR/<n>x<n>/apps/quandrel.png (the hicolor icon theme layout).
#include <QDir>
#include <iostream>

#include "gui/program_icon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: quandrel-icon-files DIR\n";
        return 2;
    }
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString size = QString::number(side) + "x" + QString::number(side);
        const QString folder = QString::fromLocal8Bit(argv[1]) + "/" + size + "/apps";
        if (!QDir().mkpath(folder) || !q::gui::programIconImage(side).save(folder + "/quandrel.png")) {
            std::cerr << "quandrel-icon-files: cannot write " << folder.toStdString() << "/quandrel.png\n";
            return 1;
        }
    }
    return 0;
}
