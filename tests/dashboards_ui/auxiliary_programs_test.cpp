// The tag and switch programs of the tile list, with the reference tile program really started
// under their names and stopped through their stop requests.
#include "dashboards/auxiliary_programs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/screens.h"
#include "platform/files.h"
#include "support/steps.h"
#include "support/test_support.h"

namespace q::dashboards {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::bar;
using test::clicked;
using test::Headless;
using test::TempDir;

// Processes working in `dir` whose program name is `name`.
int running(const fs::path& dir, const std::string& name) {
    // Counts by walking /proc, so processes are found whoever started them. Matching on the
    // working directory keeps programs of the same name in other directories out of the count.
    int count = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        // Entries that are not processes, have just ended or belong to another user fail to
        // resolve. The error code keeps that from throwing, and the empty path returned never
        // equals the directory, so they are skipped.
        std::error_code linkError;
        if (fs::read_symlink(entry.path() / "cwd", linkError) != dir) continue;
        // The arguments in cmdline are separated by NUL bytes, so the text before the first one is
        // the program path: "/tmp/x/OrvTag" followed by "01" gives "OrvTag". Without a NUL, substr
        // keeps the whole text.
        const std::string command = platform::readBytes(entry.path() / "cmdline").value_or("");
        if (fs::path(command.substr(0, command.find('\0'))).filename() == name) ++count;
    }
    return count;
}

// Polls up to 100 times at 50 ms, about five seconds, then counts once more for the verdict.
// Starts and stops are asynchronous, so a single count right after a click would be unreliable.
bool becomes(const fs::path& dir, const std::string& name, int count) {
    for (int i = 0; i < 100 && running(dir, name) != count; ++i) std::this_thread::sleep_for(50ms);
    return running(dir, name) == count;
}

struct AuxiliaryPrograms : testing::Test {
    // Set in the test process itself, so the tile programs started from it inherit the setting and
    // need no display.
    void SetUp() override { ::setenv("QT_QPA_PLATFORM", "offscreen", 1); }
    // Whatever a failed step left running ends at its stop request.
    void TearDown() override {
        // Runs before the fixture's directory is destroyed, so the programs can still see their
        // requests. Waiting for a count of 0 keeps them from running on into the next test.
        for (const char* request : {"OrvTag.Vop", "OrvSwx.Vop"}) dir.write(request, "");
        EXPECT_TRUE(becomes(dir.path(), "OrvTag", 0));
        EXPECT_TRUE(becomes(dir.path(), "OrvSwx", 0));
    }
    TempDir dir;
};

TEST_F(AuxiliaryPrograms, TagsAndSwitchesAreCreatedStartedAndStopped) {
    if (!fs::exists(fs::path(QUANDREL_TILE_BIN) / "OrvTag")) GTEST_SKIP() << "the tile program is not built";
    // Only the tag program is put in place. The switch programs are absent at first, which is why
    // the second label offers to create them.
    fs::create_symlink(fs::path(QUANDREL_TILE_BIN) / "OrvTag", dir / "OrvTag");
    Headless program(dir.path(), {"/SapOrvs"});
    app::showProfileList(*program.app);
    ASSERT_TRUE(clicked(program, "Label111"));
    EXPECT_EQ(bar(program, 121), "StpTgs maroon");  // no stop request: the tags count as running
    EXPECT_EQ(bar(program, 131), "CreSwx maroon");

    // The label toggles on the request file. The first click writes it and the caption turns to
    // StrTgs; the second removes it and starts four tag processes; the third, further down, ends
    // them again.
    ASSERT_TRUE(clicked(program, "Label121"));
    EXPECT_TRUE(dir.exists("OrvTag.Vop"));
    EXPECT_EQ(bar(program, 121), "StrTgs maroon");
    ASSERT_TRUE(clicked(program, "Label121"));
    EXPECT_FALSE(dir.exists("OrvTag.Vop"));
    EXPECT_EQ(bar(program, 121), "StpTgs maroon");
    EXPECT_TRUE(becomes(dir.path(), "OrvTag", 4));
    ASSERT_TRUE(clicked(program, "Label121"));
    EXPECT_TRUE(becomes(dir.path(), "OrvTag", 0));

    // The first click only creates the five switch programs. No request file exists yet, so the
    // caption goes straight to StpSwx, and a stop click is needed before a start can be tried.
    ASSERT_TRUE(clicked(program, "Label131"));
    for (const char* name : {"OrvSwx", "OrvSw1", "OrvSw2", "OrvSw3", "OrvSw4"}) {
        EXPECT_TRUE(fs::is_regular_file(dir / name)) << name;  // a copy, not a link
        EXPECT_EQ(::access((dir / name).c_str(), X_OK), 0) << name;
    }
    EXPECT_EQ(bar(program, 131), "StpSwx maroon");
    ASSERT_TRUE(clicked(program, "Label131"));
    for (const char* name : {"OrvSwx.Vop", "OrvSw1.Vop", "OrvSw2.Vop", "OrvSw3.Vop", "OrvSw4.Vop"})
        EXPECT_TRUE(dir.exists(name)) << name;
    EXPECT_EQ(bar(program, 131), "StrSwx maroon");
    ASSERT_TRUE(clicked(program, "Label131"));
    EXPECT_FALSE(dir.exists("OrvSwx.Vop"));
    EXPECT_EQ(bar(program, 131), "StpSwx maroon");
    // One process of this name is expected, unlike the four tag processes, which share a single
    // program name.
    EXPECT_TRUE(becomes(dir.path(), "OrvSwx", 1));
    ASSERT_TRUE(clicked(program, "Label131"));
    EXPECT_TRUE(becomes(dir.path(), "OrvSwx", 0));
}

// The directory has no OrvTag, so both labels must show something other than their first captions
// in the test above. The controls themselves still exist, hence the comparison of captions.
TEST_F(AuxiliaryPrograms, NothingIsOfferedWithoutTheTagProgram) {
    Headless program(dir.path(), {"/SapOrvs"});
    app::showProfileList(*program.app);
    ASSERT_TRUE(clicked(program, "Label111"));
    EXPECT_NE(program.control("Label121").caption, "StpTgs");
    EXPECT_NE(program.control("Label131").caption, "CreSwx");
}

}  // namespace
}  // namespace q::dashboards
