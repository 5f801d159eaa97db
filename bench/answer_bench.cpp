// A 1000-channel PRTG answer as indented XML against the same channels in the line form: the
// reading itself (line reader alone, XML brought into line form and read), and the whole load
// into the result list.
#include "answer_bench.h"

#include <malloc.h>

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

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

bool benchAnswerForms(int rounds) {
    const std::string lineForm = lineFormAnswer();
    const std::string xml = xmlAnswer();
    std::size_t lineRows = 0, xmlRows = 0;
    const auto measure = [&](const char* heap) {
        std::vector<double> lines, xmls;
        // Alternated, so that both see the same machine load.
        for (int round = 0; round < rounds; ++round) {
            auto start = Clock::now();
            lineRows = readLines(lineForm).rows.size();
            lines.push_back(seconds(Clock::now() - start));
            start = Clock::now();
            xmlRows = readXml(xml).rows.size();
            xmls.push_back(seconds(Clock::now() - start));
        }
        std::printf("1000-channel    %s: line form %.3f ms, XML %.3f ms, ratio %.2f (goal <= 2.0)\n", heap,
                    median(lines) * 1e3, median(xmls) * 1e3, median(xmls) / median(lines));
    };
    // By default the C library hands freed memory back after every round, so each round pays the
    // first-touch page faults of the XML tree again; a kept heap shows the reading work alone.
    measure("fresh heap");
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    measure("kept heap ");
    return lineRows == static_cast<std::size_t>(kChannels) && xmlRows == lineRows;
}
