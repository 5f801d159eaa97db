/*
 * Checks a download in a chain: an Ed25519 signature vouches for the text of the hash file, the
 * hash file lists a SHA-256 by file name, and the file's own bytes are hashed for comparison. The
 * caller has to verify the signature over the same text it passes to `listedHash`, which checks
 * none itself. Failures come back as false or nothing, and both hashes are lower case, so they can
 * be compared as plain strings.
 */
#include "update/authenticity.h"

#include <openssl/evp.h>

#include <fstream>
#include <memory>

#include "platform/text.h"

namespace q::update {

namespace {
constexpr std::size_t kHexLength = 64;
constexpr std::size_t kSignatureLength = 64;

using PkeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using MdContextPtr = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// Also true for empty text, so callers must check the length themselves.
bool isHex(const std::string& text) {
    return text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

std::string toHex(const unsigned char* bytes, std::size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (std::size_t i = 0; i < count; ++i) {
        hex += kDigits[bytes[i] >> 4];
        hex += kDigits[bytes[i] & 0x0F];
    }
    return hex;
}
}  // namespace

std::optional<PublicKey> decodePublicKey(const std::string& base64) {
    const std::string text = platform::trim(base64);
    // 32 bytes are 44 base64 characters ending in one "=".
    if (text.size() != 44 || text[43] != '=' || text[42] == '=') return std::nullopt;
    // `EVP_DecodeBlock` counts the padding as a zero byte: 44 characters give 33 bytes, of which
    // the first 32 are the key.
    unsigned char decoded[33] = {};
    const int length = EVP_DecodeBlock(decoded, reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    if (length != 33) return std::nullopt;
    PublicKey key{};
    std::copy(decoded, decoded + key.size(), key.begin());
    return key;
}

bool signatureValid(const PublicKey& key, const std::string& message, const std::string& signature) {
    if (signature.size() != kSignatureLength) return false;
    PkeyPtr pkey(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size()), &EVP_PKEY_free);
    MdContextPtr context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!pkey || !context) return false;
    // Ed25519 does its own hashing, so the digest must be null and the message goes through the
    // one-shot `EVP_DigestVerify`. That call can also return a negative error, hence the
    // comparison with 1.
    if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return false;
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                            signature.size(), reinterpret_cast<const unsigned char*>(message.data()),
                            message.size()) == 1;
}

std::optional<std::string> fileSha256(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    MdContextPtr context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!in || !context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) return std::nullopt;
    char buffer[65536];
    while (in) {
        in.read(buffer, sizeof buffer);
        // The last read usually falls short and sets the stream's fail state, but the bytes it did
        // deliver still have to be hashed.
        if (in.gcount() > 0 && EVP_DigestUpdate(context.get(), buffer, static_cast<std::size_t>(in.gcount())) != 1)
            return std::nullopt;
    }
    // Reaching the end of the file is the normal way out; a read error must not pass off the hash
    // of a partial file as the whole.
    if (in.bad()) return std::nullopt;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) return std::nullopt;
    return toHex(digest, length);
}

// sha256sum lines: 64 hex digits, a blank, " " (text) or "*" (binary), the name.
std::optional<std::string> listedHash(const std::string& hashFile, const std::string& fileName) {
    for (const std::string& line : platform::splitLines(hashFile)) {
        // The hash fills columns 1 to 64, the separator 65 and 66, and the name starts at 67.
        // Lines of another shape are skipped, and the first matching name wins.
        const std::string hash = platform::cols(line, 1, kHexLength);
        const std::string separator = platform::cols(line, kHexLength + 1, kHexLength + 2);
        const std::string name = platform::colsFrom(line, kHexLength + 3);
        if (hash.size() != kHexLength || !isHex(hash) || (separator != "  " && separator != " *")) continue;
        if (platform::equalsIgnoringCase(name, fileName)) return platform::toLower(hash);
    }
    return std::nullopt;
}

}  // namespace q::update
