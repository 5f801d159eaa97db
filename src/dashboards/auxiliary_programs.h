#pragma once
// The tag programs (121) and the switch programs (131) of the tile list: started and stopped
// through their stop requests in the dashboard directory; the switch programs are copies of the
// tag program under their own names.
namespace q::app {
class App;
}

namespace q::dashboards {

// Offers 121 and 131 for the programs present, as the tile list shows them.
void offerAuxiliaryPrograms(app::App& app);

void wireAuxiliaryPrograms(app::App& app);

}  // namespace q::dashboards
