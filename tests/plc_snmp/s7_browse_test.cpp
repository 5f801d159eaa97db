// Walking through S7 listings with real sensor programs (the probe under each sensor's name): the
// drill-downs from result rows and symbols run the listing they name with its parameter, and "Done"
// brings back where the walk began.
#include <gtest/gtest.h>

#include "app/bars.h"
#include "plc_support.h"
#include "sensors/run_support.h"

namespace q::plc_snmp::test {
namespace {

using q::sensors::test::clickRange;
using q::sensors::test::installProbe;
using q::sensors::test::probeArguments;
using q::sensors::test::selectRow;
using q::sensors::test::wallClock;

// Follows result rows and symbols from one listing into the next and back with "Done". An S7Walk
// holds the profile, one prepared probe answer and the running program; the tests compare the
// command in View03, the parameter in Combo01 and the argument that reached the probe. Because the
// answer is the same for every sensor of a walk, a followed listing shows the same rows again, and
// a second drill-down can start from them. Button 231 carries the offered drill-down and 211 the
// way back.
constexpr int kValueRange = 3;
constexpr int kSystemRange = 4;

struct S7Walk {
    // Comes before the program so that it is destroyed after it.
    TempDir dir;
    std::unique_ptr<Headless> program;

    explicit S7Walk(const Lines& symbols, const Lines& answerRows) {
        writeProfile(dir, symbols);
        // The probe stands under the name of every sensor that a walk here starts or is led to. A
        // test that follows a new drill-down needs its target added to this list.
        for (const char* sensor : {"SPS LstSzlGrps", "SPS ListSzlGrp", "SPS SzlBlkInfo", "SPS ListBlocks",
                                   "SPS BlockInfo", "SPS ListWrdVal", "SPS SysStates", "SPS ListTimers"})
            installProbe(dir, std::string(sensor) + ".Exe");
        Lines answer = {"<Prtg>"};
        // The row text goes into the markup unchanged, so a row must not contain characters such
        // as "<" or "&". Value and unit are the same for all rows, only the channel differs.
        for (const std::string& row : answerRows)
            answer.push_back("<Result><Channel>" + row +
                             "</Channel><Value>1</Value><Unit>Count</Unit></Result>");
        answer.insert(answer.end(), {"<Text>SPS Listing: S7-300 at plc1 (Listing...)</Text>", "</Prtg>"});
        dir.writeLines("Probe.Answer", answer);
        program = std::make_unique<Headless>(dir.path(), Lines{"/SpsTarn"}, wallClock());
    }

    std::string command() { return program->control("View03").rows.at(0).caption; }
    std::string parameter() { return program->control("Combo01").caption; }
    std::string lastArgument() {
        const Lines arguments = probeArguments(dir);
        // The parameter is the last argument but one. With fewer than two arguments the result is
        // empty, since the unsigned subtraction would wrap round to a huge index.
        return arguments.size() < 2 ? std::string() : arguments[arguments.size() - 2];
    }
};

[[nodiscard]] testing::AssertionResult runSensor(S7Walk& walk, const std::string& sensor,
                                                 const std::string& parameter, int range = kSystemRange) {
    // Starts again from the profile each time, so a test may call this repeatedly on one walk.
    if (auto done = openProfile(*walk.program, kProfile); !done) return done;
    if (auto done = clickRange(*walk.program, range); !done) return done;
    if (auto done = selectRow(*walk.program, sensor); !done) return done;
    // The parameter is typed after the sensor row is chosen and before 211 starts the run.
    if (auto done = typed(*walk.program, "Combo01", parameter); !done) return done;
    return clicked(*walk.program, "Label211");
}

TEST(S7Walk, TwoDrillDownsAndDoneRestoreTheFirstListing) {
    S7Walk walk({}, {"W0011.0001: Module", "W0012.0002: Ident"});
    // A parameter holding "#" comes back as it was.
    ASSERT_TRUE(runSensor(walk, "SPS LstSzlGrps", " SZLs,Note=#1"));
    // Kept for the comparison after "Done". The typed parameter has become the last item of the
    // list.
    const Lines items = walk.program->control("Combo01").items;
    ASSERT_EQ(items.back(), " SZLs,Note=#1");
    ASSERT_TRUE(selected(*walk.program, "View07", {1}));
    EXPECT_EQ(bar(*walk.program, 231), "Group maroon");
    EXPECT_EQ(bar(*walk.program, 211), "Done maroon");
    // Selecting a row empties the list, so the items found after "Done" must have been stored and
    // brought back.
    EXPECT_TRUE(walk.program->control("Combo01").items.empty());
    ASSERT_TRUE(clicked(*walk.program, "Label231"));
    EXPECT_EQ(walk.command(), "SPS ListSzlGrp");
    // Row 1 is "W0012.0002: Ident": the leading W and the text from the colon on are dropped,
    // which leaves 0012.0002. The box shows the parameter with a leading blank, the probe receives
    // it without one.
    EXPECT_EQ(walk.parameter(), " SZLs,Group=0012.0002");
    EXPECT_EQ(walk.lastArgument(), "SZLs,Group=0012.0002");

    // The same row shape offers "Entry" in this listing where the first one offered "Group": the
    // offer depends on the running command as well as on the row.
    ASSERT_TRUE(selected(*walk.program, "View07", {0}));
    EXPECT_EQ(bar(*walk.program, 231), "Entry maroon");
    ASSERT_TRUE(clicked(*walk.program, "Label231"));
    EXPECT_EQ(walk.command(), "SPS SzlBlkInfo");
    EXPECT_EQ(walk.lastArgument(), "SZL,Id=0011.0001");

    // One "Done" goes back over both drill-downs to the listing where the walk began, not just to
    // the one before.
    ASSERT_TRUE(clicked(*walk.program, "Label211"));
    EXPECT_EQ(walk.command(), "SPS LstSzlGrps");
    EXPECT_EQ(walk.parameter(), " SZLs,Note=#1");
    EXPECT_EQ(walk.program->control("Combo01").items, items);
    EXPECT_EQ(walk.program->control("View03").width, 112);
}

TEST(S7Walk, BlockRowsOfEitherShapeGiveTheBlockInformation) {
    S7Walk walk({}, {"OB1: Main cycle", "DB.1: Recipe", "DB12: Values"});
    struct Case {
        int row;
        std::string data, argument;
    };
    // The block kind comes from the row and not from the typed parameter. The listing runs with "
    // OB,OrgBlocks" each time, yet "DB.1" gives DB=1 and "DB12" gives DB=12, with or without the
    // dot; "OrgBlocks" is the same in all three. Button 221 is active for the data blocks but not
    // for the OB.
    for (const Case& c : std::vector<Case>{{0, "gray", "OB=1,OrgBlocks"},
                                           {1, "maroon", "DB=1,OrgBlocks"},
                                           {2, "maroon", "DB=12,OrgBlocks"}}) {
        ASSERT_TRUE(runSensor(walk, "SPS ListBlocks", " OB,OrgBlocks"));
        ASSERT_TRUE(selected(*walk.program, "View07", {c.row}));
        EXPECT_EQ(bar(*walk.program, 231), "Block maroon") << c.row;
        // Any colour other than maroon counts as gray here.
        EXPECT_EQ(walk.program->control("Label221").colour == ui::Colour::Maroon ? "maroon" : "gray", c.data)
            << c.row;
        // A double click runs the offered listing and keeps only its parameter.
        ASSERT_TRUE(walk.program->app->win.doubleClick("View07", c.row));
        EXPECT_EQ(walk.command(), "SPS BlockInfo") << c.row;
        EXPECT_EQ(walk.lastArgument(), c.argument) << c.row;
        EXPECT_EQ(walk.program->control("Combo01").items, Lines{" " + c.argument}) << c.row;
        ASSERT_TRUE(clicked(*walk.program, "Label211"));
    }
}

TEST(S7Walk, SymbolDrillDownsRunTheirListingAndDoneShowsTheTableAgain) {
    struct Case {
        std::string symbol, offer, command, argument;
    };
    // The address decides listing and parameter. MW10 starts the word listing at 10, and DB1.DBW4
    // names block 1 and start 4. Bit addresses lead to the states of their byte, so M0.1 gives
    // MB=0 and DB1.DBX0.1 gives DB=0, without the bit number. A function has no value and leads to
    // the list of functions.
    for (const Case& c : std::vector<Case>{
             {"* MW10: Temperature", "Value", "SPS ListWrdVal", "Merkers,Strt=10,No=4"},
             {"* DB1.DBW4: Level", "Value", "SPS ListWrdVal", "DBase=1,Strt=4,No=4"},
             {"* DB1.DBX0.1: Valve", "States", "SPS SysStates", "DBase=1,DB=0"},
             {"* M0.1: Pump", "States", "SPS SysStates", "Merkers,MB=0"},
             {"* T5: Delay", "Value", "SPS ListTimers", "Strt=5,No=4"},
             {"* FC10: Scaling", "Rcrds", "SPS ListBlocks", "FC,Functions"},
         }) {
        S7Walk walk({c.symbol}, {"MW10: Temperature"});
        ASSERT_TRUE(openSymbolTable(*walk.program));
        ASSERT_TRUE(selected(*walk.program, "View91", {0}));
        EXPECT_EQ(bar(*walk.program, 231), c.offer + " maroon") << c.symbol;
        ASSERT_TRUE(clicked(*walk.program, "Label231"));
        EXPECT_EQ(walk.command(), c.command) << c.symbol;
        EXPECT_EQ(walk.lastArgument(), c.argument) << c.symbol;
        EXPECT_FALSE(walk.program->control("View91").visible);
        // The tag is 1 while a walk that began in the symbol table is under way, and "Done" sets
        // it back to 0 as it shows the table instead of a result.
        EXPECT_EQ(walk.program->control("View91").tag, 1);
        EXPECT_EQ(walk.program->control("View06").rows.back().caption, "PLC1.S.....");
        EXPECT_TRUE(walk.program->control("Combo01").enabled);

        ASSERT_TRUE(clicked(*walk.program, "Label211"));
        EXPECT_TRUE(walk.program->control("View91").visible) << c.symbol;
        EXPECT_FALSE(walk.program->control("View07").visible);
        EXPECT_EQ(walk.program->control("View91").tag, 0);
        // After the return none of the five bar buttons is active.
        for (int button : {211, 221, 231, 241, 251})
            EXPECT_FALSE(app::barButtonActive(*walk.program->app, button));
    }
}

TEST(S7Walk, WordListingsOfferStatesOnlyInTheOverview) {
    S7Walk walk({}, {"MW10: Temperature"});
    ASSERT_TRUE(runSensor(walk, "SPS ListWrdVal", " Merkers,Strt=0,No=4", kValueRange));
    ASSERT_TRUE(selected(*walk.program, "View07", {0}));
    EXPECT_EQ(bar(*walk.program, 231), "States gray");
    EXPECT_EQ(bar(*walk.program, 241), "RSet maroon");
    // The same listing as before apart from the word "OverView", which alone makes "States"
    // active.
    ASSERT_TRUE(runSensor(walk, "SPS ListWrdVal", " OverView,Merkers,Strt=0,No=4", kValueRange));
    ASSERT_TRUE(selected(*walk.program, "View07", {0}));
    EXPECT_EQ(bar(*walk.program, 231), "States maroon");
    ASSERT_TRUE(clicked(*walk.program, "Label231"));
    EXPECT_EQ(walk.command(), "SPS SysStates");
    // The word address MW10 turns into its first byte, MB=10.
    EXPECT_EQ(walk.lastArgument(), "Merkers,MB=10");
}

}  // namespace
}  // namespace q::plc_snmp::test
