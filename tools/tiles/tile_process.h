#pragma once
// One running tile: its running marker, its stop request, its sensor runs on the tile's delay,
// its log and trace lines. Free of Qt; the window and the timers are the caller's.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dashboards/dashboard_file.h"
#include "dashboards/program_start.h"
#include "platform/clock.h"
#include "sensors/runner.h"
#include "tile_answer.h"
#include "tile_demo.h"

namespace q::tiles {

class TileProcess {
  public:
    TileProcess(dashboards::DashboardPlace place, std::filesystem::path baseDir, std::string key,
                const platform::Clock& clock);
    ~TileProcess();

    // Reads the tile, takes the running marker (exclusively, holding this process id) and logs the
    // start. Returns why the tile cannot run, empty when it runs.
    std::string begin();
    bool stopRequested() const;
    // Runs the sensor once and applies the answer.
    void runSensor();
    // Logs the stop and removes the marker, the stop request and the work file. Safe to repeat.
    void end();

    const dashboards::TileDefinition& definition() const { return definition_; }
    const dashboards::GridSettings& settings() const { return settings_; }
    const Reading& reading() const { return reading_; }
    TileState state() const { return state_; }

  private:
    // The events of the state mail and program-start sets, in the order of their switches.
    enum StateEvent { GreenEvent, YellowEvent, RedEvent, FailureEvent, StartEvent, StopEvent };

    struct SensorAnswer {
        std::vector<std::string> lines;
        std::string error;  // why there is no answer
        long seconds = 0;   // how long the sensor ran
    };

    bool claimMarker();
    sensors::SensorCall sensorCall(const std::filesystem::path& program) const;
    SensorAnswer answerFromProgram() const;
    SensorAnswer answerFromDemo() const;
    // Mails the event and starts the state set's program when the state sets ask for it.
    void notifyState(StateEvent event, const std::string& state);
    // Mails and starts the value sets for the channels a "<Mail>" or "<Exec>" rule now releases.
    void notifyValues(const Reading& previous);
    // Sends the mail through the family library and logs whether it went out.
    void sendMail(const dashboards::OrvMailSet& set, const std::vector<dashboards::Placeholder>& placeholders,
                  const std::vector<std::string>& body, const char* traceKind);
    // Starts the set's program and logs whether it was started.
    void execute(const dashboards::OrvExecSet& set, const std::vector<dashboards::Placeholder>& placeholders,
                 const char* traceKind);
    void log(const char* token, const std::string& first, const std::string& message = {});
    void trace(dashboards::TraceIndex index, const char* kind, const std::string& value,
               const std::string& unit);
    void appendLine(const std::filesystem::path& file, const std::string& line);
    void changeState(TileState next);
    std::filesystem::path traceFile(dashboards::TraceIndex index, bool whenOn) const;

    dashboards::DashboardPlace place_;
    std::filesystem::path baseDir_;
    std::string key_;
    const platform::Clock& clock_;
    dashboards::TileDefinition definition_;
    dashboards::GridSettings settings_;
    Reading reading_;
    TileState state_ = TileState::Ok;
    bool running_ = false;
    std::optional<DemoAnswers> demo_;  // set for a tile of a demo profile
};

// The words a state is shown and logged by.
const char* stateText(TileState state);

}  // namespace q::tiles
