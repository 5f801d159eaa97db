#pragma once
// The captions the PRTG object list puts on the bar buttons.

namespace q::prtg::caption {

inline constexpr char Selct[] = "Selct";
inline constexpr char Sensr[] = "Sensr";

}  // namespace q::prtg::caption
