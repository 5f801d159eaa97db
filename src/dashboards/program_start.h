#pragma once
// Starting a program-start set's program, as the editor's 151 "SExec" and the tile programs do:
// as an argument list, or through "/bin/sh -c" when the set says "UseShell"; a run that is waited
// for is bounded. Also the placeholders ("%Sensor", "%State", ...) the notifications fill in.
#include <chrono>
#include <string>
#include <vector>

#include "dashboards/tile_lines.h"
#include "platform/process.h"

namespace q::dashboards {

// A program that is waited for ends after this time, so no window or tile waits without end.
inline constexpr std::chrono::seconds kProgramWaitLimit{60};

struct Placeholder {
    std::string name;  // "%Sensor", "%State", "%Channel", "%Value", "%Unit"
    std::string value;
};

// Replaces the first occurrence (found without regard to case) of each placeholder in one pass
// over `text`: a value that holds a placeholder's name is never replaced again.
std::string fillPlaceholders(const std::string& text, const std::vector<Placeholder>& placeholders);

// The parameters as the program's arguments: blanks separate, '...' and "..." keep blanks.
std::vector<std::string> splitParameters(const std::string& text);

struct ProgramRun {
    bool failed = false;  // not started, or still running at the time limit
    std::string text;     // what happened; empty for a program started without waiting
};

// Starts the set's program in its start directory with its parameters, the placeholders filled
// in: each argument on its own without a shell; in the "UseShell" line only the harmless
// characters of the values are kept, so a value never changes what the shell runs.
ProgramRun startProgram(platform::Processes& processes, const OrvExecSet& set,
                        std::chrono::milliseconds limit, const std::vector<Placeholder>& placeholders = {});

}  // namespace q::dashboards
