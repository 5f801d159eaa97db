// The monitor-set tree at 10,000 nodes, through the headless program as a user drives it.
#include "monitor_tree_bench.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/process.h"
#include "platform/text.h"

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;
using namespace q;

namespace {

constexpr int kLargeItems = 9999;  // with the monitor's own line: 10,000 nodes
// Nine items and the monitor's own line make ten nodes, so the two trees differ by 9,990 items and
// in nothing else.
constexpr int kSmallItems = 9;

// One line of the program's monitor answer: name in columns 1-47, the two state digits, the
// level, the value text, the ten-digit identifier from column 88 and the class.
std::string monitorLine(const std::string& name, const std::string& states, int level, const std::string& value,
                        long identifier, const std::string& itemClass) {
    // The padding alone holds the columns in place. It relies on states being three characters,
    // such as "3 3", and on names and values shorter than their 47 and 31 columns, which setAnswer
    // keeps to.
    return platform::padRight(name, 47) + states + "    " + platform::zeroPadded(level) + " " +
           platform::padRight(value, 31) + platform::zeroPadded(identifier, 10) + " " + itemClass;
}

// One monitor whose items are groups of ten: a host line (level 2) and nine values (level 3).
std::vector<std::string> setAnswer(int items) {
    // The fixed lines use identifiers 0 and 1, which is why the items below start at i + 2.
    std::vector<std::string> lines = {"SAP Monitoring: Monitor-Set Bench Set of PRD/00",
                                      monitorLine("Monitor: Dialog", "M 3", 1, "", 0, "050"),
                                      monitorLine("Dialog", "3 3", 1, "", 1, "050")};
    for (int i = 0; i < items; ++i) {
        // Every tenth item opens a new group. Item 20 becomes " host_20" at level 2 with no value
        // and identifier 22; item 21 becomes "  Item 21" at level 3 with "21 msec" and identifier
        // 23. The leading blanks of the name grow with the level.
        const bool group = i % 10 == 0;
        const std::string name = group ? " host_" + std::to_string(i) : "  Item " + std::to_string(i);
        lines.push_back(monitorLine(name, group ? "2 3" : "1 2", group ? 2 : 3, group ? "" : std::to_string(i) + " msec",
                                    i + 2, group ? "070" : "100"));
    }
    lines.push_back("* ---------------------------------------------");
    lines.push_back("1 Monitors of Bench Set (SAP Quandrel)");
    return lines;
}

// Profiles and answers end their lines with CR LF; the shell script with LF.
void writeLines(const fs::path& file, const std::vector<std::string>& lines, const char* end = "\r\n") {
    // Binary mode writes the line ends just as they are passed in.
    std::ofstream out(file, std::ios::binary);
    for (const std::string& line : lines) out << line << end;
}

// A folder with PRD.P00 and a stand-in program that answers the set list or the set.
fs::path prepareFolder(const fs::path& dir, int items) {
    // This also creates the common parent folder on the first call.
    fs::create_directories(dir);
    // It is the only profile in the folder, so both drive scripts can pick it as row 0 of View01.
    writeLines(dir / "PRD.P00", {"File-Type..: SapTarn-Profile", "Alias-Name.: PRD.P00", "Destination: PRD",
                                 "Client.....: 100", "User.......: basis", "Hostname...: sap01", "Sysnr......: 00",
                                 "DB-System..: Oracle"});
    const std::string rule(47, '-');
    writeLines(dir / "sets.ans", {"SAP Monitoring: Monitor-Sets of PRD/00 at sap01", rule, "Bench Set", rule,
                                  "1 Monitor-Sets found (SAP Quandrel)"});
    writeLines(dir / "set.ans", setAnswer(items));
    // The pattern needs the equals sign, so an argument with "Monitor-Sets" falls through to the
    // list of sets. The answer files are named without a path and are found only when the working
    // directory is this folder. The script needs plain LF, as a CR would become part of the
    // interpreter's name.
    writeLines(dir / "SAP Monitoring.Exe",
               {"#!/bin/sh", "case \"$*\" in *Monitor-Set=*) exec cat set.ans ;; *) exec cat sets.ans ;; esac"}, "\n");
    // Without the execute right the script could not be started as a program.
    fs::permissions(dir / "SAP Monitoring.Exe", fs::perms::owner_all);
    return dir;
}

// Lists the sets, loads the set, opens the first monitor and prints the tree.
const char* kScript =
    "start /SapTarn /NoDll\nclick menu1\nselect View01 0\nclick 121\nclick Radio01\n"
    "select View02 %d\ntype Combo01 Monitor-Sets\nclick 211\nselect Tree01 0\nclick 211\n"
    "select Tree01 1\nclick 211\ntree Tree01\nclose\n";

// Asks the program itself where "SAP Monitoring" stands in View02, so the timed script need not
// assume a row. The result is -1 when there is no output or no such line.
int monitoringRow(const fs::path& dir) {
    writeLines(dir / "rows.txt", {"start /SapTarn /NoDll", "click menu1", "select View01 0", "click 121",
                                  "click Radio01", "rows View02", "close"});
    platform::SystemProcesses processes;
    processes.runAndWait(QUANDREL_DRIVE, {"--dir", dir.string(), (dir / "rows.txt").string()}, dir, dir / "rows.out");
    for (const std::string& line : platform::readTextLines(dir / "rows.out").value_or(std::vector<std::string>{}))
        if (platform::contains(line, "\tSAP Monitoring\t")) return std::stoi(line.substr(line.starts_with("*") ? 1 : 0));
    return -1;
}

// The time is that of a whole program run, start included; nodes counts the tree lines it printed.
struct Timed {
    double seconds = 0;
    std::size_t nodes = 0;
};

Timed driveOnce(const fs::path& dir, int row) {
    char script[512];
    std::snprintf(script, sizeof script, kScript, row);
    writeLines(dir / "tree.txt", platform::splitLines(script));
    platform::SystemProcesses processes;
    // The script is written before the clock starts, and the output is read after the time is
    // taken in the initialiser below, so neither is part of the measurement.
    const auto start = Clock::now();
    processes.runAndWait(QUANDREL_DRIVE, {"--dir", dir.string(), (dir / "tree.txt").string()}, dir, dir / "tree.out");
    Timed timed{std::chrono::duration<double>(Clock::now() - start).count(), 0};
    // Lines that begin with a star or a digit are counted as nodes; other output is passed over.
    // The cast is needed because isdigit is undefined for negative char values.
    for (const std::string& line : platform::readTextLines(dir / "tree.out").value_or(std::vector<std::string>{}))
        if (!line.empty() && (line[0] == '*' || std::isdigit(static_cast<unsigned char>(line[0])))) ++timed.nodes;
    return timed;
}

// Keeps the fastest round, the one least disturbed by other load. The node count is simply that of
// the last round.
double best(const fs::path& dir, int row, int rounds, std::size_t& nodes) {
    double fastest = 1e9;
    for (int round = 0; round < rounds; ++round) {
        const Timed timed = driveOnce(dir, row);
        fastest = std::min(fastest, timed.seconds);
        nodes = timed.nodes;
    }
    return fastest;
}

}  // namespace

bool benchMonitorTree(int rounds) {
    const fs::path root = fs::temp_directory_path() / ("quandrel_tree_bench_" + std::to_string(getpid()));
    const fs::path small = prepareFolder(root / "small", kSmallItems);
    const fs::path large = prepareFolder(root / "large", kLargeItems);
    // The row is looked up once in the small folder and used for both, since the folders differ
    // only in the length of set.ans.
    const int row = monitoringRow(small);
    std::size_t smallNodes = 0, largeNodes = 0;
    // Without a row nothing is driven: times and node counts stay 0 and the function ends with
    // false.
    const double smallTime = row >= 0 ? best(small, row, rounds, smallNodes) : 0;
    const double largeTime = row >= 0 ? best(large, row, rounds, largeNodes) : 0;
    // With an error code the removal does not throw, so a leftover folder cannot cost the measured
    // result.
    std::error_code ec;
    fs::remove_all(root, ec);
    // Program start and the shared steps are in both times, so the difference leaves the cost of
    // the extra nodes: 0.45 s against 0.15 s gives 0.30 s.
    std::printf("monitor tree    %zu nodes shown in %.3f s, %zu nodes in %.3f s: the large tree costs %.3f s "
                "(goal well under 1 s)\n",
                largeNodes, largeTime, smallNodes, smallTime, largeTime - smallTime);
    return row >= 0 && largeNodes >= static_cast<std::size_t>(kLargeItems);
}
