#pragma once
// The monitor-set tree Tree01 on Panel041: monitor sets, their monitors and items read from
// "SAP Monitoring.Exe", the states or rates they show, and the requests built from a picked item.
#include <string>
#include <vector>

#include "app/app.h"
#include "ui/control.h"

namespace q::monitoring {

// One node of the tree in tree order (a node's subtree is the run of deeper nodes after it).
struct MonitorNode {
    std::string text;
    int image = -1;
    int level = 0;  // 0 set, 1 monitor, 2 to 9 items
    int line = -1;  // index of its line in `lines`; -1 for a set
    bool expanded = false;
};

struct MonitorTreeState {
    std::vector<MonitorNode> nodes;
    std::vector<std::string> lines;   // the loaded set's answer (Moni)
    std::string setRequest;           // the parameter text that loaded it
    std::string setName;              // the set last loaded or picked
    std::string listedProfile;        // the profile whose sets the tree lists
    bool setsListed = false;          // the last run listed the monitor sets
    bool statesView = false;          // states instead of rates
    bool highest = false;             // highest instead of actual states
    std::string kindWord;             // the request being built
    bool alloc = false, note = false, timed = false;  // one-shot options of the next request
    int picked = -1;                  // the node picked last
    bool valueCapable = false;        // the item the global access requests has values (class 100, 111)
};

inline MonitorTreeState& monitorTree(const app::App& app) {
    return app.state<MonitorTreeState>();
}

// The nested nodes Tree01 shows for nodes in tree order.
std::vector<ui::TreeNode> treeNodesOf(const std::vector<MonitorNode>& nodes);

// The item request for the picked node: "Monitor=...,Mset=...," + kind + "=" + identifier and its
// options, as the sensor program reads it (blanks still blanks).
std::string itemRequest(app::App& app, const std::string& kind);

// The picked node made the last request: Label17, the parameter box and the run.
void runItemRequest(app::App& app);

void wireMonitorTree(app::App& app);

}  // namespace q::monitoring
