#pragma once
// The lint of a sensor's answer: what the monitor itself would do with it, as "Warning - " lines,
// each naming the line (or the run fact) it is about.
#include <chrono>
#include <string>
#include <vector>

#include "sensors/answer_forms.h"
#include "sensors/run_facts.h"

namespace q::sensors {

inline constexpr std::size_t kPrtgChannelLimit = 50;
inline constexpr std::size_t kOrionStatisticLimit = 10;

// The monitors' names and the default time they give a sensor program before stopping it.
struct MonitorDefaults {
    AnswerFormat monitor;
    const char* name;
    std::chrono::seconds timeout;
};
MonitorDefaults monitorDefaults(AnswerFormat monitor);

// A run whose exit code, standard error or run time the monitor would act on.
bool runNeedsAttention(const RunFacts& facts, AnswerFormat monitor);

std::vector<std::string> lintAnswer(const ParsedAnswer& parsed, AnswerFormat monitor, const RunFacts& facts);

}  // namespace q::sensors
