/*
 * Checks the two ways of scrambling text: fixed blocks of 24 characters for passwords, and a byte
 * scrambler for free text. A block is made from password, user, host and time, yet it decodes
 * without user, host or time being supplied again. Decoding reports damage through an output flag
 * and then returns an empty string. Further tests make sure that scrambled text stays on one line
 * of a file and that loadSettings turns down byte keys that would break this.
 */
#include "app/scramble.h"

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/settings.h"
#include "support/test_support.h"

namespace q::app {

namespace {
// Takes both keys from the settings' defaults, so the tests follow the program if a default
// changes.
Scrambler defaultScrambler() {
    return {app::Settings::defaultScrambleKey(), app::Settings().byteKey};
}
// Date, hour and minute are fixed and the second alone varies, so differing blocks can be put down
// to the second.
platform::DateTime at(int second) {
    return {2026, 12, 15, 10, 30, second};
}

std::string decode(const std::string& block, bool& invalid) {
    return defaultScrambler().unscramblePassword(block, invalid);
}
}  // namespace

TEST(Scramble, BlocksDifferPerSecondAndDecodeToThePassword) {
    const Scrambler s = defaultScrambler();
    const std::string first = s.scramblePassword("Secret1", "ADMIN", "sap01", at(41));
    const std::string second = s.scramblePassword("Secret1", "ADMIN", "sap01", at(42));
    EXPECT_EQ(first.size(), 24u);
    EXPECT_NE(first, second);
    // Starts as true so that the check below proves the decoder clears the flag; a decoder that
    // left it alone would fail.
    bool invalid = true;
    EXPECT_EQ(decode(first, invalid), "Secret1");
    EXPECT_FALSE(invalid);
    EXPECT_EQ(decode(second, invalid), "Secret1");
    EXPECT_FALSE(invalid);
}

TEST(Scramble, ShortestAndLongestPasswordsRoundTrip) {
    const Scrambler s = defaultScrambler();
    // Lengths of 1, 20 and 14 characters: the smallest, the most a block holds, and one with a
    // blank and punctuation. User and host are empty here, which has to work too.
    for (const std::string password : {"x", "abcdefghij0123456789", "p@ss w:rd.;,#*"}) {
        bool invalid = true;
        EXPECT_EQ(decode(s.scramblePassword(password, "", "", at(7)), invalid), password);
        EXPECT_FALSE(invalid) << password;
    }
    // Longer than a block holds: the first twenty characters come back.
    bool invalid = true;
    EXPECT_EQ(decode(s.scramblePassword("abcdefghij0123456789X", "u", "h", at(7)), invalid),
              "abcdefghij0123456789");
}

TEST(Scramble, DamagedBlocksAreInvalid) {
    const Scrambler s = defaultScrambler();
    const std::string block = s.scramblePassword("Secret1", "ADMIN", "sap01", at(45));
    bool invalid = false;
    // Lengths of 23, 25, 0 and 3: a block is accepted at exactly 24 characters, so one too few is
    // refused like one too many.
    for (const std::string& damaged : {block.substr(0, 23), block + "x", std::string(), std::string("abc")}) {
        EXPECT_EQ(decode(damaged, invalid), "");
        EXPECT_TRUE(invalid) << damaged.size();
    }
    // A changed body character is caught unless the letter-and-digit sum keeps its last digit.
    int caught = 0, survived = 0;
    // Positions 4 to 23 are the 20 body characters; the four before them are left alone.
    for (std::size_t position = 4; position < 24; ++position) {
        std::string changed = block;
        // Flipping the lowest bit always yields a different character, so each round really
        // damages the block.
        changed[position] = static_cast<char>(changed[position] ^ 0x01);
        const std::string password = decode(changed, invalid);
        if (invalid) {
            ++caught;
            EXPECT_EQ(password, "");
        } else {
            ++survived;
        }
    }
    EXPECT_GT(caught, 0);
    // Both outcomes are allowed for a single position, so the test demands at least one catch and
    // otherwise just that all 20 were tried.
    EXPECT_EQ(caught + survived, 20);
}

TEST(Scramble, BlocksOfPrintableTextNeverHoldLineBreaksOrNul) {
    const Scrambler s = defaultScrambler();
    std::string printable;
    // The counter is an int because an unsigned char would wrap from 0xFF to 0 and never end the
    // loop. The 224 characters are then cut into eleven pieces of 20 and one of 4.
    for (int c = 0x20; c <= 0xFF; ++c) printable += static_cast<char>(c);
    for (std::size_t start = 0; start < printable.size(); start += 20)
        for (int second = 0; second < 10; ++second) {
            const std::string block =
                s.scramblePassword(printable.substr(start, 20), "user", "host", at(second));
            // The length 3 is given explicitly; without it the string would end before the NUL,
            // and NUL would not be searched for.
            EXPECT_EQ(block.find_first_of(std::string("\r\n\0", 3)), std::string::npos);
        }
}

TEST(Scramble, ControlBytesOfUserAndHostNeverBreakTheBlock) {
    const Scrambler s = defaultScrambler();
    std::string control;
    for (int c = 0x01; c < 0x20; ++c) control += static_cast<char>(c);
    for (int second = 0; second < 10; ++second) {
        const std::string block = s.scramblePassword("pw", control, control, at(second));
        EXPECT_EQ(block.find_first_of("\r\n"), std::string::npos) << second;
        bool invalid = true;
        // Beyond keeping the block on one line, the control bytes must not disturb the password
        // itself.
        EXPECT_EQ(decode(block, invalid), "pw");
        EXPECT_FALSE(invalid);
    }
}

// User and host may hold control bytes, as the test above shows, but a password may not: the block
// is built, and decoding it then reports damage.
TEST(Scramble, APasswordHoldingAControlByteReadsAsDamaged) {
    const std::string block = defaultScrambler().scramblePassword(std::string("a\x01b", 3), "u", "h", at(3));
    bool invalid = false;
    EXPECT_EQ(decode(block, invalid), "");
    EXPECT_TRUE(invalid);
}

TEST(Scramble, ByteScramblerIsItsOwnInverseAndKeepsSemicolonsOutOfBlankFreeText) {
    const Scrambler s = defaultScrambler();
    std::string printable;
    // Runs from 0x21 to 0x7E and so leaves out the blank, for which the promise about semicolons
    // is not made.
    for (int c = 0x21; c < 0x7F; ++c) printable += static_cast<char>(c);
    const std::string scrambled = s.scrambleBytes(printable);
    EXPECT_EQ(scrambled.size(), printable.size());
    EXPECT_EQ(scrambled.find(';'), std::string::npos);
    EXPECT_EQ(s.scrambleBytes(scrambled), printable);

    // Just the first 255 characters are scrambled. Of these 300 the last 45 must come back exactly
    // as they went in.
    const std::string longText(300, 'a');
    const std::string longScrambled = s.scrambleBytes(longText);
    EXPECT_NE(longScrambled.substr(0, 255), longText.substr(0, 255));
    EXPECT_EQ(longScrambled.substr(255), longText.substr(255));
}

TEST(Scramble, NoByteFromBlankUpScramblesIntoALineBreakOrNul) {
    const Scrambler s = defaultScrambler();
    for (int c = 0x20; c <= 0xFF; ++c) {
        const char scrambled = s.scrambleBytes(std::string(1, static_cast<char>(c)))[0];
        EXPECT_NE(scrambled, '\r') << std::hex << c;
        EXPECT_NE(scrambled, '\n') << std::hex << c;
        EXPECT_NE(scrambled, '\0') << std::hex << c;
    }
    EXPECT_EQ(s.scrambleBytes("\x97"), "\x8C");  // an em dash stays a character
}

TEST(Scramble, AByteKeyThatBreaksLinesIsRefused) {
    // One line of the settings file, the key that must be in force after loading it, and the
    // messages that must have been recorded.
    struct Case {
        std::string line;
        unsigned char key;
        std::vector<std::string> refused;
    };
    // Read from a fresh Settings object, so the table states that the default stays without
    // repeating its value.
    const unsigned char standard = Settings().byteKey;
    const std::vector<Case> cases = {
        {"ByteKey=15", 0x15, {}},
        {"ByteKey=01", 0x01, {}},
        {"ByteKey=9D", standard, {"ByteKey=9D refused: it scrambles characters into line breaks."}},
        {"ByteKey=20", standard, {"ByteKey=20 refused: it scrambles characters into line breaks."}},
        {"ByteKey=00", standard, {"ByteKey=00 refused: it would leave passwords in clear."}},
        {"ByteKey=zz", standard, {}},
    };
    for (const Case& c : cases) {
        // A new directory per case keeps one case's settings file from reaching the next.
        test::TempDir dir;
        dir.writeLines("Quandrel.Set", {c.line});
        const Settings settings = loadSettings(dir.path());
        EXPECT_EQ(settings.byteKey, c.key) << c.line;
        // A value that is no hexadecimal number, as in ByteKey=zz, keeps the default without a
        // message, unlike a readable key that is refused.
        EXPECT_EQ(settings.refused, c.refused) << c.line;
    }
    // Tries all 256 keys: 0x00 to 0x1F keep lines whole. Zero passes this check as well, and is
    // refused on loading for the separate reason shown in the table.
    for (unsigned key = 0; key <= 0xFF; ++key)
        EXPECT_EQ(keepsLinesWhole(static_cast<unsigned char>(key)), key < 0x20) << std::hex << key;
}

TEST(Scramble, ARefusedByteKeyIsReportedAtStart) {
    test::TempDir dir;
    dir.writeLines("Quandrel.Set", {"ByteKey=9D"});
    test::Headless program(dir.path(), {"/SapTarn"});
    // Compares the complete list of dialogs, so a second message at start would fail the test too.
    EXPECT_EQ(program.shown(),
              std::vector<std::string>{"message: ByteKey=9D refused: it scrambles characters into line breaks."});
    EXPECT_EQ(program.app->settings.byteKey, Settings().byteKey);
}

}  // namespace q::app
