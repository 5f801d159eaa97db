// The access trace "Quandrel.Trc" of an SNMP walk or an S7 request, read as the OID list, the
// walking view, the MIB lookup and the trace extracts read it.
#include "fuzz_input.h"
#include "plc_snmp/captions.h"
#include "plc_snmp/s7_browse.h"
#include "plc_snmp/snmp_browse.h"

using namespace q;
using namespace q::plc_snmp;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::inputFile(fuzz::bytesOf(data, size), "Quandrel.Trc");
    const auto trace = platform::readTextLines(file).value_or(std::vector<std::string>{});
    for (const ui::ListRow& row : oidListRows(trace)) rowIndex(row.caption);
    walkingViewRows(trace);
    mibEntryOid(trace, "ifInOctets");
    mibEntryOid(trace, "sysDescr");
    traceExtract(caption::Dump, trace);
    traceExtract("Block", trace);
    return 0;
}
