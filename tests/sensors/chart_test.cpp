// The result chart: the value rule, the bar chart, the chart of chosen channels, sorting, the
// legend and closing, on results that a real sensor run left.
#include "sensors/chart.h"

#include <gtest/gtest.h>

#include <cmath>

#include "answered_run.h"
#include "app/bars.h"
#include "sensors/run_state.h"
#include "sensors/chart_state.h"

namespace q::sensors::test {

namespace {

using Lines = std::vector<std::string>;

// C and D in "%", a response time in "mSec", E in "%" again.
const Lines kMixedUnits =
    prtgAnswer({channel("Disk C used", "1500", "PerCent"), channel("Disk D used", "800", "PerCent"),
                channel("Response", "35", "TimeResponse"), channel("Disk E used", "20", "PerCent")});

// Rows with state digits: yellow C, green D, red E.
const Lines kStates =
    prtgAnswer({channel("2: Disk C", "30", "PerCent"), channel("1: Disk D", "10", "PerCent"),
                channel("3: Disk E", "20", "PerCent")});

// Looks the control up anew on each call, so a check after a click sees the chart as it is then.
const ui::Control& chartOf(Headless& program) {
    return program.control(kChartName);
}

// "label value colour" of every point of a series.
Lines points(Headless& program, std::size_t series = 0) {
    // A series number that does not exist throws through at() and fails the test instead of
    // reading past the end.
    Lines found;
    for (const ui::ChartPoint& point : chartOf(program).series.at(series).points) {
        // The stream prints 1500 as "1500" and 0.5 as "0.5", where std::to_string would add six
        // decimals.
        std::ostringstream value;
        value << point.value;
        found.push_back(point.label + " " + value.str() + " " + ui::colourName(point.colour));
    }
    return found;
}

Lines rowNames(Headless& program) {
    Lines names;
    for (const ui::ListRow& row : program.control("View07").rows) names.push_back(row.subItems.at(0));
    return names;
}

}  // namespace

TEST(ChartValue, ThousandsAndDecimalsByNumberStyle) {
    struct Case {
        const char* text;
        char style;
        std::optional<double> value;
    };
    // In style D a dot followed by groups of exactly three digits separates thousands, so "1.500"
    // is 1500. With any other number of digits it is a decimal point: "1.5", "12.5" and
    // "1234.5678" keep their fractions. A comma is the decimal sign in D and the thousands sign in
    // E. Text with anything besides the number, such as "12 %", gives no value, not a partial one.
    const Case cases[] = {
        {"1.500", 'D', 1500},
        {"800", 'D', 800},
        {"123.456.789", 'D', 123456789},
        {".5", 'D', 0.5},
        {"1,25", 'D', 1.25},
        {"-3", 'D', -3},
        {"1,500.25", 'E', 1500.25},
        {"12.5", 'E', 12.5},
        {"12.5", 'D', 12.5},
        {"1.5", 'D', 1.5},
        {"1234.5678", 'D', 1234.5678},
        {"abc", 'D', std::nullopt},
        {"", 'D', std::nullopt},
        {"12 %", 'D', std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> value = chartValue(c.text, c.style);
        // Stops at a case where only one side has a value, so both optionals are filled when they
        // are dereferenced below.
        ASSERT_EQ(value.has_value(), c.value.has_value()) << c.text;
        if (value) {
            EXPECT_DOUBLE_EQ(*value, *c.value) << c.text;
        }
    }
}

TEST(ChartTitles, SharedFirstAndLastWordsAreTakenOut) {
    using Titles = std::array<std::string, 4>;
    struct Case {
        Titles before, after;
    };
    // First and last words are judged separately, and each goes only if all filled titles share
    // it: "Disk C used" and "Disk D free" lose just "Disk". The blank before a removed last word
    // stays, giving "C ". Empty slots do not take part, and a single title is left whole, since it
    // would otherwise share every word with itself.
    const Case cases[] = {
        {{"Disk C used", "Disk D used", "", ""}, {"C ", "D ", "", ""}},
        {{"Disk C used", "Disk D used", "Disk E used", "Disk F used"}, {"C ", "D ", "E ", "F "}},
        {{"Disk C used", "Disk D free", "", ""}, {"C used", "D free", "", ""}},
        {{"Disk C used", "Swap used", "", ""}, {"Disk C ", "Swap ", "", ""}},
        {{"Cpu", "Memory", "", ""}, {"Cpu", "Memory", "", ""}},
        {{"Cpu total", "Mem total", "", ""}, {"Cpu ", "Mem ", "", ""}},
        {{"Single", "", "", ""}, {"Single", "", "", ""}},
    };
    for (const Case& c : cases) {
        // The function changes the titles in place, so it works on a copy and the case table stays
        // constant.
        Titles titles = c.before;
        shortenSeriesTitles(titles);
        EXPECT_EQ(titles, c.after) << c.before[0] << " / " << c.before[1];
    }
}

TEST(ChartColours, StatePictureWinsOverColourName) {
    EXPECT_EQ(colourOfName("clFuchsia"), ui::Colour::Fuchsia);
    EXPECT_EQ(colourOfName("clRed"), ui::Colour::Red);
    // A state digit is no colour name. It gives no colour here, not a default one.
    EXPECT_EQ(colourOfName("2"), std::nullopt);
    const std::pair<int, ui::Colour> pictures[] = {
        {66, ui::Colour::Aqua},   {73, ui::Colour::Aqua}, {71, ui::Colour::Aqua},   {62, ui::Colour::Lime},
        {74, ui::Colour::Lime},   {68, ui::Colour::Lime}, {63, ui::Colour::Yellow}, {75, ui::Colour::Yellow},
        {69, ui::Colour::Yellow}, {64, ui::Colour::Red},  {76, ui::Colour::Red},    {70, ui::Colour::Red}};
    for (const auto& [picture, colour] : pictures) EXPECT_EQ(colourOfPicture(picture), colour) << picture;
    // A picture that stands for no state gives no colour, which leaves the colour name to decide.
    EXPECT_EQ(colourOfPicture(41), std::nullopt);
}

TEST(Chart, BarChartShowsOnlyTheFirstRowsUnit) {
    TempDir dir;
    Headless program(dir.path(), kRfcSwitches);
    ASSERT_TRUE(runWithAnswer(dir, program, kMixedUnits));
    // Only captions of active buttons are saved when the chart opens, so 241 has to be maroon
    // before the click.
    app::setBarButton(*program.app, 241, "Sensor", "", ui::Colour::Maroon);
    ASSERT_TRUE(clickBar(program, 231));

    const ui::Control& chart = chartOf(program);
    EXPECT_EQ(chart.caption, "SAP CpuUsage (%)");
    // The first row's unit is %, so the mSec row is left out. Disk E still has fuchsia, its colour
    // as the fourth result row, and does not move up to the third colour.
    EXPECT_EQ(points(program),
              (Lines{"Disk C used 1500 lime", "Disk D used 800 yellow", "Disk E used 20 fuchsia"}));
    // The bars all lie in series 0. The other three serve the chart of chosen channels.
    for (std::size_t i = 1; i < 4; ++i) EXPECT_FALSE(chart.series[i].active) << i;
    EXPECT_FALSE(chart.legend);
    EXPECT_TRUE(program.control(kChartPanel).visible);
    EXPECT_EQ(sensors::chartState(*program.app).kind, ChartKind::Bars);
    EXPECT_EQ(sensors::runState(*program.app).resultUnit, "%");
    EXPECT_EQ(sensors::chartState(*program.app).savedCaptions, "Sensor");  // 251 "Trace" is inactive without a trace
    EXPECT_EQ(barWithHint(program, 221), "Lgnd maroon Shows/Hides the Legend...");
    EXPECT_EQ(barWithHint(program, 231), "Monit maroon Monitor the Resulting(s)...");
    EXPECT_EQ(barWithHint(program, 241), "Items maroon Sorting by the Item-Lines...");
    EXPECT_EQ(barWithHint(program, 251), "Value maroon Sorting by the Values...");

    ASSERT_TRUE(clickBar(program, 221));
    EXPECT_TRUE(chartOf(program).legend);
    ASSERT_TRUE(clickBar(program, 221));
    EXPECT_FALSE(chartOf(program).legend);
}

TEST(Chart, ChosenChannelsOfTheFirstSelectedUnit) {
    TempDir dir;
    Headless program(dir.path(), kRfcSwitches);
    ASSERT_TRUE(runWithAnswer(dir, program, kMixedUnits));
    ASSERT_TRUE(program.app->win.selectRows("View07", {0, 1, 2, 3}));
    // The first selected row sets the unit to %, so row 2 with mSec is dropped although it was
    // selected. Numbers are row indexes counted from 0.
    EXPECT_EQ(sensors::chartState(*program.app).chosenChannels, "0 1 3");
    EXPECT_EQ(sensors::chartState(*program.app).chosenUnit, "%");
    EXPECT_EQ(bar(program, 241), "Monit gray");
    ASSERT_TRUE(clickBar(program, 231));

    const ui::Control& chart = chartOf(program);
    EXPECT_EQ(chart.caption, "CpuUsage / (%)");
    EXPECT_TRUE(chart.legend);
    // The shared words "Disk" and "used" are taken out. Series are filled without gaps, so result
    // row 3 becomes series 2 and the fourth series stays empty.
    const Lines titles = {"C ", "D ", "E ", ""};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(chart.series[i].title, titles[i]) << i;
    EXPECT_TRUE(chart.series[1].active);
    EXPECT_TRUE(chart.series[2].active);
    EXPECT_FALSE(chart.series[3].active);
    EXPECT_EQ(points(program, 0), Lines{"10:30 1500 default"});
    EXPECT_EQ(points(program, 2), Lines{"10:30 20 default"});
    // There has been one run so far, hence one point in time. Its array always has four places,
    // and the unused one holds 0.
    ASSERT_EQ(sensors::chartState(*program.app).points.size(), 1u);
    EXPECT_EQ(sensors::chartState(*program.app).points[0].values, (std::array<double, 4>{1500, 800, 20, 0}));
    EXPECT_EQ(sensors::chartState(*program.app).kind, ChartKind::Channels);
    EXPECT_EQ(bar(program, 231), "Monit maroon");
    EXPECT_EQ(bar(program, 241), "Monit gray");
    EXPECT_EQ(bar(program, 251), "Trace gray");
}

TEST(Chart, OneChosenRowReplacesTheChoiceAndShortIntervalsLabelSeconds) {
    TempDir dir;
    // With this short interval the label is minutes and seconds, "30:45", where the chart without
    // the switch showed hours and minutes, "10:30".
    Headless program(dir.path(), {"/SapTarn", "/NoDll", "/Delay=30"});
    ASSERT_TRUE(runWithAnswer(dir, program, kMixedUnits));
    ASSERT_TRUE(program.app->win.selectRows("View07", {0, 1}));
    // Row 2 was refused beside the % rows in the test above. Selected alone it starts a new choice
    // and brings its own unit.
    ASSERT_TRUE(program.app->win.selectRows("View07", {2}));
    EXPECT_EQ(sensors::chartState(*program.app).chosenChannels, "2");
    EXPECT_EQ(sensors::chartState(*program.app).chosenUnit, "mSec");
    ASSERT_TRUE(clickBar(program, 231));
    EXPECT_EQ(chartOf(program).caption, "CpuUsage / (mSec)");
    EXPECT_EQ(points(program), Lines{"30:45 35 default"});
    // A single channel needs no legend, as the caption already names the unit and sensor.
    EXPECT_FALSE(chartOf(program).legend);

    forgetChosenChannels(*program.app);
    EXPECT_EQ(sensors::chartState(*program.app).chosenChannels, "");
}

TEST(Chart, SecondValueSortReversesAndStateResultsKeepColour) {
    TempDir dir;
    Headless program(dir.path(), kRfcSwitches);
    ASSERT_TRUE(runWithAnswer(dir, program, kStates));
    ASSERT_TRUE(clickBar(program, 231));
    // The digit before the colon is taken off the name and sets the colour: 2 yellow, 1 lime, 3
    // red. The position of the row plays no part here.
    EXPECT_EQ(points(program), (Lines{"Disk C 30 yellow", "Disk D 10 lime", "Disk E 20 red"}));

    ASSERT_TRUE(clickBar(program, 251));
    // Ascending by value, 10, 20, 30. The same button pressed again turns the order round, and the
    // result rows are sorted together with the bars.
    EXPECT_EQ(rowNames(program), (Lines{"Disk D", "Disk E", "Disk C"}));
    EXPECT_EQ(points(program), (Lines{"Disk D 10 lime", "Disk E 20 red", "Disk C 30 yellow"}));
    EXPECT_EQ(barWithHint(program, 231), "Color maroon Sorting by the Color-States...");
    ASSERT_TRUE(clickBar(program, 251));
    EXPECT_EQ(rowNames(program), (Lines{"Disk C", "Disk E", "Disk D"}));

    // The colour sort goes by state digit, 1, 2, 3, so lime comes before yellow and red. Its hint
    // changes while that order is in force and returns with the next sort by another key.
    ASSERT_TRUE(clickBar(program, 231));
    EXPECT_EQ(rowNames(program), (Lines{"Disk D", "Disk C", "Disk E"}));
    EXPECT_EQ(barWithHint(program, 231), "Color maroon Sorting by States...");
    ASSERT_TRUE(clickBar(program, 241));
    EXPECT_EQ(rowNames(program), (Lines{"Disk C", "Disk D", "Disk E"}));
    EXPECT_EQ(barWithHint(program, 231), "Color maroon Sorting by the Color-States...");
    EXPECT_TRUE(program.control("MessagePane").visible);
}

TEST(Chart, SortingKeepsTheLegendAsItWas) {
    TempDir dir;
    Headless program(dir.path(), kRfcSwitches);
    ASSERT_TRUE(runWithAnswer(dir, program, kMixedUnits));
    ASSERT_TRUE(clickBar(program, 231));
    // The bar chart opens without a legend, so it has to be switched on first. The sort that
    // follows must not reset it.
    ASSERT_TRUE(clickBar(program, 221));
    ASSERT_TRUE(clickBar(program, 241));
    EXPECT_TRUE(chartOf(program).legend);
    EXPECT_EQ(bar(program, 231), "Monit maroon");  // no state digits: no colour sort
}

TEST(Chart, ClosingGivesBackTheSavedCaptions) {
    TempDir dir;
    Headless program(dir.path(), kRfcSwitches);
    ASSERT_TRUE(runWithAnswer(dir, program, kMixedUnits));
    // This hint differs on purpose from the one expected after closing: only the caption is saved,
    // and the hint is set anew to match it.
    app::setBarButton(*program.app, 241, "Sensor", "Define a new Monitoring-Sensor(1)...",
                      ui::Colour::Maroon);
    ASSERT_EQ(bar(program, 251), "Trace gray");
    // Button 251 is inactive after this run, and an inactive caption would not be saved, so it is
    // switched on by hand.
    app::setBarButton(*program.app, 251, "Trace", "View the assigned Trace-File", ui::Colour::Maroon);
    ASSERT_TRUE(clickBar(program, 231));
    ASSERT_TRUE(clickBar(program, 251));  // a sort relabels 241 and 251 in between
    // Puts the timer in a running state with a count, to show that closing the chart both stops it
    // and sets its tag back to 0.
    ui::Control& timer = program.control("Timer2");
    timer.enabled = true;
    timer.tag = 3;
    // The first click closes only the chart. The result list comes back and the button still reads
    // "Done".
    ASSERT_TRUE(clickBar(program, 211));

    EXPECT_FALSE(program.control(kChartPanel).visible);
    EXPECT_TRUE(program.control("View07").visible);
    EXPECT_EQ(barWithHint(program, 221), "Apply maroon Shows the Parameters for Monitoring...");
    EXPECT_EQ(barWithHint(program, 231), "Chart maroon Shows the Graphics...");
    EXPECT_EQ(barWithHint(program, 241), "Sensor maroon Define a new Monitoring-Sensor...");
    EXPECT_EQ(barWithHint(program, 251), "Trace maroon Trace-File for failed SAP-Access...");
    EXPECT_FALSE(timer.enabled);
    EXPECT_EQ(timer.tag, 0);
    EXPECT_EQ(bar(program, 211), "Done maroon");

    // The next "Done" closes the result screen itself.
    ASSERT_TRUE(clickBar(program, 211));
    EXPECT_EQ(bar(program, 211), "Exec maroon");
    EXPECT_TRUE(program.control("View02").visible);
}

TEST(Chart, ClosingWithoutSavedCaptionsLeavesThemInactive) {
    TempDir dir;
    Headless program(dir.path(), kRfcSwitches);
    ASSERT_TRUE(runWithAnswer(dir, program, kMixedUnits));
    // With 241 gray here and 251 gray after the run, there is no active caption to save.
    app::setBarButton(*program.app, 241, "Sensor", "", ui::Colour::Gray);
    ASSERT_TRUE(clickBar(program, 231));
    EXPECT_EQ(sensors::chartState(*program.app).savedCaptions, "");
    ASSERT_TRUE(clickBar(program, 211));
    // With nothing saved, the chart's own captions "Items" and "Value" stay on the buttons, but
    // gray, so they do not offer a sort without a chart.
    EXPECT_EQ(bar(program, 241), "Items gray");
    EXPECT_EQ(bar(program, 251), "Value gray");
}

TEST(Chart, ANewResultAndANewSensorForgetTheChoices) {
    TempDir dir;
    Headless program(dir.path(), kRfcSwitches);
    ASSERT_TRUE(runWithAnswer(dir, program, kMixedUnits));
    app::setBarButton(*program.app, 241, "Sensor", "", ui::Colour::Maroon);
    ASSERT_TRUE(clickBar(program, 231));
    ASSERT_EQ(sensors::chartState(*program.app).savedCaptions, "Sensor");
    ASSERT_TRUE(clickBar(program, 211));  // closes the chart
    ASSERT_TRUE(clickBar(program, 211));  // closes the result screen
    ASSERT_TRUE(clickBar(program, 211));  // runs again
    // Closing the chart does not clear the saved captions by itself as far as this test is
    // concerned; they must be gone once a new result is there.
    EXPECT_EQ(sensors::chartState(*program.app).savedCaptions, "");

    ASSERT_TRUE(program.app->win.selectRows("View07", {0, 1}));
    ASSERT_EQ(sensors::chartState(*program.app).chosenChannels, "0 1");
    // Selecting a sensor, even the same one again, drops the chosen row numbers, which refer to
    // the rows of the earlier result.
    ASSERT_TRUE(selectRow(program, "SAP CpuUsage"));
    EXPECT_EQ(sensors::chartState(*program.app).chosenChannels, "");
}

TEST(Chart, ValuesThatAreNoNumberKeepTheirBarAtZero) {
    TempDir dir;
    Headless program(dir.path(), kRfcSwitches);
    ASSERT_TRUE(runWithAnswer(
        dir, program, prtgAnswer({channel("Bad", "n/a", "PerCent"), channel("Good", "5", "PerCent")})));
    ASSERT_TRUE(clickBar(program, 231));
    // A value that is no number gives its row the unit "Error". As the first row's unit rules the
    // chart, "Good" with its % is left out, and "Bad" keeps a bar of height 0 in its row colour.
    EXPECT_EQ(chartOf(program).caption, "SAP CpuUsage (Error)");
    EXPECT_EQ(points(program), (Lines{"Bad 0 lime"}));
}

}  // namespace q::sensors::test
