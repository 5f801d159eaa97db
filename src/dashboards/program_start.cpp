/*
 * Turns a stored program setting into one process start and a text on how it went. startProgram
 * settles the executable, builds the argument list with the placeholders filled in, then either
 * starts the program and returns at once or waits for it up to the limit. Without the shell the
 * parameters are split first and filled in afterwards; with it the values are filtered first and
 * go into a single command line.
 */
#include "dashboards/program_start.h"

#include <cctype>
#include <filesystem>
#include <string_view>

#include "platform/files.h"
#include "platform/text.h"
#include "platform/words.h"

namespace q::dashboards {

namespace {

namespace fs = std::filesystem;
using platform::trim;

constexpr char kProcessingError[] = "Error - Processing Error occured...";
constexpr char kShell[] = "/bin/sh";
// Besides letters and digits, the characters a value keeps in a shell line: none of them means
// anything to the shell (a blank at most splits a word the user left unquoted).
constexpr std::string_view kShellSafe = " .,:_+-/=@%";

// A name with a slash is a path, a relative one counting from the start directory. A bare name is
// looked for in that directory, then on the search path; with no match the directory's path is
// returned, which leaves the failure to the start.
fs::path programPath(const std::string& program, const fs::path& directory) {
    if (program.find('/') != std::string::npos)
        return fs::path(program).is_absolute() ? fs::path(program) : directory / program;
    const fs::path here = platform::findProgram(directory, program, {});
    if (platform::fileExists(here)) return here;
    const fs::path onPath = platform::findOnSearchPath(program);
    return onPath.empty() ? here : onPath;
}

std::string processingError(const platform::RunResult& run) {
    return run.error.empty() ? kProcessingError : std::string(kProcessingError) + "\r\n" + run.error;
}

std::string endText(const std::string& program, const platform::RunResult& run) {
    // A process ended by a signal has no exit code of its own, so the signal is tested first.
    if (run.signal != 0) return program + " ended by signal " + std::to_string(run.signal) + ".";
    return program + " ended with exit code " + std::to_string(run.exitCode) + ".";
}

std::string shellSafe(const std::string& value) {
    std::string kept;
    for (const char c : value) {
        const bool safe =
            std::isalnum(static_cast<unsigned char>(c)) || kShellSafe.find(c) != std::string_view::npos;
        // Replacing instead of dropping keeps the length: "a;b" becomes "a_b".
        kept += safe ? c : '_';
    }
    return kept;
}

std::vector<Placeholder> shellSafe(std::vector<Placeholder> placeholders) {
    for (Placeholder& placeholder : placeholders) placeholder.value = shellSafe(placeholder.value);
    return placeholders;
}

// The index of the unused placeholder that starts at `at` in `lower`, or `used.size()`.
std::size_t placeholderAt(const std::string& lower, std::size_t at,
                          const std::vector<Placeholder>& placeholders, const std::vector<bool>& used) {
    for (std::size_t i = 0; i < placeholders.size(); ++i) {
        const std::string name = platform::toLower(placeholders[i].name);
        // When two names match at the same place, the earlier one in the list wins. An empty name
        // would match everywhere, so it is passed over.
        if (!used[i] && !name.empty() && lower.compare(at, name.size(), name) == 0) return i;
    }
    return used.size();
}

}  // namespace

std::string fillPlaceholders(const std::string& text, const std::vector<Placeholder>& placeholders) {
    // `at` indexes both strings, so the lower-cased copy must be as long as `text`.
    const std::string lower = platform::toLower(text);
    std::vector<bool> used(placeholders.size(), false);
    std::string filled;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t found = placeholderAt(lower, at, placeholders, used);
        if (found == used.size()) {
            filled += text[at++];
            continue;
        }
        used[found] = true;
        filled += placeholders[found].value;
        at += placeholders[found].name.size();
    }
    return filled;
}

std::vector<std::string> splitParameters(const std::string& text) {
    return platform::splitQuotedWords(text, "'\"");
}

ProgramRun startProgram(platform::Processes& processes, const OrvExecSet& set,
                        std::chrono::milliseconds limit, const std::vector<Placeholder>& placeholders) {
    const fs::path directory = set.directory;
    // "UseShell" asks for the command shell: the set's own program and parameters as one line.
    const fs::path program = set.useShell ? fs::path(kShell) : programPath(set.program, directory);
    std::vector<std::string> args;
    // A word is filled in after the split, so a value with blanks or quotes stays inside its one
    // argument. Each word is a separate fillPlaceholders call, so a name can be replaced once per
    // argument, but only once in the whole shell line.
    if (set.useShell)
        args = {"-c", fillPlaceholders(trim(set.program + " " + set.parameters), shellSafe(placeholders))};
    else
        for (const std::string& word : splitParameters(set.parameters))
            args.push_back(fillPlaceholders(word, placeholders));
    if (!set.useShell && !set.waitUntilDone) {
        const platform::RunResult run = processes.startDetached(program, args, directory);
        return run.started ? ProgramRun{} : ProgramRun{true, processingError(run)};
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    const platform::RunResult run = processes.runAndWait(
        program, args, directory, {}, {}, [deadline] { return std::chrono::steady_clock::now() < deadline; });
    // A run that ends by itself is not a failure even with a nonzero exit code; the text tells it.
    if (!run.started || !run.error.empty()) return {true, processingError(run)};
    if (run.stopped)
        return {true, set.program + " still ran after " + std::to_string(limit.count() / 1000) +
                          " seconds: stopped."};
    return {false, endText(set.program, run)};
}

}  // namespace q::dashboards
