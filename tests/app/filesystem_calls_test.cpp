// File names come from user text (aliases, configuration lines), so no file-system call of the
// program may throw: a scan of the sources finds every std::filesystem call that can fail and
// demands its std::error_code form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "support/test_support.h"

namespace q::app {

namespace fs = std::filesystem;

namespace {

fs::path sourceRoot() { return fs::path(QUANDREL_TEST_DATA).parent_path().parent_path() / "src"; }

std::string readSource(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text between the parenthesis at `open` and its partner.
std::string argumentsAt(const std::string& text, std::size_t open) {
    // Counts nesting so that inner calls do not end the text early. For exists(fs::path(p)) the
    // depth runs 1, 2, 1, 0 and the result is fs::path(p).
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) return text.substr(open + 1, i - open - 1);
    }
    // Without a partner the rest of the text is returned, so the caller still gets something to
    // judge.
    return text.substr(open + 1);
}

// The last argument at the outermost level, trimmed.
std::string lastArgument(const std::string& arguments) {
    int depth = 0;
    std::size_t from = 0;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == '(') ++depth;
        if (arguments[i] == ')') --depth;
        // A comma counts at depth 0 alone. In fs::path("x"), ec the result is ec, whereas dir(1,
        // 2) stays whole because its comma lies at depth 1.
        if (arguments[i] == ',' && depth == 0) from = i + 1;
    }
    const std::string last = arguments.substr(from);
    const auto first = last.find_first_not_of(" \n");
    // An empty or blank argument list has no first character; returning early keeps npos out of
    // substr, which would throw.
    return first == std::string::npos ? "" : last.substr(first, last.find_last_not_of(" \n") - first + 1);
}

// Every call of a throwing std::filesystem operation whose last argument is not an error code.
std::vector<std::string> throwingCalls(const fs::path& file) {
    // Static, because the function runs once per source file and compiling this long pattern each
    // time would be slow. The optional word before the parenthesis covers a declared iterator, as
    // in directory_iterator it(...).
    static const std::regex call(
        R"re((?:\bfs|std::filesystem)::(absolute|canonical|weakly_canonical|relative|proximate|copy|copy_file|)re"
        R"re(copy_symlink|create_directory|create_directories|create_hard_link|create_symlink|)re"
        R"re(create_directory_symlink|current_path|equivalent|exists|file_size|hard_link_count|is_block_file|)re"
        R"re(is_character_file|is_directory|is_empty|is_fifo|is_other|is_regular_file|is_socket|is_symlink|)re"
        R"re(last_write_time|permissions|read_symlink|remove|remove_all|rename|resize_file|space|status|)re"
        R"re(symlink_status|temp_directory_path|directory_iterator|recursive_directory_iterator)(\s+\w+)?\s*\()re");
    // The error code is recognised by the spelling of its name, not by its type: ec, error and
    // copyError pass, p does not. A variable named otherwise makes its call count as throwing.
    static const std::regex errorCode(R"re(^\w*(ec|error|Error)\w*$)re");
    const std::string text = readSource(file);
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
        // The pattern ends with the opening parenthesis, so the last character of the match is
        // where argumentsAt has to start.
        const std::size_t open = static_cast<std::size_t>(it->position() + it->length() - 1);
        const std::string arguments = argumentsAt(text, open);
        if (!std::regex_match(lastArgument(arguments), errorCode))
            found.push_back(file.filename().string() + ": " + it->str() + arguments + ")");
    }
    return found;
}

// Headers are scanned as well, since inline code there can make the same calls.
std::vector<std::string> throwingCallsUnder(const fs::path& root) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h") continue;
        // The returned vector is a temporary that lives until the loop ends, so its strings can be
        // moved out.
        for (auto& call : throwingCalls(entry.path())) found.push_back(std::move(call));
    }
    return found;
}

}  // namespace

// Proves the scanner on known text before it is trusted with the sources. Functions a and c must
// be reported; b, d and e end in an error code and must pass. In d and e the nested path
// constructor is no finding either, because path is not in the list of operations.
TEST(FileSystemCalls, TheScanFindsThrowingFormsAndPassesErrorCodeForms) {
    test::TempDir dir;
    dir.write("sample.cpp",
              "bool a(const fs::path& p) { return fs::exists(p); }\n"
              "void b(const fs::path& p) { std::error_code ec; fs::remove(p, ec); }\n"
              "void c() { for (std::filesystem::directory_iterator it(dir(1, 2)), end; it != end; ++it) {} }\n"
              "void d() { std::filesystem::current_path(std::filesystem::path(\"x\"), ec); }\n"
              "bool e(const fs::path& p) { return fs::is_regular_file(fs::path(p), error); }\n");
    EXPECT_EQ(throwingCalls(dir / "sample.cpp"),
              (std::vector<std::string>{"sample.cpp: fs::exists(p)",
                                        "sample.cpp: std::filesystem::directory_iterator it(dir(1, 2))"}));
}

TEST(FileSystemCalls, NoSourceUsesAThrowingForm) {
    // Shows that the root is the real source tree; an existing directory without sources would
    // otherwise let the scan pass with nothing examined.
    ASSERT_TRUE(fs::is_directory(sourceRoot() / "platform"));
    // Comparing with an empty list, and not just asking whether it is empty, makes a failure print
    // the offending calls.
    EXPECT_EQ(throwingCallsUnder(sourceRoot()), std::vector<std::string>{});
}

}  // namespace q::app
