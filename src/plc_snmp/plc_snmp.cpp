/*
 * Joins the S7 and SNMP browsing parts into one subsystem: one function collects their controls,
 * another connects their handlers, and a double click on View07, which both share, is routed by
 * the current sensor family.
 */
#include "plc_snmp/plc_snmp.h"

#include "app/app.h"
#include "plc_snmp/labelling.h"
#include "plc_snmp/s7_browse.h"
#include "plc_snmp/snmp_browse.h"
#include "plc_snmp/symbol_table.h"
#include "plc_snmp/walk_origin.h"
#include "sensors/sensor_list.h"

namespace q::plc_snmp {

namespace {

void appendControls(std::vector<ui::ControlSpec>& form) {
    appendSymbolTableControls(form);
    appendLabellingControls(form);
    appendS7BrowseControls(form);
    appendSnmpBrowseControls(form);
}

void resultDoubleClicked(app::App& app) {
    // Past this check, a family other than Snmp is handled as S7.
    if (!browsingFamily(app)) return;
    if (sensors::sensorFamily(app) == sensors::SensorFamily::Snmp)
        runSnmpListingOnDoubleClick(app);
    else
        runS7ListingOnDoubleClick(app);
}

void wire(app::App& app) {
    wireSymbolTable(app);
    wireLabelling(app);
    wireWalkOrigin(app);
    wireS7Browse(app);
    wireSnmpBrowse(app);
    app.win.onDoubleClick("View07", [&app](int) { resultDoubleClicked(app); });
}

}  // namespace

app::Subsystem subsystem() { return {"plc_snmp", appendControls, wire}; }

}  // namespace q::plc_snmp
