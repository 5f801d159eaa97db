/*
 * Drives the profile editor through its controls and checks labels, dialogs and the files it
 * writes. The usual path writes a file, starts Headless, opens the profile with show(), types into
 * the Edit fields and saves, either by clicking Label211 or by calling saveEditedProfile. The
 * editor works on state shared through the App, such as the open record, the access kind and the
 * demo mode, so several tests open one profile first to prove that nothing of it leaks into the
 * next. Failure tests compare the old file's bytes before and after the attempt.
 */
#include "profiles/editor.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "app/app.h"
#include "app/screens.h"
#include "profiles/catalogue.h"
#include "profiles/profile_io.h"
#include "support/file_size_limit.h"
#include "support/steps.h"
#include "support/test_support.h"
#include "profiles/profile_state.h"

namespace q::profiles {

using test::Headless;
using test::TempDir;
namespace fs = std::filesystem;

namespace {

// The program on its profile list, with the row of `name` selected.
[[nodiscard]] testing::AssertionResult select(Headless& program, const std::string& name) {
    // The list has to be shown before its rows are searched, since showing it is what loads them.
    app::showProfileList(*program.app);
    const auto& rows = program.control("View01").rows;
    // The first caption that begins with the name wins, because a caption may continue with the
    // description. A name that is the start of another listed name could therefore pick the wrong
    // row.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].caption.starts_with(name))
            return test::selected(program, "View01", {static_cast<int>(i)});
    return testing::AssertionFailure() << name << " is not listed";
}

// Opens the profile the way a user does, by row and then by the "Show" label. A failed selection
// is returned at once, so the caller's ASSERT reports the real cause and not a later click.
[[nodiscard]] testing::AssertionResult show(Headless& program, const std::string& name) {
    if (auto done = select(program, name); !done) return done;
    return test::clicked(program, "Label121");
}

// The text passes through the field's key filter and length limit, so the field may end up with
// less than was typed.
[[nodiscard]] testing::AssertionResult type(Headless& program, const std::string& name,
                                            const std::string& text) {
    return test::typed(program, name, text);
}

// Returns a reference into the control, so the text changes with the next action. Copy it to
// compare before and after.
const std::string& caption(Headless& program, const std::string& name) {
    return program.control(name).caption;
}

// The expected lists in these tests hold just what was shown since the previous call, so each call
// starts a fresh comparison.
std::vector<std::string> messages(Headless& program) {
    return program.shown();
}

// The "* " line sits between two "# " lines, so one save can show both that it is dropped and that
// the others keep their order.
const std::vector<std::string> kOldProfile = {"Hostname...: sap01", "User.......: basis", "Description: old",
                                              "# Mon1: CPU",        "* Symbol",           "# Mon2: Memory"};

}  // namespace

TEST(Editor, AccessPathsRelabelTheEditor) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    app::App& app = *program.app;
    app::showProfileList(app);
    newProfile(app);
    EXPECT_TRUE(rfcAccessSelected(app));
    // The label joins the user with the client, which a new profile presets to "000".
    ASSERT_TRUE(type(program, "Edit02", "basis"));
    EXPECT_EQ(caption(program, "Label002"), "basis / Client=000");

    // The steps build on each other: CheckOdb is available under Hana, and ticking it turns the
    // kind from "Hana" into "Odbc". Each kind has its own user field, Edit02x for Hana and Edit02y
    // for ODBC.
    ASSERT_TRUE(app.win.click("RadioHan"));
    EXPECT_EQ(profiles::profileState(app).accessKind, "Hana");
    EXPECT_FALSE(rfcAccessSelected(app));
    EXPECT_TRUE(program.control("CheckOdb").visible);
    EXPECT_FALSE(program.control("Edit06").enabled);
    EXPECT_TRUE(program.control("Edit02x").visible);
    EXPECT_EQ(caption(program, "Label3410"), "SapCntrl for Hana-based Server");
    EXPECT_EQ(caption(program, "Radio03"), "Layout");
    EXPECT_EQ(caption(program, "Radio04"), "<SYS>");

    ASSERT_TRUE(app.win.click("CheckOdb"));
    ASSERT_TRUE(type(program, "Edit02y", "dbuser"));
    EXPECT_EQ(profiles::profileState(app).accessKind, "Odbc");
    EXPECT_EQ(caption(program, "Label002"), "dbuser <SapOdbc>");
    EXPECT_TRUE(program.control("Edit02y").visible);
    EXPECT_FALSE(program.control("Edit02x").visible);
    EXPECT_EQ(caption(program, "Radio04"), "<SQL>");

    // The box was still ticked when the path changed, so both the kind and the visibility of
    // CheckOdb must follow the radio button.
    ASSERT_TRUE(app.win.click("RadioCtl"));
    EXPECT_EQ(profiles::profileState(app).accessKind, "Ctrl");
    EXPECT_FALSE(program.control("CheckOdb").visible);
    EXPECT_EQ(caption(program, "Radio03"), "States");

    // RFC is represented by an empty access kind. Going back to it must undo what the other paths
    // changed, including the locked Edit06 and the radio captions.
    ASSERT_TRUE(app.win.click("RadioRfc"));
    EXPECT_EQ(profiles::profileState(app).accessKind, "");
    EXPECT_TRUE(program.control("Edit06").enabled);
    EXPECT_FALSE(program.control("Label3410").visible);
    EXPECT_EQ(caption(program, "Radio02"), "Monitr");
    EXPECT_EQ(caption(program, "Radio03"), "WrkLd");
    EXPECT_EQ(caption(program, "Radio04"), "Bfr/Db");
    EXPECT_EQ(program.control("RadioHan").checked, false);
}

// Files without access-path lines: RFC, unless only a SapControl logon is given; then the path
// chosen before stays.
TEST(Editor, ShowKeepsTheAccessPathForASapControlLogonWithoutRfcUser) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    // The password line holds scrambled text, so it is made with the program's own scrambler,
    // using the host name that CTL.P00 carries.
    const std::string block =
        program.app->scrambler().scramblePassword("pw", "", "sap09", {2024, 3, 5, 9, 7, 33});
    dir.writeLines("JAV.P00", {"Hostname...: sap08", "Cntrl/Java.: X"});
    dir.writeLines("CTL.P00", {"Hostname...: sap09", "xUser......: ctl", "xPassword..: " + block});
    dir.writeLines("RFC.P00", {"Hostname...: sap10", "User.......: basis"});
    // JAV.P00 has to come first: it sets the Java path that CTL.P00 is then expected to keep.
    // RFC.P00 names an RFC user and so ends the carry-over.
    ASSERT_TRUE(show(program, "JAV.P00"));
    EXPECT_TRUE(program.control("RadioJav").checked);
    ASSERT_TRUE(show(program, "CTL.P00"));
    EXPECT_TRUE(program.control("RadioJav").checked);
    EXPECT_EQ(profiles::profileState(*program.app).accessKind, "Java");
    EXPECT_EQ(caption(program, "Label002"), "ctl <SapJava>");
    ASSERT_TRUE(show(program, "RFC.P00"));
    EXPECT_TRUE(program.control("RadioRfc").checked);
    EXPECT_EQ(profiles::profileState(*program.app).accessKind, "");
}

TEST(Editor, DemoProfileSwitchesTheModeUntilAnotherIsShown) {
    TempDir dir;
    dir.writeLines("SapDemo.P09", {"Hostname...: demo"});
    dir.writeLines("PRD.P00", {"Hostname...: sap01"});
    Headless program(dir.path(), {"/SapTarn"});
    app::App& app = *program.app;
    ASSERT_TRUE(show(program, "SapDemo.P09"));
    EXPECT_TRUE(app.ctx.demoActive);
    EXPECT_EQ(app.ctx.modeTag, "SapDemo");
    EXPECT_EQ(caption(program, "Form"), " SAP-Quandrel <Demo>...");
    // The second argument is false for saving an existing profile and true for creating one, which
    // also decides the wording of the messages. In demo mode the call stops with this message.
    saveEditedProfile(app, false);
    EXPECT_EQ(messages(program),
              std::vector<std::string>{"message: Sorry, Function for Demo not yet supported !"});

    // Opening a normal profile has to restore the mode tag and window caption, because both live
    // in the program and not in the profile.
    ASSERT_TRUE(show(program, "PRD.P00"));
    EXPECT_FALSE(app.ctx.demoActive);
    EXPECT_EQ(app.ctx.modeTag, "SapTarn");
    EXPECT_EQ(caption(program, "Form"), app.ctx.startCaption);
}

TEST(Editor, KeyFiltersAndLimits) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    newProfile(*program.app);
    // In "1a2b3" the letters are dropped and the remaining 123 is cut to two digits, giving "12";
    // Edit05 keeps three. The last two cases belong together: "xe" leaves "E", and typing nothing
    // afterwards must not empty the field.
    const std::tuple<const char*, std::string, std::string> cases[] = {
        {"Edit04", "1a2b3", "12"},
        {"Edit05", "9x876", "987"},
        {"Edit03", std::string(25, 'p'), std::string(20, 'p')},
        {"Edit09", std::string(40, 'd'), std::string(32, 'd')},
        {"Edit051", "xe", "E"},
        {"Edit051", "", "E"},
    };
    for (const auto& [name, typed, kept] : cases) {
        ASSERT_TRUE(type(program, name, typed));
        EXPECT_EQ(caption(program, name), kept) << name << " " << typed;
    }
    for (const char* name : {"Edit03", "Edit03x", "Edit03y", "Edit92"})
        EXPECT_TRUE(program.control(name).passwordMask) << name;
}

TEST(Editor, DoubleClickOnARowShowsIt) {
    TempDir dir;
    dir.writeLines("PRD.P00", {"Hostname...: sap01"});
    Headless program(dir.path(), {"/SapTarn"});
    app::showProfileList(*program.app);
    // The double click alone replaces both steps of show().
    ASSERT_TRUE(program.app->win.doubleClick("View01", 0));
    EXPECT_TRUE(program.control("Panel034").visible);
    EXPECT_EQ(caption(program, "Edit00"), "sap01");
    // The file has no line for the alias, so "PRD" can only come from the file name.
    EXPECT_EQ(caption(program, "Edit01"), "PRD");
}

TEST(Editor, AliasIsRequired) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    newProfile(*program.app);
    // The host is filled in on purpose, to show that it is not used as a file name when the alias
    // is missing.
    ASSERT_TRUE(type(program, "Edit00", "sap01"));
    saveEditedProfile(*program.app, true);
    EXPECT_EQ(messages(program), std::vector<std::string>{"message: Alias-Name is required !"});
    EXPECT_EQ(program.control("Label211").colour, ui::Colour::Gray);
    EXPECT_FALSE(dir.exists("sap01.P00"));
}

TEST(Editor, SavingKeepsDefinitionLinesInTheirOrder) {
    TempDir dir;
    dir.writeLines("PRD.P00", kOldProfile);
    Headless program(dir.path(), {"/SapTarn"});
    ASSERT_TRUE(show(program, "PRD.P00"));
    ASSERT_TRUE(type(program, "Edit09", "new"));
    // Saves by the label and not by a direct call, so the click handler is covered as well.
    ASSERT_TRUE(program.app->win.click("Label211"));
    const auto lines = dir.lines("PRD.P00");
    EXPECT_EQ(
        std::vector<std::string>(lines.end() - 2, lines.end()),
        (std::vector<std::string>{"# Mon1: CPU", "# Mon2: Memory"}));  // "* " lines only with an access kind
    // Exactly one match means that the old description line was replaced and no second one was
    // added.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Description: new"), 1);
    // The catalogue row follows the saved file.
    EXPECT_EQ(program.control("View01").rows.at(0).subItems.at(8), "new");
    EXPECT_EQ(program.control("View01").rows.at(0).caption, "PRD.P00\nnew");
}

TEST(Editor, WorkingProfileTakesTheSelectedProfilesDefinitions) {
    TempDir dir;
    dir.writeLines("PRD.P00", {"Alias-Name.: PRD.P00", "Hostname...: sap01", "xUser......: ctl",
                               "Cntrl/Wins.: X", "# Ctl1: Alerts", "* Star line", "# Note"});
    Headless program(dir.path(), {"/SapTarn", "/NCo"});
    app::App& app = *program.app;
    ASSERT_TRUE(show(program, "PRD.P00"));
    // With an access kind chosen, "* " lines are written too, in contrast to the RFC case above.
    ASSERT_TRUE(app.win.click("RadioCtl"));
    ASSERT_TRUE(type(program, "Edit03", "pw"));
    // Calls writeProfile with a fixed name, so the alias in the editor does not decide where the
    // file goes.
    ASSERT_TRUE(writeProfile(app, "Quandrel.Prf"));
    const auto lines = dir.lines("Quandrel.Prf");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Passwort...: pw"), 1);
    // The "# Ctl1" definition is expected twice in a row, followed by the remaining lines in the
    // order of the selected profile.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
              (std::vector<std::string>{"# Ctl1: Alerts", "# Ctl1: Alerts", "* Star line", "# Note"}));
    EXPECT_EQ(openProfile(app).password, "pw");
}

TEST(Editor, NewStartsFromAnEmptyRecord) {
    TempDir dir;
    dir.writeLines("PRD.P00",
                   {"Alias-Name.: PRD.P00", "Hostname...: sap01", "OP-System..: Linux", "# Ctl1: Alerts"});
    Headless program(dir.path(), {"/SapTarn"});
    app::App& app = *program.app;
    // Opening a filled profile first gives newProfile something to clear: the definition line and
    // the operating system must be gone from the record afterwards.
    ASSERT_TRUE(show(program, "PRD.P00"));
    newProfile(app);
    EXPECT_EQ(caption(program, "Label005"), "New\n(Profile)");
    EXPECT_EQ(caption(program, "Edit04"), "00");
    EXPECT_EQ(caption(program, "Edit05"), "000");
    EXPECT_EQ(caption(program, "Label091"), "xxx");
    // Without a host the label still reads "Verify"; once a host is typed into a new profile it
    // reads "Create".
    EXPECT_EQ(caption(program, "Label211"), "Verify");
    const ServerProfile open = openProfile(app);
    EXPECT_TRUE(open.commandLines.empty());
    EXPECT_EQ(open.os, "");
    EXPECT_EQ(open.fileReference, "");
    // A lone dot is the blank value of the address, so a test for an empty string would not
    // recognise a new record.
    EXPECT_EQ(open.ipAddress, ".");
    EXPECT_FALSE(program.control("View02").visible);
    EXPECT_FALSE(program.control("Radio01").enabled);
}

TEST(Editor, SaveIfChangedAsksBeforeLeaving) {
    TempDir dir;
    dir.writeLines("PRD.P00", {"Hostname...: sap01", "Description: old"});
    Headless program(dir.path(), {"/SapTarn"});
    app::App& app = *program.app;
    EXPECT_TRUE(saveIfChanged(app));  // nothing shown yet
    EXPECT_TRUE(messages(program).empty());

    ASSERT_TRUE(show(program, "PRD.P00"));
    ASSERT_TRUE(type(program, "Edit09", "changed"));
    // True means the caller may leave the editor, false that it has to stay. No answer is queued
    // here, which counts as not agreeing, and the file keeps its two original lines.
    EXPECT_FALSE(saveIfChanged(app));
    EXPECT_EQ(messages(program),
              std::vector<std::string>{"ask: Profile PRD.P00 not saved !\r\rSave the Profile now ?"});
    EXPECT_EQ(dir.lines("PRD.P00").size(), 2u);

    // The answer must be queued before the call, because the question is asked and evaluated
    // inside it.
    program.dialogs.queueAnswer("yes");
    EXPECT_TRUE(saveIfChanged(app));
    EXPECT_EQ(messages(program),
              (std::vector<std::string>{"ask: Profile PRD.P00 not saved !\r\rSave the Profile now ?",
                                        "message: Profile PRD.P00 saved..."}));
    EXPECT_EQ(program.control("Label211").colour, ui::Colour::Gray);
    // Saving has to reset the comparison base as well; otherwise this call would ask again.
    EXPECT_TRUE(saveIfChanged(app));  // nothing left to save
}

TEST(Editor, SavePromptKeepsThePrtgFormat) {
    TempDir dir;
    // Two lines are enough as input. The save writes the complete PRTG layout of 13 lines, so a
    // wrong format would show up in the line count or in the heading.
    dir.writeLines("Main.Prf", {"* Host/IP.........: prtg.local", "* Description.....: old"});
    Headless program(dir.path(), {"/PrtgOrvs"});
    ASSERT_TRUE(show(program, "Main.Prf"));
    ASSERT_TRUE(type(program, "Edit09", "new"));
    program.dialogs.queueAnswer("yes");
    EXPECT_TRUE(saveIfChanged(*program.app));
    EXPECT_EQ(messages(program),
              (std::vector<std::string>{"ask: Profile Main.Prf not saved !\r\rSave the Profile now ?",
                                        "message: Profile Main.Prf saved..."}));
    const auto lines = dir.lines("Main.Prf");
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "* PrtgOrvs/Settings");
    EXPECT_EQ(lines[11], "* Description.....: new");
}

TEST(Editor, SaveMarkIsClearedByEnteringTheList) {
    TempDir dir;
    dir.writeLines("PRD.P00", {"Hostname...: sap01"});
    Headless program(dir.path(), {"/SapTarn"});
    ASSERT_TRUE(show(program, "PRD.P00"));
    // Going through the list drops what the opened PRD.P00 left behind, so the new profile starts
    // without a save mark.
    app::showProfileList(*program.app);
    newProfile(*program.app);
    ASSERT_TRUE(type(program, "Edit00", "sap02"));
    EXPECT_EQ(caption(program, "Label211"), "Create");
    EXPECT_EQ(program.control("Label211").colour, ui::Colour::Gray);  // until a ping or info run succeeds
}

TEST(Editor, SavingFailsWithoutLosingTheOldFile) {
    TempDir dir;
    dir.writeLines("PRD.P00", kOldProfile);
    const std::string before = dir.read("PRD.P00");
    Headless program(dir.path(), {"/SapTarn"});
    ASSERT_TRUE(show(program, "PRD.P00"));
    ASSERT_TRUE(type(program, "Edit09", std::string(32, 'd')));
    {
        // The limit equals the size of the old file. The new description alone is 29 characters
        // longer than "old", so writing breaks off part way. The inner block ends the limit before
        // the results are checked.
        q::test::FileSizeLimit limit(before.size());
        saveEditedProfile(*program.app, false);
    }
    EXPECT_EQ(messages(program), (std::vector<std::string>{"message: Error at PRD.P00 saving !",
                                                           "message: Saving of Profile PRD.P00 failed..."}));
    EXPECT_EQ(dir.read("PRD.P00"), before);
    // A leftover from the interrupted write would have another name and fail this comparison.
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename(), "PRD.P00");  // no temporary file left behind
}

TEST(Editor, SavingIntoADirectoryThatRefusesWrites) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into any directory";
    TempDir dir;
    dir.writeLines("PRD.P00", kOldProfile);
    const std::string before = dir.read("PRD.P00");
    Headless program(dir.path(), {"/SapTarn"});
    ASSERT_TRUE(show(program, "PRD.P00"));
    ASSERT_TRUE(type(program, "Edit09", "new"));
    // The directory can be read but not changed, while PRD.P00 keeps its own permissions. Writing
    // into the existing file would still work, so the expected failure shows that a save needs to
    // create an entry in the directory.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    saveEditedProfile(*program.app, false);
    // Restored before the checks, and so that the temporary directory can be removed at the end.
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(messages(program), (std::vector<std::string>{"message: Error at PRD.P00 saving !",
                                                           "message: Saving of Profile PRD.P00 failed..."}));
    EXPECT_EQ(dir.read("PRD.P00"), before);
}

TEST(Editor, CreatingWhereNoFileCanBeIsReported) {
    TempDir dir;
    dir.write("plain", "a regular file");
    Headless program(dir.path(), {"/SapTarn"});
    app::App& app = *program.app;
    app::showProfileList(app);
    newProfile(app);
    // "plain" is a regular file, so no path below it can exist, not even for root. The base
    // directory is changed after the list was shown, so that only the save meets the bad path.
    app.ctx.baseDir = dir / "plain" / "sub";
    ASSERT_TRUE(type(program, "Edit00", "sap01"));
    ASSERT_TRUE(type(program, "Edit01", "PRD"));
    saveEditedProfile(app, true);
    EXPECT_EQ(messages(program),
              (std::vector<std::string>{"message: Error at PRD.P00 saving !",
                                        "message: Creation of Profile PRD.P00 failed..."}));
    // A failed creation must leave neither a row nor a known name; "#" is the empty list.
    EXPECT_TRUE(program.control("View01").rows.empty());
    EXPECT_EQ(profiles::profileState(app).knownProfiles, "#");
}

TEST(Editor, AnAliasCannotLeadOutOfTheDirectory) {
    TempDir dir;
    fs::create_directory(dir / "base");
    // The program works one level below the temporary directory, so a file written through "../"
    // would land where the last check looks.
    Headless program(dir / "base", {"/SapTarn"});
    newProfile(*program.app);
    ASSERT_TRUE(type(program, "Edit01", "../PRD"));
    saveEditedProfile(*program.app, true);
    EXPECT_EQ(messages(program),
              (std::vector<std::string>{"message: Error at ../PRD.P00 saving !",
                                        "message: Creation of Profile ../PRD.P00 failed..."}));
    EXPECT_FALSE(dir.exists("PRD.P00"));
}

TEST(Editor, AnAliasTooLongForAFileNameIsReported) {
    TempDir dir;
    dir.writeLines("PRD.P00", kOldProfile);
    const std::string before = dir.read("PRD.P00");
    Headless program(dir.path(), {"/SapTarn"});
    // With ".P00" the name has 264 characters, beyond the 255 bytes that common file systems
    // allow. The full alias in the message shows that the field does not shorten it.
    const std::string alias(260, 'A');
    newProfile(*program.app);
    ASSERT_TRUE(type(program, "Edit00", "sap01"));
    ASSERT_TRUE(type(program, "Edit01", alias));
    saveEditedProfile(*program.app, true);
    EXPECT_EQ(messages(program),
              (std::vector<std::string>{"message: Error at " + alias + ".P00 saving !",
                                        "message: Creation of Profile " + alias + ".P00 failed..."}));

    ASSERT_TRUE(show(program, "PRD.P00"));
    // The file name follows the alias field even for an existing profile, so this save aims at a
    // new name. When that fails, the file under the old name must be untouched.
    ASSERT_TRUE(type(program, "Edit01", alias));
    saveEditedProfile(*program.app, false);
    EXPECT_EQ(messages(program),
              (std::vector<std::string>{"message: Error at " + alias + ".P00 saving !",
                                        "message: Saving of Profile " + alias + ".P00 failed..."}));
    EXPECT_EQ(dir.read("PRD.P00"), before);
}

TEST(Editor, S7ProfileFromSpinsAndTsaps) {
    TempDir dir;
    Headless program(dir.path(), {"/SpsTarn"});
    app::App& app = *program.app;
    app::showProfileList(app);
    newProfile(app);
    EXPECT_FALSE(program.control("Label091").visible);
    ASSERT_TRUE(app.win.pickItem("Combo03", 1));  // "S7 - 300"
    EXPECT_EQ(caption(program, "Label3431"), "Rack / Slot / Lang...");
    EXPECT_FALSE(program.control("Edit96").visible);
    EXPECT_EQ(caption(program, "Edit02"), "S7 - 300");
    ASSERT_TRUE(type(program, "Edit00", "10.0.0.7"));
    ASSERT_TRUE(type(program, "Edit01", "PLC1"));
    // Rack and slot are padded to two digits and form the extension: rack 0 and slot 2 give
    // ".S00.02".
    ASSERT_TRUE(type(program, "Spin051", "2"));
    EXPECT_EQ(caption(program, "Label005"), "PLC1\n(.S00.02)");
    EXPECT_EQ(caption(program, "Label002"), "S7 - 300 / 00 / 02");
    ASSERT_TRUE(app.win.click("RadioOp"));
    EXPECT_EQ(program.control("Label211").colour, ui::Colour::Maroon);
    ASSERT_TRUE(app.win.click("Label211"));
    EXPECT_EQ(messages(program), std::vector<std::string>{"message: Profile PLC1.S00.02 created..."});
    const auto lines = dir.lines("PLC1.S00.02");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "SPS-ConTyp.: OP"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "SPS-Type...: S7 - 300"), 1);
    // The local and remote values are written with their defaults even though their fields are
    // hidden for this type.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "SPS-Local..: 00.00"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "SPS-Remote.: 00.00"), 1);

    ASSERT_TRUE(app.win.pickItem("Combo03", 5));  // "LOGO!"
    EXPECT_EQ(caption(program, "Label3431"), "Local / Rem / Lang...");
    EXPECT_TRUE(program.control("Edit96").visible);
    EXPECT_EQ(caption(program, "Label3430"), " LOGO!");
    // For LOGO! the part before the dot feeds the fields used otherwise: "03.00" puts "03" into
    // Edit04, and "x1a2.b" is filtered to "12." and puts "12" into Edit05.
    ASSERT_TRUE(type(program, "Edit96", "03.00"));
    ASSERT_TRUE(type(program, "Edit97", "x1a2.b"));
    EXPECT_EQ(caption(program, "Edit97"), "12.");  // digits and dots only
    EXPECT_EQ(caption(program, "Edit04"), "03");
    EXPECT_EQ(caption(program, "Edit05"), "12");
}

TEST(Editor, ANewSnmpProfileIsForAWindowsDevice) {
    TempDir dir;
    dir.writeLines("SW1.N05", {"Hostname...: switch1", "Sysnr......: 05", "Device.....: Unix"});
    Headless program(dir.path(), {"/SnmpTarn"});
    app::App& app = *program.app;
    ASSERT_TRUE(show(program, "SW1.N05"));
    // Confirms that the device really was Unix, as the default checked below would otherwise prove
    // nothing.
    ASSERT_EQ(caption(program, "Combo51"), "Unix");
    newProfile(app);
    EXPECT_EQ(caption(program, "Combo51"), "Windows");
    ASSERT_TRUE(type(program, "Edit00", "10.0.0.9"));
    ASSERT_TRUE(type(program, "Edit01", "SW2"));
    saveEditedProfile(app, true);
    // The number was not typed, so the name gets the preset "00" after the family letter N.
    const auto lines = dir.lines("SW2.N00");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Device.....: Windows"), 1);
}

TEST(Editor, AListedSnmpProfileWithDotsInItsNameOpens) {
    TempDir dir;
    // Only the last part is the extension; "sw1.lan" as a whole is the alias. The record must keep
    // the full name in its original spelling.
    dir.writeLines("sw1.lan.N01", {"Hostname...: switch1", "Sysnr......: 01", "Device.....: Unix"});
    Headless program(dir.path(), {"/SnmpTarn"});
    ASSERT_TRUE(show(program, "sw1.lan.N01"));
    EXPECT_EQ(messages(program), std::vector<std::string>{});
    EXPECT_EQ(caption(program, "Edit00"), "switch1");
    EXPECT_EQ(profiles::profileState(*program.app).record.fileName, "sw1.lan.N01");
}

TEST(Editor, SnmpProfileNamesAndMibCompanion) {
    TempDir dir;
    dir.writeLines("SW1.N05",
                   {"Hostname...: switch1", "Sysnr......: 05", "Device.....: Unix", "User.......: u"});
    dir.writeLines("SW1.N05.Mib", {"* Unix users"});
    Headless program(dir.path(), {"/SnmpTarn"});
    app::App& app = *program.app;
    // The alias and the number 05 decide which file is opened, so "SW1.P05" leads to SW1.N05. This
    // works before the list has been shown.
    ASSERT_TRUE(readProfile(app, "SW1.P05"));  // any extension letter opens the SNMP file
    EXPECT_EQ(caption(program, "Radio03"), "User's");
    ASSERT_TRUE(show(program, "SW1.N05"));
    EXPECT_EQ(caption(program, "Combo51"), "Unix");
    EXPECT_EQ(caption(program, "Label005"), "SW1\n(.N05)");
    EXPECT_EQ(caption(program, "Label002"), "u / Unix");
}

TEST(Editor, CreatingAPrtgServerEndsTheProgram) {
    TempDir dir;
    Headless program(dir.path(), {"/PrtgOrvs"});
    app::App& app = *program.app;
    app::showProfileList(app);
    newProfile(app);
    ASSERT_TRUE(type(program, "Edit00", "prtg.local"));
    ASSERT_TRUE(type(program, "Edit01", "Main"));
    EXPECT_EQ(caption(program, "Label211"), "Create");
    EXPECT_EQ(program.control("Label211").colour, ui::Colour::Maroon);
    ASSERT_TRUE(app.win.click("Check92"));
    ASSERT_TRUE(type(program, "Edit91", "proxyuser"));
    EXPECT_EQ(caption(program, "Label003"), " / proxyuser / 0");
    // The second click on the same box has to remove the proxy user typed in between. Edit94
    // returns to "0", not to an empty text.
    ASSERT_TRUE(app.win.click("Check92"));  // off again: proxy fields cleared and locked
    EXPECT_EQ(caption(program, "Edit91"), "");
    EXPECT_EQ(caption(program, "Edit94"), "0");
    EXPECT_FALSE(program.control("Edit91").enabled);
    ASSERT_TRUE(app.win.click("Label211"));
    EXPECT_EQ(messages(program),
              (std::vector<std::string>{"message: Profile Main now created",
                                        "message: PrtgOrvs now ending, Please restart again..."}));
    // The window closes after a successful creation, so the file must be complete by then. The
    // message names the bare alias, while the file carries the extension ".Prf".
    EXPECT_TRUE(app.win.closed());
    EXPECT_EQ(dir.lines("Main.Prf").at(2), "* Host/IP.........: prtg.local");
}

}  // namespace q::profiles
