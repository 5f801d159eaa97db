#pragma once
// The answer lines of "SAP Monitoring.Exe" for a monitor set (kept as Moni). Columns (1-based):
//
//   | columns   | content                                                          |
//   |-----------|------------------------------------------------------------------|
//   | 1 to 46   | item name, starting at the column given by its level              |
//   | 48        | actual state digit "0" to "3"; "M" marks a monitor header line    |
//   | 50        | highest state digit "0" to "3"                                   |
//   | 48 to 50  | "0 0": the item has no data                                      |
//   | 55 to 56  | level "01" (the monitor's own line) to "09"                       |
//   | 88 to 97  | item identifier                                                  |
//   | 99 to 101 | item class: "100" value, "101"/"102" message, "110"/"111" text    |
//
// and the pictures the tree gives its nodes by family and state digit.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ui/control.h"

namespace q::monitoring {

inline constexpr std::size_t kActualColumn = 48;
inline constexpr std::size_t kHighestColumn = 50;

bool monitorHeader(const std::string& line);
bool noData(const std::string& line);
std::string stateDigit(const std::string& line, std::size_t column);
// 1 to 9, or 0 when columns 55 to 56 hold no level.
int lineLevel(const std::string& line);
// The name from the column of its level up to column 46, trailing blanks removed.
std::string itemName(const std::string& line, int level);
std::string itemIdentifier(const std::string& line);
std::string itemClass(const std::string& line);
bool classIn(const std::string& line, std::initializer_list<const char*> classes);

// Picture families of the tree.
enum class Family { Monitor, Summary, State, Value, Message, Text };

// The picture of the family for the line's digit in `column`; "0 0" gives the family's no-data
// picture (the digit's picture for families without one). Nothing for a digit outside "0" to "3".
std::optional<int> familyImage(Family family, const std::string& line, std::size_t column);
// The same with the family's picture for other digits.
int familyImageOrOther(Family family, const std::string& line, std::size_t column);
bool inFamily(Family family, int image);

// Names of the monitor sets: lines 2 to count - 3 (0-based), columns 1 to 47 trimmed. The first and
// last two lines frame the list.
std::vector<std::string> monitorSetNames(const std::vector<std::string>& lines);

// Line indexes of the monitors' own lines: the line after each header line from 1 to count - 3.
std::vector<int> monitorLines(const std::vector<std::string>& lines);

// One item of an opened monitor: its level (2 to 9), name and line index.
struct MonitorItem {
    int level = 0;
    std::string name;
    int line = 0;
};

// The items after the monitor's own line up to the next header line, a line beginning "* " or
// "--", or the second-to-last line. A line whose parent level was not met since the last
// shallower item is left out, so every item hangs under its real parent.
std::vector<MonitorItem> monitorItems(const std::vector<std::string>& lines, int ownLine);

// The name after the first blank; the whole name when it has none.
std::string shortName(const std::string& text);

// Host and SID of a name made general for a global request: the text from just after the last
// backslash before "_" + SID + "_" + instance (or from the start) through that token becomes "%H%";
// then every whole-word SID becomes "%S%" (`upperSid`: compared in upper case).
std::string generalisedName(const std::string& text, const std::string& sid, const std::string& instance,
                            bool upperSid);

// Rows of the log view for the answer's "* " lines.
std::vector<ui::ListRow> logRows(const std::vector<std::string>& lines);

}  // namespace q::monitoring
