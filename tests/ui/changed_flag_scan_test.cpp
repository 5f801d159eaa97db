// The logic changes controls only through their setters, which mark them for the view; the flag
// itself is set by the window model alone and cleared by the view after syncing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace q::ui {

namespace fs = std::filesystem;

namespace {

fs::path sourceRoot() {
    return fs::path(QUANDREL_TEST_DATA).parent_path().parent_path() / "src";
}

std::string readSource(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::regex kAssignment(R"re(\bdirty\s*=(?!=)\s*(\w*))re");

// The assignments of the flag in one text that its folder may not make: the view ("gui") may
// only clear it.
std::vector<std::string> forbiddenAssignments(const std::string& text, const std::string& folder) {
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), kAssignment), end; it != end; ++it)
        if (!(folder == "gui" && (*it)[1] == "false")) found.push_back(it->str());
    return found;
}

}  // namespace

TEST(ChangedFlagScan, FindsEveryHandSetFlag) {
    struct Case {
        const char* text;
        const char* folder;
        std::size_t found;
    };
    const Case cases[] = {
        {"list.dirty = true;", "sensors", 1},
        {"box->dirty=true; pane.dirty = false;", "app", 2},
        {"if (control->dirty == false) return;", "app", 0},
        {"control->dirty = false;", "gui", 0},
        {"control.dirty = true;", "gui", 1},
        {"bool notDirty = true;", "app", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(forbiddenAssignments(c.text, c.folder).size(), c.found) << c.text;
}

TEST(ChangedFlagScan, NoCodeOutsideTheWindowModelMarksControlsByHand) {
    std::vector<std::string> offenders;
    std::size_t scanned = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot())) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        const std::string folder = fs::relative(entry.path(), sourceRoot()).begin()->string();
        if (folder == "ui") continue;
        ++scanned;
        for (const std::string& assignment : forbiddenAssignments(readSource(entry.path()), folder))
            offenders.push_back(fs::relative(entry.path(), sourceRoot()).string() + ": " + assignment);
    }
    EXPECT_GT(scanned, 50u);
    EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

}  // namespace q::ui
