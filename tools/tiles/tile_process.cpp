#include "tile_process.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "app/scramble.h"
#include "app/settings.h"
#include "dashboards/family_mail_call.h"
#include "dashboards/notification_trials.h"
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
    if (!lines || lines->empty() || !platform::parseInt(platform::trim(lines->front()), pid) || pid <= 0)
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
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

TileProcess::~TileProcess() {
    end();
}

std::string TileProcess::begin() {
    const dashboards::DashboardRead read = dashboards::readDashboard(place_.definitionFile());
    if (!read.ok()) return read.error;
    const auto definition = read.dashboard.tile(key_);
    if (!definition) return place_.family->word + " " + key_ + " is not defined";
    definition_ = *definition;
    settings_ = read.dashboard.settings();
    if (!claimMarker()) return place_.family->word + " " + key_ + " is already running";
    running_ = true;
    demo_ = DemoAnswers::forProfile(*place_.family, baseDir_, definition_.tile.profile);
    // A stop request left from before this start is not meant for this run.
    std::error_code ec;
    fs::remove(place_.stopRequest(key_), ec);
    log("Strt", "Running");
    mailState(StartEvent, "Running");
    return {};
}

bool TileProcess::claimMarker() {
    const fs::path marker = place_.runningMarker(key_);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(marker.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            const bool written = writeWhole(fd, std::to_string(::getpid()) + "\r\n");
            ::close(fd);
            if (written) return true;
            std::error_code ec;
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

bool TileProcess::stopRequested() const {
    std::error_code ec;
    return fs::exists(place_.stopRequest(key_), ec);
}

sensors::SensorCall TileProcess::sensorCall(const fs::path& program) const {
    const dashboards::OrvTile& tile = definition_.tile;
    sensors::SensorCall call{
        program.string(), {tile.profile}, baseDir_, place_.workFile(key_), {}, {}, false};
    call.shownParameter = platform::trim(tile.parameters);
    if (!call.shownParameter.empty()) call.arguments.push_back(call.shownParameter);
    call.arguments.push_back(kDashboardStampMarker +
                             std::to_string(sensors::stampNumber(program.filename().string(), clock_.now())));
    return call;
}

TileProcess::SensorAnswer TileProcess::answerFromProgram() const {
    const sensors::SensorCall call = sensorCall(platform::findProgram(baseDir_, definition_.tile.sensor));
    platform::SystemProcesses processes;
    const auto started = std::chrono::steady_clock::now();
    const platform::RunResult run = processes.runAndWait(call.program, call.arguments, baseDir_, call.output);
    SensorAnswer answer;
    answer.seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
    answer.lines = platform::readTextLines(call.output).value_or(std::vector<std::string>{});
    platform::wipeFile(call.output);
    if (!run.started) answer.error = run.error;
    return answer;
}

TileProcess::SensorAnswer TileProcess::answerFromDemo() const {
    SensorAnswer answer;
    answer.lines = demo_->answer(sensorCall(definition_.tile.sensor), answer.error);
    return answer;
}

void TileProcess::runSensor() {
    if (!running_) return;
    const SensorAnswer answer = demo_ ? answerFromDemo() : answerFromProgram();
    reading_ = readAnswer(answer.lines);
    if (!answer.error.empty()) reading_.error = answer.error;
    if (!reading_.error.empty()) {
        if (state_ != TileState::Failure) {
            log("Fail", "Failed", reading_.error);
            mailState(FailureEvent, stateText(TileState::Failure));
        }
        state_ = TileState::Failure;
        return;
    }
    changeState(applyRules(reading_, definition_.rules, answer.seconds));
    const fs::path values = traceFile(dashboards::ValueTrace, true);
    const fs::path released = traceFile(dashboards::ValueTrace, false);
    for (const Channel& channel : reading_.channels)
        if (!values.empty() || (channel.traced && !released.empty()))
            trace(dashboards::ValueTrace, "ValTrc", channel.value, channel.unit);
}

void TileProcess::changeState(TileState next) {
    if (next == state_) return;
    state_ = next;
    if (next == TileState::Warning) log("Warn", "Warning");
    if (next == TileState::Alert) log("Alrt", "Alert");
    if (next == TileState::Ok) log("Rset", "Ok");
    const MailEvent events[] = {GreenEvent, YellowEvent, RedEvent, FailureEvent};
    mailState(events[static_cast<int>(next)], stateText(next));
}

void TileProcess::end() {
    if (!running_) return;
    running_ = false;
    log("Stop", "Stopped");
    mailState(StopEvent, "Stopped");
    std::error_code ec;
    fs::remove(place_.runningMarker(key_), ec);
    fs::remove(place_.stopRequest(key_), ec);
    platform::wipeFile(place_.workFile(key_));
}

// The subject's "%Sensor" becomes the tile's header and "%State" the state; the body holds the
// tile, its sensor and profile, and the channels of the latest reading.
void TileProcess::mailState(MailEvent event, const std::string& state) {
    const dashboards::OrvMailSet& set = definition_.stateMail;
    if (!set.activated || !set.available || !set.events[event]) return;
    const dashboards::OrvTile& tile = definition_.tile;
    const app::Settings settings = app::loadSettings(baseDir_);
    const app::Scrambler scrambler(settings.scrambleKey, settings.byteKey);
    const dashboards::MailFields mail{set.recipient,
                                      set.sender,
                                      dashboards::testMailSubject(set.subject, tile.header, state),
                                      set.smtpUser,
                                      dashboards::mailPassword(set, scrambler),
                                      set.smtpServer};
    std::vector<std::string> body{tile.name + " (" + key_ + "): " + tile.sensor + " " + tile.profile + ": " +
                                  state};
    for (const Channel& channel : reading_.channels)
        body.push_back(channel.name + ": " + channel.value + " " + channel.unit);
    fs::path workFile = place_.workFile(key_);
    workFile.replace_extension(".Wrk");
    const std::string answer =
        dashboards::sendFamilyMail(baseDir_, place_.family->mode, mail, body, workFile);
    if (!dashboards::mailSent(answer)) return log("Mail", "Mail failed", answer);
    log("Mail", "Mail sent", answer);
    if (definition_.traces.traces[dashboards::MailTrace].on)
        trace(dashboards::MailTrace, "S.Mail", "1", "Mail");
}

fs::path TileProcess::traceFile(TraceIndex index, bool whenOn) const {
    const dashboards::TraceSwitch& trace = definition_.traces.traces[index];
    if (platform::trim(trace.file).empty() || (whenOn && !trace.on)) return {};
    const fs::path file = platform::trim(trace.file);
    return file.is_absolute() ? file : place_.dir / file;
}

void TileProcess::log(const char* token, const std::string& first, const std::string& message) {
    const dashboards::OrvTile& tile = definition_.tile;
    std::vector<std::string> fields{first, tile.sensor, tile.profile};
    if (!message.empty()) fields.push_back(message);
    appendLine(place_.logFile(), dashboards::logLine(clock_.now(), token, key_, fields));
}

void TileProcess::trace(TraceIndex index, const char* kind, const std::string& value,
                        const std::string& unit) {
    const fs::path file = traceFile(index, false);
    if (file.empty()) return;
    const dashboards::OrvTile& tile = definition_.tile;
    const dashboards::TraceEntry entry{{}, kind, tile.name, tile.profile, value, unit};
    appendLine(file, dashboards::traceLine(clock_.now(), entry));
}

// One write per line with O_APPEND, so lines of several tile processes never interleave.
void TileProcess::appendLine(const fs::path& file, const std::string& line) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    writeWhole(fd, line + "\r\n");
    ::close(fd);
}

}  // namespace q::tiles
