#pragma once
// The bar captions of the tile list, the log list and the result monitoring.
namespace q::dashboards::caption {

inline constexpr char Start[] = "Start";
inline constexpr char Stop[] = "Stop";
inline constexpr char Select[] = "Select";
inline constexpr char RLogs[] = "RLogs";
inline constexpr char Susp[] = "Susp";
inline constexpr char Rsum[] = "Rsum";

}  // namespace q::dashboards::caption
