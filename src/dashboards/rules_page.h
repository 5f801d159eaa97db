#pragma once
// The "Rules" page of the tile editor: the rule list View80 and the inputs of Group04 with the
// commands 121 "Define" / "Create" / "Copy" and 131 "Rmove".
#include <string>
#include <vector>

#include "ui/control.h"

namespace q::app {
class App;
}

namespace q::dashboards {

void appendRulesControls(std::vector<ui::ControlSpec>& form);

// A tile was opened or prepared: the list shows its rules, the item choices add its hosts.
void resetRulesPage(app::App& app, const std::vector<std::string>& systems);
// Names of the tile's data (such as channel names) join the item choices, each once.
void addRuleItems(app::App& app, const std::vector<std::string>& names);
// The page was chosen: 121 offers "Define".
void enterRulesPage(app::App& app);
// 121 reads "Create" in maroon: a rule was entered but not yet created.
bool ruleWaitingToBeCreated(app::App& app);
// 121 "Create": the rule from the inputs joins the list.
void createRule(app::App& app);

void wireRulesPage(app::App& app);

}  // namespace q::dashboards
