// An S7 profile's symbol lines and a symbol-table export, read as the symbol table reads the
// profile and as the import merges the export into it. Each symbol line, stored again as the
// single-entry panel stores it and read back, keeps its fields.
#include "fuzz_input.h"
#include "plc_snmp/symbol_lines.h"
#include "platform/text.h"
#include "round_trip.h"

using namespace q;
using namespace q::plc_snmp;

namespace {

std::string panelLine(const SymbolFields& f) {
    return panelSymbolLine(f.address, f.description, f.unit, f.data);
}

// The fields as the panel stores them: trimmed, the address upper case, "-" for no unit or data.
fuzz::Fields storedFields(const SymbolFields& f) {
    const auto none = [](const std::string& text) { return text == "-" ? std::string() : text; };
    return {{"address", platform::toUpper(platform::trim(f.address))},
            {"description", platform::trim(f.description)},
            {"unit", none(platform::trim(f.unit))},
            {"data", none(platform::trim(f.data))}};
}

fuzz::Fields fieldsOf(const SymbolFields& f) {
    return {{"address", f.address}, {"description", f.description}, {"unit", f.unit}, {"data", f.data}};
}

void checkRoundTrip(const SymbolFields& read) {
    const std::vector<std::string> written = fuzz::throughFile({panelLine(read)});
    if (written.size() != 1 || !isSymbolLine(written[0]))
        fuzz::roundTripFailed("the panel's line does not read back as one symbol line", written);
    const SymbolFields readBack = symbolFields(written[0]);
    fuzz::expectSameFields(storedFields(read), fieldsOf(readBack), written);
    fuzz::expectSameLines(written, {panelLine(readBack)});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::inputFile(fuzz::bytesOf(data, size), "PLC1.S00.01");
    const auto lines = platform::readTextLines(file).value_or(std::vector<std::string>{});
    OverlayScan scan;
    for (const std::string& line : lines) {
        if (!isSymbolLine(line)) continue;
        const SymbolFields fields = symbolFields(line);
        symbolTypeWord(fields.address);
        symbolSortKey(line);
        scan.next(line.substr(2));
        channelTypeWord(fields.address + ": " + fields.description);
        checkRoundTrip(fields);
    }
    const std::vector<std::string> sorted = sortedProfileLines(lines);
    importedSymbols(sorted, lines);
    importedSymbols(lines, {});
    return 0;
}
