#pragma once
// A tile whose profile is a demo profile runs no sensor program: its answers come from the demo
// data of its family, looked up by the same keys the program uses in demo mode.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dashboards/family.h"
#include "sensors/demo_source.h"
#include "sensors/runner.h"

namespace q::tiles {

class DemoAnswers {
  public:
    // The demo answers for the tile's profile, nothing when it is no demo profile. The profile,
    // the demo data and the settings with the scrambler keys are those of `baseDir`.
    static std::optional<DemoAnswers> forProfile(const dashboards::Family& family,
                                                 const std::filesystem::path& baseDir,
                                                 const std::string& profile);

    // The answer lines of the call, or why there are none.
    std::vector<std::string> answer(const sensors::SensorCall& call, std::string& error) const;

  private:
    sensors::DemoFacts facts_;
    std::string dataFile_;
    std::optional<std::vector<std::string>> lines_;
};

}  // namespace q::tiles
