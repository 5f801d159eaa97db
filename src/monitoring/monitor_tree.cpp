/*
 * Shows monitor sets, their monitors and the items below them as a tree, and turns picks in it
 * into requests to the monitoring program. The tree is kept as a flat list in display order, where
 * a node's level (0 set, 1 monitor, 2 to 9 item) gives its place; monitors and items also keep an
 * index into the stored answer lines. takeAnswer fills this state from a result file, openMonitor
 * adds items from the stored lines, and showTree copies the list to the control. Picking a node
 * sets captions on the command bar, and later steps read those captions back to decide what to do.
 */
#include "monitoring/monitor_tree.h"

#include <algorithm>

#include "app/bars.h"
#include "app/screens.h"
#include "monitoring/captions.h"
#include "monitoring/global_access.h"
#include "monitoring/monitor_lines.h"
#include "monitoring/monitoring_state.h"
#include "platform/files.h"
#include "platform/text.h"
#include "profiles/profile_state.h"
#include "sensors/captions.h"
#include "sensors/exec.h"
#include "sensors/output.h"
#include "sensors/run_state.h"
#include "sensors/selection.h"
#include "sensors/sensor_list.h"
#include "sensors/sensor_state.h"
#include "ui/images.h"

namespace q::monitoring {

using app::barCaption;
using app::barButtonActive;
using app::control;
using app::grey;
using app::offer;
using platform::startsWith;
using platform::trim;

namespace {

// takeAnswer and showListedSets recognise a request by the program's row name and these parameter
// texts, and runSetLoad and offerSet build theirs from kLoadSet. Both sides must agree, or a
// loaded set would not reach the tree.
constexpr const char* kProgramRow = "SAP Monitoring";
constexpr const char* kListSets = "Monitor-Sets";
constexpr const char* kLoadSet = "Monitor-Set=";
constexpr const char* kSapGradeHint = "Grading of the SAP-Monitoring...";
constexpr const char* kValueHint = "Display a single Value...";
constexpr const char* kRangeHint = "Display the Range Values...";
constexpr const char* kGroupHint = "Display the Group Listing...";
constexpr const char* kExpandHint = "Expands the Monitor-Set...";

// ---- The nodes ----

std::size_t stateColumn(const MonitorTreeState& tree) {
    return tree.highest ? kHighestColumn : kActualColumn;
}

// An index outside the stored lines gives an empty string instead of a read out of range. The
// string is static because a reference to it is returned.
const std::string& lineOf(const MonitorTreeState& tree, const MonitorNode& node) {
    static const std::string none;
    if (node.line < 0 || static_cast<std::size_t>(node.line) >= tree.lines.size()) return none;
    return tree.lines[static_cast<std::size_t>(node.line)];
}

// Gives the position one past the last descendant. In levels 1, 2, 3, 2, 1 the node at index 0
// ends at 4, so its subtree is indexes 1 to 3.
std::size_t subtreeEnd(const std::vector<MonitorNode>& nodes, std::size_t index) {
    std::size_t end = index + 1;
    while (end < nodes.size() && nodes[end].level > nodes[index].level) ++end;
    return end;
}

bool hasChildren(const std::vector<MonitorNode>& nodes, std::size_t index) {
    return index + 1 < nodes.size() && nodes[index + 1].level > nodes[index].level;
}

// The nearest node of `level` at or above `index`.
const MonitorNode* ancestorAt(const std::vector<MonitorNode>& nodes, std::size_t index, int level) {
    // Starts at the node itself, so a node already at that level is its own answer. Meeting a
    // shallower node first means that the chain of parents has no node of that level.
    for (std::size_t i = index + 1; i-- > 0;)
        if (nodes[i].level == level) return &nodes[i];
        else if (nodes[i].level < level) return nullptr;
    return nullptr;
}

const MonitorNode* parentOf(const std::vector<MonitorNode>& nodes, std::size_t index) {
    for (std::size_t i = index; i-- > 0;)
        if (nodes[i].level < nodes[index].level) return &nodes[i];
    return nullptr;
}

// The pointer leads into tree.nodes and is good only until nodes are added, removed or moved.
const MonitorNode* pickedNode(const MonitorTreeState& tree) {
    if (tree.picked < 0 || static_cast<std::size_t>(tree.picked) >= tree.nodes.size()) return nullptr;
    return &tree.nodes[static_cast<std::size_t>(tree.picked)];
}

// Keeps the nodes `keep` accepts, with the picked node followed to its new place (or dropped).
template <typename Keep>
void keepNodes(MonitorTreeState& tree, Keep keep) {
    std::vector<MonitorNode> kept;
    int picked = -1;
    for (std::size_t i = 0; i < tree.nodes.size(); ++i) {
        // `keep` is called once per node in ascending order, before that node is moved out; shrink
        // depends on this order to pass over subtrees. Earlier entries may already be emptied, so
        // `keep` should look only at node i.
        if (!keep(i)) continue;
        if (static_cast<int>(i) == tree.picked) picked = static_cast<int>(kept.size());
        kept.push_back(std::move(tree.nodes[i]));
    }
    tree.nodes = std::move(kept);
    tree.picked = picked;
}

void showTree(app::App& app) {
    MonitorTreeState& tree = monitorTree(app);
    ui::Control& view = control(app, "Tree01");
    view.editNodes() = treeNodesOf(tree.nodes);
    view.setSelectedNode(tree.picked);
}

std::string withColons(std::string text) {
    std::replace(text.begin(), text.end(), ' ', ':');
    return text;
}

std::string familyHint(app::App& app) {
    return "Close the " + sensors::familyWord(app) + "-Monitoring...";
}

bool paneVisible(app::App& app) {
    return control(app, "MessagePane").visible;
}

// ---- Pictures ----

// Whether a node or one of its descendants with a line is a value or text item worth a rate.
bool rated(const MonitorTreeState& tree, std::size_t index) {
    if (classIn(lineOf(tree, tree.nodes[index]), {"100"})) return true;
    const std::size_t end = subtreeEnd(tree.nodes, index);
    for (std::size_t i = index + 1; i < end; ++i)
        if (classIn(lineOf(tree, tree.nodes[i]), {"100", "111"})) return true;
    return false;
}

// Repaints the nodes for the current view and state column. Each starts as Neutral; its present
// picture tells which family it belongs to, and the class tests that follow override that, so
// their order matters. Nodes already Neutral are skipped, which keeps values blanked by
// recolourRates from coming back here.
void recolourValues(app::App& app) {
    MonitorTreeState& tree = monitorTree(app);
    const std::size_t column = stateColumn(tree);
    const bool information = control(app, "Check17").checked;
    for (MonitorNode& node : tree.nodes) {
        if (node.level == 0 || node.image == ui::img::Neutral) continue;
        const std::string& line = lineOf(tree, node);
        int image = ui::img::Neutral;
        if (inFamily(Family::Summary, node.image)) image = familyImageOrOther(Family::Summary, line, column);
        if (inFamily(Family::Monitor, node.image))
            image = familyImage(Family::Monitor, line, column).value_or(image);
        if (information && inFamily(Family::Text, node.image))
            image = familyImage(Family::Text, line, column).value_or(image);
        if (inFamily(Family::State, node.image)) image = familyImageOrOther(Family::State, line, column);
        // In the states view a value item keeps its state picture, so the value picture is used
        // only outside it.
        if (!tree.statesView && classIn(line, {"100"})) image = familyImageOrOther(Family::Value, line, column);
        if (classIn(line, {"101", "102"})) image = familyImageOrOther(Family::Message, line, column);
        if (classIn(line, {"110", "111"})) image = familyImageOrOther(Family::Text, line, column);
        node.image = image;
    }
}

// The captions on 241 and 251 name the view a click leads to, not the one shown. Later code relies
// on that: 241 reading States means that the rates view is on, and Rates means the states view.
void refreshBar(app::App& app) {
    const MonitorTreeState& tree = monitorTree(app);
    offer(app, 241, tree.statesView ? caption::Rates : caption::States,
          tree.statesView ? "Shows only the Rates" : "Shows all the States...", false);
    offer(app, 251, tree.highest ? caption::Actual : caption::Highs, "Shows the highest Values...", false);
    grey(app, {231});
    const bool shrinkable = std::any_of(tree.nodes.begin(), tree.nodes.end(), [&](const MonitorNode& node) {
        return node.level > 1 && stateDigit(lineOf(tree, node), kActualColumn) == "0";
    });
    if (shrinkable) offer(app, 231, caption::Shrink, "Compresses the Tree...");
    if (paneVisible(app)) return grey(app, {221, 241, 251});
    // While only the sets are listed there are no states to switch, so 241 and 251 are not
    // coloured and 211 stays as the caller left it.
    if (tree.setsListed) return;
    app::setBarColour(app, 241, ui::Colour::Maroon);
    app::setBarColour(app, 251, ui::Colour::Maroon);
    grey(app, {211, 221});
}

// Items get rate pictures: summaries for inner items, value, text and message pictures by class.
void recolourRates(app::App& app) {
    MonitorTreeState& tree = monitorTree(app);
    const std::size_t column = stateColumn(tree);
    // First pass: each item that is not Neutral gets a summary picture, coloured only when its
    // digit is 1 to 3 and it is a value or has a value or text below it. Digit 2 gives
    // SummaryFirst + 2, and "0 0" gives the no-data picture.
    for (std::size_t i = 0; i < tree.nodes.size(); ++i) {
        MonitorNode& node = tree.nodes[i];
        if (node.level < 2 || node.image == ui::img::Neutral) continue;
        const std::string& line = lineOf(tree, node);
        const std::string digit = stateDigit(line, column);
        const bool marked = digit != "0" && rated(tree, i);
        node.image = noData(line) ? ui::img::SummaryNoData : ui::img::SummaryFirst;
        if (marked && digit >= "1" && digit <= "3") node.image = ui::img::SummaryFirst + (digit[0] - '0');
    }
    // Second pass: values, texts and messages replace their summary picture. A value whose picture
    // would be ValueNone, or whose digit is outside 0 to 3, turns Neutral, and recolourValues then
    // leaves it alone.
    for (MonitorNode& node : tree.nodes) {
        const std::string& line = lineOf(tree, node);
        if (line.empty()) continue;
        const std::optional<int> value = familyImage(Family::Value, line, column);
        const std::optional<int> text = familyImage(Family::Text, line, column);
        if (classIn(line, {"100"}))
            node.image = value && *value != ui::img::ValueNone ? *value : ui::img::Neutral;
        if (classIn(line, {"111"})) node.image = text && *text != ui::img::TextNone ? *text : ui::img::TextOther;
        if (classIn(line, {"101", "102"})) node.image = familyImageOrOther(Family::Message, line, column);
    }
    refreshBar(app);
    recolourValues(app);
}

// ---- Listing and loading ----

std::optional<std::vector<std::string>> readAnswer(app::App& app) {
    auto lines = platform::readTextLines(app.ctx.inCurrentDir(sensors::kResultFile));
    if (!lines) app.message("Error at " + std::string(sensors::kResultFile) + " loading !");
    return lines;
}

void listSets(app::App& app) {
    MonitorTreeState& tree = monitorTree(app);
    const auto lines = readAnswer(app);
    // An unreadable file leaves the old tree in place.
    if (!lines) return;
    tree.nodes.clear();
    for (const std::string& name : monitorSetNames(*lines)) tree.nodes.push_back({name, ui::img::MonitorSet, 0});
    tree.lines.clear();
    tree.setRequest.clear();
    tree.picked = -1;
    // Remembered so that showListedSets reuses this list only while the same profile is open.
    tree.listedProfile = profiles::profileState(app).currentProfile;
    tree.setsListed = true;
    showTree(app);
    control(app, "MessagePane").setVisible(false);
    control(app, "Panel041").setVisible(true);
    grey(app, {221});
    offer(app, 211, sensors::caption::Done, familyHint(app));
}

// The set the monitors belong under: the picked set, else the set of the remembered name.
int setIndex(const MonitorTreeState& tree) {
    // When a monitor or item is picked, the set has to be found by the name that offerSet or
    // loadSet stored. A result of -1 keeps loadSet from adding monitors.
    if (const MonitorNode* node = pickedNode(tree); node && node->level == 0) return tree.picked;
    for (std::size_t i = 0; i < tree.nodes.size(); ++i)
        if (tree.nodes[i].level == 0 && tree.nodes[i].text == tree.setName) return static_cast<int>(i);
    return -1;
}

void loadSet(app::App& app, const std::string& request) {
    MonitorTreeState& tree = monitorTree(app);
    tree.setRequest = request;
    // Looked up before the nodes are filtered, since the index refers to the old list; keepNodes
    // then moves it along with the set.
    tree.picked = setIndex(tree);
    keepNodes(tree, [&](std::size_t i) { return tree.nodes[i].level == 0; });
    for (MonitorNode& node : tree.nodes) node.expanded = false;
    tree.lines.clear();
    tree.setsListed = false;
    control(app, "Panel041").setVisible(true);
    grey(app, {221});
    const auto lines = readAnswer(app);
    if (lines && tree.picked >= 0) {
        tree.lines = *lines;
        tree.statesView = false;
        tree.highest = false;
        offer(app, 251, caption::Highs, "Shows the highest Values...", false);
        std::vector<MonitorNode> monitors;
        for (const int own : monitorLines(tree.lines)) {
            const std::string& line = tree.lines[static_cast<std::size_t>(own)];
            monitors.push_back({trim(platform::cols(line, 1, 46)),
                                familyImageOrOther(Family::Monitor, line, kActualColumn), 1, own});
        }
        // The reference is used up before the insert below, which may move the nodes in memory.
        MonitorNode& set = tree.nodes[static_cast<std::size_t>(tree.picked)];
        set.expanded = true;
        tree.setName = set.text;
        tree.nodes.insert(tree.nodes.begin() + tree.picked + 1, monitors.begin(), monitors.end());
    }
    showTree(app);
}

// The monitor sets and a set's monitors are shown as the tree instead of as a result.
bool takeAnswer(app::App& app) {
    MonitorTreeState& tree = monitorTree(app);
    const std::string parameter = trim(sensors::parameterText(app));
    // Each `return tree.setsListed = false` both clears the flag and reports that the answer was
    // not taken for the tree.
    if (sensors::commandName(app) != kProgramRow) return tree.setsListed = false;
    if (parameter == kListSets) {
        listSets(app);
        return true;
    }
    // runGrades on a set sends a text with the same beginning, "Monitor-Set=...,Grades". Only
    // kindWord tells the two apart here, which is why runSetLoad clears it before its run.
    if (startsWith(parameter, kLoadSet) && tree.kindWord != caption::Grades) {
        loadSet(app, parameter);
        return true;
    }
    return tree.setsListed = false;
}

// The sets already listed for the open profile are shown again without a run.
bool showListedSets(app::App& app) {
    MonitorTreeState& tree = monitorTree(app);
    if (sensors::commandName(app) != kProgramRow || trim(sensors::parameterText(app)) != kListSets) return false;
    if (tree.nodes.empty() || tree.listedProfile != profiles::profileState(app).currentProfile) return false;
    control(app, "View07").setVisible(false);
    control(app, "MessagePane").setVisible(false);
    control(app, "Panel041").setVisible(true);
    showTree(app);
    offer(app, 211, sensors::caption::Done, familyHint(app));
    refreshBar(app);
    return true;
}

// A global request hands the ticked systems to the program for this one run.
void runRequest(app::App& app) {
    sensors::SensorState& selection = sensors::sensorState(app);
    const bool global = monitoringState(app).globalAccess;
    // The old flag is put back after the run, so a sensor that was already global stays so and
    // another does not become global for good.
    const bool selected = selection.globalSensor;
    selection.globalSensor = selected || global;
    app::setBarColour(app, 211, ui::Colour::Maroon);
    sensors::exec(app);
    selection.globalSensor = selected;
}

void runSetLoad(app::App& app, const std::string& set) {
    monitorTree(app).kindWord.clear();
    sensors::setParameterText(app, withColons(kLoadSet + set));
    runRequest(app);
}

// Opens a monitor from the lines stored by loadSet, without another run. The old subtree is erased
// first, so that opening it twice does not double the items. Only entries behind `index` change,
// so `index` itself stays valid.
void openMonitor(app::App& app, std::size_t index) {
    MonitorTreeState& tree = monitorTree(app);
    const std::size_t end = subtreeEnd(tree.nodes, index);
    tree.nodes.erase(tree.nodes.begin() + static_cast<std::ptrdiff_t>(index + 1),
                     tree.nodes.begin() + static_cast<std::ptrdiff_t>(end));
    std::vector<MonitorNode> items;
    for (const MonitorItem& item : monitorItems(tree.lines, tree.nodes[index].line)) {
        const std::string& line = tree.lines[static_cast<std::size_t>(item.line)];
        // Items other than messages start with state pictures in either view; in the rates view
        // recolourRates replaces them below.
        const Family family = classIn(line, {"101", "102"}) ? Family::Message : Family::State;
        items.push_back({item.name, familyImageOrOther(family, line, stateColumn(tree)), item.level, item.line});
    }
    tree.nodes[index].expanded = true;
    tree.nodes.insert(tree.nodes.begin() + static_cast<std::ptrdiff_t>(index + 1), items.begin(), items.end());
    control(app, "MessagePane").setVisible(false);
    offer(app, 211, sensors::caption::Done, familyHint(app));
    if (!tree.statesView) recolourRates(app);
    refreshBar(app);
    showTree(app);
}

void expand(app::App& app) {
    MonitorTreeState& tree = monitorTree(app);
    const MonitorNode* node = pickedNode(tree);
    if (!node) return;
    if (node->level == 0) return runSetLoad(app, node->text);
    if (node->level == 1) openMonitor(app, static_cast<std::size_t>(tree.picked));
}

void refreshSet(app::App& app) {
    offer(app, 211, caption::Expnd, kExpandHint);
    expand(app);
}

// ---- Picking a node ----

// Whether a leaf's short name occurs again at its level in the following contexts.
bool rangeTwin(const MonitorTreeState& tree, std::size_t index) {
    // The search stays under the same grandparent: for a leaf of level 4 it passes other level 3
    // contexts and stops at the next node of level 2 or less. It looks only forward, so the last
    // of several equal names has no twin.
    const MonitorNode& node = tree.nodes[index];
    const std::string name = shortName(node.text);
    for (std::size_t i = index + 1; i < tree.nodes.size(); ++i) {
        if (tree.nodes[i].level <= node.level - 2) break;
        if (tree.nodes[i].level == node.level && shortName(tree.nodes[i].text) == name) return true;
    }
    return false;
}

bool imageIn(int image, std::initializer_list<int> images) {
    return std::find(images.begin(), images.end(), image) != images.end();
}

// Rule 1: any item first offers its grade; messages and texts a grade with note, values in the
// states view a timed grade. True when that settles the bar.
bool offerGrading(app::App& app, const MonitorNode& node, const std::string& line) {
    const std::string hint = "Grading of the " + sensors::familyWord(app) + "-Monitoring...";
    offer(app, 211, caption::Grade, hint);
    offer(app, 221, caption::Grade, hint, false);
    // Pictures 105 and 71 stand for digit 0, so a message or text in that state gets no note.
    if (barCaption(app, 211) == caption::Grade && barButtonActive(app, 211) && !barButtonActive(app, 221) &&
        classIn(line, {"101", "102", "110", "111"}) && !imageIn(node.image, {105, 71})) {
        offer(app, 221, caption::Note, "Display a single Grade with Note...");
        return true;
    }
    // 241 reading Rates means that the states view is on. Items pictured 77 or 114, which State
    // and Monitor use for no data, are left out.
    if (classIn(line, {"100", "050", "070", "199"}) && !imageIn(node.image, {77, 114}) &&
        barCaption(app, 241) == caption::Rates) {
        offer(app, 221, caption::Timed, "Display Grade with Triggers...");
        offer(app, 231, caption::Global, "Global Grates of Monitoring...");
        return true;
    }
    return false;
}

// `tree` is the same object as monitorTree(app), only const here. Storing the name lets setIndex
// find the set later, when one of its monitors or items is picked.
void offerSet(app::App& app, const MonitorTreeState& tree, std::size_t index) {
    const MonitorNode& node = tree.nodes[index];
    monitorTree(app).setName = node.text;
    sensors::setParameterText(app, withColons(kLoadSet + node.text));
    offer(app, 211, caption::Expnd, kExpandHint);
    offer(app, 221, caption::Grade, kSapGradeHint);
    if (index + 1 >= tree.nodes.size()) return;
    // A deeper node right behind the set means that its monitors are loaded, so 211 refreshes
    // instead of expanding. For a set still closed only expanding remains.
    if (tree.nodes[index + 1].level > 0) offer(app, 211, caption::Rfresh, "ReFreshes the Monitor-Set...");
    else grey(app, {221, 231, 241, 251});
}

void offerMonitor(app::App& app, const MonitorTreeState& tree, std::size_t index) {
    offer(app, 221, caption::Grade, kSapGradeHint);
    if (hasChildren(tree.nodes, index)) {
        // offerGrading left Grade on 211 and 221 now offers it too, so 211 is given to Done.
        if (barCaption(app, 211) == barCaption(app, 221))
            offer(app, 211, sensors::caption::Done, "Close the SAP-Monitoring...");
        const std::size_t end = subtreeEnd(tree.nodes, index);
        // One value item directly below the monitor is enough for a group listing, but only in the
        // rates view, where 241 reads States.
        for (std::size_t i = index + 1; i < end; ++i)
            if (tree.nodes[i].level == 2 && classIn(lineOf(tree, tree.nodes[i]), {"100"}) &&
                barCaption(app, 241) == caption::States) {
                offer(app, 211, caption::Group, kGroupHint);
                break;
            }
        return;
    }
    offer(app, 211, caption::Expnd, kExpandHint);
    if (tree.nodes[index].image == ui::img::MonitorNoData) grey(app, {211, 221, 231, 241, 251});
    if (barCaption(app, 211) == barCaption(app, 221)) offer(app, 211, sensors::caption::Done, familyHint(app));
}

void offerLeaf(app::App& app, const MonitorTreeState& tree, std::size_t index) {
    const MonitorNode& node = tree.nodes[index];
    // These are the Value and Text pictures for digits 1 to 3; a leaf with another picture gets no
    // value or range request here.
    if (imageIn(node.image, {62, 63, 64, 68, 69, 70})) {
        offer(app, 211, sensors::caption::Value, kValueHint);
        const bool twin = rangeTwin(tree, index);
        offer(app, 221, caption::Range, kRangeHint, twin);
        if (twin) {
            offer(app, 211, caption::Range, kRangeHint);
            offer(app, 221, sensors::caption::Value, kValueHint);
        }
    }
    if (barCaption(app, 211) == caption::Grade && barButtonActive(app, 211) && !barButtonActive(app, 221) &&
        barCaption(app, 221) == caption::Note)
        app::setBarColour(app, 221, ui::Colour::Maroon);
    const bool value = (barCaption(app, 211) == sensors::caption::Value && barButtonActive(app, 211)) ||
                       (barCaption(app, 221) == sensors::caption::Value && barButtonActive(app, 221));
    if (!value || node.image == ui::img::Neutral || barCaption(app, 241) != caption::States) return;
    const char* hint = "Display Value with Triggers...";
    // Timed goes to 221 when that button is not active. Otherwise it replaces Shrink on 231, or
    // takes 241 when 231 holds something else, such as Global.
    if (!barButtonActive(app, 221)) offer(app, 221, caption::Timed, hint);
    else if (barCaption(app, 231) != caption::Shrink) offer(app, 241, caption::Timed, hint);
    else offer(app, 231, caption::Timed, hint);
}

void offerInnerItem(app::App& app, const MonitorTreeState& tree, std::size_t index) {
    const MonitorNode& node = tree.nodes[index];
    const std::size_t end = subtreeEnd(tree.nodes, index);
    // Flat means that there are no grandchildren. Below a node of level 3, the levels 4, 4 are
    // flat and 4, 5 are not.
    const bool flat = std::all_of(tree.nodes.begin() + static_cast<std::ptrdiff_t>(index + 1),
                                  tree.nodes.begin() + static_cast<std::ptrdiff_t>(end),
                                  [&](const MonitorNode& child) { return child.level == node.level + 1; });
    if (imageIn(node.image, {111, 112, 113, 68, 69, 70}) && barCaption(app, 241) == caption::States) {
        offer(app, 211, caption::Group, kGroupHint, flat);
        if (flat) offer(app, 251, caption::Alloc, "Display the Allocations...");
    }
    if (!barButtonActive(app, 221) && barCaption(app, 211) != caption::Grade)
        offer(app, 221, caption::Grade, kSapGradeHint);
}

// The order of the tests decides, as each early return leaves the bar as set so far. Grading comes
// first, and its offers may be overwritten further down unless it settles the bar.
void offerForNode(app::App& app, std::size_t index) {
    const MonitorTreeState& tree = monitorTree(app);
    const MonitorNode& node = tree.nodes[index];
    const std::string& line = lineOf(tree, node);
    if (node.level > 0 && offerGrading(app, node, line)) return;
    if (node.level == 0) grey(app, {221});
    if (barCaption(app, 241) == caption::Rates && node.level >= 2) {
        offer(app, 211, caption::Grade, kSapGradeHint);
        offer(app, 231, caption::Global, "Global Rates/Grates of Monitoring...");
        return;
    }
    if (node.level >= 1 && !barButtonActive(app, 231)) offer(app, 231, caption::Global, "Global Rates of Monitoring...");
    // A Neutral item has no value to show, so it gets nothing beyond the offers above.
    if (node.image == ui::img::Neutral) return;
    if (node.level == 0) return offerSet(app, tree, index);
    if (node.level == 1) return offerMonitor(app, tree, index);
    if (hasChildren(tree.nodes, index)) return offerInnerItem(app, tree, index);
    offerLeaf(app, tree, index);
}

// The bar is first reset by refreshBar and then filled for the node; the other way round,
// refreshBar would grey the new offers. Note and timed choices belong to one pick and are dropped.
// When no valid node is selected, the former pick stays.
void nodePicked(app::App& app) {
    MonitorTreeState& tree = monitorTree(app);
    if (monitoringState(app).globalAccess) closeGlobalAccess(app);
    tree.note = tree.timed = false;
    refreshBar(app);
    const int index = control(app, "Tree01").selectedNode;
    if (index < 0 || static_cast<std::size_t>(index) >= tree.nodes.size()) return;
    offer(app, 211, sensors::caption::Done, familyHint(app));
    grey(app, {221});
    tree.picked = index;
    offerForNode(app, static_cast<std::size_t>(index));
}

// Acts as a click on 211, but only for the captions listed. Done and Rfresh are left out, so a
// double click neither closes the view nor reloads a set that is already loaded.
void nodeDoubleClicked(app::App& app, int index) {
    if (!app.win.selectRows("Tree01", {index})) return;
    const std::string& caption = barCaption(app, 211);
    const bool acts = caption == caption::Expnd || caption == sensors::caption::Value || caption == caption::Range ||
                      caption == caption::Group || caption == caption::Grade;
    if (barButtonActive(app, 211) && acts) app::clickBarButton(app, 211);
}

// ---- Switches ----

void showStates(app::App& app, bool states) {
    MonitorTreeState& tree = monitorTree(app);
    tree.statesView = states;
    // Unlike recolourValues, this also repaints Neutral items, so values blanked in the rates view
    // can show their state again. A digit outside 0 to 3 keeps the old picture.
    for (MonitorNode& node : tree.nodes)
        if (node.level > 1)
            node.image = familyImage(states ? Family::State : Family::Summary, lineOf(tree, node), stateColumn(tree))
                             .value_or(node.image);
    refreshBar(app);
    recolourValues(app);
    showTree(app);
}

void showHighest(app::App& app, bool highest) {
    // stateColumn reads this flag, so it has to be set before recolourValues picks the digits.
    monitorTree(app).highest = highest;
    refreshBar(app);
    recolourValues(app);
    showTree(app);
}

// Removes monitors and items whose actual digit is 0 together with everything below them, even a
// descendant with another digit. Levels 2, 3, 2 with digits 0, 2, 1 leave only the last node: the
// first is removed, the second falls with it, and the third is not deeper and is tested afresh.
// The stored lines stay, so openMonitor can build the items again.
void shrink(app::App& app) {
    MonitorTreeState& tree = monitorTree(app);
    int removedLevel = -1;  // level of the removed node whose subtree is being passed
    keepNodes(tree, [&](std::size_t i) {
        const MonitorNode& node = tree.nodes[i];
        if (removedLevel >= 0 && node.level > removedLevel) return false;
        removedLevel = node.level > 0 && stateDigit(lineOf(tree, node), kActualColumn) == "0" ? node.level : -1;
        return removedLevel < 0;
    });
    grey(app, {211, 221, 231});
    refreshBar(app);
    showTree(app);
}

// ---- Requests ----

void runGrades(app::App& app) {
    MonitorTreeState& tree = monitorTree(app);
    const MonitorNode* node = pickedNode(tree);
    if (!node) return;
    const MonitorNode* set = ancestorAt(tree.nodes, static_cast<std::size_t>(tree.picked), 0);
    const std::string setName = set ? set->text : std::string();
    // A set S gives "Monitor-Set=S,Grades". A monitor M in it gives "Monitor=M,Mset=S,Grades", or
    // "Monitor=M,Mset=S,GblGrd=M,Id=None" with the global access on.
    std::string text = kLoadSet + setName + ",Grades";
    if (node->level == 1) {
        text = "Monitor=" + node->text + ",Mset=" + setName;
        text += monitoringState(app).globalAccess ? ",GblGrd=" + node->text + ",Id=None" : ",Grades";
    }
    // Stored before the run, because takeAnswer reads it to keep the grades of a set out of the
    // tree.
    tree.kindWord = caption::Grades;
    sensors::setParameterText(app, "");
    sensors::setParameterText(app, withColons(text));
    runRequest(app);
}

// 211 takes the caption clicked elsewhere, so that the request is of that kind.
void requestAs(app::App& app, const std::string& caption) {
    const std::string hint = control(app, app::barButtonName(211)).hint;
    app::setBarButton(app, 211, caption, hint, ui::Colour::Maroon);
    runItemRequest(app);
}

void gradeFrom221(app::App& app) {
    const MonitorNode* node = pickedNode(monitorTree(app));
    // Sets and monitors are graded as a whole by runGrades; deeper nodes need a request that names
    // the item.
    if (node && node->level <= 1) {
        app::setBarButton(app, 221, caption::Grades, control(app, app::barButtonName(221)).hint, ui::Colour::Maroon);
        return runGrades(app);
    }
    requestAs(app, caption::Grade);
}

void withOption(app::App& app, bool MonitorTreeState::*option) {
    // The flag must be up before the click: itemRequest adds the option to the text, and
    // runItemRequest then clears it, so it holds for one request.
    monitorTree(app).*option = true;
    app::clickBarButton(app, 211);
}

void timedElsewhere(app::App& app) {
    monitorTree(app).timed = true;
    // Value can stand on either button, because offerLeaf moves it to 221 when 211 offers a range.
    if (barCaption(app, 211) == sensors::caption::Value) return app::clickBarButton(app, 211);
    if (barCaption(app, 221) == sensors::caption::Value) return requestAs(app, sensors::caption::Value);
    app.message("Function not found");
}

}  // namespace

// Nests the flat list by level. For levels 0, 1, 2, 1 the last node joins the first monitor among
// the children of the set. A level deeper than the open chain allows is lowered to the deepest
// open one.
std::vector<ui::TreeNode> treeNodesOf(const std::vector<MonitorNode>& nodes) {
    std::vector<ui::TreeNode> roots;
    // The open node of each level; a node hangs under the last one of the level above.
    std::vector<std::vector<ui::TreeNode>*> childrenAt{&roots};
    for (const MonitorNode& node : nodes) {
        const std::size_t level = std::min<std::size_t>(static_cast<std::size_t>(node.level), childrenAt.size() - 1);
        // Adding a sibling may move the nodes of that vector and leave pointers to their children
        // dangling, so the deeper pointers are dropped first. The shallower ones stay good, since
        // their vectors do not change meanwhile.
        childrenAt.resize(level + 1);
        std::vector<ui::TreeNode>& siblings = *childrenAt[level];
        siblings.push_back({node.text, node.image, node.line, node.expanded, {}});
        childrenAt.push_back(&siblings.back().children);
    }
    return roots;
}

// Builds the parameter text for the picked node, with blanks still in it; runItemRequest turns
// them into colons. For a leaf of monitor M in set S, kind K and identifier 7 give
// "Monitor=M,Mset=S,K=7,Last", and the chosen options follow. Without a picked node the result is
// empty.
std::string itemRequest(app::App& app, const std::string& kind) {
    const MonitorTreeState& tree = monitorTree(app);
    const MonitorNode* node = pickedNode(tree);
    if (!node) return "";
    const std::size_t index = static_cast<std::size_t>(tree.picked);
    const bool global = monitoringState(app).globalAccess;
    std::string identifier = itemIdentifier(lineOf(tree, *node));
    // A group is requested by the identifier of the answer line after the node's own; the node's
    // own identifier stays when no line follows.
    if (kind == caption::Group && static_cast<std::size_t>(node->line) + 1 < tree.lines.size())
        identifier = itemIdentifier(tree.lines[static_cast<std::size_t>(node->line) + 1]);
    std::string item = node->text;
    // In a global request the parent's generalised name takes the place of the identifier, and the
    // item's generalised name goes along as Id. The SID is put in upper case because
    // generalisedName compares it as given.
    if (global) {
        const profiles::ServerProfile& profile = profiles::profileState(app).record;
        const std::string sid = platform::toUpper(profile.sid);
        const std::string instance = platform::padRight(profile.instance, 2).substr(0, 2);
        const MonitorNode* parent = parentOf(tree.nodes, index);
        identifier = generalisedName(parent ? parent->text : std::string(), sid, instance, false);
        item = generalisedName(item, sid, instance, true);
    }
    const MonitorNode* monitor = ancestorAt(tree.nodes, index, 1);
    const MonitorNode* set = ancestorAt(tree.nodes, index, 0);
    std::string text = "Monitor=" + (monitor ? monitor->text : std::string()) +
                       ",Mset=" + (set ? set->text : std::string()) + "," + kind + "=" + identifier;
    if (kind == caption::Grade || global) text += ",Id=" + item;
    if (!hasChildren(tree.nodes, index)) text += ",Last";
    if (control(app, "Check17").checked) text += ",Info";
    if (global) text += namingOption(app);
    if (tree.alloc) text += ",Alloc";
    if (tree.note) text += ",Note";
    if (tree.timed) text += ",Timed";
    return text;
}

void runItemRequest(app::App& app) {
    MonitorTreeState& tree = monitorTree(app);
    const MonitorNode* node = pickedNode(tree);
    if (!node) return;
    std::string kind = barCaption(app, 211);
    // With the global access on, Value and Grade change to their global words, while other kinds
    // keep their caption.
    if (monitoringState(app).globalAccess && kind == sensors::caption::Value) kind = "GblVal";
    if (monitoringState(app).globalAccess && kind == caption::Grade) kind = "GblGrd";
    const std::string text = itemRequest(app, kind);
    const MonitorNode* monitor = ancestorAt(tree.nodes, static_cast<std::size_t>(tree.picked), 1);
    // globalSource reads Label17 as one of a tile's captions, so it has to name the monitor of the
    // latest request.
    control(app, "Label17").setCaption(monitor ? monitor->text : std::string());
    tree.kindWord = kind;
    tree.alloc = tree.note = tree.timed = false;
    sensors::setParameterText(app, withColons(text));
    runRequest(app);
}

// Commands are bound to a button together with its caption, so one button starts different actions
// as its caption changes, and a new caption needs its own entry here. The lambdas hold a reference
// to app, which must outlive them.
void wireMonitorTree(app::App& app) {
    const auto command = [&app](void (*action)(app::App&)) { return [&app, action](int) { action(app); }; };
    const auto as = [&app](const char* caption) { return [&app, caption](int) { requestAs(app, caption); }; };
    const std::string panel = "Panel041";
    app.addPanelCommand(panel, 211, caption::Expnd, command(expand));
    app.addPanelCommand(panel, 211, caption::Rfresh, command(refreshSet));
    // One handler serves the four kinds, because runItemRequest reads the kind from the caption of
    // 211.
    for (const char* kind : {caption::Group, caption::Range, caption::Grade, sensors::caption::Value})
        app.addPanelCommand(panel, 211, kind, command(runItemRequest));
    app.addPanelCommand(panel, 221, caption::Grade, command(gradeFrom221));
    app.addPanelCommand(panel, 221, caption::Grades, command(runGrades));
    app.addPanelCommand(panel, 221, sensors::caption::Value, as(sensors::caption::Value));
    app.addPanelCommand(panel, 221, caption::Range, as(caption::Range));
    app.addPanelCommand(panel, 221, caption::Note, [&app](int) { withOption(app, &MonitorTreeState::note); });
    app.addPanelCommand(panel, 221, caption::Timed, [&app](int) { withOption(app, &MonitorTreeState::timed); });
    app.addPanelCommand(panel, 0, caption::Timed, command(timedElsewhere));
    app.addPanelCommand(panel, 251, caption::Alloc, [&app](int) { withOption(app, &MonitorTreeState::alloc); });
    app.addPanelCommand(panel, 231, caption::Shrink, command(shrink));
    app.addPanelCommand(panel, 241, caption::States, [&app](int) { showStates(app, true); });
    app.addPanelCommand(panel, 241, caption::Rates, [&app](int) { showStates(app, false); });
    app.addPanelCommand(panel, 251, caption::Highs, [&app](int) { showHighest(app, true); });
    app.addPanelCommand(panel, 251, caption::Actual, [&app](int) { showHighest(app, false); });
    app.win.onSelect("Tree01", [&app] { nodePicked(app); });
    app.win.onDoubleClick("Tree01", [&app](int index) { nodeDoubleClicked(app, index); });
    // takeAnswer returns true when the answer went to the tree, and showListedSets when the stored
    // list was shown in place of a run.
    sensors::runState(app).answerViews.push_back([&app] { return takeAnswer(app); });
    sensors::runState(app).runReplacements.push_back([&app] { return showListedSets(app); });
}

}  // namespace q::monitoring
