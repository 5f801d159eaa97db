/*
 * Checks whether the monitoring sensors of the open profile still point at an existing item, and
 * offers to repair those that do not. Each sensor is a head line followed by its parameter line;
 * the pair is parsed, the monitor program is run with its request, and the stored identifier is
 * looked up in the answer. If it is missing, the item's name is used to find a new one. Repairs
 * collect in a copy of the lines, which is written once at the end and then carried over to the
 * loaded record. Progress and verdicts go to the message pane.
 */
#include "monitoring/verification.h"

#include <algorithm>

#include "app/app.h"
#include "app/bars.h"
#include "app/screens.h"
#include "monitoring/definition_lines.h"
#include "platform/files.h"
#include "platform/text.h"
#include "profiles/captions.h"
#include "profiles/profile.h"
#include "profiles/profile_io.h"
#include "profiles/profile_state.h"
#include "sensors/call_stamp.h"
#include "sensors/output.h"
#include "sensors/runner.h"
#include "sensors/sensor_list.h"

namespace q::monitoring {

using app::control;
using platform::cols;
using platform::colsFrom;
using platform::startsWith;
using platform::trim;

namespace {

constexpr const char* kMonitorProgram = "SAP Monitoring.Exe";
constexpr int kPaneHeight = 138;
// Equals the span of columns 88 to 97 in an answer line. A repair overwrites exactly this many
// characters, so the rest of the parameter line keeps its place.
constexpr std::size_t kIdentifierWidth = 10;
// Keys of the stored identifier; when several are present the last of this list wins.
constexpr const char* kIdentifierKeys[] = {",Value=", ",Group=", ",Grade=", ",Range="};

// Takes the text up to the next comma, or to the end if none follows: for ",Id=" in
// "Monitor=A,Id=CPU,Value=B" it gives "CPU". A missing key gives an empty text.
std::string valueAfter(const std::string& text, const std::string& key) {
    const std::size_t at = text.find(key);
    if (at == std::string::npos) return "";
    const std::string rest = text.substr(at + key.size());
    return rest.substr(0, rest.find(','));
}

// The description's last ", " part names the item when the parameter line has no ",Id=".
std::string fallbackName(const std::string& head) {
    const std::size_t comma = head.rfind(", ");
    const std::string text = comma == std::string::npos ? head : head.substr(comma + 2);
    // A part that ends in a comma counts as no name, and repairVerdict then answers kRedefine.
    return !text.empty() && text.back() == ',' ? std::string() : text;
}

// Drops the last comma part first, then everything from ",Grade=" on:
// "Monitor=A,Value=B,Grade=C,D" becomes "Monitor=A,Value=B". A payload without a comma is kept
// whole.
std::string requestOf(const std::string& parameterLine) {
    std::string request = colsFrom(parameterLine, 20);
    const std::size_t last = request.rfind(',');
    request = request.substr(0, last == std::string::npos ? request.size() : last);
    return request.substr(0, request.find(",Grade="));
}

// ---- The pane ----

std::string stamped(app::App& app, const std::string& text) {
    return " * " + app.svc.clock.now().timeText() + " " + text;
}

void addPaneLine(app::App& app, const std::string& text) {
    ui::Control& pane = control(app, "MessagePane");
    pane.editLines().push_back(stamped(app, text));
}

// Removes whichever line is last, so nothing may be added to the pane between a sensor's
// "Processing" line and its verdict.
void replaceLastPaneLine(app::App& app, const std::string& text) {
    ui::Control& pane = control(app, "MessagePane");
    if (!pane.lines.empty()) pane.lines.pop_back();
    addPaneLine(app, text);
    app.win.repaint();
}

void showEmptyPane(app::App& app) {
    ui::Control& pane = control(app, "MessagePane");
    pane.lines.clear();
    pane.setHeight(kPaneHeight);
    pane.setVisible(true);
}

// ---- One check ----

// Runs the monitor program for one request and returns its answer. The result file is wiped first,
// so an answer is never one that another sensor's run left behind.
std::vector<std::string> requestAnswer(app::App& app, const std::string& request) {
    const std::filesystem::path result = app.ctx.inCurrentDir(sensors::kResultFile);
    platform::wipeFile(result);
    platform::wipeFile(app.ctx.inCurrentDir("Quandrel.Wrk"));
    // An empty answer stands for every failure here, an unwritten working profile as well as an
    // unreadable result, and verdictFor turns it into kNoAnswer.
    if (!profiles::writeProfile(app, profiles::kWorkingProfile)) return {};
    sensors::SensorCall call;
    call.program = kMonitorProgram;
    call.arguments = {profiles::kWorkingProfile, request, sensors::callStamp(app, kMonitorProgram)};
    call.directory = app.ctx.baseDir;
    call.output = result;
    call.commandRow = "SAP Monitoring";
    call.shownParameter = " " + request;
    sensors::runSensor(app, call);
    app.win.setBusy(false);
    // The program receives the working profile by name, so the file can be wiped only after the
    // run.
    platform::wipeFile(app.ctx.inCurrentDir(profiles::kWorkingProfile));
    // With "/Verify" the program still runs, but the answer is read from the fixed file instead of
    // its result.
    const bool fixed = app.ctx.hasSwitch("/Verify");
    const auto answer = platform::readTextLines(fixed ? app.ctx.inCurrentDir(kFixedAnswerFile) : result);
    platform::wipeFile(result);
    return answer.value_or(std::vector<std::string>{});
}

// Changes parameterLine only when it returns kRepaired. The user is asked only once a single
// usable candidate is known.
std::string repairVerdict(app::App& app, const MonitorSensor& sensor, const std::vector<std::string>& answer,
                          std::string& parameterLine) {
    if (sensor.itemName.empty() || sensor.identifierAt == std::string::npos) return kRedefine;
    const auto candidate = candidateIdentifier(answer, sensor.itemName);
    if (!candidate) return kRepairNotPossible;
    if (!app.svc.dialogs.ask("Repair the Sensor ->" + sensor.name + " ?")) return kRepairRejected;
    parameterLine.replace(sensor.identifierAt, kIdentifierWidth,
                          platform::padRight(*candidate, kIdentifierWidth));
    return kRepaired;
}

// The cheap test comes first: a parameter line that does not fit its head is reported without
// running the program.
std::string verdictFor(app::App& app, const MonitorSensor& sensor, std::string& parameterLine) {
    if (!sensor.parameterLineFits) return kRedefine;
    const std::vector<std::string> answer = requestAnswer(app, sensor.request);
    if (answer.empty()) return kNoAnswer;
    if (identifierFound(answer, sensor.identifier)) return kVerifiedOk;
    return repairVerdict(app, sensor, answer, parameterLine);
}

// After the file holds a repair, the run profile's definition lines carry it too.
void keepRepairsForRuns(app::App& app, const std::vector<std::string>& before,
                        const std::vector<std::string>& after) {
    // Both lists have the same length and order, because a repair replaces a line in place. Record
    // lines are matched by their whole old text, so those that were not repaired stay untouched.
    for (std::string& line : profiles::profileState(app).record.commandLines)
        for (std::size_t i = 0; i < before.size(); ++i)
            if (line == before[i] && before[i] != after[i]) line = after[i];
}

}  // namespace

MonitorSensor readMonitorSensor(const std::string& head, const std::string& parameterLine) {
    MonitorSensor sensor;
    // Column 9 follows the eight characters of a prefix such as "# Monx: ", and the name ends at
    // the first blank.
    const std::string fromName = colsFrom(head, 9);
    sensor.name = fromName.substr(0, fromName.find(' '));
    sensor.parameterLineFits = startsWith(parameterLine, "# Monx: ") &&
                               sensors::nameField(parameterLine) == sensors::nameField(head);
    sensor.request = requestOf(parameterLine);
    sensor.itemName = startsWith(parameterLine, "# Monx: ") && parameterLine.find(",Id=") != std::string::npos
                          ? valueAfter(parameterLine, ",Id=")
                          : fallbackName(head);
    // candidateIdentifier compares this name with columns 1 to 46 of the answer, so "CPU:Load" is
    // looked up as "CPU Load".
    std::replace(sensor.itemName.begin(), sensor.itemName.end(), ':', ' ');
    for (const char* key : kIdentifierKeys)
        if (const std::size_t at = parameterLine.find(key); at != std::string::npos) {
            // The position is kept so that a repair can overwrite the identifier in place. With
            // ",Value=" at offset 40, seven characters long, the identifier covers offsets 47 to
            // 56. A later key in the list overwrites both fields.
            sensor.identifierAt = at + std::string(key).size();
            sensor.identifier = parameterLine.substr(sensor.identifierAt, kIdentifierWidth);
        }
    return sensor;
}

// Several lines may carry the item's name as long as they agree on the identifier. Two different
// identifiers make the choice ambiguous and give none, as does a blank one or no matching line.
std::optional<std::string> candidateIdentifier(const std::vector<std::string>& answer,
                                               const std::string& itemName) {
    std::optional<std::string> candidate;
    for (const std::string& line : answer) {
        if (trim(cols(line, 1, 46)) != itemName) continue;
        const std::string identifier = cols(line, 88, 97);
        if (candidate && *candidate != identifier) return std::nullopt;
        candidate = identifier;
    }
    if (candidate && trim(*candidate).empty()) return std::nullopt;
    return candidate;
}

bool identifierFound(const std::vector<std::string>& answer, const std::string& identifier) {
    // A blank identifier would otherwise match any answer line whose columns 88 to 97 are blank,
    // and the sensor would pass as verified.
    if (trim(identifier).empty()) return false;
    return std::any_of(answer.begin(), answer.end(),
                       [&](const std::string& line) { return cols(line, 88, 97) == identifier; });
}

void verifyProfile(app::App& app) {
    if (const app::CommandRegistry::Handler* show = app.barCommand(121, profiles::caption::Show))
        (*show)(121);
    const std::string file = profiles::profileState(app).currentProfile;
    const auto read = readDefinitions(app, file);
    if (!read) return;
    // The lines as read stay unchanged beside this working copy, because keepRepairsForRuns needs
    // the old texts to find what was repaired.
    std::vector<std::string> lines = *read;
    showEmptyPane(app);
    app.win.setBusy(true);
    bool repaired = false;
    // The size test comes first because size() - 1 would wrap around for an empty file.
    for (std::size_t cursor = 0; lines.size() > 1 && cursor < lines.size() - 1;) {
        const auto head = std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(cursor), lines.end(),
                                       [](const std::string& line) { return startsWith(line, "# Mon"); });
        if (head == lines.end()) break;
        const std::size_t b = static_cast<std::size_t>(head - lines.begin());
        // Skips the parameter line too. It begins with "# Monx: " and would otherwise be found as
        // the next head.
        cursor = b + 2;
        // A head on the very last line gets an empty parameter line, which never fits and so ends
        // as kRedefine.
        std::string parameterLine = b + 1 < lines.size() ? lines[b + 1] : std::string();
        const MonitorSensor sensor = readMonitorSensor(lines[b], parameterLine);
        addPaneLine(app, "Processing Sensor.: " + sensor.name);
        const std::string verdict = verdictFor(app, sensor, parameterLine);
        if (verdict == kRepaired) {
            // The index is valid here: kRepaired requires a fitting parameter line, which the
            // empty substitute for a missing one is not.
            lines[b + 1] = parameterLine;
            repaired = true;
        }
        replaceLastPaneLine(app, "Checking the Sensor \"" + sensor.name + "\".: " + verdict);
    }
    addPaneLine(app, "Checking for " + file + " done...");
    // The file is written once for all repairs, and only if there are any. If writing fails, the
    // loaded record keeps its old lines and still agrees with the file.
    if (repaired && writeDefinitions(app, file, lines)) keepRepairsForRuns(app, *read, lines);
    app.win.setBusy(false);
}

}  // namespace q::monitoring
