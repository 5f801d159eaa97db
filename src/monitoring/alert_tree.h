#pragma once
// The SapControl alert tree and the ODBC table tree (Tree02 on Panel046): answers that are shown as
// a tree, and the requests a node leads to (values, entries, notes and states of an alert group;
// check, fields and data of a table), each an ordinary run with a parameter text built here.
#include <optional>
#include <string>
#include <vector>

#include "ui/control.h"

namespace q::app {
class App;
}

namespace q::monitoring {

// One line of the alert tree answer: " Node " + name, level, colour, value, separated by ", ".
struct AlertLine {
    std::string name;
    int level = 0;
    std::string colour;  // upper case
    std::string value;   // trimmed, upper case
};
AlertLine parseAlertLine(const std::string& paneLine);

// The picture of a node by its colour and value text.
int alertImage(const std::string& colour, const std::string& value);

// The tree of an answer's lines (the heading line first); gray nodes left out on request.
std::vector<ui::TreeNode> alertTree(const std::vector<std::string>& answer, bool noGray);

enum class AlertRequest { Values, Entries, Notes, States };
// The parameter text of a request for a group or, with a node, for that one node.
std::string alertRequestText(AlertRequest request, const std::string& group, const std::string& node,
                             const std::string& treeHint);

// The table names of an ODBC table list; nothing when the list did not answer "OK".
std::optional<std::vector<std::string>> tableNames(const std::vector<std::string>& listLines);

// Tree02 on Panel046.
void appendAlertTreeControls(std::vector<ui::ControlSpec>& form);
// The answer views, the tree's selection and the request commands.
void wireAlertTree(app::App& app);

}  // namespace q::monitoring
