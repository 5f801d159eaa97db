/*
 * Reshapes the texts of sensor answers for display and cuts marked pieces out of answer lines.
 * Values must pass a strict syntax check before they are converted, scaled and grouped; one that
 * fails gives an empty optional, so the caller can keep the original text. No function keeps state
 * between calls, so they can be used in any order.
 */
#include "sensors/result_format.h"

#include <algorithm>
#include <charconv>

#include "platform/text.h"

namespace q::sensors {

namespace {

// A decimal number with "." as separator and an optional exponent; no blanks, no "inf" or "nan".
bool looksNumeric(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, digits = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, digits = true;
    }
    // A sign or a point alone is no number, but "5." and ".5" both pass, since one digit on either
    // side is enough.
    if (!digits) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t exponent = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        if (i == exponent) return false;
    }
    return i == text.size();
}

std::optional<double> parseNumber(std::string_view text) {
    if (!looksNumeric(text)) return std::nullopt;
    // from_chars rejects a leading plus sign, so it is removed; the check above ensures that the
    // text is not empty here.
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A well-formed number can still exceed the range of a double: "1e999" ends here with nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The number with three decimals, independent of the user's locale.
std::string threeDecimals(double value) {
    // The largest double has 309 digits before the point, so 400 characters also hold the sign and
    // the decimals.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

std::optional<std::string> formatValue(const std::string& text) {
    const auto number = parseNumber(platform::trim(text));
    if (!number) return std::nullopt;
    std::string shown = text;
    if (*number > 1000) shown = threeDecimals(*number / 1000);
    // 2000000 has become "2000.000", eight characters, so the point goes in at position 1 and
    // gives "2.000.000"; "1.500" is too short for a second one.
    if (shown.size() > 7) shown.insert(shown.size() - 7, ".");
    // At most two zeros go, and the size test keeps a plain "0" from vanishing.
    for (int pass = 0; pass < 2; ++pass)
        if (shown.size() > 1 && shown.front() == '0') shown.erase(0, 1);
    return shown;
}

std::optional<std::string> bitPattern(const std::string& value) {
    std::string digits = value;
    // "1.500" is read as 1500 and then limited to 255, which gives "1111.1111".
    if (const auto dot = digits.find('.'); dot != std::string::npos) digits.erase(dot, 1);
    long number = 0;
    if (!platform::parseInt(digits, number)) return std::nullopt;
    if (number < 0) number = 0;
    if (number > 255) number = 255;
    std::string bits;
    for (int bit = 7; bit >= 0; --bit) {
        bits += (number >> bit) & 1 ? '1' : '0';
        if (bit == 4) bits += '.';
    }
    return bits;
}

std::string capitaliseWord(const std::string& text) {
    const auto isUpper = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto isLower = [](char c) { return c >= 'a' && c <= 'z'; };
    if (std::any_of(text.begin(), text.end(), isUpper) && std::any_of(text.begin(), text.end(), isLower))
        return text;  // mixed case is kept as written
    std::string out = platform::toLower(text);
    static constexpr std::string_view kBreaks = " _-.:01234567890()!/&";
    for (std::size_t i = 0; i < out.size(); ++i)
        if (isLower(out[i]) && (i == 0 || kBreaks.find(out[i - 1]) != std::string_view::npos))
            out[i] = static_cast<char>(out[i] - 'a' + 'A');
    return out;
}

std::string cycleColour(std::size_t row) {
    static const char* const kColours[] = {"clLime",  "clYellow", "clAqua", "clFuchsia",
                                           "clGreen", "clOlive",  "clTeal", "clMaroon"};
    return kColours[row % (sizeof kColours / sizeof kColours[0])];
}

std::string textAfter(std::string_view text, std::string_view mark) {
    const auto at = text.find(mark);
    return at == std::string_view::npos ? std::string() : std::string(text.substr(at + mark.size()));
}

std::string textBefore(std::string_view text, std::string_view mark) {
    return std::string(text.substr(0, text.find(mark)));
}

// A missing opening mark gives an empty text; a missing closing mark gives everything after the
// opening one.
std::string textBetween(std::string_view text, std::string_view open, std::string_view close) {
    return textBefore(textAfter(text, open), close);
}

std::string channelCaption(int number) {
    return "Chn." + platform::zeroPadded(number) + ":";
}

}  // namespace q::sensors
