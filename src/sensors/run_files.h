#pragma once

namespace q::app {
class App;
}

namespace q::sensors {

// The file part of the tidy-up after a sensor run: the working files that can hold profile data
// or passwords are wiped, except on a developer machine or with "/Test!" as first argument.
void wipeRunFiles(app::App& app);

// The end-of-run tidy-up after a failed start and at shutdown: the data list's height, the
// command list's place, the working files, the View button's state and the cursor.
void tidyUpAfterRun(app::App& app);

}  // namespace q::sensors
