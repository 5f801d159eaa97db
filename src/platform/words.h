#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace q::platform {

// Splits at blanks and tabs; a quote character from `quotes` groups up to the same character again
// (blanks kept, the quotes dropped; "" gives an empty word). No shell rule beyond that applies.
std::vector<std::string> splitQuotedWords(std::string_view text, std::string_view quotes);

}  // namespace q::platform
