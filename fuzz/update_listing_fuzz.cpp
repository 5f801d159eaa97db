// The download server's files as the update check reads them: the listing "Sensors.Txt", the
// hash file "Sensors.Sha" and its signature "Sensors.Sig" (the input split at its first NUL into
// the signed text and the signature), and the key setting.
#include "fuzz_input.h"
#include "platform/text.h"
#include "update/authenticity.h"
#include "update/listing.h"

using namespace q;
using namespace q::update;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(fuzz::bytesOf(data, size));
    const std::vector<std::string> listing = platform::splitLines(bytes);
    for (const std::string& line : listing)
        if (const auto entry = parseListingLine(line)) {
            listedBytes(*entry);
            shortDate(entry->date);
            findPublished(listing, entry->name);
        }
    findPublished(listing, "Quandrel.Exe");
    listedHash(bytes, "Quandrel.Exe");

    const std::size_t split = bytes.find('\0');
    const std::string message = bytes.substr(0, split);
    const std::string signature = split == std::string::npos ? std::string() : bytes.substr(split + 1);
    if (const auto key = decodePublicKey(platform::trim(message))) signatureValid(*key, message, signature);
    signatureValid(PublicKey{}, message, signature);
    return 0;
}
