#pragma once
// The captions this part of the program puts on the bar buttons. Blanks in them are part of
// the caption: they place the text on its button.

namespace q::app::caption {

inline constexpr char Logs[] = "Logs";
inline constexpr char Main[] = "Main";
inline constexpr char New[] = "New";
inline constexpr char Ok[] = "  OK";
inline constexpr char Orvs[] = "Orv(s)";
inline constexpr char Parm[] = "Parm";
inline constexpr char UpGr[] = "UpGr";

}  // namespace q::app::caption
