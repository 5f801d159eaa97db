#pragma once
// The captions this part of the program puts on the bar buttons. Blanks in them are part of
// the caption: they place the text on its button.

namespace q::profiles::caption {

inline constexpr char Create[] = "Create";
inline constexpr char Erase[] = "Erase";
inline constexpr char Info[] = "  Info";
inline constexpr char Ping[] = " Ping";
inline constexpr char Save[] = "Save";
inline constexpr char Show[] = "Show";
inline constexpr char ShowServer[] = " Show";
inline constexpr char State[] = " State";
inline constexpr char Verify[] = "Verify";

}  // namespace q::profiles::caption
