/*
 * Fits the start screen to the mode chosen at start and explains the part of the diagram under the
 * mouse. prepareWindow runs once the mode tag and the family flags are settled; it derives a
 * family look from them and stores each area's text and picture number in that control's hint and
 * tag. Hovering later only reads the stored hint back, so the mode need not be worked out again. A
 * hover leaves one area highlighted, and resetDiagram clears all nine.
 */
#include "app/start_screen.h"

#include <string>

#include "app/app.h"
#include "app/information_screen.h"
#include "app/screens.h"
#include "app/side_menu.h"
#include "ui/images.h"

namespace q::app {

using ui::Colour;
namespace img = ui::img;
namespace shell = ui::img::shell;

namespace {

enum class Look { Sap, S7, Snmp, Prtg };

// Which family's pictures and words the start screen shows.
Look lookOf(const RunContext& ctx) {
    // The tag is tested first because applyFamily sets neither family flag for PrtgOrvs; without
    // this line that mode would end up with the SAP look.
    if (ctx.modeTag == "PrtgOrvs") return Look::Prtg;
    if (ctx.spsFamily) return Look::S7;
    if (ctx.snmpFamily) return Look::Snmp;
    return Look::Sap;
}

// Picks one of four values by family. The arguments come in the order of the enumerators, and
// since they share a type the compiler can't notice two that are swapped.
int byLook(Look look, int sap, int s7, int snmp, int prtg) {
    switch (look) {
        case Look::S7:
            return s7;
        case Look::Snmp:
            return snmp;
        case Look::Prtg:
            return prtg;
        // Sap leaves the switch for the return below, so the function returns a value on every
        // path. Without a default label a compiler can warn when a new Look has no case here.
        case Look::Sap:
            break;
    }
    return sap;
}

// The same choice for texts. The chosen pointer is handed through without a copy, so it must
// outlive its use; the callers here pass string literals.
const char* byLook(Look look, const char* sap, const char* s7, const char* snmp, const char* prtg) {
    switch (look) {
        case Look::S7:
            return s7;
        case Look::Snmp:
            return snmp;
        case Look::Prtg:
            return prtg;
        case Look::Sap:
            break;
    }
    return sap;
}

bool ownDashboards(const std::string& mode) {
    return modeIn(mode, "SapOrvs PrtgOrvs SpsOrvs");
}

// A mode that matches no test, such as SpsTarn, gets the PRTG text. monitorPicture makes the same
// tests in the same order, so a new kind of mode has to be added to both, or text and picture of
// area 2 disagree.
std::string monitorHint(const std::string& mode) {
    if (mode == "SapQuan") return "The generated Object like Orv(s)";
    if (modeIn(mode, "SapHalvo SpsHalvo SnmHalvo")) return "The SolarWinds Orion ServerSystem";
    if (modeIn(mode, "SapMirt SpsMirt SnmMirt")) return "The Ipswitch WhatsUp Gold ServerSystem";
    if (modeIn(mode, "SapDemo SpsDemo SnmDemo"))
        return "The Monitoring-System itself, like PRTG, ORION or WhatsUp";
    if (ownDashboards(mode)) return "The generated Dashboard Orv(s)";
    return "The PRTG Monitoring-System from PAESSLER";
}

int monitorPicture(const std::string& mode) {
    if (mode == "SapQuan") return shell::MonitorObjects;
    if (modeIn(mode, "SapHalvo SpsHalvo SnmHalvo")) return shell::MonitorOrion;
    if (modeIn(mode, "SapMirt SpsMirt SnmMirt")) return shell::MonitorWhatsUp;
    if (modeIn(mode, "SapDemo SpsDemo SnmDemo")) return shell::MonitorAny;
    if (ownDashboards(mode)) return shell::MonitorDashboard;
    return shell::MonitorPrtg;
}

// The hint owns its text because area 1 joins in the version and build date at run time.
struct AreaLook {
    std::string hint;
    int picture;
};

// Works out text and picture without touching a control. Areas 2, 3 and 6 depend on the mode tag,
// since dashboards change their wording; the others depend only on the family look.
AreaLook areaLook(const RunContext& ctx, int area) {
    const Look look = lookOf(ctx);
    const std::string& mode = ctx.modeTag;
    switch (area) {
        case 1:
            return {std::string("This Tool for generating and testing the Profiles Vers ") + kVersion +
                        " / " + kBuildDate,
                    byLook(look, shell::ToolSap, shell::ToolS7, shell::ToolSnmp, shell::ToolPrtg)};
        case 2:
            return {monitorHint(mode), monitorPicture(mode)};
        case 3:
            return {
                ownDashboards(mode) ? "The Active Dashboard Monitoring" : "The graphical Monitoring-System",
                shell::Graphics};
        case 4:
            return {
                byLook(look, "The generated Profile for SAP-Access (Name/Password/...)",
                       "The generated Profile for the SPS-System",
                       "The generated Profile for the Snmp-System", "The Profile for PRTG"),
                byLook(look, shell::ProfileSap, shell::ProfileS7, shell::ProfileSnmp, shell::ProfilePrtg)};
        case 5:
            return {"The involved Sensor for Access",
                    byLook(look, shell::SensorSap, shell::SensorS7, shell::SensorSnmp, shell::SensorPrtg)};
        case 6:
            return {ownDashboards(mode) ? "The attached Color(s) and Reaction(s)"
                                        : "The Informationssystem (Mail, SMS and ...)",
                    shell::Notification};
        case 7:
            return {byLook(look, "The SAP-Ranges for Basics and Monitoring",
                           "The SPS-Ranges for Basis and Monitoring",
                           "The Snmp-Ranges for Basis and Monitoring", "The Probes/Groups of PRTG"),
                    byLook(look, shell::RangesSap, shell::RangesS7, shell::RangesSnmp, shell::RangesPrtg)};
        case 8:
            return {byLook(look, "The attached local/remote SAP R/3-System itself",
                           "The attached SPS System itself", "The attached Snmp System itself",
                           "The PRTG-Server-System"),
                    byLook(look, shell::SystemSap, shell::SystemS7, shell::SystemSnmp, shell::SystemPrtg)};
        // Area 9 arrives here. So would a number outside 1 to 9, but the loops and handlers below
        // stay within that range.
        default:
            return {byLook(look, "The SAP-Ranges for Workload, Buffers and DataBases",
                           "The SPS-Ranges for Buffers and Workload",
                           "The Snmp-Ranges for Buffers and Workload", "The Devices/Sensors of PRTG"),
                    byLook(look, shell::WorkloadSap, shell::WorkloadS7, shell::WorkloadSnmp,
                           shell::WorkloadPrtg)};
    }
}

// The name is built from the number, so area 4 is the control "Area4". All nine controls have to
// be in the window before anything here runs.
ui::Control& diagramArea(App& app, int area) {
    return app.win.at("Area" + std::to_string(area));
}

void labelDiagram(App& app) {
    for (int area = 1; area <= 9; ++area) {
        const AreaLook look = areaLook(app.ctx, area);
        ui::Control& pic = diagramArea(app, area);
        // hoverDiagramArea copies this hint into the status line, so labelling must come before
        // the first hover.
        pic.setHint(look.hint);
        pic.setTag(look.picture);
    }
}

void labelRangeButtons(App& app) {
    struct Range {
        const char* caption;
        const char* hint;  // nothing: the hint stays
    };
    static const Range s7[] = {{"Basics", "Shows the SPS Basic-Sensors"},
                               {"State's", "Shows the SPS State-Informations"},
                               {"Values", "Shows SPS Functions for Values"},
                               {"System", "Shows System-States"}};
    static const Range snmp[] = {{"Basics", nullptr},
                                 {"State's", "Shows the Snmp State-Informations"},
                                 {"Drive's", "Shows the Snmp Drive-Informations"},
                                 {"Syst'm", "Shows the Snmp System-Informations"}};
    // SAP and PRTG modes have no table, so their buttons keep what they already show. Each table
    // needs exactly four rows, because the loop below reads four.
    const Range* ranges = app.ctx.spsFamily ? s7 : app.ctx.snmpFamily ? snmp : nullptr;
    if (!ranges) return;
    for (int i = 0; i < 4; ++i) {
        // The index starts at 0 and the control names at 1: i = 2 addresses "Radio03", which
        // becomes "Values" for S7 and "Drive's" for SNMP.
        ui::Control& button = app.win.at("Radio0" + std::to_string(i + 1));
        button.setCaption(ranges[i].caption);
        if (ranges[i].hint) button.setHint(ranges[i].hint);
    }
}

void labelBusyPanel(App& app) {
    const Look look = lookOf(app.ctx);
    app.win.at("Label50").setCaption(
        byLook(look, "Processing SAP", "SPS Processing", "Snmp Processing", "Processing Prtg"));
    ui::Control& pic = app.win.at("Paint05");
    pic.setTag(byLook(look, img::BusySap, img::BusyS7, img::BusySnmp, img::BusyPrtg));
}

}  // namespace

// Reads modeTag, spsFamily and snmpFamily, which is why startUp calls it after chooseMode and
// applyFamily. Called earlier, it would label the window for the wrong family.
void prepareWindow(App& app) {
    labelBusyPanel(app);
    toggleNotesLanguage(app);
    labelSideMenu(app);
    labelDiagram(app);
    labelRangeButtons(app);
    showStatus(app, productLine(), Colour::Maroon);
}

void hoverDiagramArea(App& app, int area) {
    // While the window is busy, highlight and status line stay as they are.
    if (app.win.busy()) return;
    // The tick of Timer1 runs resetHighlights, so the timer is stopped before the new highlight is
    // set; a tick still due could otherwise clear it.
    stopHighlightTimer(app);
    // Visits all nine areas instead of remembering the last one: moving from area 3 to area 7
    // clears 3 and sets 7 in the same pass.
    for (int other = 1; other <= 9; ++other) {
        ui::Control& pic = diagramArea(app, other);
        pic.setHighlighted(other == area);
    }
    ui::Control& status = app.win.at("Status00");
    status.setCaption(diagramArea(app, area).hint);
    // Black sets the explanation apart from the maroon product line that prepareWindow shows.
    status.setColour(Colour::Black);
}

void resetDiagram(App& app) {
    for (int area = 1; area <= 9; ++area) {
        ui::Control& pic = diagramArea(app, area);
        pic.setHighlighted(false);
    }
}

void wireStartScreen(App& app) {
    // The area number is captured by value so that each handler keeps its own; the app is captured
    // by reference and must outlive the window's handlers.
    for (int area = 1; area <= 9; ++area)
        app.win.onHover("Area" + std::to_string(area), [&app, area] { hoverDiagramArea(app, area); });
    app.win.onHover("Diagram", [&app] { hoverBackground(app); });
}

}  // namespace q::app
