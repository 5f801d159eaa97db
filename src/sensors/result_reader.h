#pragma once
// Reading a run's answer into the result list View07 (Read result): the rows, the raw lines
// (Wrkx), the title candidates (Work), the title line, ResultTitle, ResultUnit and bar buttons
// 221 to 251.

namespace q::app {
class App;
}

namespace q::sensors {

// Reads the message pane's lines, or in the PRTG dashboard mode the PRTG server's answer file.
void readResult(app::App& app);

// Sets up the result list's columns (once, when the window is wired).
void prepareResultList(app::App& app);

}  // namespace q::sensors
