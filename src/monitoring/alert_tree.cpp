/*
 * Turns the answer of an alert tree command, or a list of tables, into the nodes of Tree02, and
 * turns a selected node back into a command. The hooks set in wireAlertTree run in a fixed circle:
 * beforeRun clears old marks, an answer view fills the tree and sets justShown, offerTreeBar then
 * gives the tree its buttons, and returnToTree brings it back once a request's result is closed. A
 * node's image doubles as its type: it is chosen from colour and value and later decides which
 * requests are offered. AlertTreeState::tables separates the two uses of the tree.
 */
#include "monitoring/alert_tree.h"

#include <algorithm>

#include "app/app.h"
#include "app/bars.h"
#include "app/screens.h"
#include "monitoring/captions.h"
#include "platform/files.h"
#include "platform/text.h"
#include "profiles/profile_state.h"
#include "sensors/captions.h"
#include "sensors/exec.h"
#include "sensors/result_views.h"
#include "sensors/run_state.h"
#include "sensors/selection.h"

namespace q::monitoring {

using platform::colsFrom;
using platform::contains;
using platform::startsWith;
using platform::toUpper;
using platform::trim;

namespace {

// Also sizes the table of levels in alertTree, so a level that parseLevel accepts is a valid index
// there.
constexpr int kMaxLevel = 99;
// Stands for a colour word outside the four known ones. It belongs to no image row, so such a node
// is neither a leaf nor recoloured.
constexpr int kOtherColourImage = 39;
constexpr int kTableImage = 7;
constexpr const char* kTableListCommand = "Odbc FindTable";

// Node images, later rows win:
// | condition                                   | GRAY | GREEN | YELLOW | RED |
// | always (state node)                         |  77  |  74   |  75    | 76  |
// | value text contains a blank                 |  65  |  62   |  63    | 64  |
// | value without blank, beginning with a digit | 104  | 106   | 107    | 108 |
// | value not empty, not beginning with a digit |  72  |  68   |  69    | 70  |
struct ImageRow {
    int gray, green, yellow, red;
};
// No number occurs in two of these rows, so an image alone tells both the kind and the colour of a
// node. New rows must keep to that.
constexpr ImageRow kStateImages{77, 74, 75, 76};
constexpr ImageRow kValueImages{65, 62, 63, 64};
constexpr ImageRow kEntryImages{104, 106, 107, 108};
constexpr ImageRow kNoteImages{72, 68, 69, 70};
// Groups above entry-bearing nodes, recoloured from the state images.
constexpr ImageRow kGroupImages{109, 111, 112, 113};

bool inRow(const ImageRow& row, int image) {
    return image == row.gray || image == row.green || image == row.yellow || image == row.red;
}

// After recolourGroups this is also true for state nodes that were given an entry image, so they
// are offered as entries when selected.
bool leafImage(int image) {
    return inRow(kValueImages, image) || inRow(kEntryImages, image) || inRow(kNoteImages, image);
}

// The same colour in another row: a state image becomes the entry or group image.
int recoloured(int stateImage, const ImageRow& to) {
    if (stateImage == kStateImages.gray) return to.gray;
    if (stateImage == kStateImages.green) return to.green;
    if (stateImage == kStateImages.yellow) return to.yellow;
    if (stateImage == kStateImages.red) return to.red;
    // Images outside the state row pass unchanged, which protects nodes whose kind is already
    // settled.
    return stateImage;
}

// Compares upper case words; parseAlertLine has converted the colour before it gets here.
int byColour(const ImageRow& row, const std::string& colour) {
    if (colour == "GRAY") return row.gray;
    if (colour == "GREEN") return row.green;
    if (colour == "YELLOW") return row.yellow;
    if (colour == "RED") return row.red;
    return kOtherColourImage;
}

// A level that is not a number, or none a tree can have, makes the node a root.
int parseLevel(const std::string& field) {
    long level = 0;
    // "7" gives 7, while "-1" and "100" both give 0.
    if (!platform::parseInt(trim(field), level) || level < 0 || level > kMaxLevel) return 0;
    return static_cast<int>(level);
}

std::string nextField(std::string& rest) {
    const std::size_t comma = rest.find(',');
    // Without a comma this takes the whole rest and leaves it empty, so further calls return empty
    // fields instead of failing.
    std::string field = rest.substr(0, comma);
    rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
    return trim(field);
}

// Pointers to the nodes in tree order (parents before their children).
void collect(std::vector<ui::TreeNode>& nodes, std::vector<ui::TreeNode*>& out) {
    for (ui::TreeNode& node : nodes) {
        // The pointers hold only as long as no node is added to or removed from the tree.
        out.push_back(&node);
        collect(node.children, out);
    }
}

// Nodes that carry values, entries or notes recolour the state nodes beside them as entries and
// the level above them as groups; walking back, a node two levels up ends that.
void recolourGroups(std::vector<ui::TreeNode>& tree) {
    // Take levels 0, 1, 2, 2 where the last node has a value and the others are green states (74).
    // Walking back, the last one sets the remembered level to 2, its neighbour becomes an entry
    // (106), the node on level 1 a group (111), and the node on level 0 ends the run and keeps 74.
    std::vector<ui::TreeNode*> nodes;
    collect(tree, nodes);
    std::optional<int> remembered;
    // The walk goes backwards because in tree order a group stands before its members, and the
    // members decide its image.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        ui::TreeNode& node = **it;
        if (leafImage(node.image)) {
            remembered = node.stateIndex;
        } else if (remembered && node.stateIndex == *remembered) {
            node.image = recoloured(node.image, kEntryImages);
        } else if (remembered && node.stateIndex == *remembered - 1) {
            node.image = recoloured(node.image, kGroupImages);
        } else if (remembered && node.stateIndex == *remembered - 2) {
            remembered.reset();
        }
    }
}

// Names in a request: blanks would split the option for the program, so they are written as ":".
std::string quotedName(const std::string& name) {
    std::string text = name;
    std::replace(text.begin(), text.end(), ' ', ':');
    // "Disk C" becomes 'Disk:C', quotes included.
    return "'" + text + "'";
}

// ---- On the window ----

struct AlertTreeState {
    bool tables = false;          // Tree02 lists tables, not alerts
    bool justShown = false;       // the last answer became the tree: its bar follows the result bar
    bool leftForRequest = false;  // Panel046 was hidden for a request and comes back with "Done"
};

AlertTreeState& treeState(const app::App& app) {
    return app.state<AlertTreeState>();
}

ui::Control& tree(app::App& app) {
    return control(app, "Tree02");
}

ui::TreeNode* selectedNode(app::App& app) {
    ui::Control& view = tree(app);
    return ui::treeNodeAt(view.nodes, view.selectedNode);
}

std::string familyWord(app::App& app) {
    return app.ctx.familyWord;
}

void showTree(app::App& app, const std::string& doneHint) {
    control(app, "Panel046").setVisible(true);
    tree(app).setVisible(true);
    offer(app, 211, sensors::caption::Done, doneHint);
}

// The four request buttons: each inactive until the selected node has what it asks for.
void offerAlertButtons(app::App& app) {
    offer(app, 221, caption::Values, "Display the Group Value(s)...", false);
    offer(app, 231, caption::Entries, "Display the Group Entries...", false);
    offer(app, 241, caption::Notes, "Display the Group Notes...", false);
}

// Sets the bar for the selected node in two steps: first the plural captions, inactive, then what
// the node's image allows. The captions are more than text, since requestAlerts reads them back to
// tell a single node from a group.
void selectAlertNode(app::App& app) {
    ui::Control& view = tree(app);
    offer(app, 211, sensors::caption::Done, "Close the " + familyWord(app) + "-Monitoring...");
    offerAlertButtons(app);
    const ui::TreeNode* node = selectedNode(app);
    offer(app, 251, caption::States, "Display the Group State(s)...", node != nullptr);
    if (!node) return;
    view.setTag(view.selectedNode);
    if (leafImage(node->image)) {
        // A leaf belongs to one image row, so only one of these three buttons becomes active, now
        // with its singular caption.
        if (inRow(kValueImages, node->image)) offer(app, 221, caption::Value, "Display the Group Value...");
        if (inRow(kEntryImages, node->image)) offer(app, 231, caption::Entry, "Display the Group Entry...");
        if (inRow(kNoteImages, node->image)) offer(app, 241, caption::Note, "Display the Note-Entry...");
        offer(app, 251, caption::State, "Display the Group State...");
        return;
    }
    if (!inRow(kGroupImages, node->image)) return;
    // Only direct children are looked at. The button for a kind that occurs among them is
    // coloured, but its caption stays plural, so the request goes out for the whole group.
    for (const ui::TreeNode& child : node->children) {
        if (inRow(kValueImages, child.image)) app::setBarColour(app, 221, ui::Colour::Maroon);
        if (inRow(kEntryImages, child.image)) app::setBarColour(app, 231, ui::Colour::Maroon);
        if (inRow(kNoteImages, child.image)) app::setBarColour(app, 241, ui::Colour::Maroon);
    }
}

// For tables the bar is laid out differently: 211 becomes the check and "Done" moves to 241, which
// is why wireAlertTree registers a command for it there.
void selectTable(app::App& app) {
    const bool chosen = selectedNode(app) != nullptr;
    offer(app, 211, sensors::caption::Check, "Chedck for the Table...", chosen);
    offer(app, 221, caption::Fields, "Show the Fields for Table...", chosen);
    offer(app, 231, sensors::caption::Data, "Show the Data for Table...", chosen);
    offer(app, 241, sensors::caption::Done, "Close then Table-Views...");
}

void treeSelected(app::App& app) {
    if (treeState(app).tables) return selectTable(app);
    selectAlertNode(app);
}

// The group of a single-node request: walking back, the first node on another level.
std::string groupOf(app::App& app) {
    ui::Control& view = tree(app);
    const ui::TreeNode* node = selectedNode(app);
    // With levels 1, 2, 2 and the last node selected, the neighbour on level 2 is passed over and
    // the text of the level 1 node is returned. With no selection, or nothing on another level
    // before the node, the group is empty.
    for (int i = view.selectedNode - 1; node && i >= 0; --i) {
        const ui::TreeNode* before = ui::treeNodeAt(view.nodes, i);
        if (before->stateIndex != node->stateIndex) return before->text;
    }
    return {};
}

// Runs the request with the parameter text; the tree waits hidden until the result is closed.
void runRequest(app::App& app, const std::string& parameter) {
    offer(app, 211, sensors::caption::Exec, "Executes the given Command...");
    sensors::setParameterText(app, parameter);
    control(app, "Panel046").setVisible(false);
    control(app, "Bld01").setVisible(false);
    // Set before the command starts, because returnToTree shows the tree again only if it finds
    // this mark.
    treeState(app).leftForRequest = true;
    sensors::exec(app);
}

void requestAlerts(app::App& app, AlertRequest request, const std::string& singleCaption) {
    const ui::TreeNode* node = selectedNode(app);
    if (!node) return;
    const int button = request == AlertRequest::Values    ? 221
                       : request == AlertRequest::Entries ? 231
                       : request == AlertRequest::Notes   ? 241
                                                          : 251;
    // The caption on the bar decides: the singular one asks for the node within its group, the
    // plural one takes the node itself as the group.
    const bool single = barCaption(app, button) == singleCaption;
    const std::string group = single ? groupOf(app) : node->text;
    // The tree's hint is "/All" if the tree was asked for with it, so the request repeats that
    // option.
    runRequest(app, alertRequestText(request, group, single ? node->text : "", tree(app).hint));
}

void requestTable(app::App& app, const std::string& option) {
    const ui::TreeNode* node = selectedNode(app);
    if (!node) return;
    ui::Control& box = control(app, "Combo01");
    // Keeps the parameter of the table list, which the request is about to overwrite; returnToTree
    // puts it back.
    box.setHint(box.caption);
    // For a table "Users" and "/Check /Tbl" this runs " Users /Check /Tbl". The "/Tbl" makes
    // tableListRun false, so the answer is not mistaken for a new list of tables.
    runRequest(app, " " + node->text + " " + option);
}

// ---- Answer views ----

bool showAlertTree(app::App& app) {
    const std::string parameter = trim(sensors::parameterText(app));
    // False means the answer is not an alert tree and leaves it to showTableTree, which is tried
    // next.
    if (profiles::profileState(app).accessKind.empty() || !startsWith(parameter, "Show AlertTree")) return false;
    ui::Control& view = tree(app);
    view.setHint(contains(parameter, "/All") ? "/All" : "");
    app.win.setBusy(true);
    const std::vector<std::string>& answer = control(app, "MessagePane").lines;
    view.editNodes() = alertTree(answer, contains(parameter, ",NoGray"));
    // The old index would point at some unrelated node of the new tree.
    view.setSelectedNode(-1);
    treeState(app).tables = false;
    treeState(app).justShown = true;
    app.win.setBusy(false);
    control(app, "MessagePane").setVisible(true);
    return true;
}

bool tableListRun(app::App& app) {
    return profiles::profileState(app).accessKind == "Odbc" && sensors::commandName(app) == kTableListCommand &&
           !contains(sensors::parameterText(app), "/Tbl");
}

bool showTableTree(app::App& app) {
    if (!tableListRun(app)) return false;
    const auto lines = platform::readTextLines(app.ctx.inCurrentDir(sensors::kRawDataFile));
    // An unreadable file leaves the answer unclaimed, and the tree keeps its nodes.
    if (!lines) return false;
    ui::Control& pane = control(app, "MessagePane");
    pane.setLines(*lines);
    pane.setVisible(true);
    const std::optional<std::vector<std::string>> names = tableNames(*lines);
    // The lines are already in the pane, so the answer counts as shown even when it holds no list;
    // the tree and its marks stay as they were.
    if (!names) return true;
    std::vector<ui::TreeNode> nodes;
    for (const std::string& name : *names) nodes.push_back({name, kTableImage, kTableImage});
    ui::Control& view = tree(app);
    view.editNodes() = nodes;
    view.setSelectedNode(-1);
    treeState(app).tables = true;
    treeState(app).justShown = true;
    return true;
}

// After the result bar is set: the tree's own bar.
void offerTreeBar(app::App& app) {
    AlertTreeState& state = treeState(app);
    if (!state.justShown) return;
    // Used up at once, so the bar of a later result is not replaced unless that run fills the tree
    // again.
    state.justShown = false;
    showTree(app, "Close the " + familyWord(app) + "-Monitoring...");
    if (state.tables) {
        // Nothing is selected yet, so only "Done" on 211 stays usable until treeSelected sets the
        // bar for a chosen table.
        grey(app, {221, 231, 241, 251});
        return;
    }
    offerAlertButtons(app);
    grey(app, {251});
}

// A request's result closed with "Done": the tree it came from is shown again.
void returnToTree(app::App& app) {
    AlertTreeState& state = treeState(app);
    ui::Control& box = control(app, "Combo01");
    if (!box.hint.empty()) {
        sensors::setParameterText(app, " " + trim(box.hint));
        box.setHint("");
    }
    if (!state.leftForRequest) return;
    state.leftForRequest = false;
    // Sets the bar for the node that is still selected. It must come before showTree, which then
    // puts its own hint on 211.
    treeSelected(app);
    if (!state.tables) showTree(app, "Close the AlertTree...");
    else control(app, "Panel046").setVisible(true);
}

// The table list file of an earlier run would show an old list.
void beforeRun(app::App& app) {
    // Otherwise a run that gives no tree could bring up the tree bar left over from an earlier
    // one.
    treeState(app).justShown = false;
    // A saved parameter belongs to the table list command and must not be put back after a
    // different command.
    if (sensors::commandName(app) != kTableListCommand) control(app, "Combo01").setHint("");
    if (tableListRun(app)) platform::wipeFile(app.ctx.inCurrentDir(sensors::kRawDataFile));
}

}  // namespace

// ---- Rules ----

AlertLine parseAlertLine(const std::string& paneLine) {
    // If "Disk C, 2, red, 93 %" is left after the cut, the line gives the name "Disk C", level 2,
    // colour "RED" and value "93 %".
    std::string rest = trim(colsFrom(paneLine, 6));
    AlertLine line;
    line.name = nextField(rest);
    if (line.name.empty()) line.name = "No_Info";
    line.level = parseLevel(nextField(rest));
    line.colour = toUpper(nextField(rest));
    // The value is all that remains after three fields, so it may contain commas itself.
    line.value = toUpper(trim(rest));
    return line;
}

int alertImage(const std::string& colour, const std::string& value) {
    const ImageRow* row = &kStateImages;
    // The blank is tested before the digit: with RED, "93 %" gives 64 and "93" gives 108. "FULL"
    // gives 70 and an empty value 76.
    if (contains(value, " ")) row = &kValueImages;
    else if (!value.empty() && value[0] >= '0' && value[0] <= '9') row = &kEntryImages;
    else if (!value.empty()) row = &kNoteImages;
    return byColour(*row, colour);
}

std::vector<ui::TreeNode> alertTree(const std::vector<std::string>& answer, bool noGray) {
    std::vector<ui::TreeNode> roots;
    // The most recent node of each level, as a path of child indices from the roots.
    std::vector<std::vector<std::size_t>> lastAt(kMaxLevel + 1);
    const auto nodeAt = [&roots](const std::vector<std::size_t>& path) {
        ui::TreeNode* node = &roots[path[0]];
        for (std::size_t i = 1; i < path.size(); ++i) node = &node->children[path[i]];
        return node;
    };
    // The first line of the answer is not a node and is passed over.
    for (std::size_t i = 1; i < answer.size(); ++i) {
        const AlertLine line = parseAlertLine(answer[i]);
        // A dropped line leaves lastAt untouched, so what follows hangs under the latest node that
        // was kept on the level above.
        if (noGray && line.colour == "GRAY") continue;
        ui::TreeNode node{line.name, alertImage(line.colour, line.value), line.level};
        const std::size_t level = static_cast<std::size_t>(line.level);
        std::vector<std::size_t> path;
        // A node on level 3 with no level 2 before it becomes a root, but it is still recorded
        // under level 3 and can take children of level 4.
        if (level > 0 && !lastAt[level - 1].empty()) {
            path = lastAt[level - 1];
            ui::TreeNode* parent = nodeAt(path);
            // Must be read before the push_back, while the number of children is still the index
            // the new node will get.
            path.push_back(parent->children.size());
            parent->children.push_back(node);
        } else {
            path = {roots.size()};
            roots.push_back(node);
        }
        lastAt[level] = path;
    }
    // Runs only on the finished tree, since it works with pointers to nodes that further growth
    // could move.
    recolourGroups(roots);
    return roots;
}

std::string alertRequestText(AlertRequest request, const std::string& group, const std::string& node,
                             const std::string& treeHint) {
    // | request | suffix      | one node                          |
    // | values  | " /Values"  | " /Values /Entry='node'"          |
    // | entries | " /Entries" | " /Entries /Entry='node'"         |
    // | notes   | " /Notes"   | " /Note /Entry='node'"            |
    // | states  | " /States"  | " /States /Entry='node'"          |
    std::string suffix = request == AlertRequest::Values    ? " /Values"
                         : request == AlertRequest::Entries ? " /Entries"
                         : request == AlertRequest::Notes   ? " /Notes"
                                                            : " /States";
    if (!node.empty()) {
        // Only notes change to the singular here: " /Notes" loses its last letter, while the other
        // words keep their form for a single node.
        if (request == AlertRequest::Notes) suffix.pop_back();
        suffix += " /Entry=" + quotedName(node);
    }
    // Values of the node "Free MB" in the group "Disk C" with the hint "/All" give " GetAlertTree
    // /Fields=1/4 /Group='Disk:C' /Values /Entry='Free:MB' /All".
    std::string text = " GetAlertTree /Fields=1/4 /Group=" + quotedName(group) + suffix;
    if (!treeHint.empty()) text += " " + treeHint;
    return text;
}

std::optional<std::vector<std::string>> tableNames(const std::vector<std::string>& listLines) {
    // The third line must report "OK", and the names begin with the fifth. Exactly four lines are
    // thus a valid list without tables, which returns an empty vector and not nullopt.
    if (listLines.size() <= 3 || !contains(listLines[2], "OK")) return std::nullopt;
    std::vector<std::string> names;
    for (std::size_t i = 4; i < listLines.size(); ++i)
        if (const std::string name = trim(listLines[i]); !name.empty()) names.push_back(name);
    return names;
}

void appendAlertTreeControls(std::vector<ui::ControlSpec>& form) {
    // The tree sits on Panel046, so hiding that panel for a request hides the tree with it.
    ui::ControlSpec view = ui::formControl("Tree02", ui::Kind::TreeView, "Panel046", 0, 0, 374, 166);
    view.images = ui::ImageList::SmMain;
    form.push_back(view);
}

void wireAlertTree(app::App& app) {
    sensors::RunState& run = sensors::runState(app);
    // The order matters: the table view is tried only when the answer was not taken as an alert
    // tree.
    run.answerViews.push_back([&app] { return showAlertTree(app) || showTableTree(app); });
    run.beforeRun.push_back([&app] { beforeRun(app); });
    run.resultClosed.push_back([&app] { returnToTree(app); });
    run.resultOffers.push_back([&app] { offerTreeBar(app); });
    app.win.onSelect("Tree02", [&app] { treeSelected(app); });
    app.win.onDoubleClick("Tree02", [&app](int) {
        // A double click on a table stands for the check button, and only while 211 really carries
        // that caption and is active; in an alert tree it does nothing.
        if (treeState(app).tables && barCaption(app, 211) == sensors::caption::Check && app::barButtonActive(app, 211))
            app::clickBarButton(app, 211);
    });
    // Both captions of a button get the same kind of handler; the singular one is passed along so
    // that requestAlerts can compare it with the bar.
    const auto alerts = [&app](AlertRequest request, const char* single) {
        return [&app, request, single](int) { requestAlerts(app, request, single); };
    };
    app.addPanelCommand("Panel046", 221, caption::Values, alerts(AlertRequest::Values, caption::Value));
    app.addPanelCommand("Panel046", 221, caption::Value, alerts(AlertRequest::Values, caption::Value));
    app.addPanelCommand("Panel046", 231, caption::Entries, alerts(AlertRequest::Entries, caption::Entry));
    app.addPanelCommand("Panel046", 231, caption::Entry, alerts(AlertRequest::Entries, caption::Entry));
    app.addPanelCommand("Panel046", 241, caption::Notes, alerts(AlertRequest::Notes, caption::Note));
    app.addPanelCommand("Panel046", 241, caption::Note, alerts(AlertRequest::Notes, caption::Note));
    app.addPanelCommand("Panel046", 251, caption::States, alerts(AlertRequest::States, caption::State));
    app.addPanelCommand("Panel046", 251, caption::State, alerts(AlertRequest::States, caption::State));
    // A command is registered by number and caption together, so 221 can serve values in an alert
    // tree and fields in a table list without asking which tree is shown.
    app.addPanelCommand("Panel046", 211, sensors::caption::Check, [&app](int) { requestTable(app, "/Check /Tbl"); });
    app.addPanelCommand("Panel046", 221, caption::Fields, [&app](int) { requestTable(app, "/Fields /Tbl"); });
    app.addPanelCommand("Panel046", 231, sensors::caption::Data, [&app](int) { requestTable(app, "/Data /Tbl"); });
    app.addPanelCommand("Panel046", 241, sensors::caption::Done, [&app](int) { sensors::closeResultScreen(app); });
}

}  // namespace q::monitoring
