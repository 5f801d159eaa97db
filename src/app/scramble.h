#pragma once
// Password scrambling shared with the sensor programs: a salted 24-character block for SAP,
// S7 and SNMP profiles, and a self-inverse byte scrambler for PRTG server profiles, mail
// passwords and the demo data. Obfuscation, not encryption.
#include <array>
#include <string>

#include "platform/clock.h"

namespace q::app {

class Scrambler {
  public:
    Scrambler(const std::array<unsigned char, 32>& scrambleKey, unsigned char byteKey)
        : key_(scrambleKey), byteKey_(byteKey) {}

    // The 24-character block for a password of 1 to 20 characters, salted with user, host and time.
    std::string scramblePassword(const std::string& password, const std::string& user,
                                 const std::string& host, const platform::DateTime& now) const;

    // The password of a block, or empty; `invalid` tells whether the block failed its check.
    std::string unscramblePassword(const std::string& block, bool& invalid) const;

    // Each of the first 255 characters combined with the byte key; its own inverse.
    std::string scrambleBytes(const std::string& text) const;

  private:
    unsigned char keyAt(std::size_t position) const { return key_[position - 1]; }  // 1-based
    std::array<unsigned char, 32> key_;
    unsigned char byteKey_;
};

}  // namespace q::app
