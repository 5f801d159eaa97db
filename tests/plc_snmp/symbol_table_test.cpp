// The symbol table screen of an S7 profile as a user meets it: shown from the profile, sorted,
// imported, an entry viewed, created and changed through the panel, one or all deleted.
#include "plc_snmp/symbol_table.h"

#include <gtest/gtest.h>

#include "plc_support.h"

namespace q::plc_snmp::test {
namespace {

// Works the symbol table as a user would, by clicks and typed text, and compares the table with
// the symbol lines left in the profile file. Each test writes a profile, starts the program on it
// and opens the table. The bar buttons change their meaning with the state: without a selection
// 221 and 251 are "RSort" and "Clear", a selected row makes them "View" and "Purge", and the open
// panel turns 211 into "Create" or "Save" and 241 into "Cancel". The same label therefore does
// different things at different points of a test.
const Lines kSymbols = {"* MW10: Temperature;C;Tank 1", "* MB11: Low byte", "* MW12: Level", "* E0.0: Start",
                        "* E0.1: Stop;;push", "* EX3: Inputs",    "* DB1.DBW2: Level;mm", "* DB1", "* SFB4: Timer",
                        "* SFC46: Stop CPU", "* T5: Delay",       "* Z3: Parts"};

TEST(SymbolTable, ShowsEveryFieldWithTypeWordsAndOverlayAndHeaderPictures) {
    TempDir dir;
    writeProfile(dir, kSymbols);
    Headless program(dir.path(), {"/SpsTarn"});
    ASSERT_TRUE(openSymbolTable(program));
    EXPECT_TRUE(program.control("View91").visible);
    EXPECT_FALSE(program.control("Panel91").visible);
    // A missing unit or data shows as "-", a missing description stays empty, as for DB1. MB11
    // lies inside MW10 and EX3 is a header, so "Overlay" and "Header" take the place of their type
    // words. DB1 has the header picture 69 but keeps "DBase".
    EXPECT_EQ(tableRows(program), (Lines{"MW10 | Temperature | C | Tank 1 | Word | 68",
                                         "MB11 | Low byte | - | - | Overlay | 70",
                                         "MW12 | Level | - | - | Word | 68",
                                         "E0.0 | Start | - | - | Bool | 68",
                                         "E0.1 | Stop | - | push | Bool | 68",
                                         "EX3 | Inputs | - | - | Header | 69",
                                         "DB1.DBW2 | Level | mm | - | Word | 68",
                                         "DB1 |  | - | - | DBase | 69",
                                         "SFB4 | Timer | - | - | SFncBlk | 33",
                                         "SFC46 | Stop CPU | - | - | SysFnc | 33",
                                         "T5 | Delay | - | - | Timer | 28",
                                         "Z3 | Parts | - | - | Countr | 36"}));
    // Gray because the table is already on show.
    EXPECT_EQ(bar(program, 211), "Symbl gray");
    EXPECT_EQ(bar(program, 221), "RSort maroon");
    EXPECT_EQ(bar(program, 231), "Import maroon");
    EXPECT_EQ(bar(program, 241), "New maroon");
    EXPECT_EQ(bar(program, 251), "Clear maroon");
}

TEST(SymbolTable, ResortMovesTheSymbolsToTheEndInKeyOrder) {
    TempDir dir;
    // Seven lines go in and six are expected back, since the sort drops the empty one.
    writeProfile(dir, {"* MB10: a", "* E0.0: b", "", "# Mon1: TANK       Tank level", "* DB5: c", "* M0.1: d",
                       "* M0.0: e"});
    Headless program(dir.path(), {"/SpsTarn"});
    ASSERT_TRUE(openSymbolTable(program));
    program.shown();
    ASSERT_TRUE(clicked(program, "Label221"));
    const Lines lines = dir.lines(kProfile);
    const Lines head = q::test::fixtureLines("plc_snmp/PLC1.S00.01");
    ASSERT_EQ(lines.size(), head.size() + 6);
    // The head of the profile must come through unchanged and in place. Only what follows it is
    // put in order.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(head.size())), head);
    // The "# Mon1" line is no symbol and moves in front of the symbols, although two of them stood
    // before it.
    EXPECT_EQ(Lines(lines.begin() + static_cast<long>(head.size()), lines.end()),
              (Lines{"# Mon1: TANK       Tank level", "* DB5: c", "* E0.0: b", "* M0.0: e", "* M0.1: d",
                     "* MB10: a"}));
    EXPECT_EQ(program.shown(), Lines{"message: SPS-Symbols now sorted..."});
    EXPECT_EQ(program.control("View91").rows.front().caption, "DB5");
    EXPECT_EQ(program.control("Label211").hint, "Shows/Edits the Symbol-Table...");
}

TEST(SymbolTable, ImportMergesTheExportAndSorts) {
    TempDir dir;
    writeProfile(dir, {"* MW10: Old text;C", "* M0.1: Pump"});
    // The export is copied under the name that the queued answer gives, and overwriting makes the
    // copy succeed even if such a file is already there.
    std::filesystem::copy_file(std::filesystem::path(QUANDREL_TEST_DATA) / "plc_snmp/Symbols.Asc",
                               dir / "Line1.ASC", std::filesystem::copy_options::overwrite_existing);
    Headless program(dir.path(), {"/SpsTarn"});
    ASSERT_TRUE(openSymbolTable(program));
    program.shown();
    // Answers the file name question that the click on "Import" raises, so it is queued first.
    program.dialogs.queueAnswer((dir / "Line1.ASC").string());
    ASSERT_TRUE(clicked(program, "Label231"));
    // The old MW10 goes with its unit C, M0.1 is kept, and the result is sorted, unlike the plain
    // merge of importedSymbols.
    EXPECT_EQ(symbolLines(dir), (Lines{"* DB5: Batch counter", "* E0.0: Start Conveyor", "* M0.1: Pump",
                                       "* MW10: Temperature Tank 1"}));
    // The input entry lists title, prompt and preset text, and the preset is the base directory
    // with a closing slash.
    EXPECT_EQ(program.shown(),
              (Lines{"input:  Import SPS Symbolic Table | Enter the FileName (???.ASC)...: | " +
                         program.app->ctx.baseDir.string() + "/",
                     "message: Symbol-Table now imported..."}));
    EXPECT_EQ(program.control("View91").rows.size(), 4u);
    EXPECT_EQ(program.control("Label211").hint, "Shows/Edits then Symbol-Table...");
}

TEST(SymbolTable, ImportOfAMissingFileChangesNothing) {
    TempDir dir;
    writeProfile(dir, {"* M0.1: Pump"});
    Headless program(dir.path(), {"/SpsTarn"});
    ASSERT_TRUE(openSymbolTable(program));
    program.shown();
    program.dialogs.queueAnswer("Nothing.ASC");
    ASSERT_TRUE(clicked(program, "Label231"));
    // The input question is recorded first, so the refusal is the last message. It quotes the name
    // as it was typed.
    EXPECT_EQ(program.shown().back(), "message: File not found -> Nothing.ASC <- Cancel");
    EXPECT_EQ(symbolLines(dir), Lines{"* M0.1: Pump"});
}

TEST(SymbolTable, NewEntryIsStoredInUpperCaseAndReplacesTheOldOne) {
    struct Case {
        std::string address, description, unit, data, stored;
    };
    // Address and texts lose their outer blanks, the address goes to upper case and "-" means
    // none. An empty unit before data is stored as ";;x", so that x does not turn into the unit.
    for (const Case& c : std::vector<Case>{{"m0.1", "Pump on", "", "x", "* M0.1: Pump on;;x"},
                                           {" m0.1 ", " Pump on ", "-", "-", "* M0.1: Pump on"},
                                           {"MW4", "Speed", "rpm", "", "* MW4: Speed;rpm"}}) {
        TempDir dir;
        writeProfile(dir, {"* M0.1: Pump", "* E0.0: Start"});
        Headless program(dir.path(), {"/SpsTarn"});
        ASSERT_TRUE(openSymbolTable(program));
        ASSERT_TRUE(clicked(program, "Label241"));
        EXPECT_TRUE(program.control("Panel91").visible);
        EXPECT_EQ(program.control("Group07").caption, " Create a SPS-Entry ");
        EXPECT_EQ(bar(program, 211), "Create gray");
        EXPECT_EQ(bar(program, 241), "Cancel maroon");
        ASSERT_TRUE(typed(program, "Edit031", c.address));
        // An address alone is not enough: "Create" stays gray until there is a description too.
        // Unit and data may be empty.
        EXPECT_EQ(bar(program, 211), "Create gray") << "no description yet";
        ASSERT_TRUE(typed(program, "Edit033", c.description));
        ASSERT_TRUE(typed(program, "Edit034", c.unit));
        ASSERT_TRUE(typed(program, "Edit035", c.data));
        EXPECT_EQ(bar(program, 211), "Create maroon");
        ASSERT_TRUE(clicked(program, "Label211"));
        // M0.1 exists already, so the new line replaces it and two symbols remain.
        Lines expected = {"* E0.0: Start", c.stored};
        // MW4 is new, so the old M0.1 stays. It now stands behind E0.0 although it was written
        // before it, because storing also sorts the symbols.
        if (c.address == "MW4") expected = {"* E0.0: Start", "* M0.1: Pump", c.stored};
        EXPECT_EQ(symbolLines(dir), expected) << c.stored;
        EXPECT_FALSE(program.control("Panel91").visible);
        EXPECT_TRUE(program.control("View91").visible);
    }
}

TEST(SymbolTable, ViewShowsTheEntryAndSaveStoresTheChange) {
    TempDir dir;
    writeProfile(dir, {"* E0.0: Start", "* MW10: Temperature;C"});
    Headless program(dir.path(), {"/SpsTarn"});
    ASSERT_TRUE(openSymbolTable(program));
    ASSERT_TRUE(selected(program, "View91", {1}));
    EXPECT_EQ(bar(program, 221), "View maroon");
    EXPECT_EQ(bar(program, 251), "Purge maroon");
    ASSERT_TRUE(clicked(program, "Label221"));
    EXPECT_EQ(program.control("Group07").caption, " View a SPS-Entry ");
    // The hint of the panel holds the address of the entry being viewed.
    EXPECT_EQ(program.control("Panel91").hint, "MW10");
    Lines fields;
    for (const char* name : {"Edit031", "Edit032", "Edit033", "Edit034", "Edit035"})
        fields.push_back(program.control(name).caption);
    // The fields show their text behind a blank, and the missing data as "-". The second field is
    // the type word, which is derived from the address and not part of the stored line.
    EXPECT_EQ(fields, (Lines{" MW10", " Word", " Temperature", " C", " -"}));
    // Stays gray until a field is changed.
    EXPECT_EQ(bar(program, 211), "Save gray");
    ASSERT_TRUE(typed(program, "Edit035", " Tank 2"));
    ASSERT_TRUE(clicked(program, "Label211"));
    // The blank typed in front of "Tank 2" is not stored, and the unit C is kept.
    EXPECT_EQ(symbolLines(dir), (Lines{"* E0.0: Start", "* MW10: Temperature;C;Tank 2"}));
}

TEST(SymbolTable, CancelClosesThePanelWithoutStoring) {
    TempDir dir;
    writeProfile(dir, {"* E0.0: Start"});
    Headless program(dir.path(), {"/SpsTarn"});
    ASSERT_TRUE(openSymbolTable(program));
    ASSERT_TRUE(clicked(program, "Label241"));
    ASSERT_TRUE(typed(program, "Edit031", "M1.0"));
    ASSERT_TRUE(typed(program, "Edit033", "Never"));
    // The same button that opened the panel is "Cancel" while it is open.
    ASSERT_TRUE(clicked(program, "Label241"));
    EXPECT_FALSE(program.control("Panel91").visible);
    EXPECT_EQ(bar(program, 241), "New maroon");
    EXPECT_EQ(symbolLines(dir), Lines{"* E0.0: Start"});
}

TEST(SymbolTable, PurgeAndClearAskFirst) {
    TempDir dir;
    // E0.0 is stored twice: a purge goes by address and must remove both lines.
    writeProfile(dir, {"* E0.0: Start", "* E0.0: Start twice", "* MW10: Temperature;C"});
    Headless program(dir.path(), {"/SpsTarn"});
    ASSERT_TRUE(openSymbolTable(program));
    program.shown();
    ASSERT_TRUE(selected(program, "View91", {0}));
    ASSERT_TRUE(clicked(program, "Label251"));  // unanswered: No
    // The question names address and description of the selected row.
    EXPECT_EQ(program.shown(), Lines{"ask: Delete the Definition for\r\rE0.0 Start ?"});
    EXPECT_EQ(symbolLines(dir).size(), 3u);

    program.dialogs.queueAnswer("yes");
    // The refusal left the row selected, so the same button still means "Purge" and no new
    // selection is needed.
    ASSERT_TRUE(clicked(program, "Label251"));
    EXPECT_EQ(symbolLines(dir), Lines{"* MW10: Temperature;C"});
    EXPECT_EQ(tableRows(program), Lines{"MW10 | Temperature | C | - | Word | 68"});
    // With the row gone nothing is selected, and the button means all symbols again. A further
    // click would delete the whole table, so the caption must change together with the selection.
    EXPECT_EQ(bar(program, 251), "Clear maroon");

    program.shown();
    ASSERT_TRUE(clicked(program, "Label251"));
    EXPECT_EQ(program.shown(), Lines{"ask: Really delete all Definitions ?"});
    EXPECT_EQ(symbolLines(dir).size(), 1u);
    program.dialogs.queueAnswer("yes");
    ASSERT_TRUE(clicked(program, "Label251"));
    EXPECT_TRUE(symbolLines(dir).empty());
    // Only symbol lines are deleted: the file is again exactly the head it was built from.
    EXPECT_EQ(dir.lines(kProfile), q::test::fixtureLines("plc_snmp/PLC1.S00.01"));
    EXPECT_TRUE(program.control("View91").rows.empty());
    // An empty table stays open instead of closing the screen.
    EXPECT_TRUE(program.control("View91").visible);
}

TEST(SymbolTable, ColumnSortOffersTheTableAgain) {
    TempDir dir;
    writeProfile(dir, {"* MW10: Temperature", "* E0.0: Start"});
    Headless program(dir.path(), {"/SpsTarn"});
    ASSERT_TRUE(openSymbolTable(program));
    // The sort changes the order on the screen only. "Symbl" becomes active to show the table
    // again in file order, and "RSort" turns gray.
    ASSERT_TRUE(program.app->win.clickHeader("View91", 1));
    EXPECT_EQ(program.control("View91").rows.front().caption, "E0.0");
    EXPECT_EQ(bar(program, 211), "Symbl maroon");
    EXPECT_EQ(bar(program, 221), "RSort gray");
    EXPECT_EQ(symbolLines(dir), (Lines{"* MW10: Temperature", "* E0.0: Start"}));  // the file stays as it was
}

}  // namespace
}  // namespace q::plc_snmp::test
