#pragma once
// The captions the monitoring definitions put on the bar buttons that no other part offers.
// Blanks in them are part of the caption.

namespace q::monitoring::caption {

inline constexpr char Copy[] = " Copy";
inline constexpr char Define[] = "Define";
inline constexpr char Script[] = "Script";
inline constexpr char Select[] = "Select";
inline constexpr char UnSlct[] = "UnSlct";

}  // namespace q::monitoring::caption
