// The S7 demo through the script driver: the demo profile's symbol table, and the labelling list
// of a demo result edited in place with `edit`.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_support.h"

namespace q::test {
namespace {

// Drives the program with text scripts and checks parts of the output the driver returns. Each
// test copies the demo files into its own temporary directory, runs one script from start to close
// and searches the resulting string, so tabs and line ends inside an expected part count as well.
// The order of the script lines matters, because a later click acts on the screen that the earlier
// ones opened.
bool has(const std::string& out, const std::string& part) { return out.find(part) != std::string::npos; }

void copyDemo(const TempDir& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(QUANDREL_DEMO_DIR))
        std::filesystem::copy_file(entry.path(), dir / entry.path().filename());
}

TEST(SymbolDemo, SymbolTableOfTheDemoProfile) {
    TempDir dir;
    copyDemo(dir);
    const std::string out = runDriver(dir.path(),
                                      "start /SpsDemo\nclick menu1\nselect View01 0\nclick 121\n"
                                      "get 211\nclick 211\nrows View91\nget 221\nclose\n");
    EXPECT_TRUE(has(out, "caption=\"Symbl\"")) << out;
    EXPECT_TRUE(has(out, "0\t68\tA0.0\tConveyor Motor\t-\t-\tBool\t\n")) << out;
    EXPECT_TRUE(has(out, "5\t68\tMW0\tTemperature\tGrad C\tTank 1\tWord\t\n")) << out;
    EXPECT_TRUE(has(out, "8\t36\tZ0\tParts counted\t-\t-\tCountr\t\n")) << out;
    EXPECT_TRUE(has(out, "Label221 kind=BarButton visible=1 enabled=1 caption=\"RSort\"")) << out;
}

TEST(SymbolDemo, LabellingListEditedInPlaceAndTheSaveRefused) {
    TempDir dir;
    copyDemo(dir);
    const std::string out = runDriver(dir.path(),
                                      "start /SpsDemo\nclick menu1\nselect View01 0\nclick 121\n"
                                      "click Radio03\nselect View02 3\npick Combo01 2\nclick 211\n"
                                      "click 231\nedit View90 2 Speed\nrows View90\nget View90\nclick 221\n"
                                      "messages\nclose\n");
    EXPECT_TRUE(has(out, "0\t68\t Temperature;Grad C;Tank 1\t-> MW0:\tWord\n")) << out;
    // The edited row 2 shows image 69 where the untouched row 0 keeps 68.
    EXPECT_TRUE(has(out, "2\t69\tSpeed\t-> MW4:\tWord\n")) << out;
    // The script reads View90 before it clicks 221, so tag=1 is the state after the edit and
    // before the save.
    EXPECT_TRUE(has(out, "View90 kind=ListView visible=1 enabled=1 caption=\"\" hint=\"\" colour=default tag=1")) << out;
    EXPECT_TRUE(has(out, "message:  Sorry, Function for Demo not yet supported...")) << out;
}

}  // namespace
}  // namespace q::test
