/*
 * Runs the file helpers against real directories: the tests build a TempDir, call a helper and
 * then check both its answer and what is left on disk. Failures are expected as false or an empty
 * optional, not as exceptions, so a test can go on to look at the state after a failed call. The
 * wipe tests add links and a FIFO, where deleting a name and destroying content are different
 * things.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/test_support.h"

namespace q::platform {

using test::TempDir;

TEST(Files, FindsNamesIgnoringCase) {
    TempDir dir;
    dir.write("SAP SapCtrl.Exe", "x");
    EXPECT_EQ(findIgnoringCase(dir.path(), "sap sapctrl.exe")->filename(), "SAP SapCtrl.Exe");
    EXPECT_EQ(findIgnoringCase(dir.path(), "SAP SapCtrl.Exe")->filename(), "SAP SapCtrl.Exe");
    EXPECT_FALSE(findIgnoringCase(dir.path(), "SAP SapCtrl").has_value());
    // With no match the answer is the directory joined with the name as asked, where
    // findIgnoringCase gives an empty optional.
    EXPECT_EQ(resolveIgnoringCase(dir.path(), "New.P00"), dir / "New.P00");
    EXPECT_FALSE(findIgnoringCase(dir / "missing", "x").has_value());
}

TEST(Files, WipeTruncatesAndDeletes) {
    TempDir dir;
    dir.write("Quandrel.Prf", "Password...: secret\r\n");
    EXPECT_TRUE(wipeFile(dir / "Quandrel.Prf"));
    EXPECT_FALSE(dir.exists("Quandrel.Prf"));
    // A file that is already gone counts as wiped: true means nothing is left at the path, not
    // that something was deleted.
    EXPECT_TRUE(wipeFile(dir / "never.there"));
}

TEST(Files, WipeRemovesLinksAndSpecialFilesWithoutTouchingWhatTheyReach) {
    TempDir dir;
    TempDir outside;
    outside.write("target.txt", "keep these bytes");
    fs::create_symlink(outside / "target.txt", dir / "Quandrel.Prf");
    // A hard link shares its data with target.txt, so truncating it before the delete would empty
    // the target too. Here just the name may go.
    fs::create_hard_link(outside / "target.txt", dir / "Quandrel.Wxx");
    // Opening a FIFO for writing blocks until a reader comes, so a wipe that opens before it
    // checks the file type would hang here.
    ASSERT_EQ(mkfifo((dir / "Quandrel.W00").c_str(), 0600), 0);
    fs::create_symlink(dir / "Quandrel.W00", dir / "Quandrel.W01");  // a link to the FIFO

    // W01 comes before W00 so that the link still reaches the FIFO when it is wiped; the other way
    // round it would dangle.
    for (const char* name : {"Quandrel.Prf", "Quandrel.Wxx", "Quandrel.W01", "Quandrel.W00"}) {
        EXPECT_TRUE(wipeFile(dir / name)) << name;
        // symlink_status looks at the entry itself. Following the link would report a dangling one
        // as absent.
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir / name))) << name;
    }
    EXPECT_EQ(outside.read("target.txt"), "keep these bytes");
}

TEST(Files, WipeReportsAFileThatCannotBeDeleted) {
    if (geteuid() == 0) GTEST_SKIP() << "root may delete anything";
    TempDir dir;
    dir.write("locked/Quandrel.Wxx", "output");
    // Deleting needs write permission on the folder, not on the file.
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(wipeFile(dir / "locked/Quandrel.Wxx"));
    // Write permission has to come back before the folder's content can be removed.
    fs::permissions(dir / "locked", fs::perms::owner_all);
}

TEST(Files, WriteLineFileWritesOneCrLfLine) {
    TempDir dir;
    EXPECT_TRUE(writeLineFile(dir / "one.txt", "0604 SapOrvs... 0 . X . . 02"));
    EXPECT_EQ(dir.read("one.txt"), "0604 SapOrvs... 0 . X . . 02\r\n");
    EXPECT_FALSE(writeLineFile(dir / "no/such/dir/x.txt", "x"));
}

TEST(Files, FolderExistsOnlyForDirectories) {
    TempDir dir;
    dir.write("file", "x");
    EXPECT_TRUE(folderExists(dir.path()));
    EXPECT_FALSE(folderExists(dir / "file"));
    EXPECT_FALSE(folderExists(dir / "missing"));
}

TEST(Files, TextKeepsWindows1252BytesAndWritesCrLf) {
    TempDir dir;
    // The input mixes a bare LF, a CRLF and a last line without an end. All three come back as
    // lines, and writing ends each with CRLF.
    dir.write("in.txt",
              "M\xFC"
              "ller\nB\r\n\xA7 end");
    const auto lines = readTextLines(dir / "in.txt");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"M\xFCller", "B", "\xA7 end"}));
    ASSERT_TRUE(writeTextLines(dir / "out.txt", *lines));
    EXPECT_EQ(dir.read("out.txt"), "M\xFCller\r\nB\r\n\xA7 end\r\n");
    EXPECT_FALSE(readTextLines(dir / "missing.txt"));
    EXPECT_FALSE(readTextLines(dir.path()));
}

TEST(Files, FailedReplaceKeepsTheOldFileWhole) {
    TempDir dir;
    dir.write("PRD.P03", "old content\r\n");
    ASSERT_TRUE(replaceFileAtomically(dir / "PRD.P03", "new content\r\n"));
    EXPECT_EQ(dir.read("PRD.P03"), "new content\r\n");

    // A directory in the way of the rename: the replace fails and nothing is left behind.
    fs::create_directories(dir / "Busy.P00" / "inside");
    EXPECT_FALSE(replaceFileAtomically(dir / "Busy.P00", "data"));
    EXPECT_TRUE(fs::is_directory(dir / "Busy.P00"));
    // A parent that is a file: the temporary file cannot even be created.
    EXPECT_FALSE(replaceFileAtomically(dir / "PRD.P03" / "x", "data"));
    EXPECT_EQ(dir.read("PRD.P03"), "new content\r\n");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++entries;
    // The two are PRD.P03 and Busy.P00; a temporary file left beside them would make three.
    EXPECT_EQ(entries, 2);
}

}  // namespace q::platform
