#pragma once
// The bar captions of the tile list, the log list, the result monitoring, the settings panel
// and the tile editor with its rules and notification pages.
namespace q::dashboards::caption {

inline constexpr char Start[] = "Start";
inline constexpr char Stop[] = "Stop";
inline constexpr char Select[] = "Select";
inline constexpr char RLogs[] = "RLogs";
inline constexpr char Susp[] = "Susp";
inline constexpr char Rsum[] = "Rsum";
inline constexpr char Dsply[] = "Dsply";
inline constexpr char Delete[] = "Delete";
inline constexpr char Save[] = "Save";
inline constexpr char Create[] = "Create";
inline constexpr char Define[] = "Define";
inline constexpr char Copy[] = "Copy";
inline constexpr char Rmove[] = "Rmove";
inline constexpr char SMail[] = "SMail";
inline constexpr char SExec[] = "SExec";
inline constexpr char StrTgs[] = "StrTgs";
inline constexpr char StpTgs[] = "StpTgs";
inline constexpr char CreSwx[] = "CreSwx";
inline constexpr char StrSwx[] = "StrSwx";
inline constexpr char StpSwx[] = "StpSwx";

}  // namespace q::dashboards::caption
