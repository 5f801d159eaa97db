// The data documentation of an S7 result with a real sensor program: the probe answers channels in
// the "MW10: Temperature" shape, the labelling list shows them with the stored symbols, and saving
// writes the labels as symbol lines and runs the sensor again.
#include "plc_snmp/labelling.h"

#include <gtest/gtest.h>

#include "app/bars.h"
#include "plc_snmp/captions.h"
#include "sensors/captions.h"
#include "plc_support.h"
#include "sensors/run_support.h"

namespace q::plc_snmp::test {
namespace {

using q::sensors::test::clickRange;
using q::sensors::test::installProbe;
using q::sensors::test::probeLog;
using q::sensors::test::selectRow;
using q::sensors::test::wallClock;

// Takes a result from the probe into the labelling list View90 and checks what saving, leaving,
// clearing and resetting do to the profile file. The usual path is S7Run, which writes the profile
// and starts the program, then runListStates for the result, then Label231 for the list. Effects
// are read from the controls, from the symbol lines on disk and from the probe log, where a line
// starting with "cwd=" counts as one sensor run. A bare call of shown() empties the collected
// messages, so the comparison after the next step sees only new ones.
int runs(const TempDir& dir) {
    int count = 0;
    for (const std::string& line : probeLog(dir)) count += line.starts_with("cwd=") ? 1 : 0;
    return count;
}

// "caption | ident | type | image" of every labelling row.
Lines labelRows(Headless& program) {
    Lines found;
    for (const auto& row : program.control("View90").rows)
        found.push_back(row.caption + " | " + row.subItems.at(0) + " | " + row.subItems.at(1) + " | " +
                        std::to_string(row.image));
    return found;
}

// PLC1.S00.01 with `symbols`, "SPS ListStates" run once through the probe.
[[nodiscard]] testing::AssertionResult runListStates(TempDir& dir, Headless& program) {
    // The probe carries the sensor's file name, so the program starts it as that sensor, and
    // Probe.Answer must be in place before Label211 starts the run.
    installProbe(dir, "SPS ListStates.Exe");
    std::filesystem::copy_file(std::filesystem::path(QUANDREL_TEST_DATA) / "plc_snmp/ListStates.Answer",
                               dir / "Probe.Answer");
    // Each step returns its own failure, so a broken test names the first step that did not work
    // instead of a later one that depended on it.
    if (auto done = openProfile(program, kProfile); !done) return done;
    if (auto done = clickRange(program, 2); !done) return done;
    if (auto done = selectRow(program, "SPS ListStates"); !done) return done;
    return clicked(program, "Label211");
}

struct S7Run {
    // Declared before the program, so it is destroyed after it: the directory outlives the program
    // that works in it.
    TempDir dir;
    std::unique_ptr<Headless> program;

    explicit S7Run(const Lines& symbols) {
        // The profile has to be on disk before the program is started on the directory.
        writeProfile(dir, symbols);
        program = std::make_unique<Headless>(dir.path(), Lines{"/SpsTarn"}, wallClock());
    }
};

TEST(Labelling, ResultOffersTheLabellingAndRefresh) {
    S7Run run({});
    ASSERT_TRUE(runListStates(run.dir, *run.program));
    EXPECT_EQ(bar(*run.program, 241), "Rfresh maroon");
    EXPECT_EQ(bar(*run.program, 231), " Edit maroon");
    EXPECT_EQ(bar(*run.program, 221), "Clear maroon");
    ASSERT_TRUE(clicked(*run.program, "Label241"));
    // One run comes from runListStates and the second from the refresh.
    EXPECT_EQ(runs(run.dir), 2);
}

TEST(Labelling, ListShowsStoredSymbolsAndTypeWords) {
    // T5 is stored twice. The later line wins, so the list shows "Conveyor delay" and not "Old
    // delay".
    S7Run run({"* MW10: Tank temperature;C;Tank 1", "* T5: Old delay", "* T5: Conveyor delay"});
    ASSERT_TRUE(runListStates(run.dir, *run.program));
    ASSERT_TRUE(clicked(*run.program, "Label231"));
    EXPECT_TRUE(run.program->control("View90").visible);
    // The caption is the text behind the colon with its leading blank and its semicolons, the unit
    // and data are not split off. A channel without a stored symbol shows "-", and one without an
    // address has an empty type word.
    EXPECT_EQ(labelRows(*run.program), (Lines{" Tank temperature;C;Tank 1 | -> MW10: | Word | 68",
                                              "- | -> DB1.DBW4: | Word | 68",
                                              " Conveyor delay | -> T5: | Timer | 68",
                                              "- | -> Work-Memory used |  | 68"}));
    EXPECT_EQ(bar(*run.program, 211), "Done maroon");
    // Nothing has been edited yet. The first edit turns this button into an active "Save".
    EXPECT_EQ(bar(*run.program, 221), "Clear gray");
}

TEST(Labelling, SaveStoresTheLabelsAndRunsTheSensorAgain) {
    S7Run run({"* MW10: Tank temperature;C", "* T5: Conveyor delay", "* E0.0: Start"});
    Headless& program = *run.program;
    ASSERT_TRUE(runListStates(run.dir, program));
    ASSERT_TRUE(clicked(program, "Label231"));
    ASSERT_TRUE(program.app->win.editRow("View90", 1, "Tank level;mm"));
    // Only the edited row changes its image. The tag of the whole list goes to 1 and marks that
    // there is something to save.
    EXPECT_EQ(program.control("View90").rows[1].image, 69);
    EXPECT_EQ(program.control("View90").rows[0].image, 68);
    EXPECT_EQ(program.control("View90").tag, 1);
    EXPECT_EQ(bar(program, 221), "Save maroon");
    ASSERT_TRUE(program.app->win.editRow("View90", 2, "-"));                // removes T5
    ASSERT_TRUE(program.app->win.editRow("View90", 3, "Not an address"));  // a channel without ":"
    program.shown();
    ASSERT_TRUE(clicked(program, "Label221"));
    // DB1.DBW4 is new, T5 is gone because its label became "-", and "Not an address" left no line
    // since its channel has no colon to end an address. E0.0 does not occur in the result and
    // still survives, so saving must touch only the addresses that are listed. The lines come out
    // in sort key order, with DB before E before M.
    EXPECT_EQ(symbolLines(run.dir),
              (Lines{"* DB1.DBW4: Tank level;mm", "* E0.0: Start", "* MW10: Tank temperature;C"}));
    EXPECT_EQ(program.shown(), Lines{"message: SPS Docu now saved..."});
    // The save itself starts the second run, so the result shown afterwards already has the new
    // labels.
    EXPECT_EQ(runs(run.dir), 2);
    EXPECT_FALSE(program.control("View90").visible);
    EXPECT_FALSE(program.control("View91").visible);
    EXPECT_EQ(bar(program, 231), " Edit maroon");
}

TEST(Labelling, DoneAsksWhileLabelsAreUnsaved) {
    S7Run run({});
    Headless& program = *run.program;
    ASSERT_TRUE(runListStates(run.dir, program));
    ASSERT_TRUE(clicked(program, "Label231"));
    ASSERT_TRUE(program.app->win.editRow("View90", 0, "Temperature"));
    program.shown();
    // No answer is queued, and an unanswered question counts as No.
    ASSERT_TRUE(clicked(program, "Label211"));  // No: stays open
    EXPECT_EQ(program.shown(), Lines{"ask: Data not saved!\r\rContinue ?"});
    EXPECT_TRUE(program.control("View90").visible);
    // The answer has to be queued before the click that raises the question.
    program.dialogs.queueAnswer("yes");
    ASSERT_TRUE(clicked(program, "Label211"));
    EXPECT_FALSE(program.control("View90").visible);
    EXPECT_TRUE(program.control("View07").visible);
    EXPECT_EQ(bar(program, 211), "Done maroon");
    EXPECT_EQ(bar(program, 231), " Edit maroon");
    // Leaving with Yes drops the edit: no symbol line reaches the file.
    EXPECT_TRUE(symbolLines(run.dir).empty());
}

TEST(Labelling, ClearKeepsOnlyTheAddresses) {
    S7Run run({});
    Headless& program = *run.program;
    ASSERT_TRUE(runListStates(run.dir, program));
    // The labelling list is not open here, so 221 is the "Clear" of the result and works on
    // View07.
    ASSERT_TRUE(clicked(program, "Label221"));
    Lines channels;
    for (const auto& row : program.control("View07").rows) channels.push_back(row.subItems.at(0));
    // Each channel is cut behind its colon, as "MW10: Temperature" becomes "MW10:". "Work-Memory
    // used" has no colon and stays whole.
    EXPECT_EQ(channels, (Lines{"MW10:", "DB1.DBW4:", "T5:", "Work-Memory used"}));
    EXPECT_EQ(bar(program, 221), "Clear gray");
}

TEST(Labelling, DemoSaveIsRefused) {
    TempDir dir;
    for (const auto& entry : std::filesystem::directory_iterator(QUANDREL_DEMO_DIR))
        std::filesystem::copy_file(entry.path(), dir / entry.path().filename());
    Headless program(dir.path(), {"/SpsDemo"});
    ASSERT_TRUE(openProfile(program, "SpsDemo.S00.01"));
    ASSERT_TRUE(clickRange(program, 3));
    ASSERT_TRUE(selectRow(program, "SPS ListWrdVal"));
    ASSERT_TRUE(program.app->win.pickItem("Combo01", 2));
    ASSERT_TRUE(clicked(program, "Label211"));
    ASSERT_TRUE(clicked(program, "Label231"));
    EXPECT_EQ(labelRows(program), (Lines{" Temperature;Grad C;Tank 1 | -> MW0: | Word | 68",
                                         " Level;Liter | -> MW2: | Word | 68", "Value | -> MW4: | Word | 68",
                                         "Value | -> MW6: | Word | 68"}));
    // Taken before the edit, so the comparison at the end covers the whole profile file and not
    // only its symbol lines.
    const Lines before = dir.lines("SpsDemo.S00.01");
    ASSERT_TRUE(program.app->win.editRow("View90", 2, "Speed"));
    program.shown();
    ASSERT_TRUE(clicked(program, "Label221"));
    EXPECT_EQ(program.shown(), Lines{"message:  Sorry, Function for Demo not yet supported..."});
    EXPECT_EQ(dir.lines("SpsDemo.S00.01"), before);
}

// The row click of the browsing commands offers "RSet"; here the test offers it as that click would.
void offerRSet(Headless& program, int row) {
    // The row is selected first, because the offer must replace whatever the selection put on
    // button 241.
    ASSERT_TRUE(selected(program, "View07", {row}));
    app::offer(*program.app, 241, caption::RSet, "ReSets the Field-Definition...");
}

TEST(Labelling, RSetRemovesTheSymbolOfTheMarkedRowOnly) {
    // MW100 starts with the same letters and digits as MW10, and MB10 has the same number in
    // another width. Both must stay, so the address has to match as a whole.
    S7Run run({"* MW10: Tank temperature", "* MW100: Other", "* MB10: Byte"});
    Headless& program = *run.program;
    ASSERT_TRUE(runListStates(run.dir, program));
    offerRSet(program, 0);
    program.shown();
    program.dialogs.queueAnswer("yes");
    ASSERT_TRUE(clicked(program, "Label241"));
    // The question quotes the channel text of the marked row, not the stored symbol. Only the
    // first message is compared, so others may follow from the new run.
    EXPECT_EQ(program.shown().front(), "ask: Remove the definition for \r\rMW10: Temperature  ?");
    EXPECT_EQ(symbolLines(run.dir), (Lines{"* MW100: Other", "* MB10: Byte"}));
    EXPECT_EQ(runs(run.dir), 2);
}

TEST(Labelling, RSetWithoutAWholeAddressDeletesNothing) {
    // None of these channels holds an address closed by a colon: one is empty, one has blanks in
    // it and one is plain text.
    for (const std::string channel : {"", "MB 10 Value", "Work-Memory used"}) {
        S7Run run({"* MB10: Byte", "* MW10: Word"});
        Headless& program = *run.program;
        ASSERT_TRUE(runListStates(run.dir, program));
        // Put straight into the row, since the probe's answer gives row 0 a proper address.
        program.control("View07").rows[0].subItems[0] = channel;
        offerRSet(program, 0);
        program.shown();
        // With a "yes" waiting, a question would be confirmed and lines could be deleted, so the
        // checks below do not pass merely because of a default No.
        program.dialogs.queueAnswer("yes");
        ASSERT_TRUE(clicked(program, "Label241"));
        EXPECT_TRUE(program.shown().empty()) << channel;
        EXPECT_EQ(symbolLines(run.dir), (Lines{"* MB10: Byte", "* MW10: Word"})) << channel;
        // The count stays at the run that produced the result: without a deletion the sensor is
        // not started again.
        EXPECT_EQ(runs(run.dir), 1) << channel;
    }
}

}  // namespace
}  // namespace q::plc_snmp::test

namespace q::plc_snmp::test {
namespace {

// The S7 result bar by sensor: the command row names the sensor, the third sub-item of a block
// check row says "New..." for a block without documentation.
TEST(Labelling, ResultBarOffersBySensor) {
    struct Case {
        std::string sensor, thirdSubItem, bar221, bar231;
    };
    // The blanks in front of a caption count: a documented block gives " Edit" and a block marked
    // "New..." gives "Edit", and " Edit", "Edit" and "  Info" are compared as different captions.
    const std::vector<Case> cases = {
        {"SPS ListStates", "", "Clear maroon", " Edit maroon"},
        {"SPS ListWrdVal", "", "Apply maroon", " Edit maroon"},
        {"SPS ChkBlcks", "Ok", "Clear maroon", " Edit maroon"},
        {"SPS ChkBlcks", "New...", "Clear maroon", "Edit maroon"},
        {"SPS BlockInfo", "", "Apply maroon", "  Info maroon"},
        {"SPS SzlBlkInfo", "", "Apply maroon", "Dump maroon"},
        {"SPS ViewArea", "", "Apply maroon", "Dump maroon"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        Headless program(dir.path(), {"/SpsTarn"});
        // The bar starts with "Apply" on 221 and an inactive entry on 231. That separates the
        // sensors that get "Clear" from those still showing "Apply", and an active 231 can only
        // come from the call under test.
        app::offer(*program.app, 221, sensors::caption::Apply, "Shows the Parameters for Monitoring...");
        app::offer(*program.app, 231, sensors::caption::Trace, "x", false);
        // The rows are set by hand, so no sensor has to run: View03 gives the sensor name and the
        // third sub-item of View07 the state of the block.
        program.control("View03").rows = {ui::ListRow{c.sensor, 105}};
        program.control("View07").rows = {ui::ListRow{"Chn.01:", 105, {"FC10: Block", "1", c.thirdSubItem}}};
        offerS7ResultBar(*program.app);
        EXPECT_EQ(bar(program, 241), "Rfresh maroon") << c.sensor;
        EXPECT_EQ(bar(program, 221), c.bar221) << c.sensor << " " << c.thirdSubItem;
        EXPECT_EQ(bar(program, 231), c.bar231) << c.sensor << " " << c.thirdSubItem;
    }
}

}  // namespace
}  // namespace q::plc_snmp::test
