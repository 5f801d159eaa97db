/*
 * Fills the list View07 with log rows made from the raw answer lines held by the control Wrkx,
 * then switches the message pane and the command bar to match; a bar command on 251 starts it.
 */
#include "monitoring/log_view.h"

#include "app/app.h"
#include "app/bars.h"
#include "app/screens.h"
#include "monitoring/global_sensors.h"
#include "monitoring/monitor_lines.h"
#include "sensors/captions.h"

namespace q::monitoring {

using app::control;

namespace {

constexpr int kLogPaneHeight = 20;
// The third width is 0 because logRows leaves that column's text empty; the fourth column holds
// the state.
constexpr int kColumnWidths[] = {64, 206, 0, 76};

}  // namespace

// The answer file is gone by now: the log reads the raw lines kept from it.
void showLogs(app::App& app) {
    ui::Control& list = control(app, "View07");
    std::vector<ui::ListColumn>& columns = list.editColumns();
    // Missing columns are added; existing ones only get a new width.
    for (std::size_t i = 0; i < std::size(kColumnWidths); ++i) {
        if (columns.size() <= i) columns.push_back({});
        columns[i].width = kColumnWidths[i];
    }
    list.setRows(logRows(control(app, "Wrkx").lines));
    list.setVisible(true);
    ui::Control& pane = control(app, "MessagePane");
    pane.setHeight(kLogPaneHeight);
    pane.setVisible(true);
    disableNamingButtons(app);
    app::grey(app, {231});
    app::offer(app, 221, sensors::caption::Back, "Back to Resulting...");
}

void wireLogView(app::App& app) {
    app.addBarCommand(251, sensors::caption::LogEntries, [&app](int) { showLogs(app); });
}

}  // namespace q::monitoring
