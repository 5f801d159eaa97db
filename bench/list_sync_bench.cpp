// Times copying a long list (10,000 rows, as a PRTG tree or an SNMP walk gives) from the window model
// into its Qt view, on the offscreen platform.
//   quandrel_gui_bench [ROWS] [ROUNDS] [SHOTS]   (defaults 10000 and 5; no pictures)
// Prints the best time over the rounds of the sync alone and of the sync with the pending events and
// the first paint after it, in report and icon style; goal for the sync: below 50 ms. With SHOTS, a
// folder, the last picture of each style is saved there (list-report.png, list-icon.png).
#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gui/window_view.h"
#include "ui/images.h"

using Clock = std::chrono::steady_clock;
using namespace q;

namespace {

ui::ControlSpec place(const std::string& name, ui::Kind kind, int width, int height) {
    return ui::formControl(name, kind, "", 0, 0, width, height);
}

// A walk's worth of rows: an OID-like caption, three sub-items and a state picture.
std::vector<ui::ListRow> longList(int count, int round) {
    const int states[] = {ui::img::StateGreen, ui::img::StateRed, ui::img::StateGrey};
    std::vector<ui::ListRow> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        rows.push_back({".1.3.6.1.2.1.2.2.1." + std::to_string(i),
                        states[(i + round) % 3],
                        {"INTEGER", std::to_string(i * 7 + round), "ifInOctets row " + std::to_string(i)}});
    return rows;
}

double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Timing {
    double sync = 1e9;
    double syncAndPaint = 1e9;
};

Timing timeSyncs(ui::Window& window, gui::WindowView& view, ui::ViewStyle style, int count, int rounds,
                 const QString& shot) {
    Timing best;
    ui::Control& list = window.at("Walk");
    list.viewStyle = style;
    for (int round = 0; round < rounds; ++round) {
        list.rows = longList(count, round);
        list.rows[static_cast<std::size_t>(round)].selected = true;
        list.dirty = true;
        const auto start = Clock::now();
        view.sync();
        const auto synced = Clock::now();
        QCoreApplication::processEvents();
        const QPixmap picture = view.mainWidget()->grab();
        const auto painted = Clock::now();
        if (!shot.isEmpty()) picture.save(shot);
        best.sync = std::min(best.sync, milliseconds(synced - start));
        best.syncAndPaint = std::min(best.syncAndPaint, milliseconds(painted - start));
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const QString shots = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ui::Window window({place("Form", ui::Kind::Form, 446, 292), place("Walk", ui::Kind::ListView, 446, 292)});
    window.at("Walk").columns = {{"OID", 160}, {"Type", 70}, {"Value", 80, ui::Align::Right}, {"Name", 120}};
    gui::WindowView view(window);
    view.show();
    std::printf("list sync, %d rows, best of %d (goal: sync below 50 ms)\n", count, rounds);
    for (const auto& [style, name] :
         {std::pair{ui::ViewStyle::Report, "report"}, {ui::ViewStyle::Icon, "icon"}}) {
        const QString shot = shots.isEmpty() ? QString() : shots + "/list-" + name + ".png";
        const Timing timing = timeSyncs(window, view, style, count, rounds, shot);
        std::printf("  %-6s  sync %8.1f ms   sync, events and first paint %8.1f ms\n", name, timing.sync,
                    timing.syncAndPaint);
    }
    return 0;
}
