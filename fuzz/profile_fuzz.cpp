// A profile file of each family, read both ways the program reads one (the catalogue from the
// file's bytes, the editor from its lines), and written again as the editor would save it.
#include "app/settings.h"
#include "fuzz_input.h"
#include "profiles/profile_file.h"

using namespace q;
using namespace q::profiles;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const app::Scrambler scrambler{app::Settings::defaultScrambleKey(), app::Settings().byteKey};
    const auto file = fuzz::inputFile(fuzz::bytesOf(data, size), "PRD.P00");
    const auto bytes = platform::readBytes(file).value_or(std::string());
    const auto lines = platform::readTextLines(file).value_or(std::vector<std::string>{});
    for (ProfileFamily family : {ProfileFamily::Sap, ProfileFamily::S7, ProfileFamily::Snmp, ProfileFamily::Prtg}) {
        ServerProfile fromBytes;
        clearBeforeRead(fromBytes, family);
        readProfileText(bytes, scrambler, fromBytes);
        ServerProfile fromLines;
        clearBeforeRead(fromLines, family);
        readProfileLines(lines, scrambler, fromLines);
        WriteContext context;
        context.family = family;
        context.modeTag = "SapTarn";
        context.now = {2024, 3, 5, 9, 7, 33};
        if (family == ProfileFamily::Prtg)
            prtgProfileLines(fromLines, scrambler);
        else
            profileLines(fromLines, context, scrambler);
    }
    keptLines(lines, true);
    return 0;
}
