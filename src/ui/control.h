#pragma once
// The window model: plain data named after the window's controls. The logic reads and writes
// these; the Qt view mirrors them; scripts and tests act on them headless.
#include <string>
#include <vector>

namespace q::ui {

enum class Kind {
    Form,
    Panel,
    Label,
    BarButton,
    ListView,
    ComboBox,
    Edit,
    Memo,
    CheckBox,
    RadioButton,
    SpinButton,
    TreeView,
    MessagePane,
    Picture,
    Chart,
    Timer,
    TabControl,
};
const char* kindName(Kind kind);

enum class Colour {
    Default,
    Maroon,
    Gray,
    Black,
    Red,
    Green,
    Navy,
    Blue,
    Olive,
    Teal,
    Purple,
    White,
    Window,
    Info,
    // Bar and line colours of the result chart.
    Lime,
    Yellow,
    Aqua,
    Fuchsia,
    LightCyan,
    LightGreen,
    Orange,
};
const char* colourName(Colour colour);

enum class Align { Left, Right, Center };
enum class ViewStyle { Report, Icon, SmallIcon, List };

// Which picture set a picture box draws from (list views always use SmMain, larger in the icon view).
enum class ImageList { SmMain, Large24, Shell };

struct ListColumn {
    std::string caption;
    int width = 50;
    Align align = Align::Left;

    bool operator==(const ListColumn&) const = default;
};

struct ListRow {
    std::string caption;
    int image = -1;
    std::vector<std::string> subItems{};
    bool selected = false;
    std::string data{};  // hidden per-row value kept by the logic (e.g. a file path)

    bool operator==(const ListRow&) const = default;
};

struct TreeNode {
    std::string text;
    int image = -1;
    int stateIndex = -1;
    bool expanded = false;
    std::vector<TreeNode> children{};
};

struct ChartPoint {
    std::string label;
    double value = 0;
    Colour colour = Colour::Default;

    bool operator==(const ChartPoint&) const = default;
};

struct ChartSeries {
    std::string title;
    bool bars = false;  // bar series, else a line series
    bool active = true;
    Colour colour = Colour::Default;
    std::vector<ChartPoint> points{};

    bool operator==(const ChartSeries&) const = default;
};

struct Control {
    std::string name;
    Kind kind = Kind::Label;
    std::string parent;  // empty: the form itself
    bool visible = true;
    bool enabled = true;
    int left = 0, top = 0, width = 0, height = 0;
    std::string caption;  // caption of labels, buttons, panels; text of edits and combos
    std::string hint;
    Colour colour = Colour::Default;
    Colour background = Colour::Default;
    Align align = Align::Left;  // text of labels
    int tag = 0;
    bool readOnly = false;

    // Pictures: the set the tag numbers, and the highlighted form shown while the mouse is over it.
    ImageList images = ImageList::Large24;
    bool highlighted = false;

    // Bar buttons: the raised (hover) and sunken (pressed) frames.
    bool raisedFrame = false;
    bool sunkenFrame = false;

    // Lists.
    std::vector<ListColumn> columns;
    std::vector<ListRow> rows;
    ViewStyle viewStyle = ViewStyle::Report;
    bool multiSelect = false;
    int sortColumn = -1;
    bool sortDescending = false;
    bool columnHeaders = true;

    // Combo boxes and tab controls.
    std::vector<std::string> items;
    int itemIndex = -1;

    // Edits.
    int maxLength = 0;  // 0: unlimited
    bool passwordMask = false;
    std::string allowedChars;  // empty: any character may be typed

    // Memos and the message pane.
    std::vector<std::string> lines;

    // Check boxes and radio buttons.
    bool checked = false;
    std::string group;

    // Spin buttons.
    int value = 0, minimum = 0, maximum = 100;

    // Trees.
    std::vector<TreeNode> nodes;
    int selectedNode = -1;  // index in tree order

    // Charts.
    std::vector<ChartSeries> series;
    bool legend = true;

    // Timers.
    int interval = 1000;

    // Set whenever the logic changes the control; the view clears it after syncing. Only the
    // window model sets it: the logic changes controls through the setters below.
    bool dirty = true;

    int selectedRow() const;
    std::vector<int> selectedRows() const;
    void selectRow(int index);  // -1 clears the selection

    // Changes by the logic: each marks the control for the view only when it changes something.
    void setCaption(const std::string& text) { assign(caption, text); }
    void setHint(const std::string& text) { assign(hint, text); }
    void setColour(Colour value) { assign(colour, value); }
    void setBackground(Colour value) { assign(background, value); }
    void setVisible(bool value) { assign(visible, value); }
    void setEnabled(bool value) { assign(enabled, value); }
    void setLeft(int value) { assign(left, value); }
    void setTop(int value) { assign(top, value); }
    void setWidth(int value) { assign(width, value); }
    void setHeight(int value) { assign(height, value); }
    void setTag(int value) { assign(tag, value); }
    void setReadOnly(bool value) { assign(readOnly, value); }
    void setHighlighted(bool value) { assign(highlighted, value); }
    void setFrames(bool raised, bool sunken) {
        assign(raisedFrame, raised);
        assign(sunkenFrame, sunken);
    }
    void setColumns(const std::vector<ListColumn>& value) { assign(columns, value); }
    void setRows(const std::vector<ListRow>& value) { assign(rows, value); }
    void setViewStyle(ViewStyle value) { assign(viewStyle, value); }
    void setSort(int column, bool descending) {
        assign(sortColumn, column);
        assign(sortDescending, descending);
    }
    void setItems(const std::vector<std::string>& value) { assign(items, value); }
    void setItemIndex(int value) { assign(itemIndex, value); }
    void setMaxLength(int value) { assign(maxLength, value); }
    void setAllowedChars(const std::string& value) { assign(allowedChars, value); }
    void setPasswordMask(bool value) { assign(passwordMask, value); }
    void setLines(const std::vector<std::string>& value) { assign(lines, value); }
    void setChecked(bool value) { assign(checked, value); }
    void setValue(int spinValue) { assign(value, spinValue); }
    void setRange(int lowest, int highest) {
        assign(minimum, lowest);
        assign(maximum, highest);
    }
    void setSeries(const std::vector<ChartSeries>& value) { assign(series, value); }
    void setLegend(bool value) { assign(legend, value); }
    void setSelectedNode(int index) { assign(selectedNode, index); }

    // A running timer starts afresh whenever the view syncs it, so starting always marks it.
    void startTimer() {
        enabled = true;
        dirty = true;
    }

    // In-place edits of a container: the control is marked and the container handed out.
    std::vector<ListColumn>& editColumns() { return marked(columns); }
    std::vector<ListRow>& editRows() { return marked(rows); }
    std::vector<std::string>& editItems() { return marked(items); }
    std::vector<std::string>& editLines() { return marked(lines); }
    std::vector<ChartSeries>& editSeries() { return marked(series); }
    std::vector<TreeNode>& editNodes() { return marked(nodes); }

  private:
    template <typename T>
    void assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        dirty = true;
    }
    template <typename T>
    T& marked(T& field) {
        dirty = true;
        return field;
    }
};

// One line of the form description: everything a control starts with.
struct ControlSpec {
    std::string name;
    Kind kind;
    std::string parent;
    int left = 0, top = 0, width = 0, height = 0;
    std::string caption;
    std::string hint;
    bool visible = true;
    Colour colour = Colour::Default;
    int tag = 0;
    ImageList images = ImageList::Large24;
    Align align = Align::Left;
    bool enabled = true;
    bool readOnly = false;
};

// Form-description builders: a control at its place, and the same control starting hidden.
ControlSpec formControl(const std::string& name, Kind kind, const std::string& parent, int left, int top,
                        int width, int height, const std::string& caption = "", const std::string& hint = "");
ControlSpec hidden(ControlSpec control);

// Tree helpers: nodes counted in tree order (parent before its children).
int treeNodeCount(const std::vector<TreeNode>& nodes);
TreeNode* treeNodeAt(std::vector<TreeNode>& nodes, int index);
int treeNodeLevel(const std::vector<TreeNode>& nodes, int index);

}  // namespace q::ui
