#pragma once
// The captions the download puts on the bar buttons.

namespace q::update::caption {

inline constexpr char Back[] = "Back";

}  // namespace q::update::caption
