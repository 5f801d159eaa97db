/*
 * Edits the rules of the open tile in the list held by the tile editor's state; the list view is
 * rebuilt from it after each change. Button 121 leads through an entry: "Define" empties the
 * inputs, or a click on a row fills them and turns the button into "Copy", and both then lead to
 * "Create". Each input change decides anew whether "Create" is active, and createRule stores the
 * rule and goes back to "Define".
 */
#include "dashboards/rules_page.h"

#include <algorithm>

#include "app/app.h"
#include "app/bars.h"
#include "app/screens.h"
#include "dashboards/captions.h"
#include "dashboards/tile_editing.h"
#include "dashboards/tile_editor.h"
#include "platform/text.h"

namespace q::dashboards {

namespace {

using platform::trim;
using ui::Kind;

constexpr const char* kPage = "Panel63";
constexpr const char* kList = "View80";
constexpr const char* kInputs = "Group04";
constexpr const char* kItem = "Combo81";
constexpr const char* kOperator = "Combo82";
constexpr const char* kReaction = "Combo83";
constexpr const char* kValue = "Edit88";
// Serves both as the input's maximum length and as the width to which the starting "0" is padded.
constexpr std::size_t kValueWidth = 10;
constexpr char kValueKeys[] = "0123456789,-";

ui::Control& field(app::App& app, const char* name) {
    return app::control(app, name);
}

// A reference into the editor's state, so changes made through it are changes to the open tile's
// rules.
std::vector<OrvRule>& rules(app::App& app) {
    return tileEditorState(app).rules;
}

// Trimming takes off the blanks that defineRule pads the value with, so they never reach a stored
// rule.
OrvRule enteredRule(app::App& app) {
    return {trim(field(app, kItem).caption), trim(field(app, kOperator).caption),
            trim(field(app, kValue).caption), trim(field(app, kReaction).caption)};
}

void showRule(app::App& app, const OrvRule& rule) {
    for (const auto& [name, text] : {std::pair{kItem, rule.item}, std::pair{kOperator, rule.op},
                                     std::pair{kReaction, rule.reaction}, std::pair{kValue, rule.value}}) {
        // The text is set directly and not looked up among the choices, so a rule whose item is no
        // longer offered still shows in full.
        field(app, name).setItemIndex(-1);
        field(app, name).setCaption(text);
    }
}

// Rows keep the order of the rules, which lets ruleClicked and removeRule use the selected row as
// an index. The cells follow the columns set in resetRulesPage: item, operator, value, action.
void rebuildList(app::App& app) {
    std::vector<ui::ListRow> rows;
    for (const OrvRule& rule : rules(app))
        rows.push_back({rule.item, -1, {rule.op, rule.value, rule.reaction}});
    field(app, kList).setRows(rows);
}

void offerDefine(app::App& app) {
    app::offer(app, 121, caption::Define, "Creates a new Rules...");
}

void offerCreate(app::App& app, bool active) {
    app::offer(app, 121, caption::Create, "Creates the new Rule...", active);
}

// Inputs changed: "Create" is usable only for a rule that can be stored.
void inputsChanged(app::App& app) {
    // While 121 reads "Define" or "Copy", a change to the inputs must not alter the button.
    if (app::barCaption(app, 121) != caption::Create) return;
    offerCreate(app, !ruleInputProblem(enteredRule(app)));
}

void defineRule(app::App& app) {
    showRule(app, {"", "", platform::padLeft("0", kValueWidth), ""});
    field(app, kInputs).setVisible(true);
    // Inactive at first, as the empty item, operator and action would not pass ruleInputProblem.
    offerCreate(app, false);
}

// The inputs already hold the rule that ruleClicked put there. "Create" stays inactive until an
// input changes and the check passes.
void copyRule(app::App& app) {
    field(app, kInputs).setVisible(true);
    offerCreate(app, false);
}

void ruleClicked(app::App& app) {
    const int row = field(app, kList).selectedRow();
    // No selection gives a negative row; the upper bound guards the index into the rules.
    if (row < 0 || row >= static_cast<int>(rules(app).size())) return;
    showRule(app, rules(app)[static_cast<std::size_t>(row)]);
    app::offer(app, 121, caption::Copy, "Copy the Rule...");
    app::offer(app, 131, caption::Rmove, "Removes the Rule...");
}

void removeRule(app::App& app) {
    const int row = field(app, kList).selectedRow();
    if (row < 0 || row >= static_cast<int>(rules(app).size())) return;
    rules(app).erase(rules(app).begin() + row);
    rebuildList(app);
    markTileChanged(app);
    // The removal needs a selected row, so 131 stays grey until ruleClicked offers it again.
    app::grey(app, {131});
}

}  // namespace

void appendRulesControls(std::vector<ui::ControlSpec>& form) {
    ui::ControlSpec list =
        ui::formControl(kList, Kind::ListView, kPage, 4, 4, 358, 84, "", "Shows the Rules...");
    form.push_back(list);
    form.push_back(ui::hidden(ui::formControl(kInputs, Kind::Panel, kPage, 4, 92, 358, 50)));
    form.push_back(ui::formControl(kItem, Kind::ComboBox, kInputs, 4, 4, 130, 18, "", "The Item..."));
    form.push_back(
        ui::formControl(kOperator, Kind::ComboBox, kInputs, 138, 4, 44, 18, "", "The Operator..."));
    form.push_back(ui::formControl(kValue, Kind::Edit, kInputs, 186, 4, 70, 18, "", "The Value..."));
    form.push_back(ui::formControl(kReaction, Kind::ComboBox, kInputs, 260, 4, 90, 18, "", "The Action..."));
}

// Fills the page from the editor's state, so the tile's rules must be there before the call. The
// item choices are replaced as a whole, so names from addRuleItems have to be added afterwards.
void resetRulesPage(app::App& app, const std::vector<std::string>& systems) {
    std::vector<std::string> items = kRuleItems;
    items.insert(items.end(), systems.begin(), systems.end());
    field(app, kItem).setItems(items);
    field(app, kOperator).setItems(kRuleOperators);
    field(app, kReaction).setItems(kRuleReactions);
    // The filter looks at single characters only: "1-2" can be typed, and ruleInputProblem then
    // refuses it.
    field(app, kValue).setAllowedChars(kValueKeys);
    field(app, kValue).setMaxLength(static_cast<int>(kValueWidth));
    field(app, kList)
        .setColumns({{"~   Item...", 150}, {"..", 30}, {"Value", 70, ui::Align::Right}, {"Action", 90}});
    showRule(app, {"", "", "0", ""});
    field(app, kInputs).setVisible(false);
    rebuildList(app);
}

// Changes the combo's own list in place, so a name that occurs twice in `names` is also caught.
// The comparison is exact, with case and outer blanks counting.
void addRuleItems(app::App& app, const std::vector<std::string>& names) {
    std::vector<std::string>& items = field(app, kItem).editItems();
    for (const std::string& name : names)
        if (!trim(name).empty() && std::find(items.begin(), items.end(), name) == items.end())
            items.push_back(name);
}

void enterRulesPage(app::App& app) {
    field(app, kInputs).setVisible(false);
    offerDefine(app);
}

// Both tests are needed: "Create" is also shown, but inactive, for an incomplete entry, and an
// active 121 may read "Define".
bool ruleWaitingToBeCreated(app::App& app) {
    return app::barCaption(app, 121) == caption::Create && app::barButtonActive(app, 121);
}

void createRule(app::App& app) {
    const OrvRule rule = enteredRule(app);
    // Checked again because this can be called without the button; on a problem the inputs stay
    // open as they are.
    if (auto problem = ruleInputProblem(rule)) return app.message(*problem);
    rules(app).push_back(rule);
    field(app, kInputs).setVisible(false);
    rebuildList(app);
    markTileChanged(app);
    offerDefine(app);
}

void wireRulesPage(app::App& app) {
    for (const char* input : {kItem, kOperator, kValue, kReaction})
        app.win.onChange(input, [&app] { inputsChanged(app); });
    app.win.onSelect(kList, [&app] { ruleClicked(app); });
    app.addPanelCommand(kPage, 121, caption::Define, [&app](int) { defineRule(app); });
    app.addPanelCommand(kPage, 121, caption::Create, [&app](int) { createRule(app); });
    app.addPanelCommand(kPage, 121, caption::Copy, [&app](int) { copyRule(app); });
    app.addPanelCommand(kPage, 131, caption::Rmove, [&app](int) { removeRule(app); });
}

}  // namespace q::dashboards
