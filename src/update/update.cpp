/*
 * Bundles the panel's controls and their command wiring for the window.
 */
#include "update/update.h"

#include "update/update_screen.h"

namespace q::update {

app::Subsystem subsystem() { return {"update", appendUpdateControls, wireUpdate}; }

}  // namespace q::update
