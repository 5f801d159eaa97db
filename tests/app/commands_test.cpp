// The bar-command registry: refused duplicates, which command a click finds, and a scan of the
// sources proving that every caption the program offers on a bar has a command.
#include "app/commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "app/app.h"
#include "support/test_support.h"

namespace q::app {

namespace fs = std::filesystem;

namespace {

// Streams the whole file into one string, so a pattern can match a call that runs over several
// lines. A file that cannot be opened yields an empty string and therefore no matches.
std::string readSource(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Climbs two levels from the test data directory and enters src: a data path of /repo/tests/data
// would give /repo/src. The macro must carry no trailing slash, because the first parent_path
// would then remove just that slash.
fs::path sourceRoot() { return fs::path(QUANDREL_TEST_DATA).parent_path().parent_path() / "src"; }

// Every caption constant of every subsystem: {"sensors", "Srce"} -> " Srce".
std::map<std::pair<std::string, std::string>, std::string> captionConstants() {
    std::map<std::pair<std::string, std::string>, std::string> constants;
    // Group 1 is the constant's name and group 2 its text, leading blanks included. The spacing is
    // matched literally, so a declaration laid out differently is not collected, and offers using
    // it are then reported as unknown.
    const std::regex constant(R"re(inline constexpr char (\w+)\[\] = "([^"]*)";)re");
    for (const auto& entry : fs::directory_iterator(sourceRoot())) {
        const fs::path header = entry.path() / "captions.h";
        if (!fs::exists(header)) continue;
        const std::string text = readSource(header);
        // The iterator keeps references into text and constant, so both must be named objects that
        // outlive the loop.
        for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it)
            constants[{entry.path().filename().string(), (*it)[1]}] = (*it)[2];
    }
    return constants;
}

// One bar caption found in a source file. The file name is kept for the failure message alone;
// button and caption are what the registry is asked about.
struct Offer {
    std::string file;
    int button = 0;  // 0: the button is chosen at run time
    std::string caption;
};

// The captions handed to setBarButton and offer across the sources. A literal caption is an
// error of its own: captions are written once, as constants.
std::vector<Offer> offeredCaptions(std::vector<std::string>& literals) {
    const auto constants = captionConstants();
    // Group 1 is the button and group 2 the caption argument up to the next comma. The first
    // argument has to be spelled app and be followed by one blank, otherwise the call is not seen.
    const std::regex call(R"re((?:setBarButton|offer)\(app, (\w+), ([^,]+),)re");
    // An optional subsystem may stand before caption::. With sensors::caption::Srce the owner is
    // sensors; with plain caption::Srce the owner is the directory of the calling file.
    const std::regex named(R"re(^(?:(\w+)::)?caption::(\w+)$)re");
    std::vector<Offer> offers;
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot())) {
        if (entry.path().extension() != ".cpp") continue;
        // Must be the same directory name that captionConstants uses as the first half of its key,
        // or unqualified captions would not be found.
        const std::string subsystem = entry.path().parent_path().filename().string();
        const std::string text = readSource(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            const std::string argument = (*it)[2];
            if (argument.starts_with('"')) literals.push_back(entry.path().filename().string() + ": " + argument);
            std::smatch name;
            // Arguments that are no caption constant, such as a variable, are passed over here. A
            // literal also leaves here, but it has been recorded above.
            if (!std::regex_match(argument, name, named)) continue;
            const std::string owner = name[1].matched ? name[1].str() : subsystem;
            // A constant that is named but not collected is reported through the same list as the
            // literals, so a gap in the header scan cannot silently drop an offer.
            const auto found = constants.find({owner, name[2]});
            if (found == constants.end()) {
                literals.push_back(entry.path().filename().string() + ": unknown " + argument);
                continue;
            }
            const std::string button = (*it)[1];
            // An argument made of digits becomes its number, so 221 gives 221, while a variable
            // name gives 0 for a button known only at run time.
            offers.push_back({entry.path().filename().string(),
                              std::all_of(button.begin(), button.end(), ::isdigit) ? std::stoi(button) : 0,
                              found->second});
        }
    }
    return offers;
}

}  // namespace

TEST(Commands, ASecondRegistrationOfAKeyIsRefusedWithTheKeyNamed) {
    CommandRegistry registry;
    registry.add({"", 221, " Srce"}, [](int) {});
    registry.add({"Panel91", 221, " Srce"}, [](int) {});  // another scope is another key
    try {
        registry.add({"", 221, " Srce"}, [](int) {});
        // Reached when add did not throw; without it the test would pass on an accepted duplicate.
        FAIL() << "the duplicate was accepted";
    } catch (const std::logic_error& refused) {
        EXPECT_NE(std::string(refused.what()).find("221 \" Srce\""), std::string::npos) << refused.what();
    }
}

// Registers the same caption at three levels of precision, then removes the better matches one by
// one: hiding the panel leaves the button's handler, another button leaves the handler for button
// 0, and an unknown caption leaves the fallback.
TEST(Commands, AShownScopeWinsThenTheButtonThenAnyButtonThenTheFallback) {
    CommandRegistry registry;
    std::string ran;
    registry.add({"", 0, "Save"}, [&](int) { ran = "any"; });
    registry.add({"", 211, "Save"}, [&](int) { ran = "button"; });
    registry.add({"Panel91", 211, "Save"}, [&](int) { ran = "panel"; });
    registry.setFallback([&](int) { ran = "fallback"; });
    bool panelShown = true;
    const auto shown = [&](const std::string& scope) { return scope == "Panel91" && panelShown; };
    const auto click = [&](int button, const std::string& caption) {
        // Cleared before each click, so a lookup that finds nothing returns an empty string and
        // not the previous handler's name.
        ran.clear();
        if (const auto* handler = registry.find(button, caption, shown)) (*handler)(button);
        return ran;
    };
    EXPECT_EQ(click(211, "Save"), "panel");
    panelShown = false;
    EXPECT_EQ(click(211, "Save"), "button");
    EXPECT_EQ(click(221, "Save"), "any");
    EXPECT_EQ(click(221, "Nothing"), "fallback");
}

TEST(Commands, WiringTheWholeProgramRegistersNoKeyTwice) {
    test::TempDir dir;
    // Building the program is the whole check: a key registered twice throws std::logic_error
    // while the commands are being added.
    EXPECT_NO_THROW(test::Headless program(dir.path()));
}

TEST(Commands, EveryOfferedCaptionHasACommandOrFallsToTheDefaultBarOnPurpose) {
    std::vector<std::string> literals;
    const std::vector<Offer> offers = offeredCaptions(literals);
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(literals.empty()) << "captions written in place instead of as constants: " << literals.front();
    // Guards against a vacuous pass: if the call pattern stopped matching, the loop below would
    // have nothing to check.
    ASSERT_GT(offers.size(), 40u) << "the scan found too few offers: is the source tree where it should be?";

    test::TempDir dir;
    test::Headless program(dir.path());
    for (const Offer& offer : offers)
        EXPECT_TRUE(program.app->commands.answers(offer.button, offer.caption))
            << offer.file << " offers " << offer.button << " \"" << offer.caption << "\" without a command";
}

}  // namespace q::app
