// Verification of monitor sensors against a stand-in "SAP Monitoring.Exe" that answers by request.
#include "monitoring/verification.h"

#include <gtest/gtest.h>

#include "monitoring_screen.h"
#include "platform/text.h"

namespace q::monitoring::test {

namespace {

const std::string kFound =
    "# Monx: FOUND      Monitor=Dialog,Mset=Basis,Value=0000012345,Id=Response:Time,Last";
const std::string kMoved = "# Monx: MOVED      Monitor=Enqueue,Mset=Basis,Grade=0000023456,Id=Enqueue,Last";
// A sensor is two lines in a row, the description and then its "# Monx:" parameter line, and both
// carry the name. readMonitorSensor compares these names.
const Lines kSensors = {"# Mon1: FOUND      Dialog response", kFound, "# Mon2: MOVED      Enqueue states",
                        kMoved};

// One answer line of a monitor: item name in columns 1 to 46, identifier in columns 88 to 97.
std::string answerLine(const std::string& item, const std::string& identifier) {
    // States and level are left blank; the name and the identifier are what these tests rely on.
    return platform::padRight(item, 87) + identifier + "   100";
}

void installMonitor(const TempDir& dir) {
    namespace fs = std::filesystem;
    fs::copy_file(q::test::helperProgram("monitor_answer"), dir / "SAP Monitoring.Exe");
    fs::permissions(dir / "SAP Monitoring.Exe", fs::perms::owner_all);
}

// The request of each sensor is answered by a file of its own.
void answer(const TempDir& dir, const Lines& movedAnswer) {
    dir.writeLines("found.ans", {answerLine("Response Time", "0000012345")});
    dir.writeLines("moved.ans", movedAnswer);
    // FOUND is listed with its full request, MOVED with its monitor and set alone, without grade
    // and identifier. Its answer can therefore list items under other identifiers, from which a
    // replacement is picked.
    dir.writeLines("Monitor.Map", {"Monitor=Dialog,Mset=Basis,Value=0000012345,Id=Response:Time\tfound.ans",
                                   "Monitor=Enqueue,Mset=Basis\tmoved.ans"});
}

struct Verified {
    Lines pane;
    Lines asked;
};

Verified verify(const TempDir& dir, const Lines& sensors, const std::vector<std::string>& answers,
                const std::vector<std::string>& arguments = {"/SapTarn"}) {
    Headless program(dir.path(), arguments);
    // The profile has to be on disk before the list is shown, as row 0 is selected from that list.
    dir.writeLines("PRD.P00", sensors::test::rfcProfile("Oracle", sensors));
    app::showProfileList(*program.app);
    EXPECT_TRUE(q::test::selected(program, "View01", {0}));
    EXPECT_EQ(sensors::test::bar(program, 111), "Verify maroon");
    // The answers are queued before the click because the question comes up while the click is
    // being handled. The result of the first shown() is dropped, so that asked covers the
    // verification alone.
    for (const std::string& text : answers) program.dialogs.queueAnswer(text);
    program.shown();
    EXPECT_TRUE(clicked(program, "Label111"));
    return {program.control("MessagePane").lines, program.shown()};
}

std::string verdictLine(const std::string& name, const std::string& verdict) {
    // The time is part of the expected text, so the clock of the headless program has to stand at
    // 10:30:45.
    return " * 10:30:45 Checking the Sensor \"" + name + "\".: " + verdict;
}

}  // namespace

TEST(Verification, ReadsTheSensorFromItsTwoLines) {
    const MonitorSensor sensor = readMonitorSensor(kSensors[0], kFound);
    EXPECT_EQ(sensor.name, "FOUND");
    // The closing ",Last" is not part of the request. In the item name the colon stands for a
    // blank, so "Response:Time" is read as "Response Time".
    EXPECT_EQ(sensor.request, "Monitor=Dialog,Mset=Basis,Value=0000012345,Id=Response:Time");
    EXPECT_EQ(sensor.itemName, "Response Time");
    EXPECT_EQ(sensor.identifier, "0000012345");
    EXPECT_TRUE(sensor.parameterLineFits);
    // Without ",Id=" the description's last ", " part names the item.
    const MonitorSensor fallback = readMonitorSensor("# Mon1: X          States, Enqueue Server",
                                                     "# Monx: X          Monitor=A,Range=0000000001,Last");
    EXPECT_EQ(fallback.itemName, "Enqueue Server");
    EXPECT_EQ(fallback.identifier, "0000000001");
    // The description names FOUND and the parameter line MOVED, so the two do not belong together.
    EXPECT_FALSE(readMonitorSensor(kSensors[0], kMoved).parameterLineFits);
}

TEST(Verification, CandidateNeedsOneIdentifierUnderTheName) {
    EXPECT_EQ(candidateIdentifier({answerLine("Enqueue", "0000099999"), answerLine("Other", "0000000001")},
                                  "Enqueue"),
              "0000099999");
    // With two identifiers under one name there is no telling which is meant, so the result is
    // empty, just as when the name is missing.
    EXPECT_EQ(candidateIdentifier({answerLine("Enqueue", "0000099999"), answerLine("Enqueue", "0000000001")},
                                  "Enqueue"),
              std::nullopt);
    EXPECT_EQ(candidateIdentifier({answerLine("Other", "0000000001")}, "Enqueue"), std::nullopt);
}

TEST(Verification, FoundSensorIsOkAndMovedOneRepairedAfterYes) {
    TempDir dir;
    installMonitor(dir);
    answer(dir, {answerLine("Enqueue", "0000099999")});
    const Verified run = verify(dir, kSensors, {"yes"});
    EXPECT_EQ(run.pane, (Lines{verdictLine("FOUND", kVerifiedOk), verdictLine("MOVED", kRepaired),
                               " * 10:30:45 Checking for PRD.P00 done..."}));
    // One question is asked in the whole run, since FOUND needs no repair.
    EXPECT_EQ(run.asked, Lines{"ask: Repair the Sensor ->MOVED ?"});
    Lines expected = sensors::test::rfcProfile("Oracle", kSensors);
    // The sensor lines end the profile, so back() is the parameter line of MOVED. Its identifier
    // changes from 0000023456 to 0000099999; comparing the whole file shows that nothing else was
    // touched.
    expected.back() = "# Monx: MOVED      Monitor=Enqueue,Mset=Basis,Grade=0000099999,Id=Enqueue,Last";
    EXPECT_EQ(dir.lines("PRD.P00"), expected);
    // The run profile was there for the program and is gone afterwards; the stamp closes the call.
    const Lines log = dir.lines("Monitor.Log");
    EXPECT_EQ(log[1], "profile=present");
    EXPECT_TRUE(
        log[0].starts_with("args=Quandrel.Prf|Monitor=Dialog,Mset=Basis,Value=0000012345,Id=Response:Time|"));
    EXPECT_FALSE(dir.exists("Quandrel.Prf"));
}

TEST(Verification, VerdictsWithoutRepair) {
    struct Case {
        const char* what;
        Lines movedAnswer;
        std::vector<std::string> answers;
        const char* verdict;
    };
    // The first case has a unique candidate and fails on the user's "no". The next two have no
    // unique candidate, once with two matches and once with none. An empty answer gets a verdict
    // of its own, apart from an answer that lacks the item.
    const std::vector<Case> cases = {
        {"rejected", {answerLine("Enqueue", "0000099999")}, {"no"}, kRepairRejected},
        {"ambiguous",
         {answerLine("Enqueue", "0000099999"), answerLine("Enqueue", "0000011111")},
         {},
         kRepairNotPossible},
        {"unknown item", {answerLine("Other", "0000099999")}, {}, kRepairNotPossible},
        {"no answer", {}, {}, kNoAnswer},
    };
    for (const Case& c : cases) {
        // Every case needs a new directory: the program can be copied in once, and the profile
        // must start unchanged for the last comparison.
        TempDir dir;
        installMonitor(dir);
        answer(dir, c.movedAnswer);
        const Verified run = verify(dir, kSensors, c.answers);
        ASSERT_EQ(run.pane.size(), 3u) << c.what;
        EXPECT_EQ(run.pane[0], verdictLine("FOUND", kVerifiedOk)) << c.what;
        EXPECT_EQ(run.pane[1], verdictLine("MOVED", c.verdict)) << c.what;
        EXPECT_EQ(dir.lines("PRD.P00"), sensors::test::rfcProfile("Oracle", kSensors)) << c.what;
    }
}

// A parameter line of another name is never rewritten.
TEST(Verification, ParameterLineOfAnotherSensorAsksForRedefinition) {
    TempDir dir;
    installMonitor(dir);
    // The answer holds a unique candidate and a "yes" is queued, so the differing names, OTHER and
    // MOVED, are what prevents the repair.
    answer(dir, {answerLine("Enqueue", "0000099999")});
    const Lines sensors = {"# Mon2: OTHER      Enqueue states", kMoved};
    const Verified run = verify(dir, sensors, {"yes"});
    EXPECT_EQ(run.pane[0], verdictLine("OTHER", kRedefine));
    EXPECT_EQ(dir.lines("PRD.P00"), sensors::test::rfcProfile("Oracle", sensors));
}

TEST(Verification, FixedAnswerFileWithVerifySwitch) {
    TempDir dir;
    installMonitor(dir);
    // With an empty map no request has an answer of its own. Both sensors are checked against the
    // one fixed file, which holds both identifiers, so MOVED passes here without a repair.
    dir.writeLines("Monitor.Map", {});
    dir.writeLines(kFixedAnswerFile,
                   {answerLine("Response Time", "0000012345"), answerLine("Enqueue", "0000023456")});
    const Verified run = verify(dir, kSensors, {}, {"/SapTarn", "/Verify"});
    EXPECT_EQ(run.pane[0], verdictLine("FOUND", kVerifiedOk));
    EXPECT_EQ(run.pane[1], verdictLine("MOVED", kVerifiedOk));
}

}  // namespace q::monitoring::test
