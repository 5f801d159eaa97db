/*
 * Cuts, compares, pads and converts byte strings without using the locale. Letter case is changed
 * for ASCII only, so accented Windows-1252 letters pass through as they are. The two conversions
 * share one table for bytes 0x80 to 0x9F and one pair of UTF-8 helpers, which keeps them inverse
 * to each other for every single byte.
 */
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace q::platform {

// cols("ABCDE", 2, 3) gives "BC" and cols("ABCDE", 4, 9) gives "DE", as substr stops at the end. A
// `from` of 0 counts as 1; a reversed range or a start past the end gives an empty string.
std::string cols(std::string_view line, std::size_t from, std::size_t to) {
    if (from < 1) from = 1;
    if (to < from || from > line.size()) return {};
    return std::string(line.substr(from - 1, to - from + 1));
}

std::string colsFrom(std::string_view line, std::size_t from) {
    if (from < 1) from = 1;
    if (from > line.size()) return {};
    return std::string(line.substr(from - 1));
}

std::string trimRight(std::string_view text) {
    // Control characters go as well as blanks. The unsigned cast matters: as a signed char, bytes
    // from 0x80 up would be negative and would be trimmed too.
    std::size_t end = text.size();
    while (end > 0 && static_cast<unsigned char>(text[end - 1]) <= ' ') --end;
    return std::string(text.substr(0, end));
}

// The result points into the caller's text and is valid only as long as that text is.
std::string_view trimView(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size() && static_cast<unsigned char>(text[begin]) <= ' ') ++begin;
    std::size_t end = text.size();
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ') --end;
    return text.substr(begin, end - begin);
}

std::string trim(std::string_view text) {
    return std::string(trimView(text));
}

std::string toUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string toLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return upper(x) == upper(y); });
}

bool startsWith(std::string_view text, std::string_view prefix) {
    // substr shortens itself to what is there, so a text shorter than the prefix just compares
    // unequal.
    return text.substr(0, prefix.size()) == prefix;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string padRight(std::string_view text, std::size_t width) {
    std::string out(text);
    if (out.size() < width) out.append(width - out.size(), ' ');
    return out;
}

std::string padLeft(std::string_view text, std::size_t width, char fill) {
    std::string out(text);
    if (out.size() < width) out.insert(0, width - out.size(), fill);
    return out;
}

std::string zeroPadded(long value, std::size_t width) {
    const std::string digits = std::to_string(value < 0 ? -value : value);
    // The sign is not counted in the width: -7 with width 2 gives "-07".
    return (value < 0 ? "-" : "") + padLeft(digits, width, '0');
}

std::string join(const std::vector<std::string>& words, std::string_view separator) {
    std::string text;
    for (const auto& word : words) {
        // Compares addresses, not contents, so a later word equal to the first still gets its
        // separator.
        if (&word != &words.front()) text += separator;
        text += word;
    }
    return text;
}

std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    forEachLine(bytes, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

// Use `value` only when the answer is true: "12x" gives false although `value` has already become
// 12. A number too large for long also gives false.
bool parseInt(std::string_view text, long& value) {
    if (text.empty()) return false;
    const char* first = text.data();
    if (*first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size();
}

namespace {
// Code points of bytes 0x80..0x9F in Windows-1252; 0 marks the five unassigned positions.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Three bytes are the most needed here, as the table's largest code point is 0x2122. For example,
// 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `i`; returns its length, 0 when invalid.
std::size_t decodeUtf8(std::string_view s, std::size_t i, char32_t& cp) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = b(i);
    // The leading bits give the length: 110 means two bytes, 1110 three and 11110 four. A
    // continuation byte in this place gives 0.
    std::size_t len = lead < 0x80         ? 1
                      : (lead >> 5) == 6  ? 2
                      : (lead >> 4) == 14 ? 3
                      : (lead >> 3) == 30 ? 4
                                          : 0;
    // Also refuses a sequence cut off by the end of the text, before its missing bytes would be
    // read.
    if (len == 0 || i + len > s.size()) return 0;
    cp = len == 1 ? lead : len == 2 ? lead & 0x1F : len == 3 ? lead & 0x0F : lead & 0x07;
    for (std::size_t k = 1; k < len; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Smallest code point allowed for each length. This rejects overlong forms: C0 80 decodes to
    // 0, which is below 0x80. Surrogates and values above 0x10FFFF are refused as well.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}
}  // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        char32_t cp = byte;
        // An unassigned byte such as 0x81 becomes the code point of the same number, and
        // utf8ToCp1252 turns it back into the same byte.
        if (byte >= 0x80 && byte < 0xA0) cp = kHighControls[byte - 0x80] ? kHighControls[byte - 0x80] : byte;
        appendUtf8(out, cp);
    }
    return out;
}

std::string utf8ToCp1252(std::string_view text) {
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(text);  // plain ASCII reads the same in both
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t len = decodeUtf8(text, i, cp);
        // Moving on by just one byte lets decoding pick up again at the next valid sequence.
        if (len == 0) {  // not UTF-8: keep the byte as it is
            out += text[i++];
            continue;
        }
        i += len;
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        // Stays '?' when Windows-1252 has no such character. For 0x20AC the match is at index 0,
        // which gives byte 0x80.
        char mapped = '?';
        for (std::size_t k = 0; k < kHighControls.size(); ++k)
            if (kHighControls[k] == cp || (kHighControls[k] == 0 && cp == 0x80 + k))
                mapped = static_cast<char>(0x80 + k);
        out += mapped;
    }
    return out;
}

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t cp = 0;
        const std::size_t len = decodeUtf8(bytes, i, cp);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

}  // namespace q::platform
