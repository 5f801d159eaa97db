/*
 * Turns a parsed sensor answer and the facts of its run into warning lines that say what the
 * monitor would do with them. The entry point lintAnswer hands one warning list through the
 * helpers, which only append, so the warnings come out in the order of the calls: readability and
 * channels for a PRTG answer, then statistics, then the run. The run checks take the monitor's
 * name and timeout from the table through monitorDefaults. A separate yes/no test,
 * runNeedsAttention, repeats the conditions of the run checks without building text.
 */
#include "sensors/answer_lint.h"

#include <map>

#include "platform/text.h"

namespace q::sensors {

using namespace std::chrono_literals;

namespace {

// PRTG: the EXE/Script Advanced sensor's default timeout (60 s).
// Orion and WhatsUp Gold: assumed defaults, not checked against the monitors' documentation; their
// own timeout setting decides.
constexpr MonitorDefaults kMonitors[] = {
    {AnswerFormat::Prtg, "PRTG", 60s},
    {AnswerFormat::Orion, "Orion", 120s},
    {AnswerFormat::WhatsUp, "WhatsUp Gold", 60s},
};

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string atLine(int line) {
    return "Warning - line " + std::to_string(line) + ": ";
}

// A tag as the answer's own notation writes it.
std::string tag(const ParsedAnswer& parsed, const std::string& name, const std::string& value) {
    // JSON gets the key in lower case and the value bare, so Float and 1 become "float": 1; XML
    // keeps the name's spelling as passed.
    return parsed.json ? quoted(platform::toLower(name)) + ": " + value : "<" + name + ">" + value + "</" + name + ">";
}

// An empty value counts as an integer, so a channel without a value draws no warning about its
// type. Only the success of the parse matters; the number is dropped.
bool isInteger(const std::string& value) {
    long number = 0;
    return value.empty() || platform::parseInt(value, number);
}

void lintReadability(std::vector<std::string>& warnings, const ParsedAnswer& parsed) {
    const std::string notation = parsed.json ? "JSON" : "XML";
    // Tested apart from the invalid text below, so one answer can draw both warnings.
    if (parsed.strayLine > 0)
        warnings.push_back(atLine(parsed.strayLine) + "output before the " + notation +
                           "; PRTG cannot read the answer and shows the sensor as down");
    if (!parsed.invalid.empty())
        warnings.push_back(atLine(parsed.invalidLine) + "invalid " + notation + " (" + parsed.invalid +
                           "); PRTG cannot read the answer and shows the sensor as down");
}

void lintChannels(std::vector<std::string>& warnings, const ParsedAnswer& parsed) {
    // Index 50 is the 51st channel, the first one over the limit; it exists because the size is
    // above 50.
    if (parsed.channels.size() > kPrtgChannelLimit)
        warnings.push_back(atLine(parsed.channels[kPrtgChannelLimit].line) + std::to_string(parsed.channels.size()) +
                           " channels, more than 50; PRTG refuses the answer and shows the sensor as down");
    std::map<std::string, int> firstLines;
    for (const PrtgChannel& channel : parsed.channels) {
        const auto [first, fresh] = firstLines.emplace(platform::toLower(channel.name), channel.line);
        if (!fresh)
            warnings.push_back(atLine(channel.line) + "channel " + quoted(channel.name) + " again (first on line " +
                               std::to_string(first->second) +
                               "); PRTG keys channels by name, so both write into one channel");
        // The float flag switches this check off entirely, whatever the value holds.
        if (!channel.isFloat && !isInteger(channel.value))
            warnings.push_back(atLine(channel.line) + "value " + quoted(channel.value) + " of channel " +
                               quoted(channel.name) + " is not an integer and " + tag(parsed, "Float", "1") +
                               " is missing; PRTG rejects the value");
        if (channel.hasLimit && !channel.limitMode)
            warnings.push_back(atLine(channel.line) + "channel " + quoted(channel.name) + " sets a limit without " +
                               tag(parsed, "LimitMode", "1") + "; PRTG ignores the limit");
    }
    // The product line's own error answers have always been shown as their text alone, in red.
    if (parsed.error && parsed.layout != AnswerLayout::LineForm)
        warnings.push_back(atLine(parsed.errorLine) + "the answer reports an error (" + tag(parsed, "Error", "1") +
                           "); PRTG shows the sensor as down with the message " + quoted(parsed.text));
}

void lintStatistics(std::vector<std::string>& warnings, const ParsedAnswer& parsed) {
    // With 12 pairs, index 10 is the eleventh, the first that Orion ignores; one warning names it
    // and covers the rest.
    if (parsed.statistics.size() <= kOrionStatisticLimit) return;
    const OrionStatistic& first = parsed.statistics[kOrionStatisticLimit];
    warnings.push_back(atLine(first.line) + std::to_string(parsed.statistics.size()) +
                       " statistic pairs, more than 10; Orion reads the first 10 and ignores " +
                       quoted(first.key) + " and the rest");
}

// Strictly longer: a PRTG run of exactly 60 s is not over time.
bool overTime(const RunFacts& facts, AnswerFormat monitor) {
    return facts.runTime > monitorDefaults(monitor).timeout;
}

void lintRun(std::vector<std::string>& warnings, AnswerFormat monitor, const RunFacts& facts) {
    // Without a run, the exit code, error text and run time say nothing, so none of them is
    // judged.
    if (!facts.ran()) return;
    const MonitorDefaults defaults = monitorDefaults(monitor);
    const std::string name = defaults.name;
    if (facts.exitCode != 0)
        warnings.push_back("Warning - exit code " + std::to_string(facts.exitCode) + ": " + name +
                           " takes it as " + exitMeaning(monitor, facts.exitCode).meaning);
    if (!facts.standardError.empty())
        warnings.push_back("Warning - standard error line 1 of " + std::to_string(facts.standardError.size()) + ": " +
                           quoted(facts.standardError.front()) + "; " + name +
                           " reads standard output only, this text is lost");
    if (overTime(facts, monitor))
        warnings.push_back("Warning - run time " + secondsText(facts.runTime) + ": longer than " + name +
                           "'s default timeout of " + std::to_string(defaults.timeout.count()) + " s; " + name +
                           " stops the program and shows the sensor as down");
}

}  // namespace

MonitorDefaults monitorDefaults(AnswerFormat monitor) {
    // A monitor without a row in the table falls back to the first row, PRTG, so keep that row
    // first.
    for (const MonitorDefaults& defaults : kMonitors)
        if (defaults.monitor == monitor) return defaults;
    return kMonitors[0];
}

// True exactly when lintRun would add a warning; a condition changed in one must change in the
// other.
bool runNeedsAttention(const RunFacts& facts, AnswerFormat monitor) {
    return facts.ran() && (facts.exitCode != 0 || !facts.standardError.empty() || overTime(facts, monitor));
}

std::vector<std::string> lintAnswer(const ParsedAnswer& parsed, AnswerFormat monitor, const RunFacts& facts) {
    std::vector<std::string> warnings;
    if (parsed.prtg) {
        lintReadability(warnings, parsed);
        lintChannels(warnings, parsed);
    }
    lintStatistics(warnings, parsed);
    lintRun(warnings, monitor, facts);
    return warnings;
}

}  // namespace q::sensors
