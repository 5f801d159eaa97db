#pragma once
// What lies behind a result, shown in the message pane: the answer's raw lines (sources), the
// access trace, the last captured data block of the trace and the raw data file of SapControl and
// ODBC runs; and how the result screen is closed.
#include <string>
#include <vector>

namespace q::app {
class App;
}

namespace q::sensors {

inline constexpr const char* kRawDataFile = "Quandrel.Xrf";
inline constexpr std::size_t kTraceLinesInFull = 250;

// The trace view of a trace file's lines: the first 250 in full, later ones unless they are
// " RSP * " lines, and an overflow line naming the count when the file had 250 lines or more.
std::vector<std::string> traceViewLines(const std::vector<std::string>& traceLines);

// The last captured block of the trace view's lines: from the last "CAP" line to the last
// separator line, without times and tags. Empty when there is none.
std::vector<std::string> dataRecordLines(const std::vector<std::string>& paneLines);

// Headings written all in upper or all in lower case get a capital at the start and after
// " ,_-=.:0123456789()!/\&", small letters elsewhere; text after a first single quote that does
// not start the text stays as it is. Mixed-case headings stay as they are.
std::string capitaliseHeading(const std::string& text);

// The raw data file's lines laid out for reading: name and headings underlined, outside demo mode.
std::vector<std::string> formattedRawLines(std::vector<std::string> lines, const std::string& accessKind);

// 221 after a result: " Srce", or "Apply" unless "/Source" is given or the mode is SapOrvs or
// PrtgOrvs (demo mode always "Apply").
void offerSourcesOrApply(app::App& app);

// Stops the periodic result monitoring (Timer2) and clears its tag.
void stopResultMonitoring(app::App& app);

void showSources(app::App& app);        // 221 " Srce"
void transformSources(app::App& app);   // 221 " Trns"
void backToResult(app::App& app);       // 221 " Back"
void showTrace(app::App& app);          // 251 "Trace"
void reloadResult(app::App& app);       // 251 "Rload"
void showDataRecords(app::App& app);    // 241 "Data"
void showRawData(app::App& app);        // 241 " Raw"
void showPlainRawData(app::App& app);   // 241 "(Raw)"
void closeResultScreen(app::App& app);  // 211 "Done"
// A caption nobody handles: the default bar of the command screen.
void showDefaultBar(app::App& app);

// The bar commands of the views, the chart and the tests of the open profile; 211 "Done" of the
// result screen and chart; and the default bar.
void wireResultViews(app::App& app);

}  // namespace q::sensors
