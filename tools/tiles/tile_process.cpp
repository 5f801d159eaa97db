/*
 * Runs one tile from start to stop. begin reads the definition and claims the running marker,
 * runSensor does one round, and end reports the stop and clears the tile's files. A round takes
 * lines from the program or the demo data through readAnswer and applyRules into reading_ and
 * state_, and what changed there drives the log, the mails and the started programs. running_ ties
 * this together: until begin has succeeded, and again after end, runSensor and end return at once.
 */
#include "tile_process.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <utility>

#include "app/scramble.h"
#include "app/settings.h"
#include "dashboards/family_mail_call.h"
#include "dashboards/tile_log.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/text.h"
#include "sensors/call_stamp.h"

namespace q::tiles {

namespace fs = std::filesystem;
using dashboards::TraceIndex;

namespace {

// The stamp marker of a call from a dashboard installation.
constexpr char kDashboardStampMarker = '@';

// write may take only part of the bytes, so the rest is sent from where it stopped. An interrupted
// call is repeated; any other error, or no progress, counts as failure.
bool writeWhole(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The process id in a marker, when that process still lives.
bool markerOwnerAlive(const fs::path& marker) {
    const auto lines = platform::readTextLines(marker);
    long pid = 0;
    // An unreadable or empty marker counts as having no living owner. Ids of 0 and below are ruled
    // out because kill would take them for process groups.
    if (!lines || lines->empty() || !platform::parseInt(platform::trim(lines->front()), pid) || pid <= 0)
        return false;
    // Signal 0 delivers nothing and only checks the process; EPERM means that it exists but
    // belongs to another user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// A template because the mail sets and the exec sets are different types that share these two
// members.
template <typename Set>
bool usable(const Set& set) {
    return set.activated && set.available;
}

// Whether `flag` holds for the channel now but did not in the previous reading.
bool newlyReleased(const Channel& channel, const Reading& previous, bool Channel::*flag) {
    if (!(channel.*flag)) return false;
    for (const Channel& before : previous.channels)
        if (before.name == channel.name) return !(before.*flag);
    // A channel the previous reading did not have counts as new, so after a reading without
    // channels a rule that still holds releases again.
    return true;
}

}  // namespace

const char* stateText(TileState state) {
    switch (state) {
        case TileState::Ok:
            return "Ok";
        case TileState::Warning:
            return "Warning";
        case TileState::Alert:
            return "Alert";
        case TileState::Failure:
            return "Failure";
    }
    return "";
}

TileProcess::TileProcess(dashboards::DashboardPlace place, fs::path baseDir, std::string key,
                         const platform::Clock& clock)
    : place_(std::move(place)), baseDir_(std::move(baseDir)), key_(std::move(key)), clock_(clock) {}

// Gives the marker back even when nobody called end; after an earlier end this does nothing.
TileProcess::~TileProcess() {
    end();
}

// Returns an empty text on success, else the reason. Everything that can fail without a marker is
// checked first, so those failures leave no marker behind.
std::string TileProcess::begin() {
    const dashboards::DashboardRead read = dashboards::readDashboard(place_.definitionFile());
    if (!read.ok()) return read.error;
    const auto definition = read.dashboard.tile(key_);
    if (!definition) return place_.family->word + " " + key_ + " is not defined";
    definition_ = *definition;
    settings_ = read.dashboard.settings();
    if (!claimMarker()) return place_.family->word + " " + key_ + " is already running";
    // Set only once the marker is ours. A second start of the same tile is refused with running_
    // still false, so its destructor does not remove the marker of the tile that runs.
    running_ = true;
    demo_ = DemoAnswers::forProfile(*place_.family, baseDir_, definition_.tile.profile);
    // A stop request left from before this start is not meant for this run.
    std::error_code ec;
    // Must follow the claim: done earlier, a refused second start would delete a stop request
    // meant for the running tile.
    fs::remove(place_.stopRequest(key_), ec);
    log("Strt", "Running");
    // No sensor has run yet, so this mail lists no channels.
    notifyState(StartEvent, "Running");
    return {};
}

bool TileProcess::claimMarker() {
    const fs::path marker = place_.runningMarker(key_);
    for (int attempt = 0; attempt < 2; ++attempt) {
        // O_EXCL makes the check for an existing marker and its creation one step, so two starts
        // cannot both create the same file.
        const int fd = ::open(marker.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            const bool written = writeWhole(fd, std::to_string(::getpid()) + "\r\n");
            ::close(fd);
            if (written) return true;
            std::error_code ec;
            // A marker without a complete process id could not vouch for its owner, so it is taken
            // away again.
            fs::remove(marker, ec);
            return false;
        }
        // A marker left by a process that died is taken over once; a live owner keeps it.
        if (errno != EEXIST || markerOwnerAlive(marker)) return false;
        std::error_code ec;
        fs::remove(marker, ec);
    }
    return false;
}

// An error while looking counts as no request, so the tile keeps running.
bool TileProcess::stopRequested() const {
    std::error_code ec;
    return fs::exists(place_.stopRequest(key_), ec);
}

sensors::SensorCall TileProcess::sensorCall(const fs::path& program) const {
    const dashboards::OrvTile& tile = definition_.tile;
    sensors::SensorCall call{
        program.string(), {tile.profile}, baseDir_, place_.workFile(key_), {}, {}, false};
    call.shownParameter = platform::trim(tile.parameters);
    // Blank parameters add no argument at all, so the stamp is the second argument then and the
    // third otherwise.
    if (!call.shownParameter.empty()) call.arguments.push_back(call.shownParameter);
    call.arguments.push_back(kDashboardStampMarker +
                             std::to_string(sensors::stampNumber(program.filename().string(), clock_.now())));
    return call;
}

TileProcess::SensorAnswer TileProcess::answerFromProgram() const {
    const sensors::SensorCall call = sensorCall(platform::findProgram(baseDir_, definition_.tile.sensor));
    platform::SystemProcesses processes;
    // The steady clock keeps the measured time right when the system time is changed during the
    // run.
    const auto started = std::chrono::steady_clock::now();
    const platform::RunResult run = processes.runAndWait(call.program, call.arguments, baseDir_, call.output);
    SensorAnswer answer;
    // The cast cuts off fractions: a run of 2.9 seconds counts as 2, so a "<Response>" rule with >
    // 2 does not hold.
    answer.seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
    // A missing output file gives no lines, which readAnswer turns into an error of its own.
    answer.lines = platform::readTextLines(call.output).value_or(std::vector<std::string>{});
    // Without this, a later run that writes nothing could be judged by the lines of this one.
    platform::wipeFile(call.output);
    if (!run.started) answer.error = run.error;
    return answer;
}

// Passes the sensor's name as it stands, since no program has to be found, and measures no run
// time.
TileProcess::SensorAnswer TileProcess::answerFromDemo() const {
    SensorAnswer answer;
    answer.lines = demo_->answer(sensorCall(definition_.tile.sensor), answer.error);
    return answer;
}

void TileProcess::runSensor() {
    if (!running_) return;
    const SensorAnswer answer = demo_ ? answerFromDemo() : answerFromProgram();
    // The old reading is kept aside because notifyValues needs both to see which rules have just
    // begun to hold.
    const Reading previous = std::exchange(reading_, readAnswer(answer.lines));
    // The cause from the run outranks what the lines suggest: a program that did not start would
    // otherwise only be reported as having no result.
    if (!answer.error.empty()) reading_.error = answer.error;
    if (!reading_.error.empty()) {
        // Failure is logged and reported on entry only; further failed rounds stay silent until a
        // usable reading has changed the state.
        if (state_ != TileState::Failure) {
            log("Fail", "Failed", reading_.error);
            notifyState(FailureEvent, stateText(TileState::Failure));
        }
        state_ = TileState::Failure;
        return;
    }
    // The order matters: applyRules sets the flags that notifyValues and the trace loop read, and
    // changeState comes before notifyValues so that %State in a value mail is the new state.
    changeState(applyRules(reading_, definition_.rules, answer.seconds));
    notifyValues(previous);
    const fs::path values = traceFile(dashboards::ValueTrace, true);
    const fs::path released = traceFile(dashboards::ValueTrace, false);
    // With the trace switched on, every channel is written. Switched off but with a file named,
    // only channels released by a "<Trace>" rule are, and those on every round while the rule
    // holds, unlike mails.
    for (const Channel& channel : reading_.channels)
        if (!values.empty() || (channel.traced && !released.empty()))
            trace(dashboards::ValueTrace, "ValTrc", channel.value, channel.unit);
}

// Acts on a change only, so a tile that stays in Warning logs and mails once. Coming back from a
// failure to Ok also passes through here and logs "Rset".
void TileProcess::changeState(TileState next) {
    if (next == state_) return;
    state_ = next;
    if (next == TileState::Warning) log("Warn", "Warning");
    if (next == TileState::Alert) log("Alrt", "Alert");
    if (next == TileState::Ok) log("Rset", "Ok");
    // The entries have to follow the order of TileState, which is their index: Alert is 2 and
    // picks RedEvent.
    const StateEvent events[] = {GreenEvent, YellowEvent, RedEvent, FailureEvent};
    notifyState(events[static_cast<int>(next)], stateText(next));
}

void TileProcess::end() {
    if (!running_) return;
    // Cleared first, so a second call, such as the one from the destructor, does not report the
    // stop twice.
    running_ = false;
    log("Stop", "Stopped");
    notifyState(StopEvent, "Stopped");
    std::error_code ec;
    // The marker goes only after the stop has been logged and reported; until then another start
    // of this tile is refused.
    fs::remove(place_.runningMarker(key_), ec);
    fs::remove(place_.stopRequest(key_), ec);
    platform::wipeFile(place_.workFile(key_));
}

// The state mail's body holds the tile, its sensor and profile, and the channels of the latest
// reading.
void TileProcess::notifyState(StateEvent event, const std::string& state) {
    const dashboards::OrvTile& tile = definition_.tile;
    // %Sensor stands for the tile's header, not for the name of the sensor program, which appears
    // in the body.
    const std::vector<dashboards::Placeholder> placeholders{{"%Sensor", tile.header}, {"%State", state}};
    if (usable(definition_.stateMail) && definition_.stateMail.events[event]) {
        std::vector<std::string> body{tile.name + " (" + key_ + "): " + tile.sensor + " " + tile.profile +
                                      ": " + state};
        for (const Channel& channel : reading_.channels)
            body.push_back(channel.name + ": " + channel.value + " " + channel.unit);
        sendMail(definition_.stateMail, placeholders, body, "S.Mail");
    }
    if (usable(definition_.stateExec) && definition_.stateExec.events[event])
        execute(definition_.stateExec, placeholders, "S.Exec");
}

// A rule releases the value sets once when it starts to hold for a channel, not again on every
// run while it keeps holding: a value that stays high sends one mail, not one per delay.
void TileProcess::notifyValues(const Reading& previous) {
    const dashboards::OrvTile& tile = definition_.tile;
    for (const Channel& channel : reading_.channels) {
        const std::vector<dashboards::Placeholder> placeholders{{"%Sensor", tile.header},
                                                                {"%Channel", channel.name},
                                                                {"%Value", channel.value},
                                                                {"%Unit", channel.unit},
                                                                {"%State", stateText(state_)}};
        // With a "<Mail>" rule for > 90, the values 85, 95, 97, 80, 92 send mails at 95 and at 92.
        // Mail and program have separate flags, so one can be released without the other.
        if (usable(definition_.valueMail) && newlyReleased(channel, previous, &Channel::mailed))
            sendMail(definition_.valueMail, placeholders,
                     {tile.name + " (" + key_ + "): " + tile.sensor + " " + tile.profile,
                      channel.name + ": " + channel.value + " " + channel.unit},
                     "V.Mail");
        if (usable(definition_.valueExec) && newlyReleased(channel, previous, &Channel::executed))
            execute(definition_.valueExec, placeholders, "V.Exec");
    }
}

void TileProcess::sendMail(const dashboards::OrvMailSet& set,
                           const std::vector<dashboards::Placeholder>& placeholders,
                           const std::vector<std::string>& body, const char* traceKind) {
    // Loaded for each mail, because the scrambler for the stored mail password is built from these
    // settings.
    const app::Settings settings = app::loadSettings(baseDir_);
    const app::Scrambler scrambler(settings.scrambleKey, settings.byteKey);
    const dashboards::MailFields mail{set.recipient,
                                      set.sender,
                                      dashboards::fillPlaceholders(set.subject, placeholders),
                                      set.smtpUser,
                                      dashboards::mailPassword(set, scrambler),
                                      set.smtpServer};
    fs::path workFile = place_.workFile(key_);
    workFile.replace_extension(".Wrk");
    const std::string answer =
        dashboards::sendFamilyMail(baseDir_, place_.family->mode, mail, body, workFile);
    // A failed mail is logged with its answer but leaves no trace line. It is not tried again: the
    // next round already finds the flag set in the previous reading.
    if (!dashboards::mailSent(answer)) return log("Mail", "Mail failed", answer);
    log("Mail", "Mail sent", answer);
    if (definition_.traces.traces[dashboards::MailTrace].on)
        trace(dashboards::MailTrace, traceKind, "1", "Mail");
}

// A program that is waited for holds the tile up to the wait limit; one started without waiting
// runs on its own.
void TileProcess::execute(const dashboards::OrvExecSet& set,
                          const std::vector<dashboards::Placeholder>& placeholders, const char* traceKind) {
    platform::SystemProcesses processes;
    const dashboards::ProgramRun run =
        dashboards::startProgram(processes, set, dashboards::kProgramWaitLimit, placeholders);
    if (run.failed) return log("Exec", "Exec failed", run.text);
    // A start that gives no text of its own is logged with the name of the program.
    log("Exec", "Exec started", run.text.empty() ? platform::trim(set.program) + " started." : run.text);
    if (definition_.traces.traces[dashboards::ExecTrace].on)
        trace(dashboards::ExecTrace, traceKind, "1", "Exec");
}

// An empty path means that nothing is to be written. whenOn also asks for the switch; without it a
// named file is enough. A relative name such as "val.trc" lies in the dashboard directory.
fs::path TileProcess::traceFile(TraceIndex index, bool whenOn) const {
    const dashboards::TraceSwitch& trace = definition_.traces.traces[index];
    if (platform::trim(trace.file).empty() || (whenOn && !trace.on)) return {};
    const fs::path file = platform::trim(trace.file);
    return file.is_absolute() ? file : place_.dir / file;
}

void TileProcess::log(const char* token, const std::string& first, const std::string& message) {
    const dashboards::OrvTile& tile = definition_.tile;
    std::vector<std::string> fields{first, tile.sensor, tile.profile};
    // Lines without a message have three fields, not a blank fourth one.
    if (!message.empty()) fields.push_back(message);
    appendLine(place_.logFile(), dashboards::logLine(clock_.now(), token, key_, fields));
}

void TileProcess::trace(TraceIndex index, const char* kind, const std::string& value,
                        const std::string& unit) {
    // Does not ask for the switch, since the callers have already decided; asking here would drop
    // the channels that a "<Trace>" rule releases while the trace is off.
    const fs::path file = traceFile(index, false);
    if (file.empty()) return;
    const dashboards::OrvTile& tile = definition_.tile;
    const dashboards::TraceEntry entry{{}, kind, tile.name, tile.profile, value, unit};
    appendLine(file, dashboards::traceLine(clock_.now(), entry));
}

// One write per line with O_APPEND, so lines of several tile processes never interleave.
void TileProcess::appendLine(const fs::path& file, const std::string& line) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    // A file that cannot be opened costs the line but does not disturb the tile.
    if (fd < 0) return;
    writeWhole(fd, line + "\r\n");
    ::close(fd);
}

}  // namespace q::tiles
