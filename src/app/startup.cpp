/*
 * Turns the command line and the working folder into a filled RunContext and a labelled window.
 * startUp runs the steps in a fixed order: defaults first, then switches that overwrite them, then
 * the mode, and after it everything that depends on the mode, such as family flags, dashboard
 * files, program names and captions. The helpers share no state but the context, so a step sees
 * just what earlier steps have stored there. A refused setting or a file that can't be created is
 * reported by a message, and the start goes on.
 */
#include "app/startup.h"

#include <cstdio>

#include "app/app.h"
#include "app/start_screen.h"
#include "platform/files.h"
#include "platform/system_info.h"
#include "platform/text.h"

namespace q::app {

namespace fs = std::filesystem;
using platform::trim;

std::string joinSwitches(const std::vector<std::string>& arguments) {
    std::string line;
    // The limit counts positions, so an empty argument still uses up one of the ten. Trimming
    // after each step removes the blank in front of the first switch.
    for (std::size_t i = 0; i < arguments.size() && i < 10; ++i)
        if (!arguments[i].empty()) line = trim(line + " " + arguments[i]);
    return line;
}

// Looks at the first occurrence of the name only. With "/Delay=5 /Items=30" and three characters
// it takes "5 /", cuts at the blank and returns 5. With "/Delay=1200" it takes "120", so further
// digits are dropped and not refused.
std::optional<long> switchNumber(const std::string& text, const std::string& name, std::size_t maxChars) {
    const auto at = text.find(name);
    if (at == std::string::npos) return std::nullopt;
    std::string digits = text.substr(at + name.size(), maxChars);
    digits = digits.substr(0, digits.find(' '));
    // A sign, a letter or a further slash makes the whole value count as absent, so the caller
    // keeps its default.
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    long value = 0;
    if (!platform::parseInt(digits, value)) return std::nullopt;
    return value;
}

// A switch that is absent or unreadable leaves the field alone, so the defaults must be set before
// this call. Three digits limit the delay to 999 seconds, stored as 999000 milliseconds;
// "/Items=250" is cut to 99.
void applyChartSwitches(RunContext& ctx, const std::string& text) {
    if (auto seconds = switchNumber(text, "/Delay=", 3)) ctx.chartDelay = static_cast<int>(*seconds) * 1000;
    if (auto items = switchNumber(text, "/Items=", 3)) ctx.chartItems = static_cast<int>(std::min(*items, 99L));
}

// The name at the second place is filled with dots to ten characters in every variant, so a new
// one should keep that width. Any tag without a line of its own gets the SapOrvs header.
std::string initialDashboardHeader(const std::string& modeTag) {
    if (modeTag == "SpsOrvs") return "0604 SpsOrvs... 0 X . . 02 02";
    if (modeTag == "SnmOrvs") return "0604 SnmpOrvs.. 0 X . . 02 02";
    if (modeTag == "PrtgOrvs") return "0604 PrtgOrvs.. 0 X . . 02 02";
    return "0604 SapOrvs... 0 . X . . 02";
}

namespace {

std::string capitalisedComputerName() {
    std::string name = platform::toLower(platform::computerName());
    // An empty name has no first letter to change and stays empty; "SERVER01" becomes "Server01".
    if (!name.empty()) name[0] = platform::toUpper(name.substr(0, 1))[0];
    return name;
}

fs::path chooseBaseDir(const fs::path& current) {
    fs::path base = current;
    // Only a start in the root folder looks for the product's own folder, in any spelling of upper
    // and lower case. If there is none, the root itself stays the base.
    if (current == current.root_path()) {
        if (auto folder = platform::findIgnoringCase(current, kProductWord); folder && platform::folderExists(*folder))
            base = *folder;
    }
    std::string text = base.string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    // Trailing slashes are gone here, so "/data/" gives "/data", while the size test above keeps a
    // lone "/" intact.
    return text;
}

// Gauge pictures come in pairs and end at the first pair missing both; image objects may have gaps.
void findTileGraphics(RunContext& ctx) {
    const auto exists = [&](const std::string& folder, const std::string& file) {
        const auto dir = platform::findIgnoringCase(ctx.currentDir, folder);
        return dir && platform::fileExistsIgnoringCase(*dir, file);
    };
    for (int n = 0; n <= 98; n += 2) {
        const bool first = exists("Gauges", "Gauge" + platform::zeroPadded(n) + ".Jpg");
        const bool second = exists("Gauges", "Gauge" + platform::zeroPadded(n + 1) + ".Jpg");
        // One picture of a pair is enough to go on. If 4 and 5 are both missing, the search ends
        // there and a picture 6 isn't found.
        if (!first && !second) break;
        if (first) ctx.gaugeTypes.push_back("Typ " + platform::zeroPadded(n));
        if (second) ctx.gaugeTypes.push_back("Typ " + platform::zeroPadded(n + 1));
    }
    for (int n = 0; n <= 99; ++n)
        if (exists("Images", "Image" + platform::zeroPadded(n) + ".Jpg")) ctx.imageTypes.push_back("Img " + platform::zeroPadded(n));
}

// The loop doesn't stop at a match, so with several mode switches the one lowest in modeTable
// wins, as the help text says. SapQuan remains when none is given.
void chooseMode(RunContext& ctx) {
    ctx.modeTag = "SapQuan";
    for (const ModeInfo& mode : modeTable()) {
        if (!ctx.hasSwitch(mode.switchText)) continue;
        ctx.modeTag = mode.tag;
        // Other modes keep the word "SAP" from startUp or get theirs in applyFamily.
        if (mode.family == Family::Ite || std::string(mode.tag).ends_with("Demo")) ctx.systemWord = mode.systemWord;
    }
}

std::string windowCaption(const std::string& modeTag) {
    if (const ModeInfo* mode = findMode(modeTag)) return mode->caption;
    // Used for a tag the table doesn't know; it takes the first three letters, so a tag starting
    // with "Sps" gives " SPS-Quandrel for Paessler's PRTG...".
    return " " + platform::toUpper(modeTag.substr(0, 3)) + "-Quandrel for Paessler's PRTG...";
}

// Must follow chooseMode. The demo modes appear in the flag lists but not in the two word lists,
// because chooseMode has already taken their word from the table. SapOrvs needs no line for
// familyWord, as startUp presets "SapOrv".
void applyFamily(RunContext& ctx) {
    if (modeIn(ctx.modeTag, "SpsTarn SpsClnt SpsHalvo SpsMirt SpsOrvs")) ctx.systemWord = "SPS";
    if (modeIn(ctx.modeTag, "SnmTarn SnmClnt SnmHalvo SnmMirt SnmOrvs")) ctx.systemWord = "SNM";
    ctx.spsFamily = modeIn(ctx.modeTag, "SpsTarn SpsClnt SpsDemo SpsHalvo SpsMirt SpsOrvs");
    ctx.snmpFamily = modeIn(ctx.modeTag, "SnmTarn SnmClnt SnmHalvo SnmMirt SnmOrvs SnmDemo");
    ctx.dashboardMode = modeIn(ctx.modeTag, "SapOrvs SpsOrvs SnmOrvs PrtgOrvs");
    if (ctx.modeTag == "SpsOrvs") ctx.familyWord = "SpsOrv";
    if (ctx.modeTag == "SnmOrvs") ctx.familyWord = "SnmpOrv";
    if (ctx.modeTag == "PrtgOrvs") ctx.familyWord = "PrtgOrv";
}

// Only the first line counts, and one slash or backslash at its end is dropped. If the file is
// missing, unreadable or has no lines, dashboardDir stays the base folder set in startUp.
void readDashboardPath(RunContext& ctx) {
    const auto pathFile = platform::findIgnoringCase(ctx.currentDir, "SapOrvs.Pth");
    if (!pathFile) return;
    const auto lines = platform::readTextLines(*pathFile);
    if (!lines || lines->empty()) return;
    std::string dir = (*lines)[0];
    if (!dir.empty() && (dir.back() == '\\' || dir.back() == '/')) dir.pop_back();
    ctx.dashboardDir = dir;
}

void createIfMissing(App& app, const fs::path& dir, const std::string& name, const std::vector<std::string>& lines,
                     const std::string& failure) {
    // An existing file is left untouched, even if its name differs in upper and lower case, so
    // profiles survive a new start.
    if (platform::fileExistsIgnoringCase(dir, name)) return;
    if (!platform::writeTextLines(dir / name, lines)) app.message(failure);
}

// The dashboard file goes where the dashboards read it: the dashboard directory.
void createDefaultFiles(App& app) {
    const std::string& mode = app.ctx.modeTag;
    const fs::path& dashboards = app.ctx.dashboardDir;
    if (mode == "SapOrvs") {
        createIfMissing(app, app.ctx.currentDir, "SAP Quandrel.Gbl", {}, "Creating of Sap Quandrel.Gbl failed!");
        createIfMissing(app, dashboards, "SapOrvs.Prf", {initialDashboardHeader(mode)}, "Creating of SapOrvs.Prf failed!");
    } else if (mode == "SpsOrvs") {
        createIfMissing(app, dashboards, "SpsOrvs.Prf", {initialDashboardHeader(mode)}, "Creating of SpsOrvs.Prf failed!");
    } else if (mode == "SnmOrvs") {
        createIfMissing(app, dashboards, "SnmpOrvs.Prf", {initialDashboardHeader(mode)}, "Creating of SnmpOrvs.Prf failed!");
    } else if (mode == "PrtgOrvs") {
        createIfMissing(app, dashboards, "PrtgOrvs.Prf", {initialDashboardHeader(mode)}, "Creating of PrtgOrvs.Prf failed!");
    }
}

// Relies on the flags from applyFamily. SAP and PRTG modes have no branch and keep the values
// already in the context.
void applyFamilyPrograms(RunContext& ctx) {
    if (ctx.spsFamily) {
        ctx.sensorLibrary = "SpsSnsr.Dll";
        ctx.infoProgram = "SPS SysInfo.Exe";
        ctx.checkProgram = "SPS SysCheck.Exe";
        ctx.defaultRelease = "1.0";
    } else if (ctx.snmpFamily) {
        ctx.sensorLibrary = "SnmpSnsr.Dll";
        ctx.infoProgram = "Snmp SysInfo.Exe";
        ctx.checkProgram = "Snmp SysCheck.Exe";
        ctx.defaultRelease = "1.0";
    }
}

void placeCommandListPlaceholder(App& app) {
    // The list is looked up with find and skipped when the window has no such control.
    if (ui::Control* commands = app.win.find("View03")) {
        commands->setRows({{" < Cmd... >"}});
    }
}

void switchOffExtraChartSeries(App& app) {
    if (ui::Control* chart = app.win.find("Chart01")) {
        std::vector<ui::ChartSeries>& series = chart->editSeries();
        // Series 0 stays as it is and at most the next three are switched off; a shorter list
        // simply ends the loop sooner.
        for (std::size_t i = 1; i < series.size() && i < 4; ++i) series[i].active = false;
    }
}

}  // namespace

void startUp(App& app) {
    RunContext& ctx = app.ctx;
    app.settings = loadSettings(ctx.currentDir);
    for (const std::string& refused : app.settings.refused) app.message(refused);
    ctx.baseDir = chooseBaseDir(ctx.currentDir);
    ctx.tileLocation = ctx.baseDir.string();
    ctx.systemWord = "SAP";
    ctx.computerName = capitalisedComputerName();
    ctx.userName = platform::userName();
    ctx.localAddress = platform::localIPv4Address();
    // 60 seconds and 20 points hold unless applyChartSwitches below finds a switch. The help text
    // in otherSwitches repeats both numbers and has to change with them.
    ctx.chartDelay = 60000;
    ctx.chartItems = 20;
    ctx.switchLine = joinSwitches(ctx.arguments);
    applyChartSwitches(ctx, ctx.switchLine);
    switchOffExtraChartSeries(app);
    ctx.valueFormat = 'D';
    // The fallback for readDashboardPath, which must in turn run before createDefaultFiles, or new
    // files would land in the base folder despite a configured path.
    ctx.dashboardDir = ctx.baseDir;
    ctx.familyWord = "SapOrv";
    placeCommandListPlaceholder(app);
    if (auto shrink = switchNumber(ctx.switchLine, "/Shrink=", std::string::npos)) ctx.listShrink = static_cast<int>(*shrink);
    findTileGraphics(ctx);
    chooseMode(ctx);
    app.win.at("Form").caption = windowCaption(ctx.modeTag);
    applyFamily(ctx);
    readDashboardPath(ctx);
    createDefaultFiles(app);
    applyFamilyPrograms(ctx);
    prepareWindow(app);
    // Copied last, when the steps above have settled caption and mode.
    ctx.startCaption = app.win.at("Form").caption;
    ctx.startModeTag = ctx.modeTag;
    ctx.targetWord = findMode(ctx.modeTag)->targetWord;
}

}  // namespace q::app
