/*
 * Gives the window model its printable names, its form-description builders, row selection and
 * tree lookup. Rows carry their own selected flag, so the selection is found by scanning them.
 * Tree nodes are addressed by one index that counts a parent before its children, and the tree
 * functions share that order, so an index means the same node in each.
 */
#include "ui/control.h"

namespace q::ui {

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Form:
            return "Form";
        case Kind::Panel:
            return "Panel";
        case Kind::Label:
            return "Label";
        case Kind::BarButton:
            return "BarButton";
        case Kind::ListView:
            return "ListView";
        case Kind::ComboBox:
            return "ComboBox";
        case Kind::Edit:
            return "Edit";
        case Kind::Memo:
            return "Memo";
        case Kind::CheckBox:
            return "CheckBox";
        case Kind::RadioButton:
            return "RadioButton";
        case Kind::SpinButton:
            return "SpinButton";
        case Kind::TreeView:
            return "TreeView";
        case Kind::MessagePane:
            return "MessagePane";
        case Kind::Picture:
            return "Picture";
        case Kind::Chart:
            return "Chart";
        case Kind::Timer:
            return "Timer";
        case Kind::TabControl:
            return "TabControl";
    }
    // Reached only by a value outside the enumerators, such as a bad cast.
    return "?";
}

const char* colourName(Colour colour) {
    switch (colour) {
        case Colour::Default:
            return "default";
        case Colour::Maroon:
            return "maroon";
        case Colour::Gray:
            return "gray";
        case Colour::Black:
            return "black";
        case Colour::Red:
            return "red";
        case Colour::Green:
            return "green";
        case Colour::Navy:
            return "navy";
        case Colour::Blue:
            return "blue";
        case Colour::Olive:
            return "olive";
        case Colour::Teal:
            return "teal";
        case Colour::Purple:
            return "purple";
        case Colour::White:
            return "white";
        case Colour::Window:
            return "window";
        case Colour::Info:
            return "info";
        case Colour::Lime:
            return "lime";
        case Colour::Yellow:
            return "yellow";
        case Colour::Aqua:
            return "aqua";
        case Colour::Fuchsia:
            return "fuchsia";
        case Colour::LightCyan:
            return "lightcyan";
        case Colour::LightGreen:
            return "lightgreen";
        case Colour::Orange:
            return "orange";
    }
    return "?";
}

// Fields without a parameter keep the defaults of ControlSpec: visible, enabled, tag 0. The kind
// has no default there, so it must be set here.
ControlSpec formControl(const std::string& name, Kind kind, const std::string& parent, int left, int top,
                        int width, int height, const std::string& caption, const std::string& hint) {
    ControlSpec control;
    control.name = name;
    control.kind = kind;
    control.parent = parent;
    control.left = left;
    control.top = top;
    control.width = width;
    control.height = height;
    control.caption = caption;
    control.hint = hint;
    return control;
}

// Works on its own copy, so a spec the caller keeps stays visible.
ControlSpec hidden(ControlSpec control) {
    control.visible = false;
    return control;
}

// With several rows selected the topmost one wins; -1 means none.
int Control::selectedRow() const {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].selected) return static_cast<int>(i);
    return -1;
}

std::vector<int> Control::selectedRows() const {
    std::vector<int> selected;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].selected) selected.push_back(static_cast<int>(i));
    return selected;
}

// Leaves at most one row selected, even in a multi-select list. An index that matches no row, not
// just -1, clears the selection. The control is marked even if nothing changed.
void Control::selectRow(int index) {
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].selected = static_cast<int>(i) == index;
    dirty = true;
}

namespace {
// The countdown is shared by reference across the recursion, so nodes passed in one branch stay
// counted in the next. With A holding B and C, followed by D, index 3 drops to 2 at A, 1 at B and
// 0 at C, so D is returned.
TreeNode* findInOrder(std::vector<TreeNode>& nodes, int& remaining) {
    for (auto& node : nodes) {
        if (remaining == 0) return &node;
        --remaining;
        if (TreeNode* found = findInOrder(node.children, remaining)) return found;
    }
    return nullptr;
}

// Same walk as findInOrder, with the depth carried along. In that example index 2 is C, at level
// 1. Zero is a valid level, so only -1 can mean not found.
int levelInOrder(const std::vector<TreeNode>& nodes, int& remaining, int level) {
    for (const auto& node : nodes) {
        if (remaining == 0) return level;
        --remaining;
        if (int found = levelInOrder(node.children, remaining, level + 1); found >= 0) return found;
    }
    return -1;
}
}  // namespace

int treeNodeCount(const std::vector<TreeNode>& nodes) {
    int count = 0;
    for (const auto& node : nodes) count += 1 + treeNodeCount(node.children);
    return count;
}

// The index is a copy, which the walk uses up as its countdown. An index past the last node gives
// null. The pointer leads into the given vectors and holds only until they are resized; changing
// the node through it does not mark the control.
TreeNode* treeNodeAt(std::vector<TreeNode>& nodes, int index) {
    if (index < 0) return nullptr;
    return findInOrder(nodes, index);
}

int treeNodeLevel(const std::vector<TreeNode>& nodes, int index) {
    // A negative countdown would never meet 0, so the walk is skipped.
    if (index < 0) return -1;
    return levelInOrder(nodes, index, 0);
}

}  // namespace q::ui
