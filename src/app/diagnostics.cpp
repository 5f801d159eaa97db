/*
 * Shows and switches the diagnostic state on developer machines. A click on one of the wired
 * pictures reads that picture's tag, derives the colours and the trace mode from it, and on
 * machines named in full also reports the run's facts. The small readers tolerate absent controls,
 * so the report can be built whichever of them exist.
 */
#include "app/diagnostics.h"

#include <string>

#include "app/app.h"
#include "app/context_values.h"
#include "ui/images.h"

namespace q::app {

namespace {

void setBackground(App& app, const char* name, ui::Colour colour) {
    ui::Control* control = app.win.find(name);
    if (control) control->setBackground(colour);
}

// Asterisks for each character of a password field; nothing when the field is absent.
std::string masked(App& app, const char* name) {
    const ui::Control* field = app.win.find(name);
    return field ? std::string(field->caption.size(), '*') : std::string();
}

std::string hintOf(App& app, const char* name) {
    const ui::Control* control = app.win.find(name);
    return control ? control->hint : std::string();
}

int tagOf(App& app, const char* name) {
    const ui::Control* control = app.win.find(name);
    return control ? control->tag : 0;
}

std::string diagnosticMessage(App& app) {
    const RunContext& ctx = app.ctx;
    // "AccessKind" is not among the shell's own values, so it has to come from a subsystem;
    // without one the text after "Sap" stays empty. Passwords appear only as asterisks, which
    // still show their length.
    return "Host/User=" + ctx.computerName + "/" + ctx.userName + "\nStartUpx=" + ctx.modeTag +
           "\nExec='Sap" + contextValue(app, "AccessKind").value_or("") +
           "'\nPass1=" + masked(app, "Edit03") + "\nPass2=" + masked(app, "Edit03x") +
           "\nPass3=" + masked(app, "Edit03y") + "\nCombo=" + hintOf(app, "Combo01") +
           "\nTrace=" + app.screen.traceMode + " (Exec)\nSqlTag=" + std::to_string(tagOf(app, "Sql01"));
}

}  // namespace

void clickDiagnosticPicture(App& app, const char* pictureName) {
    if (!app.developerMachine()) return;
    // The picture's tag decides the direction, and this function does not change it: the command
    // picture gives the info colour and "Off", another picture the window colour and "On".
    const bool defaultPicture = app.win.at(pictureName).tag == ui::img::Command;
    const ui::Colour colour = defaultPicture ? ui::Colour::Info : ui::Colour::Window;
    setBackground(app, "View07", colour);
    setBackground(app, "MessagePane", colour);
    app.screen.traceMode = defaultPicture ? "Off" : "On";
    if (app.settings.isNamedDeveloperMachine(app.ctx.computerName)) app.message(diagnosticMessage(app));
}

void wireDiagnostics(App& app) {
    // The names are string literals, so the pointer each handler keeps stays valid after the loop.
    for (const char* name : {"Paint01", "Paint03", "Paint04"})
        app.win.onClick(name, [&app, name] { clickDiagnosticPicture(app, name); });
}

}  // namespace q::app
