/*
 * Turns a server address, a key and a file name into a checked file on disk, or into messages for
 * the user. Both public downloads pass refusal() and then download(), which leaves the work to
 * fetchVerifiedInto(): obtain the signed hash, fetch to a temporary file, compare, rename. In
 * refusal() and fetchVerifiedInto() an empty string means success and other text is the reason to
 * report. The listing takes a shorter path through fetchText(), which also fetches the hash list
 * and its signature.
 */
#include "update/download.h"

#include <optional>

#include "platform/files.h"
#include "platform/text.h"
#include "update/authenticity.h"
#include "update/comparison.h"

namespace q::update {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLineBreaks = "\r\n\r\n";

std::string visitCentre(const UpdateSource& source) {
    return std::string("Please visit the Download-Center at") + kLineBreaks + "--> " +
           downloadCentre(source.settings.downloadBase);
}

std::string listingFailed(const UpdateSource& source) {
    return std::string("Sorry, Reading of Directory failed !") + kLineBreaks + visitCentre(source);
}

// The download failure names why it failed between the heading and the pointer to the server.
std::string downloadFailed(const UpdateSource& source, const std::string& fileName, const std::string& reason) {
    return "Sorry, Download of " + fileName + " failed !" + kLineBreaks + reason + kLineBreaks +
           visitCentre(source);
}

DownloadResult failure(std::string message) {
    DownloadResult result;
    result.messages.push_back(std::move(message));
    return result;
}

struct Fetched {
    std::optional<std::string> bytes;
    std::string error;
};

// A small server file through the working file, which is wiped at once.
Fetched fetchText(const UpdateSource& source, const fs::path& workDir, const std::string& fileName) {
    // Listing, hash list and signature share this working name, so each has to be read and wiped
    // before the next fetch begins.
    const fs::path work = workDir / kWorkingFile;
    const platform::HttpResult got =
        source.http.get(fileUrl(source.settings.downloadBase, fileName), work, platform::HttpOptions{kMaxTextBytes, {}});
    Fetched fetched;
    if (got.ok) fetched.bytes = platform::readBytes(work);
    platform::wipeFile(work);
    // A transfer that went through but left an unreadable file is a failure too, with its own
    // text; error stays empty whenever bytes is set.
    if (!fetched.bytes) fetched.error = got.ok ? "cannot read " + work.string() : got.error;
    return fetched;
}

// The hash the signed hash list gives for the file, or why there is none to trust.
struct TrustedHash {
    std::optional<std::string> hash;
    std::string reason;
};

TrustedHash trustedHash(const UpdateSource& source, const fs::path& dir, const std::string& fileName) {
    // The key is checked before the first request, so a missing or malformed UpdateKey= ends here
    // without network traffic.
    if (source.settings.updateKey.empty()) return {{}, "No UpdateKey= in Quandrel.Set to check downloads with."};
    const auto key = decodePublicKey(source.settings.updateKey);
    if (!key) return {{}, "The UpdateKey= in Quandrel.Set is no Ed25519 public key (base64 of 32 bytes)."};
    const Fetched hashes = fetchText(source, dir, kHashFile);
    if (!hashes.bytes) return {{}, std::string(kHashFile) + " could not be fetched: " + hashes.error};
    const Fetched signature = fetchText(source, dir, kSignatureFile);
    if (!signature.bytes) return {{}, std::string(kSignatureFile) + " could not be fetched: " + signature.error};
    // The signature covers the raw bytes of the hash list, so it is checked on them as fetched and
    // before listedHash() looks for an entry.
    if (!signatureValid(*key, *hashes.bytes, *signature.bytes))
        return {{}, std::string("The signature of ") + kHashFile + " is not valid."};
    auto hash = listedHash(*hashes.bytes, fileName);
    if (!hash) return {{}, fileName + " is not listed in " + kHashFile + "."};
    return {std::move(hash), {}};
}

// Fetches into a temporary file beside `target`, checks it and renames it over `target`.
// On any failure `target` stays as it was and the reason is returned.
std::string fetchVerifiedInto(const UpdateSource& source, const std::string& fileName, const fs::path& target) {
    const TrustedHash trusted = trustedHash(source, target.parent_path(), fileName);
    if (!trusted.hash) return trusted.reason;
    // For "SAP SysInfo.Exe" this is ".~SAP SysInfo.Exe.download" in the target's own directory. A
    // temporary file elsewhere could sit on another file system, where the rename below would
    // fail.
    const fs::path temp = target.parent_path() / (".~" + fileName + ".download");
    const platform::HttpResult got =
        source.http.get(fileUrl(source.settings.downloadBase, fileName), temp, platform::HttpOptions{kMaxProgramBytes, {}});
    if (!got.ok) return "Fetching " + fileName + " failed: " + got.error;
    std::string reason;
    std::error_code ec;
    if (fileSha256(temp) != trusted.hash) {
        reason = "The downloaded " + fileName + " does not match its SHA-256 in " + kHashFile + ".";
    } else {
        // The execute bits are added before the rename, so the new file does not stand under its
        // final name without them; if that fails, the rename is skipped and the old target stays.
        fs::permissions(temp, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                        fs::perm_options::add, ec);
        if (!ec) fs::rename(temp, target, ec);
        if (ec) reason = target.string() + " could not be replaced: " + ec.message();
    }
    // The reason is already composed at this point, so reusing ec for the cleanup cannot lose the
    // error text.
    if (!reason.empty()) fs::remove(temp, ec);
    return reason;
}

// Demo, setting and connection tests shared by both downloads; empty when the download may go ahead.
std::string refusal(const UpdateSource& source, const std::string& fileName, bool demo) {
    // The demo answer needs neither settings nor connection. The empty base is tested before
    // reachability, since an empty address is no loopback host and would be judged by the internet
    // connection alone.
    if (demo) return kDemoRefused;
    if (source.settings.downloadBase.empty())
        return downloadFailed(source, fileName, "No DownloadBase= in Quandrel.Set.");
    if (!serverReachable(source.settings.downloadBase, source.internetConnection))
        return "WEB-Access not available !";
    return {};
}

DownloadResult download(const UpdateSource& source, const std::string& fileName, const fs::path& target) {
    const std::string reason = fetchVerifiedInto(source, fileName, target);
    if (!reason.empty()) return failure(downloadFailed(source, fileName, reason));
    DownloadResult result;
    result.ok = true;
    result.file = target;
    result.messages.push_back("Download of " + fileName + " successfully !");
    return result;
}

}  // namespace

std::string fileUrl(const std::string& downloadBase, const std::string& fileName) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string url = downloadBase + "/";
    // The unsigned type matters: as a negative signed char, a byte such as 0xE4 would index
    // kDigits out of bounds.
    for (unsigned char c : fileName) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            url += static_cast<char>(c);
        } else {
            // A blank is 0x20: the high half gives '2', the low half '0', so "SAP SysInfo.Exe"
            // becomes "SAP%20SysInfo.Exe". A "/" turns into "%2F" and cannot add a path level.
            url += '%';
            url += kDigits[c >> 4];
            url += kDigits[c & 0x0F];
        }
    }
    return url;
}

ListingResult fetchListing(const UpdateSource& source, const fs::path& workDir, bool developerMachine) {
    ListingResult result;
    if (developerMachine)
        if (const auto local = platform::findIgnoringCase(workDir, kListingFile)) {
            // An unreadable local file counts as an empty listing, without a message and without
            // asking the server.
            result.lines = platform::readTextLines(*local).value_or(std::vector<std::string>{});
            return result;
        }
    if (source.settings.downloadBase.empty()) {
        result.message = listingFailed(source);
        return result;
    }
    if (!serverReachable(source.settings.downloadBase, source.internetConnection)) {
        result.message = "Sorry, no Internet-Access...";
        return result;
    }
    const Fetched listing = fetchText(source, workDir, kListingFile);
    if (!listing.bytes) {
        result.message = listingFailed(source);
        // Set in this branch alone: the earlier exits never got as far as a request, and
        // haveListing() switches to the profile list only for a failed one.
        result.serverFailed = true;
        return result;
    }
    result.lines = platform::splitLines(*listing.bytes);
    return result;
}

DownloadResult downloadSensor(const UpdateSource& source, const fs::path& baseDir, const std::string& sensorName,
                              bool demo) {
    const std::string fileName = sensorName + kExeSuffix;
    if (std::string refused = refusal(source, fileName, demo); !refused.empty()) return failure(refused);
    return download(source, fileName, installedFile(baseDir, fileName).value_or(baseDir / fileName));
}

DownloadResult downloadProgram(const UpdateSource& source, const fs::path& baseDir, bool demo) {
    const std::string fileName = std::string(kProgramName) + kExeSuffix;
    if (std::string refused = refusal(source, fileName, demo); !refused.empty()) return failure(refused);
    // Tested before anything is fetched and regardless of case, because fetchVerifiedInto() would
    // otherwise rename the new file over an existing one.
    if (platform::fileExistsIgnoringCase(baseDir, fileName))
        return failure("File \"" + fileName + "\" already exists" + kLineBreaks +
                       "Please rename the file and try it again !");
    DownloadResult result = download(source, fileName, baseDir / fileName);
    if (result.ok)
        result.messages.push_back("Please rename the Quandrel and Restart it again !" + std::string(kLineBreaks) +
                                  "The new version is saved as \"" + result.file.string() +
                                  "\". Close this Quandrel, give that file the name of this program and "
                                  "start it again.");
    return result;
}

}  // namespace q::update
