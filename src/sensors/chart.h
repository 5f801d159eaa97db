#pragma once
// The result chart on Panel044: a bar chart of the rows that share the first row's unit, or up to
// four chosen channels over time; the result list sorted by name, value or state redraws the bars.
#include <array>
#include <optional>
#include <string>

#include "ui/control.h"

namespace q::app {
class App;
}

namespace q::sensors {

inline constexpr const char* kChartName = "Chart01";
inline constexpr const char* kChartPanel = "Panel044";

// A value text of the result list as a number. Style 'D' writes "." between thousands and ","
// before decimals (1.500 -> 1500), except that a value below a thousand keeps its decimal point
// (12.5 -> 12.5); style 'E' writes "," between thousands and "." before decimals.
// Nothing when the text is no number.
std::optional<double> chartValue(const std::string& text, char numberStyle);

// The bar colour of a result row: its colour name ("clLime"), overruled by its state picture.
std::optional<ui::Colour> colourOfName(const std::string& name);
std::optional<ui::Colour> colourOfPicture(int picture);

// Shortens the titles of the chosen channels by the first word and the last word they share
// with the first title ("Disk C used", "Disk D used" -> "C ", "D ").
void shortenSeriesTitles(std::array<std::string, 4>& titles);

// A click on the result list: the selected rows of the first selected row's unit become the
// chosen channels.
void chooseChannels(app::App& app);
// A new sensor was selected: no channel is chosen any more.
void forgetChosenChannels(app::App& app);
// A new result was read: closing the next chart gives back the captions of that result.
void forgetSavedCaptions(app::App& app);

// 231 "Chart": the chart of chosen channels while a row is selected, else the bar chart.
void showChart(app::App& app);
// 241 "Items", 251 "Value", 231 "Color": sorts the result list and redraws the bar chart.
void sortResult(app::App& app, int button);
// 221 "Lgnd".
void toggleLegend(app::App& app);
// One run of the result monitoring: a point of each chosen channel's new value; beyond
// `ChartItems` points the oldest point of every series goes.
void extendChosenChannels(app::App& app);
// 211 "Done" while the chart is shown.
void closeChart(app::App& app);
bool chartShown(app::App& app);

// The series of the chart and the bar commands above.
void wireChart(app::App& app);

}  // namespace q::sensors
