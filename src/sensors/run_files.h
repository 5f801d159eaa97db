#pragma once

namespace q::app {
class App;
}

namespace q::sensors {

// The file part of the tidy-up after a sensor run: the working files that can hold profile data
// or passwords are wiped, except on a developer machine or with "/Test!" as first argument.
void wipeRunFiles(app::App& app);

}  // namespace q::sensors
