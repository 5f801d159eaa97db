/*
 * Answers switch and argument questions and resolves file names against the two start directories.
 */
#include "app/run_context.h"

#include "platform/files.h"

namespace q::app {

bool RunContext::hasSwitch(const std::string& text) const { return switchLine.find(text) != std::string::npos; }

// Number 2 reads arguments[1]; 0 or a number past the end gives false instead of reading outside
// the vector.
bool RunContext::argumentIs(std::size_t number, const std::string& text) const {
    return number >= 1 && number <= arguments.size() && arguments[number - 1] == text;
}

std::filesystem::path RunContext::inBaseDir(const std::string& name) const {
    return platform::resolveIgnoringCase(baseDir, name);
}

std::filesystem::path RunContext::inCurrentDir(const std::string& name) const {
    return platform::resolveIgnoringCase(currentDir, name);
}

}  // namespace q::app
