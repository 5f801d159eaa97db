/*
 * Walks the text once, keeping the word so far and the quote that is open, if there is one.
 */
#include "platform/words.h"

namespace q::platform {

std::vector<std::string> splitQuotedWords(std::string_view text, std::string_view quotes) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (const char c : text) {
        // Quotes may sit inside a word: a"b c"d gives the single word ab cd. A quote left open
        // runs to the end of the text.
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                word += c;
        } else if (quotes.find(c) != std::string_view::npos) {
            quote = c;
            inWord = true;
        } else if (c == ' ' || c == '\t') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

}  // namespace q::platform
