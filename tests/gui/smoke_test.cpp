// The real program with its Qt window, on the offscreen platform: a scripted walk from the start
// screen to the profile list and back, to the information screen, and out, with screenshots.
// The screenshots stay in the test build folder (gui-shots/x1, gui-shots/x2) for a look.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <fstream>

#include "gui/gui_support.h"
#include "support/test_support.h"

namespace q::test {

namespace {

const char* const kWalk =
    "check start.txt\n"
    "shot start.png\n"
    "hover Area4\n"
    "shot start-hover.png\n"
    "click Menu1\n"
    "check profiles.txt\n"
    "shot profiles.png\n"
    "hover 141\n"
    "shot profiles-hover.png\n"
    "click Menu2\n"
    "check details.txt\n"
    "shot details.png\n"
    "click Menu5\n"
    "shot back.png\n"
    "click Impressum\n"
    "check info.txt\n"
    "shot info.png\n"
    "click DeEn\n"
    "shot info-de.png\n"
    "click 111\n"
    "hover Panel00\n"
    "shot ok.png\n"
    "click Menu5\n";

// Environment for the child, put back afterwards.
class ScopedEnv {
  public:
    void set(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name.c_str(), value.c_str(), 1);
    }
    ~ScopedEnv() {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

struct Walked {
    platform::RunResult result;
    fs::path shots;
};

// Runs the program on `dir` with the walk; screenshots and checks go to gui-shots/<scaleName>.
Walked walk(const TempDir& dir, const std::string& scale, const std::string& scaleName,
            const std::vector<std::string>& arguments) {
    const fs::path shots = fs::path(QUANDREL_TEST_BIN_DIR) / "gui-shots" / scaleName;
    fs::remove_all(shots);
    fs::create_directories(shots);
    std::ofstream(shots / "walk.txt") << kWalk;
    ScopedEnv env;
    env.set("QT_QPA_PLATFORM", "offscreen");
    env.set("QT_SCALE_FACTOR", scale);
    env.set("QUANDREL_GUI_WALK", (shots / "walk.txt").string());
    env.set("QUANDREL_LOCK_DIR", dir.path().string());
    std::vector<std::string> args = {"120", QUANDREL_GUI_EXE};
    args.insert(args.end(), arguments.begin(), arguments.end());
    platform::SystemProcesses processes;
    const auto result = processes.runAndWait("/usr/bin/timeout", args, dir.path(), shots / "stdout.txt");
    return {result, shots};
}

std::string read(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Pixels of about this colour inside the rectangle (window pixels at 96 dpi).
int countColour(const QImage& image, QRect area, QColor colour, int scale) {
    area = QRect(area.topLeft() * scale, area.size() * scale);
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) < 40 && std::abs(pixel.green() - colour.green()) < 40 &&
                std::abs(pixel.blue() - colour.blue()) < 40)
                ++count;
        }
    return count;
}

void checkWalk(const std::string& scale, const std::string& scaleName, int factor) {
    ASSERT_TRUE(windowFontInstalled());  // the pictures below are of this font
    TempDir dir;
    dir.write("Quandrel.Wxx", "output of the last run");
    for (const auto& [name, description] :
         {std::pair{"PRD.P00", "Production"}, {"QAS.P10", "Quality"}, {"SapDemo.P09", "Demo System"}})
        dir.writeLines(
            name, {"Hostname...: sap01", std::string("Destination: ") + name[0] + name[1] + name[2],
                   "Sysnr......: 00", "Client.....: 100", "User.......: basis",
                   std::string("Description: ") + description, "OP-System..: Linux", "DB-System..: Hdb"});
    const Walked walked = walk(dir, scale, scaleName, {"/SapTarn"});
    ASSERT_TRUE(walked.result.endedNormally()) << walked.result.error;
    ASSERT_EQ(walked.result.exitCode, 0) << read(walked.shots / "stdout.txt");
    EXPECT_FALSE(dir.exists("Quandrel.Wxx"));  // Exit on the start screen closed the window properly

    for (const char* check : {"start.txt", "profiles.txt", "details.txt", "info.txt"}) {
        ASSERT_TRUE(fs::exists(walked.shots / check)) << check;
        EXPECT_EQ(read(walked.shots / check), "") << check;
    }
    std::map<std::string, QImage> shots;
    for (const char* name :
         {"start", "start-hover", "profiles", "profiles-hover", "details", "back", "info", "info-de", "ok"}) {
        QImage image((walked.shots / (std::string(name) + ".png")).string().c_str());
        ASSERT_FALSE(image.isNull()) << name;
        EXPECT_EQ(image.size(), QSize(446 * factor, 292 * factor)) << name;
        shots[name] = image;
    }
    EXPECT_NE(shots["start"], shots["profiles"]);
    EXPECT_NE(shots["profiles"], shots["info"]);
    EXPECT_NE(shots["info"], shots["info-de"]);
    EXPECT_NE(shots["profiles"], shots["details"]);
    // "  OK" leads back to the start screen; with the mouse on the background the diagram rests again.
    const QRect diagram(64 * factor, 24 * factor, 374 * factor, 238 * factor);
    EXPECT_EQ(shots["start"].copy(diagram), shots["ok"].copy(diagram));
    EXPECT_NE(shots["start"].copy(diagram), shots["start-hover"].copy(diagram));

    // "New" on bar 1 is maroon, and black under the mouse.
    const QRect newButton(56 + 8 + 3 * 76, 240, 70, 20);
    const QColor maroon(0x80, 0, 0), black(0, 0, 0);
    EXPECT_GT(countColour(shots["profiles"], newButton, maroon, factor), 0);
    EXPECT_EQ(countColour(shots["profiles-hover"], newButton, maroon, factor), 0);
    EXPECT_GT(countColour(shots["profiles-hover"], newButton, black, factor), 0);
}

}  // namespace

TEST(GuiSmoke, WalkAtNormalScale) {
    ASSERT_NO_FATAL_FAILURE(checkWalk("1", "x1", 1));
}

TEST(GuiSmoke, WalkAtDoubleScale) {
    ASSERT_NO_FATAL_FAILURE(checkWalk("2", "x2", 2));
}

}  // namespace q::test
