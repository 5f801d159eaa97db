#pragma once
// The statistics of a tile's trace files on the "Traces" page: how many mails, program starts,
// values or RFC calls the tile traced in all, today, yesterday and this month, with the average
// value and the unit of each.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "dashboards/tile_lines.h"
#include "platform/clock.h"
#include "ui/control.h"

namespace q::app {
class App;
}

namespace q::dashboards {

struct TraceCount {
    long count = 0;
    double sum = 0;
    std::string unit;  // of the last line counted

    // The sum divided by the count (by 1 when nothing was counted).
    double average() const { return sum / static_cast<double>(count > 0 ? count : 1); }
};

// All lines, today's, yesterday's, this month's.
using TraceCounts = std::array<TraceCount, 4>;

// Counts the lines of `traceFile` of the trace's kinds for the tile `tileName` and, unless
// `profile` is empty, its profile. A value that is not a number counts as 0; a missing file
// counts nothing.
TraceCounts countTraces(const std::filesystem::path& traceFile, TraceIndex trace, const std::string& tileName,
                        const std::string& profile, const platform::DateTime& today);

void appendTraceStatisticsControls(std::vector<ui::ControlSpec>& form);
// Gives the statistics buttons their captions back, each usable when its trace file exists, and
// hides the statistics list.
void resetTraceStatistics(app::App& app);
void wireTraceStatistics(app::App& app);

}  // namespace q::dashboards
