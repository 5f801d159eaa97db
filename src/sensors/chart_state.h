#pragma once
// What the result chart keeps between events: the chosen channels, the kind of chart shown, the
// points of the chart of chosen channels, and the bar captions that closing the chart gives back.
#include <array>
#include <string>
#include <vector>

#include "app/app.h"

namespace q::sensors {

enum class ChartKind {
    None,
    Bars,        // every row of the first row's unit, one bar each
    Monitoring,  // the repeated runs of the result monitoring
    Channels,    // up to four chosen channels over time
};

struct ChartPoint {
    std::string label;               // time of the run, "hh:mm" or "mm:ss"
    std::array<double, 4> values{};  // one value per series
};

struct ChartState {
    static constexpr std::size_t kPointCapacity = 100;

    std::string chosenChannels;  // row indices of the result list, separated by blanks ("0 3 4")
    std::string chosenUnit;      // the unit the chosen rows share
    ChartKind kind = ChartKind::None;
    std::vector<ChartPoint> points;  // at most kPointCapacity
    // Captions of 241 and 251 (those that were active) when the bar chart was first drawn after a run.
    std::string savedCaptions;
};

inline ChartState& chartState(const app::App& app) { return app.state<ChartState>(); }

}  // namespace q::sensors
