// The result chart in the real window, on the offscreen platform: a sensor run, its bar chart and
// a chart of chosen channels, with screenshots left in the test build folder (gui-shots/chart).
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <fstream>

#include "gui/gui_support.h"
#include "support/test_support.h"

namespace q::test {

namespace {

// The order matters, as each shot saves the window as the steps before it left it: result before
// the first "click 231", bars after it, bars-legend after "click 221". The test loads the pictures
// by these names, and the final close lets the program end by itself.
const char* const kWalk =
    "click Menu1\n"
    "select View01 0\n"
    "click 121\n"
    "click Radio01\n"
    "select View02 0\n"
    "click 211\n"
    "shot result.png\n"
    "click 231\n"
    "shot bars.png\n"
    "click 221\n"
    "shot bars-legend.png\n"
    "click 211\n"
    "select View07 0 1 2 3\n"
    "click 231\n"
    "shot channels.png\n"
    "click 211\n"
    "close\n";

// The Response row has another unit and sits between the disk rows, so leaving it out of the bars
// must not disturb the row after it.
const char* const kAnswer =
    "<Prtg>\n"
    "<Result><Channel>Disk C used</Channel><Value>1500</Value><Unit>PerCent</Unit></Result>\n"
    "<Result><Channel>Disk D used</Channel><Value>800</Value><Unit>PerCent</Unit></Result>\n"
    "<Result><Channel>Response</Channel><Value>35</Value><Unit>TimeResponse</Unit></Result>\n"
    "<Result><Channel>Disk E used</Channel><Value>450</Value><Unit>PerCent</Unit></Result>\n"
    "<Text>SAP CpuUsage (CPU-Usages: Total, User, System)</Text>\n"
    "</Prtg>\n";

// Pixels of about this colour inside the chart panel (window pixels).
int countColour(const QImage& image, QColor colour) {
    // Covers x 64 to 437 and y 68 to 233. QRect::right() and bottom() are the last pixels inside,
    // hence the <= in the loops.
    const QRect chart(56 + 8, 68, 374, 166);
    int count = 0;
    for (int y = chart.top(); y <= chart.bottom(); ++y)
        for (int x = chart.left(); x <= chart.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The tolerance must stay below 31: light cyan has red 224, so white with 255 would
            // otherwise count as light cyan.
            if (std::abs(pixel.red() - colour.red()) < 24 && std::abs(pixel.green() - colour.green()) < 24 &&
                std::abs(pixel.blue() - colour.blue()) < 24)
                ++count;
        }
    return count;
}

}  // namespace

TEST(GuiChart, BarChartAndChosenChannels) {
    ASSERT_TRUE(windowFontInstalled());  // the pictures below are of this font
    TempDir dir;
    dir.writeLines("PRD.P00", {"File-Type..: SapTarn-Profile", "Alias-Name.: PRD.P00", "Destination: PRD",
                               "Client.....: 100", "User.......: basis", "Hostname...: sap01",
                               "Sysnr......: 00", "Cntrl/Rfcx.: X"});
    // The helper program takes the sensor's place by carrying its file name in the working folder.
    fs::copy_file(helperProgram("sensor_probe"), dir / "SAP CpuUsage.Exe");
    // Replaces the whole mode, so the copy can be executed whatever mode it was copied with.
    fs::permissions(dir / "SAP CpuUsage.Exe", fs::perms::owner_all);
    dir.write("Probe.Answer", kAnswer);

    const fs::path shots = fs::path(QUANDREL_TEST_BIN_DIR) / "gui-shots" / "chart";
    // Clears pictures of earlier runs; one found later must come from this run.
    fs::remove_all(shots);
    fs::create_directories(shots);
    // The temporary stream is closed at the end of this statement, so the walk is on disk before
    // the program starts.
    std::ofstream(shots / "walk.txt") << kWalk;
    const std::vector<std::pair<const char*, std::string>> env = {
        {"QT_QPA_PLATFORM", "offscreen"},
        {"QT_SCALE_FACTOR", "1"},
        {"QUANDREL_GUI_WALK", (shots / "walk.txt").string()},
        {"QUANDREL_LOCK_DIR", dir.path().string()}};
    // An empty optional means the variable was not set, which differs from set but empty and is
    // undone by unsetenv.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    for (const auto& [name, value] : env) {
        const char* old = std::getenv(name);
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name, value.c_str(), 1);
    }
    platform::SystemProcesses processes;
    // The timeout command ends a hanging program after 120 seconds and then returns a nonzero
    // code, which the exit code check reports.
    const auto result =
        processes.runAndWait("/usr/bin/timeout", {"120", QUANDREL_GUI_EXE, "/SapTarn", "/NoDll"}, dir.path(),
                             shots / "stdout.txt");
    // Restored before the first ASSERT on the result, because a failing ASSERT leaves the function
    // at once.
    for (const auto& [name, value] : saved) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    ASSERT_TRUE(result.endedNormally()) << result.error;
    ASSERT_EQ(result.exitCode, 0);

    std::map<std::string, QImage> images;
    for (const char* name : {"result", "bars", "bars-legend", "channels"}) {
        QImage image((shots / (std::string(name) + ".png")).string().c_str());
        ASSERT_FALSE(image.isNull()) << name;
        ASSERT_EQ(image.size(), QSize(446, 292)) << name;
        // One common pixel format, so that comparing two pictures compares their colours.
        images[name] = image.convertToFormat(QImage::Format_RGB32);
    }
    const QColor lime(0, 0xFF, 0), yellow(0xFF, 0xFF, 0), fuchsia(0xFF, 0, 0xFF), lightCyan(0xE0, 0xFF, 0xFF);
    // The bars of the three "%" channels in their row colours; the "mSec" row is not charted.
    EXPECT_EQ(countColour(images["result"], fuchsia), 0);
    // The least pixel counts fall with the values behind the bars: 1500 for lime, 800 for yellow,
    // 450 for fuchsia.
    EXPECT_GT(countColour(images["bars"], lime), 200);
    EXPECT_GT(countColour(images["bars"], yellow), 100);
    EXPECT_GT(countColour(images["bars"], fuchsia), 50);
    EXPECT_NE(images["bars"], images["bars-legend"]);
    // The chosen channels: one bar of the first channel in the series colour, no row colours.
    EXPECT_GT(countColour(images["channels"], lightCyan), 200);
    EXPECT_EQ(countColour(images["channels"], fuchsia), 0);
}

}  // namespace q::test
