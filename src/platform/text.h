#pragma once
// Byte-string helpers. Text is kept as Windows-1252 bytes; these never read past the end.
#include <string>
#include <string_view>
#include <vector>

namespace q::platform {

// Characters `from` to `to` (1-based, inclusive) of `line`, or what exists of them.
std::string cols(std::string_view line, std::size_t from, std::size_t to);
// From character `from` (1-based) to the end.
std::string colsFrom(std::string_view line, std::size_t from);

std::string trim(std::string_view text);
std::string_view trimView(std::string_view text);  // the same text without copying it
std::string trimRight(std::string_view text);
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);
bool startsWith(std::string_view text, std::string_view prefix);
bool contains(std::string_view text, std::string_view part);
std::string padRight(std::string_view text, std::size_t width);
std::string padLeft(std::string_view text, std::size_t width, char fill = ' ');
// A number written with at least `width` digits, zero-padded ("07").
std::string zeroPadded(long value, std::size_t width = 2);

// The words with `separator` between them.
std::string join(const std::vector<std::string>& words, std::string_view separator);

// Splits at LF and drops a CR before it; a final line end adds no empty line.
std::vector<std::string> splitLines(std::string_view bytes);

// Hands each line to `action` as splitLines cuts it, without copying it.
template <typename Action>
void forEachLine(std::string_view bytes, Action&& action) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        action(line);
        start = end + 1;
    }
}

// Whole-number parse of the full text; false when it is not one.
bool parseInt(std::string_view text, long& value);

// Conversions at the edges of the program (display, scripts, sensor output).
std::string cp1252ToUtf8(std::string_view bytes);
std::string utf8ToCp1252(std::string_view text);
bool isValidUtf8(std::string_view bytes);

}  // namespace q::platform
