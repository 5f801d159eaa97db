// A 1000-channel PRTG answer as indented XML against the same channels in the line form: the
// reading itself (line reader alone, XML brought into line form and read), and the whole load
// into the result list.
#include "answer_bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/text.h"
#include "sensors/answer_forms.h"
#include "sensors/result_answers.h"

using Clock = std::chrono::steady_clock;
using namespace q;

namespace {

constexpr int kChannels = 1000;

std::string lineFormAnswer() {
    std::string answer = "<Prtg>\n<Text>SAP Bench (Many Channels)</Text>\n";
    for (int i = 0; i < kChannels; ++i)
        answer += "<Result><Channel>Channel " + std::to_string(i) + "</Channel><Value>" + std::to_string(i * 37) +
                  "</Value><Unit>PerCent</Unit></Result>\n";
    return answer + "</Prtg>\n";
}

std::string xmlAnswer() {
    std::string answer = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<prtg>\n";
    for (int i = 0; i < kChannels; ++i)
        answer += "    <result>\n        <channel>Channel " + std::to_string(i) + "</channel>\n        <value>" +
                  std::to_string(i * 37) + "</value>\n        <unit>Percent</unit>\n    </result>\n";
    return answer + "    <text>SAP Bench (Many Channels)</text>\n</prtg>\n";
}

sensors::Answer readLines(const std::string& text) {
    return sensors::readPrtgAnswer(platform::splitLines(text), {});
}

sensors::Answer readXml(const std::string& text) {
    const sensors::ParsedAnswer parsed = sensors::parseAnswer(text, sensors::AnswerFormat::Prtg);
    return readLines(sensors::toLineForm(parsed, text, {}));
}

template <typename Read>
double bestOf(int rounds, const std::string& text, Read read, std::size_t& rows) {
    double best = 1e9;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        rows = read(text).rows.size();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

}  // namespace

bool benchAnswerForms(int rounds) {
    std::size_t lineRows = 0, xmlRows = 0;
    const double lines = bestOf(rounds, lineFormAnswer(), readLines, lineRows);
    const double xml = bestOf(rounds, xmlAnswer(), readXml, xmlRows);
    std::printf("1000-channel    line form %.3f ms, XML %.3f ms (%zu / %zu rows)\n", lines * 1e3, xml * 1e3,
                lineRows, xmlRows);
    std::printf("ratio           %.2f (goal <= 2.0)\n", xml / lines);
    return lineRows == static_cast<std::size_t>(kChannels) && xmlRows == lineRows;
}
