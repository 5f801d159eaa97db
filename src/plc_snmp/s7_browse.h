#pragma once
// Walking through S7 listings: the next listing offered for a result row or a symbol, the data map
// of a block or area, and the information and dump parts of the access trace.
#include <optional>
#include <string>
#include <vector>

#include "plc_snmp/snmp_browse.h"
#include "ui/control.h"

namespace q::app {
class App;
}

namespace q::plc_snmp {

// What a click on a result row of `command` offers: 231 and 221 (when any), and whether 241
// offers "RSet".
struct S7RowOffers {
    std::optional<Offer> next;  // 231
    bool nextActive = true;
    std::optional<Offer> data;  // 221
};
S7RowOffers s7RowOffers(const std::string& command, const std::string& first, const std::string& second,
                        const std::string& parameter);
// The listings whose fields can be reset with 241 "RSet".
bool resettable(const std::string& command);

// What 231 offers for a symbol with `address`.
Offer symbolOffer(const std::string& address);

// The request of 231 `offered` for the source text `source` (a symbol's address or a result
// row's first sub-item); `parameter` is the current parameter text.
std::optional<Request> s7DrillDown(const std::string& offered, const std::string& source,
                                   const std::string& parameter);

// The "SPS ViewFields" request that maps the data of the listing `command` with `parameter`;
// `row` is the first sub-item of the selected row (block listings).
Request dataMap(const std::string& command, const std::string& row, const std::string& parameter);

// The trace extract 231 shows: "  Info" the information part, "Dump" the dump lines.
std::vector<std::string> traceExtract(const std::string& offered, const std::vector<std::string>& trace);

// A click on a symbol row: 231 offers its drill-down.
void offerSymbolDrillDown(app::App& app);

// A double click on a result row of an S7 listing runs the listing 231 offers.
void runS7ListingOnDoubleClick(app::App& app);

void appendS7BrowseControls(std::vector<ui::ControlSpec>& form);
void wireS7Browse(app::App& app);

}  // namespace q::plc_snmp
