#pragma once
// The PRTG profile screen: the object list View0x (and the full list View00), the level switches,
// the subtree and channel commands and the server state, over the object tree of object_tree.h.
#include <vector>

#include "prtg/object_tree.h"
#include "ui/control.h"

namespace q::app {
class App;
}

namespace q::prtg {

// View00 (the full list, never shown) and View0x (the shown list, over the command screen's work area).
void appendPrtgControls(std::vector<ui::ControlSpec>& form);

// One row of the object list: caption the id; sub-items type, name, host or sensor type, sensor
// kind, status, value (empty), probe, group, device. Texts are shown normalised.
ui::ListRow objectRow(const PrtgObject& object);

// Fills a list with the objects; listing only probes or groups widens the host/sensor type column
// and hides the sensor kind.
void fillObjectList(ui::Control& list, const ObjectTree& objects);

// 211 "Main", the level switches "Probes" .. "Sensrs", 221 "Selct" and "Sensr", 231 " State" and
// its "Done", and the object list's selection; in the other modes the range switches and 231
// "Done" keep their sensor-screen meaning.
void wirePrtg(app::App& app);

}  // namespace q::prtg
