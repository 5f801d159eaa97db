/*
 * Runs a two-step dialogue on one panel: a first press compares the installed file with the
 * published one, a second press downloads it. pressSensorButton() picks the step from the window
 * itself, namely whether the panel is visible and which name Edit041 holds, so there is no
 * separate flag to keep in step. The listing stays in the hidden memo Drcx for later comparisons.
 * Controls are found by name, so appendUpdateControls() and showComparison() have to agree on the
 * names.
 */
#include "update/update_screen.h"

#include <string>

#include "app/app.h"
#include "app/bars.h"
#include "app/captions.h"
#include "app/information_screen.h"
#include "app/screens.h"
#include "platform/text.h"
#include "sensors/captions.h"
#include "sensors/selection.h"
#include "sensors/sensor_list.h"
#include "sensors/sensor_state.h"
#include "update/captions.h"
#include "update/comparison.h"
#include "update/download.h"

namespace q::update {

using ui::Colour;
using ui::ControlSpec;
using ui::Kind;

namespace {

constexpr const char* kPanel = "Panel040";

// Captions of the panel: for a sensor, and for the program itself.
struct PanelCaptions {
    const char* name;       // Label041, beside Edit041
    const char* yours;      // Label042, the installed group
    const char* date;       // Label043, beside Edit043
    const char* published;  // Label049, the published group
};
constexpr PanelCaptions kSensorCaptions{"Sensor.:", " Your Sensor ", "Sensor-Date.:", " New Sensor "};
constexpr PanelCaptions kProgramCaptions{"Quandrel.:", " Used Quandrel ", "Quandrel-Date.:", " New Quandrel "};

ControlSpec label(const std::string& name, int left, int top, int width, const std::string& text) {
    ControlSpec label = ui::formControl(name, Kind::Label, kPanel, left, top, width, 16, text);
    label.colour = Colour::Maroon;
    return label;
}

ControlSpec field(const std::string& name, int left, int top, int width) {
    ControlSpec edit = ui::formControl(name, Kind::Edit, kPanel, left, top, width, 20);
    edit.readOnly = true;
    return edit;
}

void setText(app::App& app, const std::string& name, const std::string& text) {
    app.win.at(name).setCaption(text);
}

UpdateSource sourceOf(app::App& app) {
    // The settings are loaded anew on each call, from currentDir, while downloads go to baseDir.
    // The result holds a reference to the app's Http and must not outlive it.
    return {app.svc.http, loadUpdateSettings(app.ctx.currentDir), app.svc.internetConnection};
}

void showMessages(app::App& app, const std::vector<std::string>& messages) {
    for (const std::string& text : messages) app.message(text);
}

bool panelShown(app::App& app) {
    return app.win.at(kPanel).visible;
}

void hidePanel(app::App& app) {
    app.win.at(kPanel).setVisible(false);
}

// The listing is fetched once per run and kept in Drcx.
bool haveListing(app::App& app) {
    ui::Control& listing = app.win.at("Drcx");
    // An empty memo means no listing yet, so a failed or empty fetch is tried again on the next
    // press; a filled one is not refreshed here.
    if (!listing.lines.empty()) return true;
    app.win.setBusy(true);
    ListingResult fetched = fetchListing(sourceOf(app), app.ctx.baseDir, app.developerMachine());
    app.win.setBusy(false);
    if (!fetched.message.empty()) app.message(fetched.message);
    if (fetched.serverFailed) app::showProfileList(app);
    listing.setLines(fetched.lines);
    return !listing.lines.empty();
}

Comparison showComparison(app::App& app, const std::string& name, const PanelCaptions& captions,
                          const std::string& description) {
    const Comparison comparison = compareWithListing(app.ctx.baseDir, name + kExeSuffix, app.win.at("Drcx").lines);
    setText(app, "Label041", captions.name);
    setText(app, "Label042", captions.yours);
    setText(app, "Label043", captions.date);
    setText(app, "Label049", captions.published);
    setText(app, "Edit041", name);
    setText(app, "Edit043", comparison.installedDate);
    setText(app, "Edit044", comparison.installedTime);
    setText(app, "Edit045", comparison.installedSize);
    setText(app, "Edit046", comparison.publishedDate);
    setText(app, "Edit047", comparison.publishedTime);
    setText(app, "Edit048", comparison.publishedSize);
    ui::Control& line = app.win.at("View08");
    line.setRows({ui::ListRow{description}});
    // The five buttons are greyed before the callers set the ones that fit their result. A caller
    // has to do that after this call, or this line would undo it.
    grey(app, {211, 221, 231, 241, 251});
    app.win.at(kPanel).setVisible(true);
    return comparison;
}

std::string withoutExeSuffix(const std::string& name) {
    const std::size_t suffix = std::string(kExeSuffix).size();
    // Only a name longer than the suffix is cut: "SAP SysInfo.exe" gives "SAP SysInfo", while
    // ".exe" alone stays. showComparison() and downloadSensor() append ".Exe" again, so a suffix
    // left on would be doubled.
    if (name.size() > suffix && platform::equalsIgnoringCase(name.substr(name.size() - suffix), kExeSuffix))
        return name.substr(0, name.size() - suffix);
    return name;
}

// ---- The sensor screen ----

void compareSensor(app::App& app, const std::string& command) {
    const ui::ListRow* row = sensors::selectedSensor(app);
    if (!row) return;
    const std::string name = withoutExeSuffix(row->caption);
    const std::string description = row->subItems.empty() ? std::string() : row->subItems[0];
    setText(app, "Label040", command == app::caption::UpGr ? "Upgrading to a new Sensor-Version..."
                                               : "Downloading a new " + app.ctx.systemWord + "-Sensor...");
    if (!haveListing(app)) {
        hidePanel(app);
        grey(app, {251});
        return;
    }
    const Comparison comparison = showComparison(app, name, kSensorCaptions, description);
    // Button 251 turns maroon when the installed file is neither up to date nor newer. The panel
    // is visible by now, so the next press leads to downloadChosenSensor().
    if (!comparison.upToDate() && !comparison.installedNewer())
        app.win.at(app::barButtonName(251)).setColour(Colour::Maroon);
    app::setBarButton(app, 211, caption::Back, "Return to Profile's Overview...", Colour::Maroon);
}

void downloadChosenSensor(app::App& app) {
    app.win.setBusy(true);
    // The name comes from Edit041, which holds the sensor that was compared, and not from the
    // list, where the selection may have moved on meanwhile.
    const DownloadResult result =
        downloadSensor(sourceOf(app), app.ctx.baseDir, app.win.at("Edit041").caption, app.ctx.demoActive);
    app.win.setBusy(false);
    showMessages(app, result.messages);
    // In a demo downloadSensor() refuses before any request, so the comparison stays on screen and
    // just the download button goes grey.
    if (app.ctx.demoActive) {
        grey(app, {251});
        return;
    }
    hidePanel(app);
    if (result.ok)
        sensors::rebuildSensorList(app, sensors::sensorState(app).range);
    else
        app::showProfileList(app);
}

// ---- The program itself ----

void compareProgram(app::App& app) {
    const std::string& family = app.ctx.systemWord;
    setText(app, "Label040", "Upgrading to a new " + family + " Quandrel...");
    if (!haveListing(app)) {
        grey(app, {121});
        return;
    }
    const Comparison comparison =
        showComparison(app, kProgramName, kProgramCaptions, " " + family + " Quandrel for " + family + "-Sensors");
    app::setBarButton(app, 211, app::caption::Ok, "Returns to previous Screen...", Colour::Maroon);
    // The size alone decides here, while compareSensor() goes by which file is newer. The DnLd
    // caption leads to pressSensorButton(), which recognises the program by the name in Edit041.
    if (comparison.sizesDiffer())
        app::setBarButton(app, 251, sensors::caption::DnLd, "Download the Quandrel via WEB...", Colour::Maroon);
}

// A program download that went through ends this program: the user starts the new one.
void downloadNewProgram(app::App& app) {
    app.win.setBusy(true);
    const DownloadResult result = downloadProgram(sourceOf(app), app.ctx.baseDir, app.ctx.demoActive);
    app.win.setBusy(false);
    showMessages(app, result.messages);
    if (app.ctx.demoActive) {
        grey(app, {251});
        return;
    }
    hidePanel(app);
    // Closing comes after the messages, because they tell the user where the new file lies and
    // what to rename.
    if (result.ok)
        app.win.close();
    else
        app::showProfileList(app);
}

bool comparingProgram(app::App& app) {
    // hidePanel() leaves the text of Edit041 in place, so the name counts only while the panel is
    // visible.
    return panelShown(app) && app.win.at("Edit041").caption == kProgramName;
}

void pressSensorButton(app::App& app, const std::string& command) {
    // The program test has to come first, as the panel is visible in both cases; the other way
    // round the program would be fetched as a sensor and could replace an installed file.
    if (comparingProgram(app))
        downloadNewProgram(app);
    else if (panelShown(app))
        downloadChosenSensor(app);
    else
        compareSensor(app, command);
}

}  // namespace

void appendUpdateControls(std::vector<ControlSpec>& form) {
    form.push_back(ui::hidden(ui::formControl("Drcx", Kind::Memo, "", 0, 0, 0, 0)));
    form.push_back(label("Label040", 8, 4, 358, ""));
    form.push_back(label("Label041", 8, 26, 96, kSensorCaptions.name));
    form.push_back(field("Edit041", 108, 24, 258));
    form.push_back(label("Label042", 8, 50, 176, kSensorCaptions.yours));
    form.push_back(label("Label049", 190, 50, 176, kSensorCaptions.published));
    // One row per field: the installed file's caption and edit, then the published file's.
    struct Row {
        const char *label, *text, *edit, *newLabel, *newText, *newEdit;
    };
    constexpr Row kRows[] = {
        {"Label043", kSensorCaptions.date, "Edit043", "Label046", "Upload-Date.:", "Edit046"},
        {"Label044", "Time.:", "Edit044", "Label047", "Time.:", "Edit047"},
        {"Label045", "FileSize.:", "Edit045", "Label048", "FileSize.:", "Edit048"},
    };
    // The rows start at 70, 92 and 114. Labels are 16 high and fields 20, so the offset of 2
    // centres a label on its field. The last field ends at 134, just above View08 at 138.
    int top = 70;
    for (const Row& row : kRows) {
        form.push_back(label(row.label, 8, top + 2, 90, row.text));
        form.push_back(field(row.edit, 100, top, 84));
        form.push_back(label(row.newLabel, 190, top + 2, 90, row.newText));
        form.push_back(field(row.newEdit, 282, top, 84));
        top += 22;
    }
    ControlSpec line = ui::formControl("View08", Kind::ListView, kPanel, 8, 138, 358, 22);
    line.readOnly = true;
    form.push_back(line);
}

void wireUpdate(app::App& app) {
    // Both captions of 251 lead to one handler; the caption matters only for the heading
    // compareSensor() writes. The lambdas keep a reference to app, which must outlive the
    // commands.
    app.addBarCommand(251, app::caption::UpGr, [&app](int) { pressSensorButton(app, app::caption::UpGr); });
    app.addBarCommand(251, sensors::caption::DnLd, [&app](int) { pressSensorButton(app, sensors::caption::DnLd); });
    app.addBarCommand(121, app::caption::UpGr, [&app](int) { compareProgram(app); });
    // Button 211 has two captions: compareSensor() sets Back, which returns to the selected
    // sensor, and compareProgram() sets Ok, which closes the information screen. Both hide the
    // panel, so the next press of 251 compares again.
    app.addPanelCommand(kPanel, 211, caption::Back, [&app](int) {
        hidePanel(app);
        sensors::selectSensor(app);
    });
    app.addPanelCommand(kPanel, 211, app::caption::Ok, [&app](int) {
        hidePanel(app);
        app::closeInformationScreen(app);
    });
}

}  // namespace q::update
