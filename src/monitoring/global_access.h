#pragma once
// Global access from the monitor tree: the picked item requested from every profile ticked in
// View09, with host and SID of its names replaced by "%H%" and "%S%".
#include <string>

namespace q::app {
class App;
}

namespace q::monitoring {

// 231 "Global" on the tree: fills the system list and the global panel and switches the access on.
void openGlobalAccess(app::App& app);
// A tree node was picked: the access goes off and its panels away.
void closeGlobalAccess(app::App& app);
// ",Profile", ",Alias", ",Host" or ",Sid" as Radio05 to Radio08 choose; empty when none is.
std::string namingOption(app::App& app);
// The bar after the ticks of View09 changed while a global request is prepared.
void offerTickedRequest(app::App& app);

void wireGlobalAccess(app::App& app);

}  // namespace q::monitoring
