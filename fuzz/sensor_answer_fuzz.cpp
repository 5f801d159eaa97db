// A sensor program's answer file, read as the message pane loads it (the layout each monitor
// accepts brought into line form, linted, converted from UTF-8, trimmed) and then read into
// result rows by the monitor's own reader. The last byte also picks the run's exit code and the
// family settings, so every reader sees every flag.
#include "fuzz_input.h"
#include "platform/text.h"
#include "sensors/answer_forms.h"
#include "sensors/answer_lint.h"
#include "sensors/output.h"
#include "sensors/result_answers.h"

namespace {

using namespace q;
using namespace q::sensors;

constexpr std::size_t kAnswerByteLimit = 2 * 1024 * 1024;

std::vector<std::string> paneLines(const std::string& lineForm) {
    const std::string shown = platform::isValidUtf8(lineForm) ? platform::utf8ToCp1252(lineForm) : lineForm;
    std::vector<std::string> pane;
    for (const std::string& line : platform::splitLines(shown)) {
        if (pane.size() == kOutputLineLimit) break;
        const std::string trimmed = platform::trim(line);
        if (!trimmed.empty()) pane.push_back(" " + trimmed);
    }
    return pane;
}

Answer readRows(AnswerFormat monitor, const std::vector<std::string>& pane, const AnswerSetting& setting) {
    switch (monitor) {
        case AnswerFormat::Orion:
            return readOrionAnswer(pane, setting);
        case AnswerFormat::WhatsUp:
            return readWhatsUpAnswer(pane, setting);
        case AnswerFormat::Prtg:
            break;
    }
    return readPrtgAnswer(pane, setting);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const unsigned char flags = size > 0 ? data[size - 1] : 0;
    const auto file = fuzz::inputFile(fuzz::bytesOf(data, size), "Quandrel.Wxx");
    const auto head = platform::readHead(file, kAnswerByteLimit);
    const std::string answer = head ? head->bytes : std::string();

    RunFacts facts;
    facts.output = file;
    facts.exitCode = flags & 3;
    facts.standardError = {"stderr line"};
    AnswerSetting setting;
    setting.s7 = flags & 4;
    setting.snmp = flags & 8;
    setting.sensorList = flags & 16;
    setting.whatsUpKeys = !(flags & 32);
    setting.commandImage = flags >> 6;
    StateSetting states;
    states.s7 = setting.s7;
    states.accessKind = flags & 64;
    states.parameter = " /Count /Stat";

    for (AnswerFormat monitor : {AnswerFormat::Prtg, AnswerFormat::Orion, AnswerFormat::WhatsUp}) {
        const ParsedAnswer parsed = parseAnswer(answer, monitor);
        lintAnswer(parsed, monitor, facts);
        Answer rows = readRows(monitor, paneLines(toLineForm(parsed, answer, facts)), setting);
        assignStates(rows.rows, states);
    }
    return 0;
}
