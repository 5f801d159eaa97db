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

}  // namespace q::monitoring::caption
