#pragma once
// How the values, names and units of a sensor's answer are written in the result list.
#include <optional>
#include <string>
#include <string_view>

namespace q::sensors {

// A value text as the result list shows it: numbers above 1000 in thousands with "." groups
// ("1500" -> "1.500", "2000000" -> "2.000.000"), leading zeros dropped ("0.5" -> ".5").
// Nothing when the text is not a number (the row then shows the text as it came).
std::optional<std::string> formatValue(const std::string& text);

// The value as eight binary digits with a "." after the fourth (13 -> "0000.1101"), limited to
// 0..255; nothing when the value (without its first ".") is not a whole number.
std::optional<std::string> bitPattern(const std::string& value);

// A text written entirely in upper or lower case gets capitals at the start and after
// " _-.:0123456789()!/&" (CPU_USAGE -> Cpu_Usage); mixed-case texts stay as they are.
std::string capitaliseWord(const std::string& text);

// The colour names given in turn to rows without a state digit.
std::string cycleColour(std::size_t row);

// Text helpers of the line-oriented answer formats.
std::string textAfter(std::string_view text, std::string_view mark);   // "" when the mark is absent
std::string textBefore(std::string_view text, std::string_view mark);  // the whole text when absent
std::string textBetween(std::string_view text, std::string_view open, std::string_view close);

// "Chn." + two-digit channel number + ":".
std::string channelCaption(int number);

}  // namespace q::sensors
