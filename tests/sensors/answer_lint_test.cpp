// Each lint rule with an answer that triggers it and one that does not.
#include "sensors/answer_lint.h"

#include <gtest/gtest.h>

namespace q::sensors::test {

namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

std::string xmlChannels(int count, const std::string& extra = "") {
    std::string answer = "<prtg>\n";
    for (int i = 1; i <= count; ++i)
        answer += "  <result><channel>Lane " + std::to_string(i) + "</channel><value>" + std::to_string(i) +
                  "</value>" + extra + "</result>\n";
    return answer + "</prtg>\n";
}

std::string orionPairs(int count) {
    std::string answer;
    for (int i = 1; i <= count; ++i)
        answer += "Statistic.Bay" + std::to_string(i) + ": " + std::to_string(i) + "\nMessage.Bay" +
                  std::to_string(i) + ": Bay " + std::to_string(i) + "\n";
    return answer;
}

// The defaults describe a run that gives no reason for a warning: exit code 0, one second and
// nothing on standard error. A case then names only the fact it is about.
RunFacts ran(int exitCode = 0, std::chrono::milliseconds time = 1s, Lines errors = {}) {
    return {"Quandrel.Wxx", exitCode, time, std::move(errors)};
}

// A pair of nearly equal answers or runs for one rule. The triggering one may break that rule
// alone, because exactly one warning is expected from it, and the clean one must give none.
struct Rule {
    const char* name;
    AnswerFormat monitor;
    std::string triggering;
    RunFacts triggeringRun;
    std::string clean;
    RunFacts cleanRun;
    // An empty text means that only the number of warnings is compared here.
    std::string warning;
};

// Has to stay above kRules, whose initializer copies and joins it: namespace-scope objects in one
// source file are initialized in the order of their definitions.
const std::string kOneChannel = "<prtg><result><channel>Lane</channel><value>4</value></result></prtg>\n";

const Rule kRules[] = {
    {"stray output before XML", AnswerFormat::Prtg, "loading driver\n" + kOneChannel, {}, kOneChannel, {},
     "Warning - line 1: output before the XML; PRTG cannot read the answer and shows the sensor as down"},
    {"stray output before JSON", AnswerFormat::Prtg, "ok\n{\"prtg\": {\"text\": \"t\"}}", {},
     "{\"prtg\": {\"text\": \"t\"}}", {},
     "Warning - line 1: output before the JSON; PRTG cannot read the answer and shows the sensor as down"},
    {"invalid XML", AnswerFormat::Prtg, "<prtg>\n<result>\n<channel>Lane</channel>\n</prtg>\n", {}, kOneChannel, {},
     "Warning - line 4: invalid XML (Start-end tags mismatch); PRTG cannot read the answer and shows the sensor "
     "as down"},
    {"invalid JSON", AnswerFormat::Prtg, "{\"prtg\": {\n\"text\": \"t\",\n}}", {}, "{\"prtg\": {\"text\": \"t\"}}",
     {}, ""},
    {"more than 50 channels", AnswerFormat::Prtg, xmlChannels(51), {}, xmlChannels(50), {},
     "Warning - line 52: 51 channels, more than 50; PRTG refuses the answer and shows the sensor as down"},
    {"duplicate channel names", AnswerFormat::Prtg,
     "<prtg>\n<result><channel>Lane</channel><value>1</value></result>\n"
     "<result><channel>LANE</channel><value>2</value></result>\n</prtg>",
     {},
     "<prtg>\n<result><channel>Lane</channel><value>1</value></result>\n"
     "<result><channel>Lane 2</channel><value>2</value></result>\n</prtg>",
     {},
     "Warning - line 3: channel \"LANE\" again (first on line 2); PRTG keys channels by name, so both write into "
     "one channel"},
    {"non-integer value without float", AnswerFormat::Prtg,
     "<prtg>\n<result><channel>Load</channel><value>0.75</value></result>\n</prtg>", {},
     "<prtg>\n<result><channel>Load</channel><value>0.75</value><float>1</float></result>\n</prtg>", {},
     "Warning - line 2: value \"0.75\" of channel \"Load\" is not an integer and <Float>1</Float> is missing; "
     "PRTG rejects the value"},
    {"limit without LimitMode", AnswerFormat::Prtg,
     "<prtg>\n<result><channel>Load</channel><value>7</value><LimitMaxError>9</LimitMaxError></result>\n</prtg>", {},
     "<prtg>\n<result><channel>Load</channel><value>7</value><LimitMaxError>9</LimitMaxError>"
     "<LimitMode>1</LimitMode></result>\n</prtg>",
     {},
     "Warning - line 2: channel \"Load\" sets a limit without <LimitMode>1</LimitMode>; PRTG ignores the limit"},
    {"error answer", AnswerFormat::Prtg, "<prtg>\n  <error>1</error>\n  <text>Gate jammed</text>\n</prtg>", {},
     "<prtg>\n  <error>0</error>\n  <text>Gate open</text>\n</prtg>", {},
     "Warning - line 2: the answer reports an error (<Error>1</Error>); PRTG shows the sensor as down with the "
     "message \"Gate jammed\""},
    {"more than 10 Orion statistics", AnswerFormat::Orion, orionPairs(11), {}, orionPairs(10), {},
     "Warning - line 21: 11 statistic pairs, more than 10; Orion reads the first 10 and ignores \"Bay11\" and the "
     "rest"},
    {"non-zero exit code", AnswerFormat::Orion, orionPairs(1), ran(1), orionPairs(1), ran(0),
     "Warning - exit code 1: Orion takes it as down"},
    {"output on standard error", AnswerFormat::WhatsUp, "ConText.Dock 3,<Dock (#)>", ran(0, 1s, {"no printer"}),
     "ConText.Dock 3,<Dock (#)>", ran(),
     "Warning - standard error line 1 of 1: \"no printer\"; WhatsUp Gold reads standard output only, this text is "
     "lost"},
    {"run longer than the default timeout", AnswerFormat::Prtg, kOneChannel, ran(0, 61s), kOneChannel, ran(0, 59s),
     "Warning - run time 61.000 s: longer than PRTG's default timeout of 60 s; PRTG stops the program and shows "
     "the sensor as down"},
};

// Parses for the same monitor it lints for, so layout and rules cannot come from different
// monitors.
Lines lint(const std::string& answer, AnswerFormat monitor, const RunFacts& facts) {
    return lintAnswer(parseAnswer(answer, monitor), monitor, facts);
}

}  // namespace

TEST(AnswerLint, EachRuleWarnsOnlyWhenItsCaseIsThere) {
    for (const Rule& rule : kRules) {
        SCOPED_TRACE(rule.name);
        const Lines warnings = lint(rule.triggering, rule.monitor, rule.triggeringRun);
        // Has to stop the test, because front() needs an element. A count of one also shows that
        // no second rule answers to the same input.
        ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
        if (!rule.warning.empty()) {
            EXPECT_EQ(warnings.front(), rule.warning);
        }
        EXPECT_EQ(lint(rule.clean, rule.monitor, rule.cleanRun), Lines{});
    }
}

TEST(AnswerLint, TheProductLinesOwnErrorAnswerStandsAlone) {
    // The error flag is set here too, yet no warning is expected. Unlike "Gate jammed" in kRules,
    // the text itself begins with "Error".
    EXPECT_EQ(lint("<Prtg>\n<Error>1</Error>\n<Text>Error logon refused</Text>\n</Prtg>\n", AnswerFormat::Prtg, {}),
              Lines{});
}

TEST(AnswerLint, InvalidJsonNamesItsLine) {
    const Lines warnings = lint("{\"prtg\": {\n\"text\": \"t\",\n}}", AnswerFormat::Prtg, {});
    ASSERT_EQ(warnings.size(), 1u);
    // The words in brackets are the parser's own. Checking only what stands before and after them
    // keeps the test independent of their wording.
    EXPECT_TRUE(warnings.front().starts_with("Warning - line 3: invalid JSON (")) << warnings.front();
    EXPECT_TRUE(warnings.front().ends_with("); PRTG cannot read the answer and shows the sensor as down"));
}

TEST(AnswerLint, EachMonitorHasItsTimeout) {
    EXPECT_EQ(monitorDefaults(AnswerFormat::Prtg).timeout, 60s);
    for (AnswerFormat monitor : {AnswerFormat::Prtg, AnswerFormat::Orion, AnswerFormat::WhatsUp}) {
        // The cast brings the timeout to the milliseconds that ran() takes and lets the second
        // check below go exactly one step past it.
        const auto limit = std::chrono::duration_cast<std::chrono::milliseconds>(monitorDefaults(monitor).timeout);
        // The limit is inclusive: PRTG's 60.000 s passes and 60.001 s warns. The empty answer
        // causes no warning itself, so the single one in the next check comes from the run time.
        EXPECT_EQ(lint("", monitor, ran(0, limit)), Lines{});
        EXPECT_EQ(lint("", monitor, ran(0, limit + 1ms)).size(), 1u);
    }
}

}  // namespace q::sensors::test
