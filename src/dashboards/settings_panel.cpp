/*
 * Shows, locks, reads and saves the grid settings by walking two tables that tie controls to
 * members of GridSettings. The spins and check boxes hold the values while the panel is open; the
 * edits only mirror the spins as two digits. A change offers "Save" on 121 and greys 141 and 151,
 * and saving collects the values from the controls, writes them and returns to the tile list.
 */
#include "dashboards/settings_panel.h"

#include "app/app.h"
#include "app/bars.h"
#include "app/screens.h"
#include "dashboards/captions.h"
#include "dashboards/dashboard_file.h"
#include "dashboards/tile_screen.h"
#include "platform/text.h"

namespace q::dashboards {

namespace {

using platform::zeroPadded;
using ui::Kind;

constexpr const char* kPanel = "Panel051";

// The two-digit settings and their spins.
struct SpinSetting {
    const char* edit;
    const char* spin;
    // Both ends are passed to the spin as its range when the panel is shown.
    int low, high;
    // A pointer to member, so the same loop can read or write any of the settings:
    // `settings.*s.value`.
    int GridSettings::*value;
};
// clang-format off
constexpr SpinSetting kSpins[] = {
    // edit     spin      range    setting
    {"Edit52", "Spin01",  4, 99,  &GridSettings::columns},
    {"Edit53", "Spin02",  4, 99,  &GridSettings::rows},
    {"Edit54", "Spin09",  0, 20,  &GridSettings::gaugeFont},
    {"Edit55", "Spin10",  0, 20,  &GridSettings::imageFont},
};
// The switches.
struct Switch {
    const char* check;
    const char* caption;
    bool GridSettings::*value;
};
// A row here is enough to have a switch built, shown, locked, saved and watched for changes.
constexpr Switch kSwitches[] = {
    {"Check74", "Frames",   &GridSettings::borders},
    {"Check75", "Logging",  &GridSettings::detailedLogging},
    {"Check80", "Smart",    &GridSettings::smartLayouts},
    {"Check81", "Hide",     &GridSettings::hideTiles},
};
// clang-format on

ui::Control& field(app::App& app, const char* name) {
    return app::control(app, name);
}

const Family& family(const app::App& app) {
    return familyForMode(app.ctx.modeTag);
}

std::string panelCaption(const Family& f) {
    return f.prefix == "Sap" ? f.word + " / Settings" : f.base + "-Config...";
}

// Borders are drawn only by the smart layouts.
void enableBorders(app::App& app, bool locked) {
    // The check mark itself is left alone, so the choice for the frames is still saved while the
    // switch is disabled.
    field(app, "Check74").setEnabled(!locked && field(app, "Check80").checked);
}

void settingsChanged(app::App& app) {
    enableBorders(app, false);
    app::offer(app, 121, caption::Save, "Saves the " + family(app).word + "-Definition...");
    app::grey(app, {141, 151});
}

}  // namespace

void appendSettingsControls(std::vector<ui::ControlSpec>& form) {
    form.push_back(ui::formControl("Label51", Kind::Label, kPanel, 36, 2, 200, 14));
    int left = 36;
    for (const SpinSetting& s : kSpins) {
        ui::ControlSpec edit = ui::formControl(s.edit, Kind::Edit, kPanel, left, 18, 24, 18);
        // Read-only, because shownSettings takes the number from the spin and typed text would be
        // lost.
        edit.readOnly = true;
        form.push_back(edit);
        form.push_back(ui::formControl(s.spin, Kind::SpinButton, kPanel, left + 26, 18, 14, 18));
        // Edit 24, gap 2 and spin 14 make 40, plus 6 to the next pair: the pairs start at 36, 82,
        // 128 and 174.
        left += 46;
    }
    left = 36;
    for (const Switch& s : kSwitches) {
        form.push_back(ui::formControl(s.check, Kind::CheckBox, kPanel, left, 40, 70, 16, s.caption));
        left += 74;
    }
}

void showSettingsPanel(app::App& app, const GridSettings& settings) {
    field(app, "Label51").setCaption(panelCaption(family(app)));
    for (const SpinSetting& s : kSpins) {
        field(app, s.spin).setRange(s.low, s.high);
        field(app, s.spin).setValue(settings.*s.value);
        field(app, s.edit).setCaption(zeroPadded(settings.*s.value, 2));
    }
    for (const Switch& s : kSwitches) field(app, s.check).setChecked(settings.*s.value);
    // Comes after the switches are set, because enableBorders reads the state of Check80.
    lockSettingsPanel(app, false);
    field(app, kPanel).setVisible(true);
}

void lockSettingsPanel(app::App& app, bool locked) {
    for (const SpinSetting& s : kSpins) field(app, s.spin).setEnabled(!locked);
    for (const Switch& s : kSwitches) field(app, s.check).setEnabled(!locked);
    // Must follow the loop, which enables Check74 along with the others; with "Smart" off this
    // disables it again.
    enableBorders(app, locked);
}

GridSettings shownSettings(app::App& app) {
    // Starts from the defaults, so a member without a row in the tables would come back with its
    // default value.
    GridSettings settings;
    for (const SpinSetting& s : kSpins) settings.*s.value = field(app, s.spin).value;
    for (const Switch& s : kSwitches) settings.*s.value = field(app, s.check).checked;
    return settings;
}

void saveSettingsPanel(app::App& app) {
    const Outcome outcome = saveSettings(dashboardPlace(app), shownSettings(app));
    // On failure the panel stays open with the entered values, so the user can try again.
    if (!outcome.ok) return app.message(outcome.message);
    showTileList(app);
}

void wireSettingsPanel(app::App& app) {
    for (const SpinSetting& s : kSpins)
        app.win.onChange(s.spin, [&app, &s] {
            field(app, s.edit).setCaption(zeroPadded(field(app, s.spin).value, 2));
            settingsChanged(app);
        });
    for (const Switch& s : kSwitches) app.win.onChange(s.check, [&app] { settingsChanged(app); });
    app.addPanelCommand(kPanel, 121, caption::Save, [&app](int) { saveSettingsPanel(app); });
}

}  // namespace q::dashboards
