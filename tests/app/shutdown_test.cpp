/*
 * Checks which files remain in a program's folder after its main window closes. Each test fills a
 * temporary folder of its own, starts a headless program on it, closes the window and looks at the
 * disk. Nothing waits after close(), so the wiping has to be finished when that call returns.
 */
#include "app/shutdown.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/app.h"
#include "support/test_support.h"

namespace q::app {

using test::Headless;
using test::TempDir;
namespace fs = std::filesystem;

namespace {
const std::vector<std::string> kWorkingFiles = {
    "Quandrel.Prf", "Quandrel.Wxx", "Quandrel.Wrk", "Quandrel.Xxx", "Quandrel.Trc", "Quandrel.Dat",
    "Quandrel.Trf", "Quandrel.Xrf", "Quandrel.Sql", "Quandrel.Erf", "Quandrel.Rrf", "Dev_Rfc.Trc"};

// Returns the survivors in the order of kWorkingFiles, so the expected lists in the tests must
// keep that order too.
std::vector<std::string> closeWith(const TempDir& dir, std::vector<std::string> arguments) {
    for (const auto& name : kWorkingFiles) dir.write(name, "Password...: x\r\n");
    Headless program(dir.path(), std::move(arguments));
    program.app->ctx.traceFile = dir / "Dev_Rfc.Trc";
    program.app->win.close();
    std::vector<std::string> left;
    for (const auto& name : kWorkingFiles)
        if (dir.exists(name)) left.push_back(name);
    return left;
}
}  // namespace

TEST(ShutDown, WipesEveryWorkingFile) {
    TempDir dir;
    EXPECT_TRUE(closeWith(dir, {}).empty());
}

TEST(ShutDown, TestSwitchAndDeveloperMachinesKeepTheRunsErrorAndResultFiles) {
    TempDir dir;
    EXPECT_EQ(closeWith(dir, {"/Test!"}), (std::vector<std::string>{"Quandrel.Erf", "Quandrel.Rrf"}));
    TempDir second;
    // Behind a mode switch, the same test switch no longer keeps the two files.
    EXPECT_TRUE(closeWith(second, {"/SapTarn", "/Test!"}).empty());

    TempDir developer;
    // A first program is started only to learn the computer name, whose first character becomes
    // the prefix, so whichever machine runs the test counts as a developer's. The settings file
    // must be written before closeWith starts the program under test.
    developer.writeLines("Quandrel.Set", {"DeveloperPrefixes=" +
                                          Headless(developer.path()).app->ctx.computerName.substr(0, 1)});
    EXPECT_EQ(closeWith(developer, {}), (std::vector<std::string>{"Quandrel.Erf", "Quandrel.Rrf"}));
}

TEST(ShutDown, TempFolderRunsAlsoWipeDemoFilesButOnlyInAFolderNamedTemp) {
    // The folder checked is the parent of the program's own. Its whole name must match in any
    // case: "Templates" merely begins with the word and "Contemporary" merely contains it.
    for (const auto& [folder, wiped] :
         {std::pair{"Temp", true}, {"tEMP", true}, {"Templates", false}, {"Contemporary", false}}) {
        TempDir root;
        const fs::path base = root / folder / "Quandrel";
        fs::create_directories(base);
        for (const char* name :
             {"SAP Quandrel.Gbl", "SapDemo.Dat", "SapDemo.P09", "SapDemo.S00.01", "PRD.P03"})
            std::ofstream(base / name) << "x";
        Headless program(base, {"/SapDemo"});
        program.app->win.close();
        SCOPED_TRACE(folder);
        for (const char* name : {"SAP Quandrel.Gbl", "SapDemo.Dat", "SapDemo.P09", "SapDemo.S00.01"})
            EXPECT_EQ(fs::exists(base / name), !wiped) << name;
        EXPECT_TRUE(fs::exists(base / "PRD.P03"));
    }
}

TEST(ShutDown, ALockedFileDoesNotStopTheOthers) {
    TempDir dir;
    // A folder with something in it resists a plain remove, whereas a read-only file could still
    // be deleted on POSIX systems.
    fs::create_directories(dir / "Quandrel.Wxx" / "busy");  // cannot be truncated or removed
    dir.write("Quandrel.Prf", "x");
    dir.write("Quandrel.Sql", "x");
    Headless program(dir.path());
    program.app->win.close();
    EXPECT_TRUE(dir.exists("Quandrel.Wxx"));
    EXPECT_FALSE(dir.exists("Quandrel.Prf"));
    EXPECT_FALSE(dir.exists("Quandrel.Sql"));
}

}  // namespace q::app
