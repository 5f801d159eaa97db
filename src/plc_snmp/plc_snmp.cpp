#include "plc_snmp/plc_snmp.h"

#include "plc_snmp/labelling.h"
#include "plc_snmp/symbol_table.h"

namespace q::plc_snmp {

namespace {

void appendControls(std::vector<ui::ControlSpec>& form) {
    appendSymbolTableControls(form);
    appendLabellingControls(form);
}

void wire(app::App& app) {
    wireSymbolTable(app);
    wireLabelling(app);
}

}  // namespace

app::Subsystem subsystem() { return {"plc_snmp", appendControls, wire}; }

}  // namespace q::plc_snmp
