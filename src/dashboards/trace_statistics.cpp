/*
 * Counts the lines of a tile's trace file and shows them as four rows: in all, today, yesterday
 * and this month. Four buttons serve two purposes: while the list is hidden they choose a trace,
 * while it is shown they switch between profile and total or close it. StatisticsState tells which
 * of the two applies, and clickButton decides by it. A change of view goes through showStatistics,
 * which takes tile, profile and file from the edit fields and reads the file again through
 * countTraces. resetTraceStatistics returns to the hidden state.
 */
#include "dashboards/trace_statistics.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>

#include "app/app.h"
#include "app/screens.h"
#include "dashboards/tile_log.h"
#include "dashboards/tile_screen.h"
#include "platform/files.h"
#include "platform/text.h"

namespace q::dashboards {

namespace {

using platform::trim;
using ui::Kind;

// The four statistics buttons: their own caption, the trace they count, the kinds of that trace,
// and the caption the rows are named by.
struct TraceButton {
    // Name of the button control.
    const char* name;
    const char* caption;
    // Name of the edit field whose caption holds the path, not the path itself; traceFileOf
    // resolves it.
    const char* file;
    // Lines of other kinds in the same file are passed over.
    std::vector<std::string> kinds;
    const char* rowCaption;
};
// clang-format off
const TraceButton kButtons[] = {
    {"Butt081", "Mails", "Edit081", {"S.Mail", "V.Mail"}, "Mails"},
    {"Butt082", "Exc's", "Edit082", {"S.Exec", "V.Exec"}, "Exec's"},
    {"Butt083", "Val's", "Edit083", {"ValTrc"},           "Value's"},
    {"Butt084", "Rfc's", "Edit084", {"RfcTrc"},           "Rfc's"},
};
// While the statistics are shown the buttons switch the view: profile, total, (erase), done.
constexpr const char* kViewCaptions[] = {"Profle", "Total", "Erase", "Done"};
// Indexed by Row, so both must keep the same order.
constexpr const char* kRowSuffixes[] = {" Total / Sensor", " from ToDay", " YesterDay", " this Month"};
// clang-format on
constexpr const char* kList = "View080";
constexpr std::size_t kProfileButton = 0, kTotalButton = 1, kDoneButton = 3;

// Positions in TraceCounts and in kRowSuffixes.
enum Row { AllRow, TodayRow, YesterdayRow, MonthRow };

struct StatisticsState {
    // Index into kButtons and, cast, the TraceIndex; the order of the buttons must therefore
    // follow that enum.
    int trace = -1;  // the trace shown, -1: the list is hidden
    bool total = false;
};

StatisticsState& statisticsState(const app::App& app) {
    return app.state<StatisticsState>();
}

// Goes through a day count, so month ends, year ends and leap years come out right: 1 March 2024
// gives 29 February 2024. Just year, month and day are set in the result.
platform::DateTime dayBefore(const platform::DateTime& day) {
    using namespace std::chrono;
    const year_month_day date{year{day.year}, month{static_cast<unsigned>(day.month)},
                              std::chrono::day{static_cast<unsigned>(day.day)}};
    const year_month_day before{sys_days{date} - days{1}};
    platform::DateTime result;
    result.year = static_cast<int>(before.year());
    result.month = static_cast<int>(static_cast<unsigned>(before.month()));
    result.day = static_cast<int>(static_cast<unsigned>(before.day()));
    return result;
}

// The tile programs write "." decimals; a "," is read the same. Anything else counts as 0.
double valueOf(std::string text) {
    // Works on its own copy. "12,5" becomes 12.5, while "1.234,5" becomes "1.234.5", is not read
    // to its end and so counts as 0.
    for (char& c : text)
        if (c == ',') c = '.';
    double value = 0;
    // from_chars ignores the locale and does not skip leading blanks. Text left over after the
    // number, as in "12 ms", fails the check on `end`.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// A line with an unreadable value still raises the count and so lowers the average: 10, "x" and 20
// give 30 / 3 = 10.
void add(TraceCount& count, const TraceEntry& entry) {
    ++count.count;
    count.sum += valueOf(entry.value);
    count.unit = entry.unit;
}

ui::Control& field(app::App& app, const char* name) {
    return app::control(app, name);
}

std::filesystem::path traceFileOf(app::App& app, const TraceButton& button) {
    const std::filesystem::path file = trim(field(app, button.file).caption);
    // An empty path is handed back as it is, since joining it to the directory would name the
    // directory itself.
    if (file.empty() || file.is_absolute()) return file;
    return dashboardPlace(app).dir / file;
}

std::string averageText(double average) {
    char text[32];
    // Three decimals, so 2.5 shows as "2.500"; the padding to 12 is trimmed off again. A longer
    // number is cut at the buffer's end, not written past it.
    std::snprintf(text, sizeof text, "%12.3f", average);
    return trim(text);
}

// Needs a trace from 0 to 3 in the state, as it indexes kButtons. beginStatistics sets it first,
// and clickButton comes here only when it is not negative.
void showStatistics(app::App& app) {
    const StatisticsState& state = statisticsState(app);
    const TraceButton& button = kButtons[state.trace];
    const std::string name = trim(field(app, "Edit62").caption);
    const std::string profile = trim(field(app, "Edit64").caption);
    // An empty profile means no filter, which is how the total view counts the tile under all its
    // profiles.
    const TraceCounts counts = countTraces(traceFileOf(app, button), static_cast<TraceIndex>(state.trace), name,
                                           state.total ? std::string() : profile, app.svc.clock.now());
    ui::Control& list = field(app, kList);
    list.setColumns({{state.total ? name + " / Total..." : name + "/" + profile, 170},
                     {"Count", 50, ui::Align::Right},
                     {"Value", 80, ui::Align::Right},
                     {"Unit", 50}});
    std::vector<ui::ListRow> rows;
    for (std::size_t row = 0; row < counts.size(); ++row) {
        const TraceCount& count = counts[row];
        rows.push_back({std::string(button.rowCaption) + kRowSuffixes[row], -1,
                        {std::to_string(count.count), averageText(count.average()),
                         count.unit.empty() ? std::string("...") : count.unit}});
    }
    list.setRows(rows);
    list.setVisible(true);
    // The button of the view now shown is disabled and the other one enabled.
    field(app, kButtons[kProfileButton].name).setEnabled(state.total);
    field(app, kButtons[kTotalButton].name).setEnabled(!state.total);
}

void beginStatistics(app::App& app, std::size_t trace) {
    // Must precede showStatistics, which reads the state; the profile view comes first.
    statisticsState(app) = {static_cast<int>(trace), false};
    for (std::size_t i = 0; i < std::size(kButtons); ++i) {
        ui::Control& b = field(app, kButtons[i].name);
        b.setCaption(kViewCaptions[i]);
        b.setEnabled(i == kTotalButton || i == kDoneButton);
    }
    showStatistics(app);
}

void clickButton(app::App& app, std::size_t index) {
    // The enabled flag is checked here as well, so a click that reaches a disabled button does
    // nothing.
    if (!field(app, kButtons[index].name).enabled) return;
    StatisticsState& state = statisticsState(app);
    // With the list hidden the index means a trace; from here on the same index means a view
    // command.
    if (state.trace < 0) return beginStatistics(app, index);
    if (index == kDoneButton) return resetTraceStatistics(app);
    if (index == kProfileButton || index == kTotalButton) {
        state.total = index == kTotalButton;
        showStatistics(app);
    }
}

}  // namespace

TraceCounts countTraces(const std::filesystem::path& traceFile, TraceIndex trace, const std::string& tileName,
                        const std::string& profile, const platform::DateTime& today) {
    TraceCounts counts;
    std::ifstream in(traceFile, std::ios::binary);
    // The counts are still zero here, so a file that cannot be opened looks like one without
    // matching lines.
    if (!in) return counts;
    const std::vector<std::string>& kinds = kButtons[trace].kinds;
    const std::string todayText = today.dateText();
    const std::string yesterdayText = dayBefore(today).dateText();
    // The date without its day; the entries below are cut the same way, so equal text means same
    // month and year.
    const std::string monthText = platform::cols(todayText, 3, 8);
    for (std::string line; std::getline(in, line);) {
        const TraceEntry entry = readTraceLine(line);
        if (std::find(kinds.begin(), kinds.end(), entry.kind) == kinds.end()) continue;
        // Names and profiles are padded with blanks in the file, so they are trimmed before
        // comparing; `tileName` and `profile` must come in trimmed.
        if (trim(entry.tileName) != tileName) continue;
        if (!profile.empty() && trim(entry.profile) != profile) continue;
        add(counts[AllRow], entry);
        // The rows overlap: a line of today counts in all, today and month. On 01.03. a line of
        // 29.02. counts in all and yesterday, but not in the month.
        if (entry.date == todayText) add(counts[TodayRow], entry);
        if (entry.date == yesterdayText) add(counts[YesterdayRow], entry);
        if (platform::cols(entry.date, 3, 8) == monthText) add(counts[MonthRow], entry);
    }
    return counts;
}

void appendTraceStatisticsControls(std::vector<ui::ControlSpec>& form) {
    // The list lies over the trace switches while it is shown; the buttons stay below it.
    form.push_back(ui::hidden(ui::formControl(kList, Kind::ListView, "Panel67", 4, 4, 356, 96)));
    // The buttons stand at x = 4, 64, 124 and 184, 56 wide with a gap of 4, and at y = 106 clear
    // the list, which ends at 4 + 96 = 100.
    for (std::size_t i = 0; i < std::size(kButtons); ++i)
        form.push_back(ui::formControl(kButtons[i].name, Kind::Label, "Panel67", 4 + static_cast<int>(i) * 60, 106,
                                       56, 18, kButtons[i].caption));
}

void resetTraceStatistics(app::App& app) {
    // The default state has trace -1, so the next click chooses a trace again.
    statisticsState(app) = {};
    for (const TraceButton& button : kButtons) {
        ui::Control& b = field(app, button.name);
        b.setCaption(button.caption);
        // The path comes from the edit fields, so these must be filled before the call. A file
        // that appears later enables its button at the next reset.
        b.setEnabled(platform::fileExists(traceFileOf(app, button)));
    }
    field(app, kList).setVisible(false);
}

void wireTraceStatistics(app::App& app) {
    // The index is captured by value because the loop variable is gone when the click comes; `app`
    // is held by reference and must outlive the window's handlers.
    for (std::size_t i = 0; i < std::size(kButtons); ++i)
        app.win.onClick(kButtons[i].name, [&app, i] { clickButton(app, i); });
}

}  // namespace q::dashboards
