#include "app/wiring.h"

#include "app/alter_startup.h"
#include "app/app.h"
#include "app/bars.h"
#include "app/screens.h"
#include "app/shutdown.h"
#include "profiles/editor.h"
#include "sensors/exec.h"
#include "sensors/result_views.h"
#include "sensors/selection.h"

namespace q::app {

void wireWindow(App& app) {
    wireBarButtons(app);
    wireScreens(app);
    profiles::wireProfiles(app);
    sensors::wireSelection(app);
    sensors::wireRunner(app);
    sensors::wireResultViews(app);
    app.addBarCommand("Parm", [&app](int) { alterStartUp(app); });
    app.win.onTick("Timer1", [&app] { resetHighlights(app); });
    app.win.onClose([&app] { shutDown(app); });
}

}  // namespace q::app
