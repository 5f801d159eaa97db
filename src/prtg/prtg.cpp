/*
 * Bundles the PRTG controls and their wiring under one subsystem name.
 */
#include "prtg/prtg.h"

#include "prtg/prtg_screen.h"

namespace q::prtg {

app::Subsystem subsystem() { return {"prtg", appendPrtgControls, wirePrtg}; }

}  // namespace q::prtg
