#pragma once
// Whether a downloaded file is the one the publisher released. Beside the listing the server
// publishes "Sensors.Sha", lines "HEX-SHA256  NAME" as sha256sum writes them, and "Sensors.Sig",
// the Ed25519 signature of "Sensors.Sha" made with the publisher's private key. The program trusts
// only the public key of the setting "UpdateKey=".
#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace q::update {

using PublicKey = std::array<unsigned char, 32>;

// The key setting: base64 of the 32 raw key bytes; nothing when it is not that.
std::optional<PublicKey> decodePublicKey(const std::string& base64);

// True when `signature` is a valid Ed25519 signature of `message` under `key`.
bool signatureValid(const PublicKey& key, const std::string& message, const std::string& signature);

// The SHA-256 of a file in lower-case hex; nothing when it cannot be read.
std::optional<std::string> fileSha256(const std::filesystem::path& file);

// The hash the hash file lists for `fileName` (exact name, ignoring case), lower case.
// Accepts "HEX  NAME" and "HEX *NAME"; names sha256sum had to escape are never matched.
std::optional<std::string> listedHash(const std::string& hashFile, const std::string& fileName);

}  // namespace q::update
