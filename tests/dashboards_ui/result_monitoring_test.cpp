// The result monitoring: Timer2 runs the sensor again and each run extends the chart.
#include <gtest/gtest.h>

#include "app/bars.h"
#include "dashboards/captions.h"
#include "dashboards/result_monitoring.h"
#include "sensors/answered_run.h"
#include "sensors/captions.h"
#include "sensors/chart.h"
#include "sensors/chart_state.h"

namespace q::dashboards {
namespace {

using sensors::test::barWithHint;
using sensors::test::channel;
using sensors::test::clickBar;
using sensors::test::prtgAnswer;
using test::Headless;
using test::TempDir;

// at(0) throws when the chart has no series, so a run that drew nothing fails the test instead of
// passing as an empty list.
std::vector<double> firstSeries(Headless& program) {
    std::vector<double> values;
    for (const ui::ChartPoint& point : program.control(sensors::kChartName).series.at(0).points)
        values.push_back(point.value);
    return values;
}

// The chart of the first channel, monitored.
[[nodiscard]] testing::AssertionResult monitoring(const TempDir& dir, Headless& program) {
    // Runs once with the value 10, which becomes the first point. Bar 231 is then clicked twice,
    // first as "Chart" and then as "Monit"; the caption is checked in between because a second
    // click on an unchanged button would not start the monitoring.
    if (auto done = sensors::test::runWithAnswer(dir, program, prtgAnswer({channel("Cpu", "10", "%")})); !done)
        return done;
    if (!program.app->win.selectRows("View07", {0})) return testing::AssertionFailure() << "no result row";
    if (auto done = clickBar(program, 231); !done) return done;  // "Chart"
    if (program.control("Label231").caption != sensors::caption::Monit)
        return testing::AssertionFailure() << "231 shows " << program.control("Label231").caption;
    return clickBar(program, 231);
}

// Replaces the answer that the next run of the sensor reads, so it has to be called before the
// tick that should see the value.
void answerWith(const TempDir& dir, const std::string& value) {
    dir.writeLines("Probe.Answer", prtgAnswer({channel("Cpu", value, "%")}));
}

TEST(ResultMonitoring, EachTickRunsTheSensorAndExtendsTheChartUpToChartItems) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn", "/NoDll", "/Delay=5", "/Items=3"});
    ASSERT_TRUE(monitoring(dir, program));
    const ui::Control& timer = program.control("Timer2");
    EXPECT_TRUE(timer.enabled);
    EXPECT_EQ(timer.interval, 5000);
    EXPECT_EQ(barWithHint(program, 231), "Susp maroon Suspends the Monitoring...");

    // Together with the first 10 this makes four points. At a limit of three, set by /Items=3, the
    // 10 drops out and 20, 30, 40 remain. The tick is fired by hand, so the five seconds of
    // /Delay=5 do not pass.
    for (const char* value : {"20", "30", "40"}) {
        answerWith(dir, value);
        ASSERT_TRUE(program.app->win.tick("Timer2"));
        EXPECT_TRUE(timer.enabled) << value;
    }
    EXPECT_EQ(firstSeries(program), (std::vector<double>{20, 30, 40}));  // the oldest points went
    EXPECT_EQ(sensors::chartState(*program.app).points.size(), 3u);
}

TEST(ResultMonitoring, SuspAndRsumStopAndArmTheTimer) {
    TempDir dir;
    // Without /Delay the interval is 60000 milliseconds, and resuming must bring back this value.
    Headless program(dir.path(), {"/SapTarn", "/NoDll"});
    ASSERT_TRUE(monitoring(dir, program));
    ASSERT_TRUE(clickBar(program, 231));
    EXPECT_FALSE(program.control("Timer2").enabled);
    EXPECT_EQ(barWithHint(program, 231), "Rsum maroon Resume the Monitoring...");
    ASSERT_TRUE(clickBar(program, 231));
    EXPECT_TRUE(program.control("Timer2").enabled);
    EXPECT_EQ(program.control("Timer2").interval, 60000);
    EXPECT_EQ(program.control("Label231").caption, caption::Susp);
}

TEST(ResultMonitoring, ADelayBelowOneSecondIsRaisedToOneSecond) {
    TempDir dir;
    // A delay of 0 must not reach the timer as it is; the interval starts at the shortest one
    // permitted.
    Headless program(dir.path(), {"/SapTarn", "/NoDll", "/Delay=0"});
    ASSERT_TRUE(monitoring(dir, program));
    EXPECT_EQ(program.control("Timer2").interval, kShortestMonitoringDelay);
}

TEST(ResultMonitoring, LeavingTheResultScreenEndsTheMonitoring) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn", "/NoDll"});
    ASSERT_TRUE(monitoring(dir, program));
    // With "Exec" on bar 211 the result screen no longer counts as shown. The next tick then stops
    // the timer without running the sensor, so the waiting 99 does not get into the chart.
    app::setBarButton(*program.app, 211, sensors::caption::Exec, "", ui::Colour::Maroon);
    answerWith(dir, "99");
    ASSERT_TRUE(program.app->win.tick("Timer2"));
    EXPECT_FALSE(program.control("Timer2").enabled);
    EXPECT_EQ(firstSeries(program), (std::vector<double>{10}));
}

}  // namespace
}  // namespace q::dashboards
