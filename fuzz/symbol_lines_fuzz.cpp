// An S7 profile's symbol lines and a symbol-table export, read as the symbol table reads the
// profile and as the import merges the export into it.
#include "fuzz_input.h"
#include "plc_snmp/symbol_lines.h"

using namespace q;
using namespace q::plc_snmp;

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
    }
    const std::vector<std::string> sorted = sortedProfileLines(lines);
    importedSymbols(sorted, lines);
    importedSymbols(lines, {});
    return 0;
}
