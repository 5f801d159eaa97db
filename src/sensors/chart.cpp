/*
 * Draws the result list View07 as a chart, either as up to four chosen rows, one series each, or
 * as bars for the rows that share the first row's unit. Selecting rows stores their indices and
 * unit in the chart state; showChart clears the drawing, picks one of the two forms and then
 * relabels the bar buttons. extendChosenChannels later appends one point per series and drops the
 * oldest. wireChart has to run first, because the drawing code indexes the four series it creates.
 * Captions that the bar chart displaces are kept in the chart state until closeChart puts them
 * back.
 */
#include "sensors/chart.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "app/app.h"
#include "app/bars.h"
#include "app/captions.h"
#include "app/screens.h"
#include "platform/text.h"
#include "profiles/list_sort.h"
#include "profiles/profile_state.h"
#include "sensors/captions.h"
#include "sensors/chart_state.h"
#include "sensors/result_views.h"
#include "sensors/run_state.h"
#include "sensors/selection.h"
#include "sensors/sensor_state.h"
#include "ui/images.h"

namespace q::sensors {

using platform::startsWith;
using platform::trim;
using ui::Colour;

namespace {

// Has to agree with the four series set in wireChart, the four names in kChannelFields and the
// array size taken by shortenSeriesTitles.
constexpr std::size_t kSeriesCount = 4;
constexpr std::size_t kLongTitle = 40;
constexpr int kMinuteLabels = 60000;  // from this monitoring interval on, points are labelled hh:mm
constexpr const char* kUserSensorOverview = "SAP User-Sensor(s) Overview...";
constexpr const char* kNamingButtons[] = {"Radio05", "Radio06", "Radio07", "Radio08"};
// The field at index i shows the list row drawn by series i.
constexpr const char* kChannelFields[] = {"Edit75", "Edit76", "Edit77", "Edit78"};

// Result list columns as the rows hold them (sub-items after the caption).
constexpr std::size_t kName = 0;
constexpr std::size_t kValue = 1;
constexpr std::size_t kUnit = 2;
constexpr std::size_t kState = 3;

ui::Control& chart(app::App& app) {
    return control(app, kChartName);
}

// A row with too few sub-items reads as empty text, so short rows need no check by the callers.
std::string column(const ui::ListRow& row, std::size_t index) {
    return index < row.subItems.size() ? row.subItems[index] : std::string();
}

void setTextIfPresent(app::App& app, const std::string& name, const std::string& text) {
    if (ui::Control* field = app.win.find(name)) field->setCaption(text);
}

void enableNamingButtons(app::App& app, bool enabled) {
    for (const char* name : kNamingButtons)
        if (ui::Control* naming = app.win.find(name)) naming->setEnabled(enabled);
}

void setChecked(app::App& app, const std::string& name, bool checked) {
    if (ui::Control* box = app.win.find(name)) box->setChecked(checked);
}

bool dashboardChartMode(app::App& app) {
    const std::string& mode = app.ctx.modeTag;
    return mode == "PrtgOrvs" || mode == "SpsOrvs" || mode == "SnmOrvs";
}

std::string prtgSensorLabel(app::App& app) {
    const ui::Control* label = app.win.find("Label19");
    return label ? label->caption : std::string();
}

std::string twoDigits(int index) {
    return platform::zeroPadded(index, 2);
}

// For a time of "14:05:09" an interval of 60000 or more gives "14:05", and a shorter one gives
// "05:09", where the hour would only repeat from point to point.
std::string timeLabel(app::App& app) {
    const std::string time = app.svc.clock.now().timeText();
    return app.ctx.chartDelay >= kMinuteLabels ? time.substr(0, 5) : time.substr(3, 5);
}

// The choice is kept as blank-separated text, so "0 3 7" gives 0, 3 and 7. Words that are no
// number are skipped; whether a row with that index exists is left to the callers.
std::vector<int> chosenIndices(app::App& app) {
    std::vector<int> indices;
    std::istringstream words(sensors::chartState(app).chosenChannels);
    std::string word;
    long index = 0;
    while (words >> word)
        if (platform::parseInt(word, index)) indices.push_back(static_cast<int>(index));
    return indices;
}

// Compares numbers rather than searching the text, so 1 is not found in "12".
bool isChosen(app::App& app, int index) {
    const std::vector<int> indices = chosenIndices(app);
    return std::find(indices.begin(), indices.end(), index) != indices.end();
}

double rowValue(app::App& app, const ui::ListRow& row) {
    // A value that is no number is drawn as 0, so its channel keeps its place.
    return chartValue(column(row, kValue), app.ctx.valueFormat).value_or(0);
}

// Empties every series, leaves only the first one on and hides the legend and the tile fields.
void clearChart(app::App& app) {
    ui::Control& drawing = chart(app);
    std::vector<ui::ChartSeries>& series = drawing.editSeries();
    for (std::size_t i = 0; i < series.size(); ++i) {
        series[i].points.clear();
        // The first series stays on because both kinds of chart draw on it and neither switches it
        // on again.
        if (i > 0) series[i].active = false;
    }
    drawing.setLegend(false);
    setChecked(app, "Check71", false);
    for (const char* field : kChannelFields) setTextIfPresent(app, field, "xx");
}

// ---- The chart of chosen channels ----

void drawChosenChannels(app::App& app) {
    // Starts a chart with a single point per channel; extendChosenChannels adds the following
    // ones.
    enableNamingButtons(app, false);
    setChecked(app, "Check71", true);
    ChartState& state = sensors::chartState(app);
    // The stored points and the series have to start empty together, since extendChosenChannels
    // trims both by the number of stored points.
    state.points.clear();
    const std::string label = timeLabel(app);
    ui::Control& drawing = chart(app);
    const std::string& unit = state.chosenUnit;
    // Columns count from 1, so starting at 5 drops the first four characters: a name like "SPS
    // Directory" would leave "Directory".
    drawing.setCaption(app.ctx.modeTag == "PrtgOrvs"
                           ? prtgSensorLabel(app) + ": (" + unit + ")"
                           : platform::colsFrom(commandName(app), 5) + " / (" + unit + ")");

    const std::vector<ui::ListRow>& rows = control(app, "View07").rows;
    std::vector<int> indices;
    // The stored indices may be older than the list now shown, so those without a row are dropped
    // before the first four are taken.
    for (int index : chosenIndices(app))
        if (index >= 0 && static_cast<std::size_t>(index) < rows.size() && indices.size() < kSeriesCount)
            indices.push_back(index);
    ChartPoint point{label, {}};
    std::array<std::string, kSeriesCount> titles;
    for (std::size_t i = 0; i < kSeriesCount; ++i) {
        ui::ChartSeries& series = drawing.editSeries()[i];
        if (i >= indices.size()) {
            series.points.push_back({});  // an empty point keeps the series in step with the others
            continue;
        }
        const ui::ListRow& row = rows[static_cast<std::size_t>(indices[i])];
        setTextIfPresent(app, kChannelFields[i], twoDigits(indices[i]));
        point.values[i] = rowValue(app, row);
        series.points.push_back({label, point.values[i], Colour::Default});
        titles[i] = column(row, kName);
        // The first series is on already, and the legend is only needed once a second channel has
        // to be told apart from it.
        if (i > 0) {
            series.active = true;
            drawing.setLegend(true);
        }
    }
    state.points.push_back(point);
    // Runs after the loop because shortening compares the titles with one another. Unused series
    // pass an empty title.
    shortenSeriesTitles(titles);
    for (std::size_t i = 0; i < kSeriesCount; ++i) drawing.editSeries()[i].title = titles[i];
    control(app, kChartPanel).setVisible(true);
    state.kind = ChartKind::Channels;
}

// ---- The bar chart ----

void keepSavedCaptions(app::App& app) {
    ChartState& state = sensors::chartState(app);
    // Sorting redraws the chart while 241 and 251 already show its own captions. Without this
    // return those would replace the captions that closeChart has to restore.
    if (!state.savedCaptions.empty()) return;
    // The captions are joined with blanks, and closeChart reads them back word by word.
    for (int number : {241, 251})
        if (app::barButtonActive(app, number)) state.savedCaptions += barCaption(app, number) + " ";
    state.savedCaptions = trim(state.savedCaptions);
}

std::string barChartTitle(app::App& app, const std::string& unit) {
    if (app.ctx.modeTag == "PrtgOrvs") return prtgSensorLabel(app) + ": (" + unit + ")";
    std::string title = sensors::runState(app).resultTitle;
    const ui::Control& pane = control(app, "MessagePane");
    const std::string titleLine = pane.lines.empty() ? std::string() : trim(pane.lines.front());
    const std::size_t comma = titleLine.find(',');
    // For "User-Sensor: A, Memory" the comma has index 14, so column 17, counted from 1, begins at
    // "Memory".
    if (startsWith(titleLine, "User-Sensor: ") && comma != std::string::npos)
        title = platform::colsFrom(titleLine, comma + 3);  // from the second character after the comma
    if (title.size() > kLongTitle && title.find(", ") != std::string::npos && chart(app).legend)
        title = title.substr(title.find(", ") + 2);
    return title + " (" + unit + ")";
}

void drawBars(app::App& app) {
    // Has to come before the offers at the end of this function, which put new captions on 241 and
    // 251.
    keepSavedCaptions(app);
    const std::vector<ui::ListRow>& rows = control(app, "View07").rows;
    // The first row decides the unit of the whole chart. Rows with another unit are left out
    // below, since their values could not share one axis.
    const std::string unit = rows.empty() ? std::string() : column(rows.front(), kUnit);
    sensors::runState(app).resultUnit = unit;
    ui::Control& drawing = chart(app);
    ui::ChartSeries& bars = drawing.editSeries().front();
    Colour colour = bars.colour;
    for (const ui::ListRow& row : rows) {
        if (column(row, kUnit) != unit) continue;
        // The row's picture takes precedence, then a colour name in its state column. A row with
        // neither repeats the colour of the bar before it, and the first such bar takes the colour
        // of the series.
        colour = colourOfPicture(row.image).value_or(colourOfName(column(row, kState)).value_or(colour));
        bars.points.push_back({column(row, kName), rowValue(app, row), colour});
    }
    drawing.setCaption(barChartTitle(app, unit));
    enableNamingButtons(app, false);
    control(app, kChartPanel).setVisible(true);
    sensors::chartState(app).kind = ChartKind::Bars;
    offer(app, 221, caption::Lgnd, "Shows/Hides the Legend...");
    offer(app, 241, caption::Items, "Sorting by the Item-Lines...");
    offer(app, 251, caption::Value, "Sorting by the Values...");
}

void offerAfterChart(app::App& app, bool channels) {
    const app::RunContext& ctx = app.ctx;
    // Chosen channels are not sorted, so the two sort buttons that the bar chart uses are not
    // offered.
    if (channels) grey(app, {231, 241, 251});
    offer(app, 231, caption::Monit, "Monitor the Resulting(s)...", !ctx.spsFamily);
    if (!dashboardChartMode(app)) return;
    // Replaces what was set just before: in these modes 231 and 251 go grey, and 241 offers SOrv
    // instead of sorting.
    grey(app, {231, 251});
    offer(app, 211, caption::Done, "Close the " + ctx.targetWord + "-Chart...");
    offer(app, 241, caption::SOrv, "Add to the " + ctx.familyWord + "(s)...",
          ctx.modeTag == "SapOrvs" || dashboardChartMode(app));
}

// In style "D" a "." separates thousands where the result list's formatting put it: after a
// leading number, before groups of three digits (1.500, 123.456.789), or with a decimal comma.
// Below a thousand the formatting keeps the sensor's decimal point ("12.5", ".5").
bool separatesThousands(const std::string& value) {
    // A decimal comma settles it: any "." in the same text can then only separate thousands.
    if (value.find(',') != std::string::npos) return true;
    const std::size_t first = value.find('.');
    // Without a "." both readings give the same number, so the answer makes no difference here.
    if (first == std::string::npos) return true;
    if (first == 0) return false;
    // One group of another length is enough to refuse: "1.500" passes, "12.5" has a group of one
    // digit, and "1.234.56" fails at its second group.
    for (std::size_t dot = first; dot != std::string::npos; dot = value.find('.', dot + 1)) {
        const std::size_t next = value.find('.', dot + 1);
        const std::size_t group = (next == std::string::npos ? value.size() : next) - dot - 1;
        if (group != 3) return false;
    }
    return true;
}

bool hasStateDigit(const ui::ListRow& row) {
    const std::string state = column(row, kState);
    return state.size() == 1 && state[0] >= '0' && state[0] <= '3';
}

}  // namespace

// Reads the current rows at the chosen indices and appends one point to the stored points and to
// each of the four series. A position without a row gets an empty point, so the series remain
// equally long.
void extendChosenChannels(app::App& app) {
    ChartState& state = sensors::chartState(app);
    const std::vector<ui::ListRow>& rows = control(app, "View07").rows;
    std::vector<ui::ChartSeries>& drawn = chart(app).editSeries();
    ChartPoint point{timeLabel(app), {}};
    const std::vector<int> indices = chosenIndices(app);
    for (std::size_t i = 0; i < kSeriesCount; ++i) {
        ui::ChartSeries& series = drawn[i];
        if (i >= indices.size() || indices[i] < 0 || static_cast<std::size_t>(indices[i]) >= rows.size()) {
            series.points.push_back({});
            continue;
        }
        point.values[i] = rowValue(app, rows[static_cast<std::size_t>(indices[i])]);
        series.points.push_back({point.label, point.values[i], Colour::Default});
    }
    state.points.push_back(point);
    // Raising the setting to at least 1 before the cast keeps a negative number from turning into
    // a huge unsigned one. A setting of 0 or -5 keeps one point, and kPointCapacity is the upper
    // bound.
    const std::size_t limit = std::min<std::size_t>(static_cast<std::size_t>(std::max(app.ctx.chartItems, 1)),
                                                    ChartState::kPointCapacity);
    // A loop rather than a single step, because the limit may have been lowered by more than one
    // since the last call. The oldest point leaves the state and the series in the same pass,
    // which keeps them aligned.
    while (state.points.size() > limit) {
        state.points.erase(state.points.begin());
        for (ui::ChartSeries& series : drawn)
            if (!series.points.empty()) series.points.erase(series.points.begin());
    }
}

// Rewrites the text to the plain form that from_chars reads. In style 'E' commas are dropped, so
// "1,234.5" becomes 1234.5. In other styles "1.234,5" loses its dot and its comma becomes the
// decimal point, also giving 1234.5, while "12.5" keeps its dot because separatesThousands refuses
// it.
std::optional<double> chartValue(const std::string& text, char numberStyle) {
    const std::string trimmed = trim(text);
    std::string number;
    for (char c : trimmed) {
        if (numberStyle == 'E' || !separatesThousands(trimmed)) {
            if (c != ',') number += c;
        } else if (c != '.') {
            number += c == ',' ? '.' : c;
        }
    }
    double value = 0;
    const char* end = number.data() + number.size();
    // from_chars ignores the locale and may stop early. Requiring it to reach the end rejects text
    // such as "12 %" instead of returning 12.
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    if (number.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The match is exact and case-sensitive. An unknown name gives no value, which lets drawBars carry
// on with the previous colour.
std::optional<Colour> colourOfName(const std::string& name) {
    static const std::pair<const char*, Colour> names[] = {
        {"clLime", Colour::Lime},       {"clYellow", Colour::Yellow}, {"clAqua", Colour::Aqua},
        {"clFuchsia", Colour::Fuchsia}, {"clGreen", Colour::Green},   {"clOlive", Colour::Olive},
        {"clTeal", Colour::Teal},       {"clMaroon", Colour::Maroon}, {"clBlue", Colour::Blue},
        {"clRed", Colour::Red}};
    for (const auto& [word, colour] : names)
        if (name == word) return colour;
    return std::nullopt;
}

// Value, state and text pictures of the same state share one colour. Any other picture gives no
// value, so drawBars goes on to the state column.
std::optional<Colour> colourOfPicture(int picture) {
    namespace img = ui::img;
    switch (picture) {
        case img::ValueNone:
        case img::StateNone:
        case img::TextNone:
            return Colour::Aqua;
        case img::ValueGreen:
        case img::StateGreen:
        case img::TextGreen:
            return Colour::Lime;
        case img::ValueYellow:
        case img::StateYellow:
        case img::TextYellow:
            return Colour::Yellow;
        case img::ValueRed:
        case img::StateRed:
        case img::TextRed:
            return Colour::Red;
        default:
            return std::nullopt;
    }
}

// Removes a first word shared by all the titles, then a shared ending. "CPU User Time" and "CPU
// Sys Time" first become "User Time" and "Sys Time", then "User " and "Sys ", with the blank left
// in place.
void shortenSeriesTitles(std::array<std::string, 4>& titles) {
    const auto othersAll = [&titles](auto test) {
        // Empty titles belong to unused series and must not prevent the shortening.
        return std::all_of(titles.begin() + 1, titles.end(),
                           [&test](const std::string& title) { return title.empty() || test(title); });
    };
    const std::string& first = titles.front();
    // This is a copy because the loop below erases from the titles, including the one that first
    // refers to. The added blank makes it match whole words only: "CPU " does not match "CPUs
    // used".
    const std::string firstWord = first.substr(0, first.find(' ')) + " ";
    if (first.find(' ') != std::string::npos &&
        othersAll([&firstWord](const std::string& title) { return startsWith(title, firstWord); }))
        for (std::string& title : titles)
            if (startsWith(title, firstWord)) title.erase(0, firstWord.size());
    // Looks at the first title again, since the step above may have left it a single word, which
    // has to remain as the title.
    if (titles.front().find(' ') == std::string::npos) return;
    const std::string lastWord = titles.front().substr(titles.front().rfind(' ') + 1);
    if (lastWord.empty() ||
        !othersAll([&lastWord](const std::string& title) { return title.ends_with(lastWord); }))
        return;
    for (std::string& title : titles)
        if (title.ends_with(lastWord)) title.resize(title.size() - lastWord.size());
}

void chooseChannels(app::App& app) {
    const ui::Control& results = control(app, "View07");
    const ui::Control& pane = control(app, "MessagePane");
    // With no row selected the earlier choice is left as it is.
    if (results.selectedRow() < 0) return;
    if (!pane.lines.empty() && trim(pane.lines.front()) == kUserSensorOverview) return;
    ChartState& state = sensors::chartState(app);
    std::vector<int> matched;
    for (int index : results.selectedRows()) {
        const std::string unit = column(results.rows[static_cast<std::size_t>(index)], kUnit);
        // The first selected row sets the unit and therefore matches itself, so this runs once per
        // call. Selected rows with another unit are passed over.
        if (matched.empty()) state.chosenUnit = unit;
        if (unit != state.chosenUnit) continue;
        matched.push_back(index);
        // New rows are added to the earlier choice without duplicates: with "2 5" stored,
        // selecting rows 5 and 7 gives "2 5 7".
        if (!isChosen(app, index))
            state.chosenChannels = trim(state.chosenChannels + " " + std::to_string(index));
    }
    // A single matching row replaces the whole choice instead of extending it: with "2 5" stored,
    // selecting only row 7 leaves "7".
    if (matched.size() == 1) state.chosenChannels = std::to_string(matched.front());
    if (matched.size() > 1) grey(app, {241});
}

void forgetChosenChannels(app::App& app) {
    sensors::chartState(app).chosenChannels.clear();
    sensors::chartState(app).chosenUnit.clear();
}

// keepSavedCaptions fills the text only when it is empty, so clearing it lets the next bar chart
// record the captions then shown.
void forgetSavedCaptions(app::App& app) {
    sensors::chartState(app).savedCaptions.clear();
}

void showChart(app::App& app) {
    if (app.ctx.modeTag != "PrtgOrvs") {
        control(app, kChartPanel).setVisible(false);
        if (!sensors::sensorState(app).globalSensor) app::setVisibleIfPresent(app, "Panel045", false);
    }
    // Both drawings append to the series, so the points of the previous chart have to go first.
    clearChart(app);
    // A stored choice alone is not enough: without a selected row the bars are drawn.
    const bool channels = control(app, "View07").selectedRow() >= 0 && !sensors::chartState(app).chosenChannels.empty();
    if (channels)
        drawChosenChannels(app);
    else
        drawBars(app);
    // Has to follow the drawing, because it overrides some of the buttons that drawBars has just
    // offered.
    offerAfterChart(app, channels);
}

void sortResult(app::App& app, int button) {
    const std::string sort = barCaption(app, button);
    // Sort columns count the row caption as the first one, so they are one higher than the
    // sub-item index: 1 is kName, 2 is kValue and 4 is kState.
    const int sortColumn = sort == caption::Items ? 1 : sort == caption::Value ? 2 : 4;
    // Remembered here because showChart switches the legend off while clearing; it is switched on
    // again after the redraw.
    const bool legend = chart(app).legend;
    ui::Control& results = control(app, "View07");
    profiles::sortListByColumn(app, results, sortColumn);
    offer(app, 231, caption::Chart, "Shows the Graphics...");
    showChart(app);
    control(app, "MessagePane").setVisible(true);
    if (legend) chart(app).setLegend(true);
    // Comes after showChart, which sets 231 itself. Sorting by colour is offered only when the
    // first row's state is a single digit from 0 to 3.
    if (!results.rows.empty() && hasStateDigit(results.rows.front()))
        offer(app, 231, caption::Color, sort == caption::Color ? "Sorting by States..." : "Sorting by the Color-States...");
}

void toggleLegend(app::App& app) {
    ui::Control& drawing = chart(app);
    drawing.setLegend(!drawing.legend);
}

bool chartShown(app::App& app) {
    return control(app, kChartPanel).visible;
}

void closeChart(app::App& app) {
    const app::RunContext& ctx = app.ctx;
    ui::Control& panel = control(app, kChartPanel);
    // In this mode the buttons lead back to the object list, and none of the restoring below takes
    // place.
    if (ctx.modeTag == "PrtgOrvs") {
        offer(app, 211, app::caption::Main, "Shows all the " + ctx.targetWord + "-Objects...");
        offer(app, 231, caption::Chart, "Shows the " + ctx.targetWord + "-Graphics...");
        grey(app, {221, 241, 251});
        panel.setVisible(false);
        return;
    }
    offerSourcesOrApply(app);
    if (!profiles::profileState(app).accessKind.empty()) grey(app, {221});
    offer(app, 231, caption::Chart, "Shows the Graphics...");
    // Both buttons start grey, and the loop below brings back only those whose caption was saved
    // and is known here.
    grey(app, {241, 251});
    std::istringstream saved(sensors::chartState(app).savedCaptions);
    std::string caption;
    while (saved >> caption) {
        if (caption == caption::Sensor) {
            offer(app, 241, caption::Sensor, "Define a new Monitoring-Sensor...");
            // Drawing a chart disabled the naming buttons; they return together with the button
            // that defines a sensor.
            enableNamingButtons(app, true);
        } else if (caption == caption::LogEntries) {
            offer(app, 251, caption::LogEntries, "Shows the RFC-Logging...");
        } else if (caption == caption::Trace) {
            offer(app, 251, caption::Trace, "Trace-File for failed " + ctx.systemWord + "-Access...");
        }
    }
    panel.setVisible(false);
    control(app, "View07").setVisible(true);
    stopResultMonitoring(app);
}

void wireChart(app::App& app) {
    ui::Control& drawing = chart(app);
    drawing.setBackground(Colour::Info);
    drawing.setColour(Colour::Teal);
    // Creates the four series that the drawing code indexes without checking. Only the first one
    // is on; drawChosenChannels switches on the others as it needs them.
    drawing.setSeries({{"", true, true, Colour::LightCyan, {}},
                       {"", false, false, Colour::LightGreen, {}},
                       {"", false, false, Colour::Yellow, {}},
                       {"", false, false, Colour::Orange, {}}});
    drawing.setLegend(false);
    app.addBarCommand(231, caption::Chart, [&app](int) { showChart(app); });
    // SNMP results offer the chart on 241 as well; it releases the chart on 231.
    app.addBarCommand(241, caption::Chart, [&app](int) {
        offer(app, 231, caption::Chart, "Release the Chart...");
        app::clickBarButton(app, 231);
    });
    app.addBarCommand(221, caption::Lgnd, [&app](int) { toggleLegend(app); });
    // One handler serves all three buttons, since sortResult finds the sort column from the
    // caption the button shows at that moment.
    for (int button : {241, 251, 231}) {
        const char* sort = button == 241 ? caption::Items : button == 251 ? caption::Value : caption::Color;
        app.addBarCommand(button, sort, [&app](int number) { sortResult(app, number); });
    }
    app.win.onSelect("View07", [&app] {
        // The choice is updated first, so the click handlers that follow see the new channels.
        chooseChannels(app);
        for (const auto& clicked : runState(app).resultRowClicks) clicked();
    });
}

}  // namespace q::sensors
