#include "sensors/output.h"

#include <optional>

#include "app/app.h"
#include "app/bars.h"
#include "app/screens.h"
#include "platform/files.h"
#include "platform/text.h"
#include "sensors/answer_forms.h"
#include "sensors/answer_lint.h"
#include "sensors/run_state.h"

namespace q::sensors {

using platform::startsWith;
using ui::Colour;

namespace {

constexpr int kWorkTop = 68;
constexpr int kCommandListGap = 5;
// Far above the largest answer of 1000 lines in any layout a monitor takes (a 1000-channel XML
// answer is some 150 KB), far below what would strain memory: a larger answer is read only as far
// as the pane can show it, and the rest is never read.
constexpr std::size_t kAnswerByteLimit = 2 * 1024 * 1024;

// The answer as far as it is read, and whether it goes on beyond that.
struct AnswerHead {
    std::string bytes;
    bool cut = false;
};

// A cut answer ends at its last whole line, so no line and no UTF-8 character is shown in part.
std::optional<AnswerHead> readAnswerHead(const std::filesystem::path& file) {
    auto head = platform::readHead(file, kAnswerByteLimit);
    if (!head) return std::nullopt;
    if (head->more) {
        const std::size_t lineEnd = head->bytes.rfind('\n');
        if (lineEnd != std::string::npos) head->bytes.resize(lineEnd + 1);
    }
    return AnswerHead{std::move(head->bytes), head->more};
}

// Output of programs that write UTF-8 is shown in the program's own code page.
std::string inWindowCodePage(const std::string& bytes) {
    return platform::isValidUtf8(bytes) ? platform::utf8ToCp1252(bytes) : bytes;
}

// An answer in any layout the monitor accepts is read in the line form; what the monitor itself
// would make of it is kept as warnings. The run's facts count only for the run's own answer file.
std::string lineFormAnswer(app::App& app, const std::filesystem::path& file, const std::string& answer) {
    const AnswerFormat monitor = answerFormat(app.ctx.modeTag);
    const RunFacts facts = sensors::runState(app).lastRun.output == file ? sensors::runState(app).lastRun : RunFacts{};
    const ParsedAnswer parsed = parseAnswer(answer, monitor);
    sensors::runState(app).answerWarnings.clear();
    for (const std::string& warning : lintAnswer(parsed, monitor, facts))
        sensors::runState(app).answerWarnings.push_back(inWindowCodePage(warning));
    return toLineForm(parsed, answer, facts);
}

}  // namespace

void placeCommandList(app::App& app, int listHeight) {
    ui::Control& commands = app.win.at("View03");
    const int top = kWorkTop + listHeight + kCommandListGap;
    commands.setTop(top);
}

void showMessagePane(app::App& app) {
    ui::Control& pane = app.win.at("MessagePane");
    pane.setHeight(kPaneHeight);
    pane.setVisible(true);
}

bool loadOutput(app::App& app, const std::filesystem::path& file) {
    ui::Control& pane = app.win.at("MessagePane");
    pane.setVisible(false);
    pane.editLines().clear();
    const auto head = readAnswerHead(file);
    const bool skipStarLines = barCaption(app, 231) == "Joblog" || barCaption(app, 241) == "Syslog";
    const std::string answer = lineFormAnswer(app, file, head ? head->bytes : std::string());
    const std::vector<std::string> lines = platform::splitLines(inWindowCodePage(answer));
    const std::size_t read = std::min(lines.size(), kOutputLineLimit);
    for (std::size_t i = 0; i < read; ++i) {
        const std::string line = platform::trim(lines[i]);
        if (line.empty() || startsWith(line, "* Pgrm aborted")) continue;
        if (skipStarLines && startsWith(line, "* ")) continue;
        pane.lines.push_back(" " + line);
    }
    // Only an answer that really goes on is marked as cut.
    if (lines.size() > kOutputLineLimit || (head && head->cut)) pane.lines.push_back(" * and so on...");
    app::setVisibleIfPresent(app, "View04", false);
    pane.setColour(Colour::Default);
    showMessagePane(app);
    placeCommandList(app, kPaneHeight);
    app.win.setBusy(false);
    return head.has_value();
}

void addMessage(app::App& app, const std::string& text) {
    ui::Control& pane = app.win.at("MessagePane");
    pane.editLines().push_back(" * " + text);
    showMessagePane(app);
    app.win.setBusy(false);
}

void addAnswerWarnings(app::App& app) {
    for (const std::string& warning : sensors::runState(app).answerWarnings) addMessage(app, warning);
}

ui::Colour paneLineColour(const std::string& line, ui::Colour paneColour) {
    // Messages stand with or without the " * " that AddMessage puts before them.
    const std::string_view message = startsWith(line, " * ") ? std::string_view(line).substr(3) : line;
    if (startsWith(message, "Error - ")) return Colour::Red;
    if (startsWith(message, "Warning - ")) return Colour::Maroon;
    return paneColour;
}

}  // namespace q::sensors
