#pragma once
// Helpers for the monitoring tests: a profile open on the command screen with a sensor selected,
// and the define panel opened from the result bar.
#include <gtest/gtest.h>

#include <string>

#include "app/bars.h"
#include "sensors/captions.h"
#include "sensors/selection.h"
#include "sensors/sensor_screen.h"

namespace q::monitoring::test {

using q::sensors::test::clickRange;
using q::sensors::test::openProfile;
using q::sensors::test::selectRow;
using q::test::clicked;
using q::test::Headless;
using q::test::TempDir;
using q::test::typed;
using Lines = std::vector<std::string>;

inline const std::string kQuote = "\"";

// The define panel as the result bar of a monitor request opens it.
[[nodiscard]] inline testing::AssertionResult openDefinePanel(Headless& program,
                                                              const std::string& parameter) {
    sensors::setParameterText(*program.app, parameter);
    app::offer(*program.app, 241, sensors::caption::Sensor, "Define a new Monitoring-Sensor...");
    return clicked(program, "Label241");
}

[[nodiscard]] inline testing::AssertionResult define(Headless& program, const std::string& name,
                                                     const std::string& description, int range) {
    if (auto done = typed(program, "Edit071", name); !done) return done;
    if (auto done = typed(program, "Edit072", description); !done) return done;
    if (!program.app->win.setChecked("Radio07" + std::to_string(range), true))
        return testing::AssertionFailure() << "no range button " << range;
    return clicked(program, "Label211");
}

}  // namespace q::monitoring::test
