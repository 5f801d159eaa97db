/*
 * Gathers the trace lines of a run in memory, each stamped with the time it was added and its text
 * passed through safeText, until write puts them all into one file.
 */
#include "trace.h"

#include "answer.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace q::snmp {

void Trace::add(const std::string& tag, const std::string& text) {
    lines_.push_back(platform::SystemClock().now().timeText() + " " + tag + " " + safeText(text));
}

void Trace::walkingSeparator() {
    add("Walking", std::string(44, '-'));
}

void Trace::walkingRow(const std::string& oid, const std::string& name, const std::string& value) {
    add("Walking", "Oid: " + oid + " " + name + " " + value);
}

bool Trace::write(const std::filesystem::path& dir) const {
    return platform::writeTextLines(dir / kTraceFile, lines_);
}

}  // namespace q::snmp
