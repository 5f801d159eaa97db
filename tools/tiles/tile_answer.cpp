/*
 * Turns the lines a sensor wrote into a Reading and judges that Reading by the tile's rules.
 * readAnswer collects each result block into one string and cuts the channel's fields out of it.
 * applyRules then compares values through holds, and react turns a rule that held into a state or
 * into a mark on the channel. The marks stay in the Reading for the caller, so the rules have to
 * run before anyone looks at colours or release flags.
 */
#include "tile_answer.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/text.h"
#include "sensors/result_format.h"

namespace q::tiles {

using platform::contains;
using platform::equalsIgnoringCase;
using sensors::textBetween;

namespace {

// The whole text has to be a number: "12,5" gives 12.5, but "5 %" gives nothing, and so does
// "1.234,5", which becomes "1.234.5" and stops strtod at the second point.
std::optional<double> numberOf(std::string text) {
    text = platform::trim(text);
    std::replace(text.begin(), text.end(), ',', '.');
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

bool holds(const std::string& left, const std::string& op, const std::string& right) {
    const auto a = numberOf(left);
    const auto b = numberOf(right);
    // One side that is no number is enough for a text comparison: "7" <> "high" holds, while "7" <
    // "high" does not.
    if (!a || !b) {
        if (op == "=") return equalsIgnoringCase(platform::trim(left), platform::trim(right));
        if (op == "<>") return !equalsIgnoringCase(platform::trim(left), platform::trim(right));
        return false;
    }
    if (op == "=") return *a == *b;
    if (op == "<>") return *a != *b;
    if (op == ">") return *a > *b;
    if (op == ">=") return *a >= *b;
    if (op == "<") return *a < *b;
    if (op == "<=") return *a <= *b;
    return false;
}

// Relies on TileState being declared from the mildest to the worst state.
TileState worse(TileState a, TileState b) {
    return static_cast<int>(a) > static_cast<int>(b) ? a : b;
}

// Applies the reaction of a rule that held; the state it asks for.
TileState react(const std::string& reaction, Channel* channel) {
    if (reaction == "Warning") return TileState::Warning;
    if (reaction == "Set Alert") return TileState::Alert;
    // Rules on the number of items or the response time have no channel, so a colour or a release
    // has nothing to act on there.
    if (!channel) return TileState::Ok;
    // The reactions that release the tile's value trace, value mail and value program start.
    static const std::pair<const char*, bool Channel::*> releases[] = {
        {"<Trace>", &Channel::traced}, {"<Mail>", &Channel::mailed}, {"<Exec>", &Channel::executed}};
    for (const auto& [name, flag] : releases)
        if (reaction == name) channel->*flag = true;
    // What is left and does not begin with "<" is taken as a colour name; it marks the channel
    // without raising the state.
    if (!platform::startsWith(reaction, "<")) channel->colour = reaction;
    return TileState::Ok;
}

}  // namespace

Reading readAnswer(const std::vector<std::string>& lines) {
    Reading reading;
    std::string block;
    bool inResult = false;
    for (const std::string& raw : lines) {
        const std::string line = platform::trim(raw);
        if (contains(line, "<Text>")) reading.text = textBetween(line, "<Text>", "<");
        // Uses the text only if it came on this line or an earlier one; otherwise the general
        // message stands.
        if (contains(line, "<Error>") && textBetween(line, "<Error>", "<") != "0")
            reading.error = reading.text.empty() ? "Sensor reports an error" : reading.text;
        if (contains(line, "<Result>")) {
            inResult = true;
            block.clear();
        }
        // Joining the lines lets a block span several lines or sit on one, since the fields are
        // cut from the whole block.
        if (inResult) block += line;
        if (inResult && contains(line, "</Result>")) {
            inResult = false;
            std::string unit = textBetween(block, "<CustomUnit>", "<");
            // A custom unit takes precedence; the plain unit only fills in when there is none.
            if (unit.empty()) unit = textBetween(block, "<Unit>", "<");
            reading.channels.push_back(
                {textBetween(block, "<Channel>", "<"), textBetween(block, "<Value>", "<"), unit, {}, false});
        }
    }
    if (reading.error.empty() && reading.channels.empty()) reading.error = "No Resulting available...";
    return reading;
}

// Flags are only ever set here, never cleared, so a rule that has stopped holding loses its mark
// only through a fresh Reading. A Warning after an Alert leaves the state at Alert.
TileState applyRules(Reading& reading, const std::vector<dashboards::OrvRule>& rules, long responseSeconds) {
    TileState state = TileState::Ok;
    for (const dashboards::OrvRule& rule : rules) {
        const std::string item = platform::trim(rule.item);
        if (item == "<No of Items>" || item == "<Response>") {
            const long measured =
                item == "<Response>" ? responseSeconds : static_cast<long>(reading.channels.size());
            if (holds(std::to_string(measured), rule.op, rule.value))
                state = worse(state, react(rule.reaction, nullptr));
            continue;
        }
        for (Channel& channel : reading.channels) {
            const bool named = item == "<All Items>" || item == "*" || equalsIgnoringCase(item, channel.name);
            if (named && holds(channel.value, rule.op, rule.value))
                state = worse(state, react(rule.reaction, &channel));
        }
    }
    return state;
}

}  // namespace q::tiles
