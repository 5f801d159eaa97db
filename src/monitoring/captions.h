#pragma once
// The captions the monitoring definitions put on the bar buttons that no other part offers.
// Blanks in them are part of the caption.

namespace q::monitoring::caption {

inline constexpr char Copy[] = " Copy";
inline constexpr char Define[] = "Define";
inline constexpr char Script[] = "Script";
inline constexpr char Select[] = "Select";
inline constexpr char UnSlct[] = "UnSlct";

// The alert tree's requests (a plural caption asks for a group, a singular one for one node) and
// the table tree's fields.
inline constexpr char Entries[] = "Entries";
inline constexpr char Entry[] = "Entry";
inline constexpr char Fields[] = "Fields";
inline constexpr char Note[] = "Note";
inline constexpr char Notes[] = "Notes";
inline constexpr char State[] = "State";
inline constexpr char States[] = "States";
inline constexpr char Value[] = "Value";
inline constexpr char Values[] = "Values";

// The monitor-set tree.
inline constexpr char Actual[] = "Actual";
inline constexpr char Alloc[] = "Alloc";
inline constexpr char Expnd[] = "Expnd";
inline constexpr char Global[] = "Global";
inline constexpr char Grade[] = "Grade";
inline constexpr char Grades[] = "Grades";
inline constexpr char Group[] = "Group";
inline constexpr char Highs[] = "High's";
inline constexpr char Range[] = "Range";
inline constexpr char Rates[] = "Rates";
inline constexpr char Rfresh[] = "Rfresh";
inline constexpr char Shrink[] = "Shrink";
inline constexpr char Timed[] = "Timed";

}  // namespace q::monitoring::caption
