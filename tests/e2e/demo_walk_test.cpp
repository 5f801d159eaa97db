// The built-in demo walked through the script driver as a new user meets it: the demo profile of
// each family opened, every range, every sensor row with each of its sample parameters run, and
// every run answered with result rows or the answer's own error text.
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <functional>
#include <sstream>
#include <thread>

#include "platform/files.h"
#include "platform/process.h"
#include "platform/text.h"
#include "support/test_support.h"

namespace q::test {
namespace {

using platform::contains;
using platform::startsWith;

// One way into the demo: the start switch and what is chosen after the profile is shown.
struct Family {
    const char* label;
    const char* start;
    std::vector<std::string> access;  // driver lines that choose the access path
};

const std::vector<Family>& families() {
    static const std::vector<Family> all = {
        {"SAP RFC", "/SapDemo", {}},
        {"SapControl", "/SapDemo", {"check RadioCtl on"}},
        {"SapJava", "/SapDemo", {"check RadioJav on"}},
        {"SapHana", "/SapDemo", {"check RadioHan on"}},
        {"SapOdbc", "/SapDemo", {"check RadioHan on", "check CheckOdb on"}},
        {"S7", "/SpsDemo", {}},
        {"SNMP", "/SnmpDemo", {}},
    };
    return all;
}

struct SensorRow {
    int index = 0;
    std::string caption;
    std::string samples;
};

// One Exec: the row, the parameter box item to pick (none: the text the selection shows) and the
// parameter text the box then shows.
struct SampleRun {
    SensorRow row;
    int item = -1;
    std::string parameter;
};

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

std::string openDemo(const Family& family) {
    std::string script = std::string("start ") + family.start + "\nclick menu1\nselect View01 0\nclick 121\n";
    for (const std::string& line : family.access) script += line + "\n";
    return script;
}

// The driver in its own copy of the demo directory and with its own instance lock, so that the
// families can be walked side by side.
std::string drive(const std::string& script) {
    TempDir dir;
    TempDir lock;
    for (const auto& entry : fs::directory_iterator(QUANDREL_DEMO_DIR))
        fs::copy_file(entry.path(), dir / entry.path().filename().string());
    dir.write("script.txt", script);
    platform::SystemProcesses processes;
    const auto result = processes.runAndWait(platform::findOnSearchPath("env"),
                                             {"QUANDREL_LOCK_DIR=" + lock.path().string(), QUANDREL_DRIVE,
                                              "--dir", dir.path().string(), (dir / "script.txt").string()},
                                             dir.path(), lock / "out.txt");
    std::string out = lock.read("out.txt");
    if (!result.endedNormally() || result.exitCode != 0)
        out += "[exit " + std::to_string(result.exitCode) + "]\n";
    return out;
}

// The rows of the sensor list as "rows View02" prints them, separators left out.
std::vector<SensorRow> sensorRows(const std::vector<std::string>& printed) {
    std::vector<SensorRow> rows;
    for (const std::string& line : printed) {
        const auto fields = splitAt(line, '\t');
        long index = 0;
        if (fields.size() < 6 || !platform::parseInt(fields[0], index) || startsWith(fields[2], "-"))
            continue;
        rows.push_back({static_cast<int>(index), fields[2], fields[5]});
    }
    return rows;
}

// The parameter box after a row is selected: its first element as the text ("(Parameters
// available)" when that is empty), every non-empty element as an item, "*" a separator.
std::vector<SampleRun> runsOf(const SensorRow& row) {
    std::string samples = row.samples;
    if (samples.empty() || samples.back() != ';') samples += ';';
    std::vector<std::string> elements = splitAt(samples, ';');
    elements.pop_back();
    std::vector<std::string> items;
    for (const std::string& element : elements)
        if (!element.empty()) items.push_back(" " + element);
    std::vector<SampleRun> runs;
    const std::string first = elements.empty() ? std::string() : elements.front();
    if (items.empty())
        runs.push_back({row, -1, " (No Parameters available)"});
    else if (platform::trim(first).empty())
        runs.push_back({row, -1, " (Parameters available)"});
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] != " *") runs.push_back({row, static_cast<int>(i), items[i]});
    return runs;
}

// What a person does for one run: pick the row and the parameter, Exec, read, close.
std::string runScript(const SampleRun& run) {
    std::string script = "select View02 " + std::to_string(run.row.index) + "\n";
    if (run.item >= 0) script += "pick Combo01 " + std::to_string(run.item) + "\n";
    return script +
           "get Combo01\nclick 211\nmessages\nrows View07\nget View07\nlines MessagePane\nclick 211\n";
}

// An SNMP "Html=" parameter fetches a page instead of running a sensor, and a failed fetch leads
// back to the profile list.
bool fetchesHtml(const SampleRun& run) {
    return contains(run.parameter, "Html=");
}

// Answers shown as trees (monitor sets, the SapControl alert tree) have no result rows.
bool treeAnswer(const SampleRun& run) {
    return run.row.caption == "SAP Monitoring" || startsWith(platform::trim(run.parameter), "Show AlertTree");
}

// `shown` is what one run printed: the parameter box, the dialogs, the result rows, the result
// list's line and then the message pane.
std::string verdict(const SampleRun& run, const std::vector<std::string>& shown) {
    bool rows = false, errorText = false, pane = false, htmlOutcome = false, inPane = false;
    for (const std::string& line : shown) {
        if (line == "message: No Resulting available..." || startsWith(line, "message: File ") ||
            startsWith(line, "error: "))
            return line;
        if (line == "message: Sorry, no Access!" || startsWith(line, "message: Html successfully!"))
            htmlOutcome = true;
        if (startsWith(line, "View07 kind=")) {
            inPane = true;
            continue;
        }
        if (inPane) {
            pane = pane || !platform::trim(line).empty();
            errorText = errorText || startsWith(line, " Error - ");
        } else {
            rows = rows || (!line.empty() && std::isdigit(static_cast<unsigned char>(line.front())));
        }
    }
    if (fetchesHtml(run)) return htmlOutcome ? "" : "no outcome of the page fetch";
    if (treeAnswer(run)) return pane || rows ? "" : "no answer shown";
    return rows || errorText ? "" : "neither result rows nor an error text";
}

struct RangeWalk {
    const Family* family = nullptr;
    int range = 0;
    std::vector<SampleRun> runs;
};

std::string walkScript(const RangeWalk& walk) {
    const std::string reopen = openDemo(*walk.family);
    const std::string range = "click Radio0" + std::to_string(walk.range) + "\n";
    std::string script = reopen + range;
    for (const SampleRun& run : walk.runs) {
        script += runScript(run);
        if (fetchesHtml(run)) script += "click menu1\nselect View01 0\nclick 121\n" + range;
    }
    return script + "close\n";
}

// Splits the output of a walk at the "get Combo01" line of each run and judges each run.
void checkWalk(const RangeWalk& walk, const std::string& out) {
    std::vector<std::vector<std::string>> shown;
    for (const std::string& line : splitLines(out)) {
        if (startsWith(line, "Combo01 kind=")) shown.push_back({});
        if (!shown.empty()) shown.back().push_back(line);
    }
    ASSERT_EQ(shown.size(), walk.runs.size()) << walk.family->label << " range " << walk.range << "\n" << out;
    for (std::size_t i = 0; i < walk.runs.size(); ++i) {
        const SampleRun& run = walk.runs[i];
        const std::string where = std::string(walk.family->label) + " range " + std::to_string(walk.range) +
                                  ": " + run.row.caption + " with" + run.parameter;
        EXPECT_TRUE(contains(shown[i].front(), "caption=\"" + run.parameter + "\"")) << where << "\n"
                                                                                     << shown[i].front();
        const std::string fault = verdict(run, shown[i]);
        EXPECT_EQ(fault, "") << where;
    }
}

// The sensor rows of the four ranges of a family, and its information and check runs.
struct Listing {
    std::vector<std::vector<SensorRow>> ranges;
    std::string tests;
};

Listing listFamily(const Family& family) {
    std::string script = openDemo(family) + "ctx DemoActive\n";
    for (int range = 1; range <= 4; ++range)
        script += "click Radio0" + std::to_string(range) + "\nget Radio0" + std::to_string(range) +
                  "\nrows View02\n";
    script += "click 231\nrows View03\nclick 231\nclick 241\nrows View03\nclick 241\nclose\n";
    Listing listing;
    listing.tests = drive(script);
    std::vector<std::string> block;
    for (const std::string& line : splitLines(listing.tests)) {
        if (startsWith(line, "Radio0")) {
            listing.ranges.push_back(sensorRows(block));
            block.clear();
        }
        block.push_back(line);
    }
    listing.ranges.push_back(sensorRows(block));
    listing.ranges.erase(listing.ranges.begin());  // what came before the first range
    return listing;
}

// Runs `job` for 0 .. count-1 on a few threads; the driver runs are mostly waiting.
template <typename Result>
std::vector<Result> inParallel(std::size_t count, const std::function<Result(std::size_t)>& job) {
    std::vector<Result> results(count);
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < 8; ++i)
        workers.emplace_back([&] {
            for (std::size_t n = next++; n < count; n = next++) results[n] = job(n);
        });
    for (std::thread& worker : workers) worker.join();
    return results;
}

TEST(DemoWalk, EveryRangeRowAndSampleOfEveryFamilyAnswers) {
    const std::vector<Listing> listings =
        inParallel<Listing>(families().size(), [](std::size_t f) { return listFamily(families()[f]); });

    std::vector<RangeWalk> walks;
    for (std::size_t f = 0; f < families().size(); ++f) {
        const Family& family = families()[f];
        const Listing& listing = listings[f];
        EXPECT_TRUE(contains(listing.tests, "DemoActive=1\n")) << family.label << "\n" << listing.tests;
        for (const char* test : {"Info was successfully...", "Check was successfully..."})
            EXPECT_TRUE(contains(listing.tests, test)) << family.label << ": " << test << "\n"
                                                       << listing.tests;
        ASSERT_EQ(listing.ranges.size(), 4u) << family.label << "\n" << listing.tests;
        for (int range = 1; range <= 4; ++range) {
            const std::vector<SensorRow>& rows = listing.ranges[static_cast<std::size_t>(range - 1)];
            EXPECT_FALSE(rows.empty()) << family.label << " range " << range;
            RangeWalk walk{&family, range, {}};
            for (const SensorRow& row : rows)
                for (const SampleRun& run : runsOf(row)) walk.runs.push_back(run);
            walks.push_back(walk);
        }
    }

    // Each demo answer comes after a short pause, so the ranges are walked side by side.
    const std::vector<std::string> outputs = inParallel<std::string>(
        walks.size(), [&walks](std::size_t w) { return drive(walkScript(walks[w])); });
    std::size_t runs = 0;
    for (std::size_t w = 0; w < walks.size(); ++w) {
        ASSERT_NO_FATAL_FAILURE(checkWalk(walks[w], outputs[w]));
        runs += walks[w].runs.size();
    }
    EXPECT_GT(runs, 400u);
}

}  // namespace
}  // namespace q::test
