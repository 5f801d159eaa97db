// The PRTG definition of a tried sensor copied to the clipboard, through the script driver.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/fixtures.h"
#include "support/test_support.h"

namespace q::test {

TEST(ExportDriver, CopyPutsTheParametersOnTheClipboard) {
    TempDir dir;
    namespace fs = std::filesystem;
    // The helper takes the name of the sensor's program, so the run started by the script finds it
    // in the working directory. It needs the execute right set below.
    fs::copy_file(helperProgram("sensor_probe"), dir / "SAP CpuUsage.Exe");
    fs::permissions(dir / "SAP CpuUsage.Exe", fs::perms::owner_all);
    dir.writeLines("Probe.Answer", {"<Prtg>", "<Result><Channel>Total</Channel><Value>12</Value><Unit>Percent</Unit></Result>",
                                    "<Text>SAP CpuUsage</Text>", "</Prtg>"});
    dir.writeLines("PRD.P00", fixtureLines("profiles/PRD.P00"));
    // Label 221 is clicked twice on purpose: the first click replaces the results by the
    // definition rows, which are then listed, and the second copies the parameters. Reading the
    // clipboard before that second click would be too early.
    const std::string out = runDriver(dir.path(),
                                      "start /SapTarn /NoDll\nclick menu1\nselect View01 0\nclick 121\nclick Radio01\n"
                                      "select View02 0\ntype Combo01 \" Total\"\nclick 211\nclick 221\n"
                                      "rows View07\nclick 221\nclipboard\nmessages\nget 221\nclose\n");
    // Index 2 is the third row, counted from zero, with its fields separated by tabs.
    EXPECT_NE(out.find("2\t68\tParam(s)...:\tPRD.P00 Total\twithin\tPRTG\n"), std::string::npos) << out;
    EXPECT_NE(out.find("PRD.P00 Total\nmessage: Parameters now copied to ClipBoard...\n"), std::string::npos) << out;
    // A finished copy leaves the caption in place and turns the bar gray.
    EXPECT_NE(out.find("caption=\" Copy\" hint=\"Copy the Parameter(s) to the Clipboard...\" colour=gray"),
              std::string::npos)
        << out;
}

}  // namespace q::test
