/*
 * Answers a sensor call from a recorded data file instead of running a program. The call and some
 * facts of the open profile become a key, the data file is unscrambled, and the lines under the
 * matching key line go to the call's output file. The key is built by rules applied in order,
 * where a later rule can replace what an earlier one set, so moving a rule changes which record is
 * found. For some profiles the same key then leads to a second record, the trace.
 */
#include "sensors/demo_source.h"

#include "app/alter_startup.h"
#include "app/app.h"
#include "platform/files.h"
#include "platform/text.h"
#include "profiles/profile_state.h"
#include "sensors/result_format.h"
#include "sensors/runner.h"
#include "sensors/sensor_list.h"

namespace q::sensors {

using platform::contains;
using platform::startsWith;
using platform::trim;

namespace {

struct Variant {
    // The blanks around the word take part in the match, so a longer word that merely contains it
    // does not count.
    const char* word;
    const char* key;
};

// Sensors whose answers differ by their parameter word have one record per word.
struct ProgramVariants {
    const char* program;
    // The key when none of the variant words occurs in the call.
    const char* key;
    std::vector<Variant> variants;
};

const std::vector<ProgramVariants>& programVariants() {
    static const std::vector<ProgramVariants> table = {
        {"ClientUsage.",
         "SAP ClntUsage",
         {{" Dialog ", "SAP ClntDialg"},
          {" Batch ", "SAP ClntBatch"},
          {" CPU-Time ", "SAP ClntCpuTm"},
          {" DBS-Time ", "SAP ClntDbsTm"},
          {" Response ", "SAP ClntRspTm"},
          {" Steps ", "SAP ClntSteps"},
          {" Sus-Time ", "SAP ClntSusTm"}}},
        {"WorkLoad.",
         "SAP WrkldUsage",
         {{" Response ", "SAP WrkldResps"}, {" Transaction ", "SAP WrkldTrans"}}},
        {"BufferUsage.",
         "SAP BufferQual",
         {{" DBase ", "SAP BufferDBas"}, {" State ", "SAP BufferStat"}, {" Swap ", "SAP BufferSwap"}}},
    };
    return table;
}

std::string withoutExe(const std::string& program) {
    if (program.size() > 4 && platform::equalsIgnoringCase(program.substr(program.size() - 4), ".Exe"))
        return program.substr(0, program.size() - 4);
    return program;
}

std::string replaceAll(std::string text, char from, char to) {
    for (char& c : text)
        if (c == from) c = to;
    return text;
}

// A user row of a SapControl profile is answered by the record its "# Ctlx" line names.
std::string userRowPayload(const std::vector<std::string>& commandLines, const std::string& commandRow) {
    // The name is held in a fixed field of ten columns: row "User Abc" gives "Abc" plus seven
    // blanks, compared with columns 9 to 18 of the line. A longer name is cut to ten, so names
    // that differ only after that find the same line.
    const std::string name = platform::padRight(platform::colsFrom(commandRow, 6), 10).substr(0, 10);
    for (const std::string& line : commandLines)
        if (platform::cols(line, 1, 8) == "# Ctlx: " && platform::cols(line, 9, 18) == name)
            return trim(platform::colsFrom(line, 20));
    return {};
}

// For a SapControl profile: the word after the run profile's name (one character after ".Prf"),
// with its options separated by blanks. The stamp is never part of a key.
std::string accessKindWords(const SensorCall& call, const std::string& text) {
    const auto at = text.find(".Prf");
    if (at == std::string::npos) return {};
    // The min keeps substr from throwing when the text ends directly after ".Prf".
    const std::string word = textBefore(text.substr(std::min(text.size(), at + 5)), " ");
    // Info and check calls end with their option, not with a stamp.
    const bool stamp = !word.empty() && std::string_view("#@$").find(word.front()) != std::string_view::npos;
    // A leading "#", "@" or "$" alone does not prove a stamp; the word must also be the call's
    // last argument. The key then consists of the access kind alone.
    if (stamp && !call.arguments.empty() && word == call.arguments.back()) return {};
    return replaceAll(word, ',', ' ');
}

bool demoWithTrace(app::App& app) {
    return sensorFamily(app) != SensorFamily::Sap || !profiles::profileState(app).accessKind.empty();
}

void writeTrace(app::App& app, const std::vector<std::string>& lines, const std::string& key) {
    const std::string& kind = profiles::profileState(app).accessKind;
    const std::size_t from = sensorFamily(app) == SensorFamily::Snmp ? 6 : 5;
    // The first word of the key is dropped: "SAP SapOdbc x" becomes "$ TRC SapOdbc x", while SNMP
    // keys are cut one column later. The record ends only at "#", so trace lines that begin with
    // "$" stay in it.
    const std::string keyLine = (kind.empty() ? "# " : "$ ") + ("TRC " + platform::colsFrom(key, from));
    std::vector<std::string> trace = demoRecord(lines, keyLine, "#");
    ui::Control& pane = app.win.at("MessagePane");
    pane.editLines().clear();
    for (std::string& line : trace) {
        if (platform::cols(line, 10, 13) == "CAP ") {
            line = capitaliseTraceLine(line);
            if (startsWith(line, " ")) line.erase(0, 1);
        }
        // Compared in capitals because capitaliseTraceLine has already turned "CAP" into "Cap".
        // The change is made in `trace` itself, so the trace file gets the altered lines too.
        const std::string tag = platform::toUpper(platform::cols(line, 9, 13));
        if (tag == " RSP " || tag == " LNE " || tag == " CAP " || platform::cols(line, 9, 10) == " D")
            pane.lines.push_back(platform::colsFrom(line, 13));
    }
    // The extract needs more than three lines to be written; the full trace below is written
    // regardless, even when no record was found.
    if (pane.lines.size() > 3) platform::writeTextLines(app.ctx.inCurrentDir("Quandrel.Xrf"), pane.lines);
    platform::writeTextLines(app.ctx.inCurrentDir("Quandrel.Trc"), trace);
}

// An item request is answered by its kind and identifier ("SAP MonItem Value=0000012345"), or by
// the record of its kind alone.
std::string monitorItemKey(const SensorCall& call) {
    if (call.arguments.size() < 2) return "SAP MonItem";
    std::string field = call.arguments[1];
    // Drops two comma fields: "a,b,Value=0000012345,c" leaves "Value=0000012345,c", and the return
    // cuts the rest. Without a comma, find gives npos, npos + 1 wraps to 0 and the field stays as
    // it is.
    for (int skipped = 0; skipped < 2; ++skipped) field = field.substr(std::min(field.size(), field.find(',') + 1));
    return "SAP MonItem " + textBefore(field, ",");
}

std::string generalKey(const std::string& key) {
    // "SAP MonItem Value=0000012345" becomes "SAP MonItem Value"; other keys come back unchanged.
    return startsWith(key, "SAP MonItem ") ? textBefore(key, "=") : key;
}

}  // namespace

DemoFacts demoFacts(const app::App& app) {
    const profiles::ProfileState& profile = profiles::profileState(app);
    return {sensorFamily(app), app.ctx.modeTag, profile.accessKind, profile.record.commandLines};
}

std::string demoKey(const DemoFacts& facts, const SensorCall& call) {
    const std::string text = commandText(call);
    const std::string& kind = facts.accessKind;
    std::string key = withoutExe(call.program);
    // With an access kind the suffix would be lost anyway, since the last rule below rebuilds the
    // key.
    if (contains(text, "/Check") && kind.empty()) key += "C";
    if (contains(text, "Monitor-Set=")) key = "SAP Monitor02x";
    // Tested before "Monitor=", so a call that holds both gets the grades record.
    if (contains(text, ",Grades")) key = "SAP MonGrades";
    else if (contains(text, "Monitor=")) key = monitorItemKey(call);
    for (const ProgramVariants& program : programVariants()) {
        if (!contains(text, program.program)) continue;
        // The general key is set first and then refined; if several words occur, the last one in
        // the table wins.
        key = program.key;
        for (const Variant& variant : program.variants)
            if (contains(text, variant.word)) key = variant.key;
    }
    const bool familyParameter = facts.family != SensorFamily::Sap || facts.modeTag == "SpsDemo";
    // A shown parameter that begins with " (" is not a real value and stays out of the key, as
    // does a blank one.
    if (familyParameter && !startsWith(call.shownParameter, " (") && !trim(call.shownParameter).empty())
        key = trim(key) + " " + trim(call.shownParameter);
    // Such rows are themselves the key, so whatever was gathered so far, parameter included, is
    // dropped.
    for (const char* prefix : {"Mon ", "Gbl ", "Gsn "})
        if (startsWith(call.commandRow, prefix)) key = call.commandRow;
    // The access kind overrides all rules above. With no words the key ends in a blank, which the
    // final trim removes; demoRecord compares trimmed lines and would miss it otherwise.
    if (!kind.empty()) {
        const std::string words = startsWith(call.commandRow, "User ")
                                      ? userRowPayload(facts.commandLines, call.commandRow)
                                      : accessKindWords(call, text);
        key = "SAP Sap" + kind + " " + words;
    }
    return trim(key);
}

std::vector<std::string> demoRecord(const std::vector<std::string>& lines, const std::string& keyLine,
                                    const std::string& ends) {
    std::vector<std::string> record;
    bool inRecord = false;
    for (const std::string& line : lines) {
        // The end is tested before the line is stored and the key line is recognised last, so
        // neither of the two enters the record. Empty lines do not end it. Only the first record
        // with a given key is reached.
        if (inRecord && !line.empty() && ends.find(line.front()) != std::string::npos) break;
        if (inRecord) record.push_back(line);
        if (!inRecord && trim(line) == keyLine) inRecord = true;
    }
    return record;
}

std::string capitaliseTraceLine(const std::string& line) {
    static constexpr std::string_view kBreaks = " _./,-+=";
    std::string out = platform::toLower(line);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Looks at the preceding character only: "READ TABLE_X1AB" becomes "Read Table_X1Ab".
        const bool startsWord = i == 0 || kBreaks.find(out[i - 1]) != std::string_view::npos ||
                                (out[i - 1] >= '0' && out[i - 1] <= '9');
        if (startsWord) out[i] = platform::toUpper(out.substr(i, 1))[0];
    }
    return out;
}

std::optional<std::vector<std::string>> readDemoData(const std::filesystem::path& file,
                                                     const app::Scrambler& scrambler) {
    const auto stored = platform::readTextLines(file);
    if (!stored) return std::nullopt;
    std::vector<std::string> lines;
    lines.reserve(stored->size());
    // The mark after " || " can only be found in clear text, so each line is unscrambled before it
    // is cut.
    for (const std::string& line : *stored)
        lines.push_back(textBefore(scrambler.scrambleBytes(line), " || "));
    return lines;
}

std::vector<std::string> demoAnswer(const std::vector<std::string>& lines, const std::string& key) {
    std::vector<std::string> record = demoRecord(lines, "# " + key, "#$");
    // A record whose key line exists but has no lines under it also falls through to the general
    // key.
    if (record.empty()) record = demoRecord(lines, "# " + generalKey(key), "#$");
    return record;
}

bool answerFromDemoData(app::App& app, const SensorCall& call) {
    const std::string base = app::demoDataName(app);
    const auto lines = readDemoData(app.ctx.inCurrentDir(base + ".Dat"), app.scrambler());
    if (!lines) {
        app.message("File " + base + ".Dat missing...");
        return false;
    }
    const std::string key = demoKey(demoFacts(app), call);
    // An unknown key still counts as answered: the output is then written without lines and the
    // result is true.
    platform::writeTextLines(call.output, demoAnswer(*lines, key));
    if (demoWithTrace(app)) writeTrace(app, *lines, key);
    return true;
}

}  // namespace q::sensors
