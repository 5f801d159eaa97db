#pragma once

namespace q::app {
class App;
}

namespace q::profiles {

// Lays the catalogue list out for the current display mode and loads it the first time in a run.
void prepareCatalogue(app::App& app);

// Offers to save the open profile when it was changed (Yes saves, No discards).
void saveIfChanged(app::App& app);

}  // namespace q::profiles
