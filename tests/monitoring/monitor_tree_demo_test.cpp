// The monitor-set tree browsed on the SAP demo through the script driver, as a new user meets it.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/process.h"
#include "platform/text.h"
#include "support/test_support.h"

namespace q::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> drive(const TempDir& dir, const std::string& script) {
    // The lock directory is new for each call and also takes the output, so neither ends up among
    // the demo files in dir. It is deleted on return, after the lines have been read.
    TempDir lock;
    dir.write("script.txt", script);
    platform::SystemProcesses processes;
    // Going through env sets the lock directory for the child process alone and leaves the
    // environment of the test process as it is.
    processes.runAndWait(platform::findOnSearchPath("env"),
                         {"QUANDREL_LOCK_DIR=" + lock.path().string(), QUANDREL_DRIVE, "--dir",
                          dir.path().string(), (dir / "script.txt").string()},
                         dir.path(), lock / "out.txt");
    return platform::splitLines(lock.read("out.txt"));
}

// Both runs start with these steps, so a row number found in the first run still fits the list in
// the second.
const std::string kOpenDemo = "start /SapDemo\nclick menu1\nselect View01 0\nclick 121\nclick Radio01\n";

int rowOf(const std::vector<std::string>& printed, const std::string& caption) {
    for (const std::string& line : printed) {
        const std::string row = line.starts_with("*") ? line.substr(1) : line;
        const auto first = row.find('\t');
        const auto second = row.find('\t', first + 1);
        // A printed row is number, picture and caption, parted by tabs, with an optional star in
        // front. For "*12\t5\tSAP Monitoring\t" the result is 12. Comparing the tab after the
        // caption as well keeps a longer caption with the same start from matching.
        if (first != std::string::npos && row.substr(second + 1, caption.size() + 1) == caption + "\t")
            return std::stoi(row.substr(0, first));
    }
    return -1;
}

TEST(MonitorTreeDemo, BrowsesTheTreeAndRunsAnItemRequest) {
    TempDir dir;
    // The run works on a copy, so the demo directory stays unchanged. copy_file takes plain files,
    // so a subdirectory there would make it throw.
    for (const auto& entry : fs::directory_iterator(QUANDREL_DEMO_DIR))
        fs::copy_file(entry.path(), dir / entry.path().filename().string());
    const int row = rowOf(drive(dir, kOpenDemo + "rows View02\nclose\n"), "SAP Monitoring");
    ASSERT_GE(row, 0);
    // What 211 does depends on the selection: the clicks list the sets, load set 0, open monitor 1
    // and then request the value of node 4. "get 211" has to come before that last click, while
    // the label still reads "Value".
    const std::vector<std::string> out = drive(
        dir, kOpenDemo + "select View02 " + std::to_string(row) +
                 "\ntype Combo01 Monitor-Sets\nclick 211\ntree Tree01\nselect Tree01 0\nclick 211\n"
                 "select Tree01 1\nclick 211\ntree Tree01\nselect Tree01 4\nget 211\nclick 211\nrows View07\n"
                 "click 251\nrows View07\nclose\n");
    const auto has = [&](const std::string& line) { return std::find(out.begin(), out.end(), line) != out.end(); };
    EXPECT_TRUE(has("0\t39\tSAP CCMS Monitors for Basis Admin"));
    EXPECT_TRUE(has("0\t39\tSAP Business Workflow"));
    // In tree output the first number is the level, not a row. The star marks the selected node,
    // here the monitor picked by "select Tree01 1".
    EXPECT_TRUE(has("*1\t60\tDialog Overview"));
    EXPECT_TRUE(has("2\t112\tlocalhost_DMO_09"));
    EXPECT_TRUE(has("4\t62\tResponseTime"));
    EXPECT_TRUE(has("4\t106\tProgramErrors"));
    EXPECT_TRUE(std::any_of(out.begin(), out.end(),
                            [](const std::string& line) { return line.starts_with("Label211 ") && platform::contains(line, "caption=\"Value\""); }));
    // The value answers with its record, and its log with what the program did.
    EXPECT_TRUE(std::any_of(out.begin(), out.end(), [](const std::string& line) { return platform::contains(line, "412"); }));
    EXPECT_TRUE(std::any_of(out.begin(), out.end(),
                            [](const std::string& line) { return platform::contains(line, "\tProcessed"); }));
    for (const std::string& line : out) EXPECT_FALSE(line.starts_with("error:")) << line;
}

}  // namespace
}  // namespace q::test
