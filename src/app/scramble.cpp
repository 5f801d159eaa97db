#include "app/scramble.h"

#include <algorithm>

namespace q::app {

namespace {
constexpr std::size_t kBodyLength = 20;
constexpr std::size_t kBlockLength = 24;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isAsciiAlnum(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Last decimal digit of the sum of the codes of the ASCII letters and digits.
char checkDigit(const std::string& plain) {
    unsigned sum = 0;
    for (char c : plain)
        if (isAsciiAlnum(c)) sum += static_cast<unsigned char>(c);
    return static_cast<char>('0' + sum % 10);
}

bool isControl(char c) {
    return static_cast<unsigned char>(c) < 0x20;
}

// User and host only salt the block; a control byte among them could scramble into a line break
// and cut the block in two, so it is salted as a blank.
std::string saltText(std::string text) {
    for (char& c : text)
        if (isControl(c)) c = ' ';
    return text;
}
}  // namespace

std::string Scrambler::scramblePassword(const std::string& password, const std::string& user,
                                        const std::string& host, const platform::DateTime& now) const {
    const std::string length = (password.size() < 10 ? "0" : "") + std::to_string(password.size());
    const std::string time = now.timeText();
    const std::string date = now.dateText();
    const char offset = time.back();  // last digit of the seconds
    const std::string plain =
        (password + saltText(user + host + time + date + user + time + date)).substr(0, kBodyLength);

    // Odd positions in order, then even positions from the back.
    std::string body;
    for (std::size_t i = 0; i < kBodyLength; i += 2) body += plain[i];
    for (std::size_t i = kBodyLength; i >= 2; i -= 2) body += plain[i - 1];

    const std::size_t d = static_cast<std::size_t>(offset - '0');
    for (std::size_t i = 1; i <= kBodyLength; ++i)
        body[i - 1] = static_cast<char>(body[i - 1] ^ keyAt(d + i));

    std::string header{checkDigit(plain), offset, length[0], length[1]};
    for (std::size_t i = 1; i <= 4; ++i) header[i - 1] = static_cast<char>(header[i - 1] ^ keyAt(i));
    return header + body;
}

std::string Scrambler::unscramblePassword(const std::string& block, bool& invalid) const {
    invalid = true;
    if (block.size() < 4) return {};
    std::string header = block.substr(0, 4);
    for (std::size_t i = 1; i <= 4; ++i) header[i - 1] = static_cast<char>(header[i - 1] ^ keyAt(i));
    if (!isDigit(header[1]) || block.size() != kBlockLength) return {};

    const std::size_t d = static_cast<std::size_t>(header[1] - '0');
    std::string body = block.substr(4);
    for (std::size_t i = 1; i <= kBodyLength; ++i)
        body[i - 1] = static_cast<char>(body[i - 1] ^ keyAt(d + i));

    // Body[1], Body[20], Body[2], Body[19], ...: the inverse of the interleave.
    std::string plain;
    for (std::size_t i = 0; i < kBodyLength / 2; ++i) {
        plain += body[i];
        plain += body[kBodyLength - 1 - i];
    }
    const std::string expected{checkDigit(plain), header[1], header[2], header[3]};
    for (char c : header)
        if (!isDigit(c)) return {};
    if (header != expected) return {};
    const std::size_t length = static_cast<std::size_t>((header[2] - '0') * 10 + (header[3] - '0'));
    // A password cannot hold control bytes: written again, one could become a line break.
    const std::string password = plain.substr(0, length);
    if (std::any_of(password.begin(), password.end(), isControl)) return {};
    invalid = false;
    return password;
}

std::string Scrambler::scrambleBytes(const std::string& text) const {
    std::string out = text;
    for (std::size_t i = 0; i < out.size() && i < 255; ++i) out[i] = static_cast<char>(out[i] ^ byteKey_);
    return out;
}

}  // namespace q::app
