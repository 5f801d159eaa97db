/*
 * Turns the lines of a sensor's answer into list rows, in one of three layouts that answerFormat
 * derives from the mode tag, and reads the channel list of a PRTG server. The Orion and WhatsUp
 * readers gather four fields in a LineReading and add a row as soon as all are set; the PRTG
 * reader collects a text record until its closing tag. The readers also keep the raw lines and
 * note format problems beside the rows. assignStates works on finished rows: it picks their
 * pictures and derives the state column from them, so it has to run after a reader.
 */
#include "sensors/result_answers.h"

#include <array>

#include "platform/text.h"
#include "sensors/result_format.h"
#include "ui/images.h"

namespace q::sensors {

using platform::contains;
using platform::startsWith;
using platform::trim;

namespace img = ui::img;

namespace {

constexpr int kMaxOrionRows = 10;

// The five sub-items are name, value, unit, state and the name again. assignStates fills the state
// at index 3, and readServerChannels puts its own text at index 4; "." means not set.
ui::ListRow resultRow(const std::string& caption, int image, const std::string& name,
                      const std::string& value, const std::string& unit, const std::string& state = ".") {
    return {caption, image, {name, value, unit, state, name}};
}

// A value as the list shows it; the text as it came, and the error mark, when it is no number.
std::string shownValue(const std::string& text, bool& error) {
    if (auto formatted = formatValue(text)) return *formatted;
    error = true;
    return text;
}

// A "/xDec" unit shows the value's bits as "States".
void applyBitPattern(std::string& value, std::string& unit, bool& error) {
    if (unit != "/xDec") return;
    unit = "States";
    // When no bits can be made of the value, it stays as it was and the error mark is set, but the
    // unit already reads "States".
    if (auto bits = bitPattern(value))
        value = *bits;
    else
        error = true;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. `from` must not be empty.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// ---- Orion and WhatsUp Gold: four fields that complete a row ----

struct Fields {
    // "." means not read yet, so a field whose real content is "." keeps the row open, while an
    // empty text counts as read.
    std::string key = ".", text = ".", value = ".", unit = ".";
    bool complete() const { return key != "." && text != "." && value != "." && unit != "."; }
};

// Lives for a whole answer: `fields` starts afresh after each row, while the channel number and
// the two flags carry on to the end.
struct LineReading {
    Answer answer;
    Fields fields;
    int channel = 0;
    bool formatFlag = false;
    bool identFlag = false;
};

// What every Orion and WhatsUp Gold line goes through first.
void readCommonLine(LineReading& reading, const std::string& line) {
    Answer& answer = reading.answer;
    answer.raw.push_back(line);
    // A PRTG tag anywhere in the line marks the answer as being in the wrong layout, yet the line
    // is still read; the reader reports the problem once at the end.
    for (const char* tag : {"<Prtg>", "</Prtg>", "<Text>", "</Text>"})
        if (contains(line, tag)) reading.formatFlag = true;
    // Columns count from 1, so column 7 is the first character behind "<Text>" and the word
    // "Error" stays in the text. A later error line replaces an earlier one.
    if (startsWith(line, "<Text>Error "))
        answer.errorText = textBefore(platform::colsFrom(line, 7), "</Text>");
    if (startsWith(line, "# ")) answer.texts.push_back(" " + platform::colsFrom(line, 9));
}

// A "-" in a key is noted for every family but S7. The Orion reader reports it in any case, the
// WhatsUp reader when its setting asks for key checks.
void noteKey(LineReading& reading, const std::string& key, const AnswerSetting& setting) {
    reading.fields.key = key;
    if (!setting.s7 && contains(key, "-")) reading.identFlag = true;
}

// Called after every line, so a row appears at the line that brings its fourth field. The counter
// is raised first, which makes 1 the first channel, and clearing the fields keeps the next line
// from completing the same row again.
void addRowWhenComplete(LineReading& reading, const AnswerSetting& setting) {
    Fields& f = reading.fields;
    if (!f.complete()) return;
    std::string text = capitaliseWord(f.text);
    std::string value = f.value;
    std::string unit = capitaliseWord(f.unit);
    applyBitPattern(value, unit, reading.answer.valueError);
    reading.answer.rows.push_back(
        resultRow(channelCaption(++reading.channel), setting.commandImage, text, value, unit));
    f = Fields();
}

void readOrionMessage(LineReading& reading, const std::string& line, const AnswerSetting& setting) {
    noteKey(reading, textBefore(platform::colsFrom(line, 9), ":"), setting);
    Fields& f = reading.fields;
    f.text = textAfter(line, ": ");
    f.unit = "#";
    // The bracket holds the unit: "Message.Cpu: Load (PerCent)" first gives the text "Load
    // (PerCent)", then "PerCent)" without its last character, and ends as text "Load" with unit
    // "%". Without a bracket the unit stays "#".
    if (contains(f.text, " (")) {
        std::string unit = textAfter(f.text, " (");
        if (!unit.empty()) unit.pop_back();
        f.unit = replaceAll(unit, "PerCent", "%");
        f.text = textBefore(f.text, " (");
    }
}

// The name behind "Statistic." is not compared with the key of the message, so the value goes to
// whichever row is open. Message and statistic lines must therefore come in pairs. An empty value
// becomes "0", so the row can still be completed.
void readOrionStatistic(LineReading& reading, const std::string& line) {
    std::string value = textAfter(line, ": ");
    if (value.empty()) value = "0";
    reading.fields.value = shownValue(value, reading.answer.valueError);
}

// "> " lines, optionally with a state prefix ("> 2: name: value unit"). The line is complete in
// itself, so it also stands for the key.
void readWhatsUpState(LineReading& reading, const std::string& line) {
    // "> 2: Disk: 80 %" gives state "2" and the body "> Disk: 80 %", hence text "2: Disk", value
    // "80" and unit "%". The state goes back before the name because readNamePrefix looks for it
    // there. The std::min keeps substr within a line of four characters such as "> 2:".
    std::string body = line;
    std::string state;
    if (line.size() > 3 && line[3] == ':') {
        state = line.substr(2, 1);
        body = line.substr(0, 2) + line.substr(std::min(line.size(), std::size_t{5}));
    }
    Fields& f = reading.fields;
    f.text = textBefore(platform::colsFrom(body, 3), ": ");
    if (!state.empty()) f.text = state + ": " + f.text;
    const std::string measured = textAfter(body, ": ");
    f.value = textBefore(measured, " ");
    f.unit = textAfter(measured, " ");
    f.key = f.text;
}

// One line brings all four fields: "ConText.Cpu 12,<Load (%)>" gives key "Cpu", value "12", text
// "Load" and unit "%".
void readWhatsUpContext(LineReading& reading, const std::string& line, const AnswerSetting& setting) {
    noteKey(reading, textBefore(platform::colsFrom(line, 9), " "), setting);
    const std::string rest = textAfter(line, " ");
    Fields& f = reading.fields;
    std::string value = textBefore(rest, ",");
    if (value.empty()) value = "0";
    f.value = shownValue(value, reading.answer.valueError);
    f.text = textBetween(rest, "<", " (");
    f.unit = textBetween(rest, " (", ")");
}

// ---- PRTG ----

enum Tag { OpenPrtg, ClosePrtg, OpenText, CloseText };

// "</Text>" is looked for anywhere because it usually closes the line its text stands on; the
// other three tags count at the start of a line. A tag counts once per line.
void countTags(std::array<int, 4>& counts, const std::string& line) {
    if (startsWith(line, "<Prtg>")) ++counts[OpenPrtg];
    if (startsWith(line, "</Prtg>")) ++counts[ClosePrtg];
    if (startsWith(line, "<Text>")) ++counts[OpenText];
    if (contains(line, "</Text>")) ++counts[CloseText];
}

// The title text of a "<Text>" line: the sensor's name without its explanation in brackets.
std::string textOfTextRecord(std::string text, const AnswerSetting& setting) {
    if (const auto tag = text.find("<Text>"); tag != std::string::npos) text.erase(tag, 6);
    if (setting.s7) {
        if (const auto close = text.find("</Text>"); close != std::string::npos) text.erase(close, 7);
        return textBefore(text, " (");
    }
    // Outside S7, a text with two brackets keeps the first: "Disk (C) (free space)" becomes "Disk
    // (C)", and "Disk (free space)" becomes "Disk". SNMP cuts at the first bracket in both cases.
    // A text without a bracket gives an empty title.
    const auto first = text.find(" (");
    if (first == std::string::npos) return {};
    const auto second = text.find(" (", first + 2);
    text = text.substr(0, second == std::string::npos ? first : second);
    if (setting.snmp && !text.empty()) text = textBefore(text, " (");
    return text;
}

// Later checks overrule earlier ones: a volume size wins over a custom unit, and that over the
// plain unit; with none of them recognised the unit is "#".
std::string prtgUnit(const std::string& record) {
    std::string unit = "#";
    if (contains(record, "<Unit>PerCent</Unit>")) unit = "%";
    if (contains(record, "<Unit>TimeResponse</Unit>")) unit = "mSec";
    if (contains(record, "<CustomUnit>PerCent</CustomUnit>"))
        unit = "%";
    else if (contains(record, "<CustomUnit>TimeResponse</CustomUnit>"))
        unit = "mSec";
    else if (contains(record, "<CustomUnit>"))
        unit = textBetween(record, "<CustomUnit>", "<");
    if (contains(record, "<VolumeSize>")) unit = textBetween(record, "<VolumeSize>", "<");
    return unit;
}

// Columns 4 to 19 skip a three-character prefix such as "1: ", so the name is recognised while its
// state is still in front of it.
bool isContextSwitches(const std::string& name) {
    return platform::cols(name, 4, 19) == "Context Switches" || platform::cols(name, 4, 14) == "Context(s) ";
}

void readPrtgRecord(Answer& answer, const std::string& record, int& channel, const AnswerSetting& setting) {
    bool error = false;
    std::string caption, name, value;
    if (contains(record, "<Value>")) {
        value = textBetween(record, "<Value>", "<");
        // An empty value element counts as zero and not as an error.
        value = shownValue(value.empty() ? "0" : value, error);
    }
    if (contains(record, "<Channel>")) {
        caption = channelCaption(channel++);
        name = textBetween(record, "<Channel>", "<");
    }
    std::string unit = prtgUnit(record);
    applyBitPattern(value, unit, error);
    // Noted for the answer before the sensor list clears the row's own mark below, so the error is
    // not lost there.
    answer.valueError = answer.valueError || error;

    int image = setting.commandImage;
    if (startsWith(name, "* ")) image = img::TextNone;
    if (error) image = img::ValueError;
    if (setting.sensorList) {
        // In a sensor list the part before ", " is the sensor and becomes the caption; the rest
        // stays as the row's name.
        caption = capitaliseWord(textBefore(name, ", "));
        if (contains(name, ", ")) name = textAfter(name, ", ");
        image = img::CommandPlaceholder;
        answer.sensorNames.push_back(" " + caption);
        error = false;
    }
    name = capitaliseWord(name);
    // S7 addresses are written in capitals up to and including the colon, what follows is kept:
    // "db10:Temp" becomes "DB10:Temp". Names beginning with "Flag" are left alone.
    if (setting.s7 && contains(name, ":") && !startsWith(name, "Flag")) {
        const auto colon = name.find(':') + 1;
        name = platform::toUpper(name.substr(0, colon)) + name.substr(colon);
    }
    // A negative count of context switches is shown as 0.
    if (isContextSwitches(name) && startsWith(value, "-")) value = "0";
    answer.rows.push_back(resultRow(caption, image, name, value, error ? "Error" : capitaliseWord(unit)));
}

// ---- States ----

// 29 (a PRTG server channel) and 66 count as no state; 62 to 64 as the states 1 to 3.
int stateOfFirstPicture(int image, int n) {
    switch (image) {
        case img::PrtgChannel:
        case img::ValueNone:
            return 0;
        case img::ValueGreen:
            return 1;
        case img::ValueYellow:
            return 2;
        case img::ValueRed:
            return 3;
        default:
            return n;
    }
}

// The distance readNamePrefix adds to reach another set of pictures. If several parts match, the
// last check wins.
int parameterOffset(const std::string& parameter) {
    int offset = 0;
    if (contains(parameter, "/Count")) offset = 12;
    if (contains(parameter, "/Entr")) offset = 44;
    if (contains(parameter, "/Note")) offset = 6;
    if (contains(parameter, "/Stat")) offset = 12;
    return offset;
}

// The way back from picture to state digit. A picture not listed here gives ".", which on the
// first row makes assignStates use cycling colours instead of states.
std::string stateOfPicture(int image) {
    switch (image) {
        case img::StateNone:
        case img::TextNone:
        case img::ValueNone:
            return "0";
        case img::StateGreen:
        case img::TextGreen:
        case img::ValueGreen:
            return "1";
        case img::StateYellow:
        case img::TextYellow:
        case img::ValueYellow:
            return "2";
        case img::StateRed:
        case img::TextRed:
        case img::ValueRed:
            return "3";
        default:
            return ".";
    }
}

bool isStateDigit(const std::string& text) {
    return text.size() == 1 && text[0] >= '0' && text[0] <= '3';
}

// "0: " to "3: " before a name carry its state; with "* " after them the row is a text.
void readNamePrefix(ui::ListRow& row, const StateSetting& setting, int offset) {
    // A reference into the row, so the erase at the end shortens the name shown. A name that does
    // not start with a digit from 0 to 3 and ": " leaves the row untouched.
    std::string& name = row.subItems[0];
    if (name.size() < 3 || !isStateDigit(name.substr(0, 1)) || name.substr(1, 2) != ": ") return;
    const int digit = name[0] - '0';
    if (startsWith(name.substr(3), "* ")) {
        static constexpr int kTexts[] = {img::TextNone, img::TextGreen, img::TextYellow, img::TextRed};
        row.image = kTexts[digit];
    } else if (digit == 0) {
        row.image = setting.accessKind ? img::Neutral : img::ValueNone;
    } else {
        // Relies on the green, yellow and red pictures being numbered in sequence: "3: Disk" with
        // offset 0 gives ValueGreen + 2, and with the "/Note" offset of 6 it gives ValueGreen + 8.
        row.image = img::ValueGreen + digit - 1 + offset;
    }
    name.erase(0, 3);
}

}  // namespace

// Any tag not named here is read as PRTG.
AnswerFormat answerFormat(const std::string& modeTag) {
    if (modeTag == "SapHalvo" || modeTag == "SpsHalvo" || modeTag == "SnmHalvo") return AnswerFormat::Orion;
    if (modeTag == "SapMirt" || modeTag == "SpsMirt" || modeTag == "SnmMirt") return AnswerFormat::WhatsUp;
    return AnswerFormat::Prtg;
}

Answer readOrionAnswer(const std::vector<std::string>& lines, const AnswerSetting& setting) {
    LineReading reading;
    for (const std::string& raw : lines) {
        const std::string line = trim(raw);
        readCommonLine(reading, line);
        if (startsWith(line, "Message.")) readOrionMessage(reading, line, setting);
        if (startsWith(line, "Statistic.")) readOrionStatistic(reading, line);
        addRowWhenComplete(reading, setting);
    }
    Answer& answer = reading.answer;
    if (reading.formatFlag) answer.problems.push_back(kFormatProblem);
    if (reading.identFlag)
        answer.problems.push_back("Syntax-Error at Coding !\r\rPlease Check the Ident-Tags !");
    // Rows beyond the tenth are kept in the answer; their number is merely reported.
    if (answer.rows.size() > kMaxOrionRows)
        answer.problems.push_back("Item-Error at Coding\rPlease Check the Message-Lines !");
    return answer;
}

Answer readWhatsUpAnswer(const std::vector<std::string>& lines, const AnswerSetting& setting) {
    LineReading reading;
    for (const std::string& raw : lines) {
        const std::string line = trim(raw);
        readCommonLine(reading, line);
        if (startsWith(line, "> ")) readWhatsUpState(reading, line);
        if (startsWith(line, "ConText.")) readWhatsUpContext(reading, line, setting);
        addRowWhenComplete(reading, setting);
    }
    Answer& answer = reading.answer;
    if (reading.formatFlag) answer.problems.push_back(kFormatProblem);
    if (reading.identFlag && setting.whatsUpKeys)
        answer.problems.push_back("Syntax-Error at Coding !\r\rPlease Check the Identification-Tags !");
    return answer;
}

Answer readPrtgAnswer(const std::vector<std::string>& lines, const AnswerSetting& setting) {
    Answer answer;
    std::array<int, 4> tags{};
    // Holds the parts of one result; a leading "!" marks it as finished. The lines
    // "<Result><Channel>Cpu</Channel>", "<Value>12</Value>" and "</Result>" are joined and get the
    // "!" at the third, which yields one row. A text line is finished at once and discards
    // whatever was collected before it.
    std::string record;
    int channel = 1;
    for (const std::string& raw : lines) {
        const std::string line = trim(raw);
        answer.raw.push_back(line);
        const bool textLine = startsWith(line, "<Text>");
        if (textLine) record = "!" + line;
        countTags(tags, line);
        // "<Channel>" is not in this list, so a channel name is picked up when it stands on a line
        // that begins with one of these tags.
        for (const char* tag : {"<Result>", "<Value>", "<Unit>", "<CustomUnit>", "<VolumeSize>"})
            if (startsWith(line, tag)) record += line;
        if (contains(line, "</Result>")) record = "!" + record;
        if (!startsWith(record, "!")) continue;
        if (textLine)
            answer.texts.push_back(" " + textOfTextRecord(record.substr(1), setting));
        else
            readPrtgRecord(answer, record, channel, setting);
        record.clear();
    }
    if (tags[OpenPrtg] != 1 || tags[ClosePrtg] != 1) answer.problems.push_back(kPrtgTagProblem);
    if (tags[OpenText] != 1 || tags[CloseText] != 1) answer.problems.push_back(kTextTagProblem);
    answer.tagProblem = true;
    return answer;
}

ServerChannels readServerChannels(const std::vector<std::string>& lines) {
    ServerChannels channels;
    // A name on one of the last lines has no value lines after it; reading past the end then gives
    // an empty text instead of going out of range.
    const auto lineAt = [&lines](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (!trim(line).empty()) channels.raw.push_back(trim(line));
        // A name beginning with "&" is passed over, and the "<name_raw>" line supplies it. The
        // value is expected one line and the raw value two lines below the line that gave the
        // name.
        const bool plainName = contains(line, "<name>") && !contains(line, "<name>&");
        if (!plainName && !contains(line, "<name_raw>")) continue;
        const std::string name = plainName ? textBetween(line, "<name>", "</name>")
                                           : textBetween(line, "<name_raw>", "</name_raw>");
        const std::string last = textBetween(lineAt(i + 1), "<lastvalue>", "</lastvalue>");
        const bool blank = contains(last, " ");
        // "12.5 %" splits into value "12.5" and unit "%". A text without a blank is taken wholly
        // as the unit, and the value later becomes "0".
        std::string value = blank ? textBefore(last, " ") : std::string();
        std::string unit = blank ? textAfter(last, " ") : last;
        if (unit == "TimeResponse") unit = "mSec";
        if (unit == "PerCent") unit = "%";
        const std::size_t n = value.size();
        // "1.25" has a point before two last digits and "1,250" a comma before three, so both
        // count as English; "1.250" and "1,25" do not. Once set, the flag also holds for the
        // channels that follow.
        if ((n > 3 && value[n - 3] == '.') || (n > 4 && value[n - 4] == ',')) channels.englishNumbers = true;
        const std::string rawValue = textBetween(lineAt(i + 2), "<lastvalue_raw>", "</lastvalue_raw>");
        // Built before the empty value is replaced by "0", so this text still shows that the
        // server sent none.
        const std::string fifth = rawValue + " / " + value + " / " + (channels.englishNumbers ? "E" : "D");
        if (value.empty()) value = "0";
        if (unit.empty()) unit = "#";
        ui::ListRow row = resultRow(channelCaption(static_cast<int>(channels.rows.size()) + 1),
                                    img::PrtgChannel, capitaliseWord(name), value, unit);
        row.subItems[4] = fifth;
        channels.rows.push_back(row);
    }
    for (std::size_t i = 0; i < channels.rows.size(); ++i) channels.rows[i].subItems[3] = cycleColour(i);
    return channels;
}

void assignStates(std::vector<ui::ListRow>& rows, const StateSetting& setting) {
    const int offset = setting.accessKind ? parameterOffset(setting.parameter) : 0;
    // The state of the latest state row, carried on to the message and tag rows below it; -1 until
    // there is one.
    int n = -1;
    for (ui::ListRow& row : rows) {
        const std::string& value = row.subItems[1];
        const std::string& unit = row.subItems[2];
        // The unit is searched for inside the constant, so both "State" and "On/Off" match. The
        // check for an empty unit is needed because an empty text is found in any string.
        if (!unit.empty() && contains("State On/Off", unit)) {
            if (isStateDigit(value)) {
                row.image = img::StateNone + (value[0] - '0');
                if (setting.s7 && row.image == img::StateNone) row.image = img::StateGrey;
            }
            long number = 0;
            n = platform::parseInt(value, number) ? static_cast<int>(number) : 0;
        }
        // After a state row of 2, a row of 5 messages gets MessageFirst + 2. Before any state is
        // known the picture stays as the reader set it.
        if (unit == "Msgs" && n != -1) row.image = value == "0" ? img::MessageNone : img::MessageFirst + n;
        if (unit == "Tag") {
            // A tag row takes its state from the picture of the first row, and this also becomes
            // the state for later message rows.
            n = stateOfFirstPicture(rows.front().image, n);
            row.image = value == "0" ? img::TagNone : img::TagFirst + n;
        }
        // The prefix comes after the unit rules, so a state written before the name overrules
        // their picture; the state column is then read from the final picture.
        readNamePrefix(row, setting, offset);
        row.subItems[3] = stateOfPicture(row.image);
    }
    // The first row decides for the whole list: without a state digit there, the states of all
    // rows give way to cycling colours.
    if (!rows.empty() && !isStateDigit(rows.front().subItems[3]))
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i].subItems[3] = cycleColour(i);
}

}  // namespace q::sensors
