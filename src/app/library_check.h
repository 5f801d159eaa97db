#pragma once
#include <string>

namespace q::app {

class App;

// Whether the access library of the next library-based action is usable.
// `rfcAccessSelected`: the profile editor has RFC access chosen.
bool libraryCheck(const App& app, bool rfcAccessSelected);

// The message shown when the check fails.
std::string libraryMissingMessage(const App& app);

}  // namespace q::app
