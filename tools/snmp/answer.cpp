/*
 * Writes a sensor's answer or failure as the text lines its monitor expects. answerLines and
 * errorLines choose the format by the same Monitor value, and the three formats share the helpers
 * for states, units, keys and clean text. Nothing is kept between calls, and the lines carry no
 * line ends: whoever prints them adds these. Titles and channel names are cleaned here, but
 * values, units and descriptions go in as given, so whoever fills an Answer must keep tags and
 * line breaks out of them.
 */
#include "answer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace q::snmp {

namespace {

// Orion's script monitors take at most ten statistics; PRTG refuses an answer of more than 50
// channels.
constexpr std::size_t kOrionChannels = 10;
constexpr std::size_t kPrtgChannels = 50;

// Tests whether a state is present, not its value: state 0 still gives "0: ".
std::string statePrefix(const Channel& channel) {
    return channel.state ? std::to_string(*channel.state) + ": " : "";
}

// The three names listed go into the Unit tag, any other text becomes a custom unit, and an empty
// unit writes no tag.
std::string prtgUnit(const std::string& unit) {
    if (unit == "PerCent" || unit == "TimeResponse" || unit == "Count") return "<Unit>" + unit + "</Unit>";
    if (unit.empty()) return "";
    return "<CustomUnit>" + unit + "</CustomUnit>";
}

std::string shownUnit(const std::string& unit) {
    return unit.empty() || unit == "Count" ? "#" : unit;
}

// Orion and WhatsUp keys: letters and digits of the channel number, never a "-".
std::string key(std::size_t index) {
    // Counts from 1 and pads to two digits: index 0 gives "Chn01", 9 gives "Chn10" and 99 gives
    // "Chn100".
    const std::string number = std::to_string(index + 1);
    return "Chn" + std::string(number.size() < 2 ? 1 : 0, '0') + number;
}

// PRTG reads a value with a decimal point only when the channel says it is a float.
std::string floatTag(const std::string& value) {
    return value.find('.') == std::string::npos ? "" : "<Float>1</Float>";
}

// PRTG keys channels by name: a name seen before (several CPUs of one type) gets " #2", " #3", ...
std::vector<std::string> uniqueNames(const std::vector<Channel>& channels) {
    std::vector<std::string> names;
    for (const Channel& channel : channels) {
        // Names are compared after cleaning, because cleaning can make them equal: "a<b" and "a>b"
        // become "a_b" and "a_b #2".
        std::string name = safeText(channel.name);
        // Tries numbers until one is free, so a channel already called "Cpu #2" is not hit twice.
        for (int n = 2; std::find(names.begin(), names.end(), name) != names.end(); ++n)
            name = safeText(channel.name) + " #" + std::to_string(n);
        names.push_back(name);
    }
    return names;
}

// The monitor reads the whole output: the information lines belong to the /Info and /Check calls
// only (a line before the XML makes PRTG refuse the answer).
std::vector<std::string> prtgLines(const Answer& answer) {
    std::vector<std::string> lines = {"<Prtg>"};
    // Covers all channels, also those cut below, so that names[i] belongs to channels[i].
    const std::vector<std::string> names = uniqueNames(answer.channels);
    const std::size_t shown = std::min(answer.channels.size(), kPrtgChannels);
    for (std::size_t i = 0; i < shown; ++i) {
        const Channel& c = answer.channels[i];
        lines.push_back("<Result><Channel>" + statePrefix(c) + names[i] + "</Channel><Value>" + c.value + "</Value>" +
                        floatTag(c.value) + prtgUnit(c.unit) + "</Result>");
    }
    // Tells the reader about left-out channels: 60 of them give ", first 50 of 60".
    const std::string cut = shown < answer.channels.size()
                                ? ", first " + std::to_string(shown) + " of " + std::to_string(answer.channels.size())
                                : "";
    lines.push_back("<Text>" + safeText(answer.title) + " (" + answer.description + cut + ")</Text>");
    lines.push_back("</Prtg>");
    return lines;
}

// Each channel takes two lines tied together by the same key. As the key identifies the channel,
// repeated names need no number here.
std::vector<std::string> orionLines(const Answer& answer) {
    std::vector<std::string> lines = {"# Title: " + safeText(answer.title) + " (" + answer.description + ")"};
    for (std::size_t i = 0; i < answer.channels.size() && i < kOrionChannels; ++i) {
        const Channel& c = answer.channels[i];
        const std::string unit = c.unit.empty() || c.unit == "Count" ? "" : " (" + c.unit + ")";
        lines.push_back("Message." + key(i) + ": " + statePrefix(c) + safeText(c.name) + unit);
        lines.push_back("Statistic." + key(i) + ": " + c.value);
    }
    return lines;
}

// Writes every channel, without a limit. The unit bracket is always there, with "#" for a plain
// count.
std::vector<std::string> whatsUpLines(const Answer& answer) {
    std::vector<std::string> lines = {"# Title: " + safeText(answer.title) + " (" + answer.description + ")"};
    for (std::size_t i = 0; i < answer.channels.size(); ++i) {
        const Channel& c = answer.channels[i];
        lines.push_back("ConText." + key(i) + " " + c.value + ",<" + statePrefix(c) + safeText(c.name) + " (" +
                        shownUnit(c.unit) + ")>");
    }
    return lines;
}

}  // namespace

// Looks for the word anywhere in the value, minding case. An empty or unknown type ends up as
// PRTG.
Monitor monitorOfFileType(const std::string& fileType) {
    if (fileType.find("Halvo") != std::string::npos) return Monitor::Orion;
    if (fileType.find("Mirt") != std::string::npos) return Monitor::WhatsUp;
    return Monitor::Prtg;
}

// Replaces one character by one, so the length stays: "Cpu (1) <x>" becomes "Cpu [1] _x_".
std::string safeText(const std::string& text) {
    std::string safe;
    for (char c : text) {
        if (c == '<' || c == '>') c = '_';
        if (c == '\r' || c == '\n' || c == '\t') c = ' ';
        if (c == '(' || c == ')') c = c == '(' ? '[' : ']';
        safe += c;
    }
    return safe;
}

std::string numberText(double number) {
    // The bound keeps the cast inside the range of long long, beyond which it would be undefined.
    // Infinity equals its own floor, hence the finite test.
    if (std::isfinite(number) && std::floor(number) == number && std::fabs(number) < 1e18)
        return std::to_string(static_cast<long long>(number));
    char text[48];
    std::snprintf(text, sizeof text, "%.3f", number);
    std::string shown = text;
    while (shown.back() == '0') shown.pop_back();
    // The point is left over when rounding gave only zeros: 2.0004 goes from "2.000" to "2." to
    // "2", while 2.5 keeps its digit.
    if (shown.back() == '.') shown.pop_back();
    return shown;
}

std::vector<std::string> answerLines(Monitor monitor, const Answer& answer) {
    // PRTG leaves the switch and is handled below, which also gives the function a result for any
    // other value.
    switch (monitor) {
        case Monitor::Orion: return orionLines(answer);
        case Monitor::WhatsUp: return whatsUpLines(answer);
        case Monitor::Prtg: break;
    }
    return prtgLines(answer);
}

// Orion and WhatsUp get the failure as a channel with state 3 and value 0. Its key "Error" cannot
// clash with the "Chn" keys. PRTG has a tag of its own for errors, and its answer leaves the title
// out.
std::vector<std::string> errorLines(Monitor monitor, const std::string& title, const std::string& text) {
    const std::string message = safeText(text);
    switch (monitor) {
        case Monitor::Orion:
            return {"# Title: " + safeText(title), "Message.Error: 3: " + message, "Statistic.Error: 0"};
        case Monitor::WhatsUp: return {"# Title: " + safeText(title), "ConText.Error 0,<3: " + message + " (Error)>"};
        case Monitor::Prtg: break;
    }
    return {"<Prtg>", "<Error>1</Error>", "<Text>" + message + "</Text>", "</Prtg>"};
}

}  // namespace q::snmp
