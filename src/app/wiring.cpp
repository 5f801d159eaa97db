/*
 * Connects the window's buttons, timer and close event to the shell's functions, then lets each
 * subsystem attach its own handlers.
 */
#include "app/alter_startup.h"
#include "app/app.h"
#include "app/bars.h"
#include "app/captions.h"
#include "app/captions.h"
#include "app/screens.h"
#include "app/shutdown.h"

namespace q::app {

void wireWindow(App& app, const Subsystems& subsystems) {
    wireBarButtons(app);
    wireScreens(app);
    app.addBarCommand(caption::Parm, [&app](int) { alterStartUp(app); });
    app.win.onTick("Timer1", [&app] { resetHighlights(app); });
    app.win.onClose([&app] { shutDown(app); });
    // List order counts: a later subsystem can take over controls of an earlier one.
    for (const Subsystem& subsystem : subsystems) subsystem.wire(app);
}

}  // namespace q::app
