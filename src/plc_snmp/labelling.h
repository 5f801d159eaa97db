#pragma once
// The data documentation of an S7 result: the labelling list (View90) over the result list, which
// gives every channel a text and saves the texts as symbol lines, and the result-screen commands
// that clear or remove labels.
#include <vector>

#include "ui/control.h"

namespace q::app {
class App;
}

namespace q::plc_snmp {

// The buttons an S7 result offers after a run (refresh, labelling, and the block and SZL dumps).
void offerS7ResultBar(app::App& app);

void openLabelling(app::App& app);       // 231 " Edit" / "Edit"
void saveDocumentation(app::App& app);   // 221 "Save" on the labelling list
void closeLabelling(app::App& app);      // 211 "Done" on the labelling list
void clearLabels(app::App& app);         // 221 "Clear"
void resetDefinition(app::App& app);     // 241 "RSet"
void refreshResult(app::App& app);       // 241 "Rfresh"

void appendLabellingControls(std::vector<ui::ControlSpec>& form);
void wireLabelling(app::App& app);

}  // namespace q::plc_snmp
