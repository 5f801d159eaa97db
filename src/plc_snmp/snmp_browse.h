#pragma once
// Walking through SNMP listings: the next listing offered for a result row, the OID list of a walk
// with its pages, walks started from an OID, and the walking view of the access trace.
#include <optional>
#include <string>
#include <vector>

#include "ui/control.h"

namespace q::app {
class App;
}

namespace q::plc_snmp {

// OIDs a walk page holds; "Next" walks on from the last one.
inline constexpr std::size_t kOidPage = 12;

struct Offer {
    const char* caption;
    const char* hint;
};

struct Request {
    std::string sensor;
    std::string parameter;
};

// The next listing 231 offers for a row of `command`'s result whose first sub-item is `field`.
std::optional<Offer> snmpOffer(const std::string& command, const std::string& field);

// The request of 231 `offered` for a result row with `caption` and first sub-item `field`;
// `parameter` is the current parameter text and `trace` the access trace of the last run.
std::optional<Request> snmpDrillDown(const std::string& offered, const std::string& caption,
                                     const std::string& field, const std::string& parameter,
                                     const std::vector<std::string>& trace);

// The storage or interface index of a result row: the channel number of "Chn.03:" is 3.
std::string rowIndex(const std::string& caption);

// The OID the trace gives for the MIB entry `name`: the last line holding " " + name as a whole
// word; "" when the name is empty or no line holds it.
std::string mibEntryOid(const std::vector<std::string>& trace, const std::string& name);

// The OID rows a walk's trace lists (OID, caption word, data word), in trace order.
std::vector<ui::ListRow> oidListRows(const std::vector<std::string>& trace);
// The "Walking" lines of the trace as rows: name and value of each.
std::vector<ui::ListRow> walkingViewRows(const std::vector<std::string>& trace);

// The parameter list after a raw walk's first page starting at `firstOid`: earlier " Oid=" items
// go, the page's own one is added (after the " *" separator when only samples are there).
std::vector<std::string> recordFirstPage(std::vector<std::string> items, std::size_t sampleCount,
                                         const std::string& firstOid);

// The parameter of the page before the one starting at `firstOid`: "" on the first recorded page,
// nothing when that page was never recorded.
std::optional<std::string> previousPage(const std::vector<std::string>& items, const std::string& firstOid);

// The parameter that walks from `oid` in the way `parameter` walks ("Walk=", "Raw=", "Mib="),
// keeping its options; nothing when `parameter` is no walk or `oid` no OID.
std::optional<std::string> walkFromOid(const std::string& parameter, const std::string& oid);

// The parameter of a raw walk from `oid` with the options of `parameter`.
std::string rawWalkFrom(const std::string& parameter, const std::string& oid);

// A double click on a result row of an SNMP listing runs the listing 231 offers.
void runSnmpListingOnDoubleClick(app::App& app);

void appendSnmpBrowseControls(std::vector<ui::ControlSpec>& form);
void wireSnmpBrowse(app::App& app);

}  // namespace q::plc_snmp
