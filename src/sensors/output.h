#pragma once
// The message pane: a sensor's answer as loaded lines, and the program's own " * " message lines.
#include <filesystem>
#include <string>

#include "ui/control.h"

namespace q::app {
class App;
}

namespace q::sensors {

inline constexpr const char* kResultFile = "Quandrel.Wxx";
inline constexpr std::size_t kOutputLineLimit = 1000;
inline constexpr int kPaneHeight = 111;

// Loads a sensor's answer into the message pane (LoadOutput): an answer in a layout the monitor
// accepts is first brought into the line form (answer_forms.h) and linted (answer_lint.h); at most
// 1000 lines, each trimmed and given one leading blank; empty lines and "* Pgrm aborted" are
// dropped. Output written in UTF-8 is converted to Windows-1252. False when the file cannot be read
// (the pane is then empty).
bool loadOutput(app::App& app, const std::filesystem::path& file);

// Appends " * " + text to the message pane and shows it (AddMessage).
void addMessage(app::App& app, const std::string& text);

// Adds the warnings about the last loaded answer (what the monitor would do with it) as message lines.
void addAnswerWarnings(app::App& app);

// The colour a pane line is drawn in: message lines of errors red, of warnings maroon, every
// other line in the pane's font colour.
ui::Colour paneLineColour(const std::string& line, ui::Colour paneColour);

// Shows the message pane at full height in place of the lists.
void showMessagePane(app::App& app);

// The command list sits below the list of the given height.
void placeCommandList(app::App& app, int listHeight);

}  // namespace q::sensors
