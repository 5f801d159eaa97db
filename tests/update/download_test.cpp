/*
 * Listings, sensors and the program itself are fetched from a local test server, and the tests
 * check what ends up in the base folder and which messages come back. The Publisher fixture plays
 * the server side: publish() puts a file up, and sign() writes the hash list and its signature for
 * the named files. A download has to pass the signature of the list and then its own hash in the
 * list before it takes an installed file's place. Signing must therefore follow publishing, and
 * the failure cases work by breaking that order or removing a piece. Smaller tests at the end
 * cover the size cap, the settings, the address encoding and the hash list.
 */
#include "update/download.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <set>

#include "platform/files.h"
#include "update/authenticity.h"
#include "update/comparison.h"
#include "update/publisher.h"

namespace q::update {

namespace {

// Looks at the owner's execute bit only. A file that cannot be examined counts as not executable,
// so a missing download fails the expectation too.
bool executable(const fs::path& file) {
    struct stat info {};
    return stat(file.c_str(), &info) == 0 && (info.st_mode & S_IXUSR) != 0;
}

}  // namespace

TEST_F(Publisher, ListingIsFetchedThroughAWorkingFileAndLeavesTheUsersOwnFileAlone) {
    publish(kListingFile, "29.09.2022  14:03  1.234.567  SAP SysInfo.Exe\r\n2022-10-01 08:00 42 Quandrel.Exe\r\n");
    // This name differs from the listing's own name only in case. A fetch that wrote straight to
    // the listing's name, or cleaned up ignoring case, could destroy the user's file.
    writeFile(base / "sensors.txt", "the user's own notes");
    const ListingResult listing = fetchListing(source(), base, false);
    EXPECT_EQ(listing.message, "");
    EXPECT_EQ(listing.lines, (std::vector<std::string>{"29.09.2022  14:03  1.234.567  SAP SysInfo.Exe",
                                                       "2022-10-01 08:00 42 Quandrel.Exe"}));
    EXPECT_EQ(readFile(base / "sensors.txt"), "the user's own notes");
    // The working file must be gone after success as well, so only the user's file remains.
    expectOnlyFiles({"sensors.txt"});
}

TEST_F(Publisher, DeveloperMachineReadsTheLocalListingAndKeepsIt) {
    // Nothing is published in this test, so the lines can only come from the local file. The last
    // argument of fetchListing() selects that route.
    writeFile(base / "Sensors.Txt", "01.01.2022 10:00 5 Local.Exe\r\n");
    const ListingResult listing = fetchListing(source(), base, true);
    EXPECT_EQ(listing.lines, (std::vector<std::string>{"01.01.2022 10:00 5 Local.Exe"}));
    EXPECT_TRUE(fs::exists(base / "Sensors.Txt"));
}

TEST_F(Publisher, ListingFailures) {
    const std::string centre = "Please visit the Download-Center at\r\n\r\n--> ";
    // Not published.
    ListingResult listing = fetchListing(source(), base, false);
    EXPECT_TRUE(listing.lines.empty());
    EXPECT_TRUE(listing.serverFailed);
    // The hint names the folder below the base address where a user can fetch files by hand.
    EXPECT_EQ(listing.message, "Sorry, Reading of Directory failed !\r\n\r\n" + centre + address + "/Prtg20");
    // No base address in the settings.
    UpdateSource unset{http, {"", publicKey}, [] { return true; }};
    listing = fetchListing(unset, base, false);
    EXPECT_EQ(listing.message,
              "Sorry, Reading of Directory failed !\r\n\r\n" + centre + "(no DownloadBase= in Quandrel.Set)");
    // A server elsewhere without an internet connection.
    UpdateSource offline{http, {"http://downloads.invalid", publicKey}, [] { return false; }};
    listing = fetchListing(offline, base, false);
    EXPECT_EQ(listing.message, "Sorry, no Internet-Access...");
    // A missing connection on this side is not held against the server, unlike the two failures
    // above.
    EXPECT_FALSE(listing.serverFailed);
    expectOnlyFiles({});
}

TEST_F(Publisher, ServerThatIsDown) {
    // A port that was just found free has no listener, so the connection is refused at once
    // without waiting for a timeout.
    const std::string downAddress = "http://127.0.0.1:" + std::to_string(test::freeLoopbackPort());
    // The connection check says no, yet the loopback address is still tried: the result is a
    // server failure and not the message about missing internet access.
    UpdateSource down{http, {downAddress, publicKey}, [] { return false; }};
    const ListingResult listing = fetchListing(down, base, false);
    EXPECT_TRUE(listing.serverFailed);
    EXPECT_TRUE(listing.lines.empty());
    writeFile(base / "SAP SysInfo.Exe", "old");
    const DownloadResult result = downloadSensor(down, base, "SAP SysInfo", false);
    EXPECT_FALSE(result.ok);
    ASSERT_EQ(result.messages.size(), 1u);
    // Only the start is compared because the rest is the transport's own error text. The hash list
    // is named, not the sensor, since it is fetched first.
    EXPECT_TRUE(result.messages[0].starts_with("Sorry, Download of SAP SysInfo.Exe failed !\r\n\r\nSensors.Sha "
                                               "could not be fetched: "))
        << result.messages[0];
    EXPECT_EQ(readFile(base / "SAP SysInfo.Exe"), "old");
    expectOnlyFiles({"SAP SysInfo.Exe"});
}

TEST_F(Publisher, SensorDownloadReplacesTheInstalledFileFoundIgnoringCase) {
    publish("SAP SysInfo.Exe", "#!/bin/sh\necho new sensor\n");
    publish("SAP Other.Exe", "other");
    // The list holds two files, so the right hash has to be picked by name.
    sign({"SAP SysInfo.Exe", "SAP Other.Exe"});
    writeFile(base / "sap sysinfo.exe", "old sensor");
    const DownloadResult result = downloadSensor(source(), base, "SAP SysInfo", false);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.messages, std::vector<std::string>{"Download of SAP SysInfo.Exe successfully !"});
    // The existing spelling wins: the new content goes into the file already there. Under a
    // case-sensitive file system, saving by the listed name would leave two sensors side by side.
    EXPECT_EQ(result.file, base / "sap sysinfo.exe");
    EXPECT_EQ(readFile(base / "sap sysinfo.exe"), "#!/bin/sh\necho new sensor\n");
    // Sensors are started as programs, so the replaced file needs its execute bit even though the
    // old one was written without it.
    EXPECT_TRUE(executable(base / "sap sysinfo.exe"));
    expectOnlyFiles({"sap sysinfo.exe"});
}

TEST_F(Publisher, MissingSensorIsSavedUnderItsListedName) {
    publish("Snmp Walking.Exe", "walker");
    sign({"Snmp Walking.Exe"});
    // With no installed file to match, the name is the sensor's name with ".Exe" added.
    const DownloadResult result = downloadSensor(source(), base, "Snmp Walking", false);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(readFile(base / "Snmp Walking.Exe"), "walker");
    EXPECT_TRUE(executable(base / "Snmp Walking.Exe"));
}

// Every way the check can refuse a download leaves the installed sensor as it was and says why.
TEST_F(Publisher, UncheckedDownloadsNeverReplaceTheInstalledFile) {
    // The arrange step receives the fixture as an argument because the table is built once and
    // each row must set up its own server state just before its download.
    struct Case {
        const char* what;
        std::function<void(Publisher&)> arrange;
        std::string reason;
    };
    const Case cases[] = {
        {"tampered binary",
         [](Publisher& p) {
             // The signature stays valid here because the list is untouched; only the hash of the
             // new bytes differs from the one recorded for "good".
             p.publish("SAP SysInfo.Exe", "good");
             p.sign({"SAP SysInfo.Exe"});
             p.publish("SAP SysInfo.Exe", "evil");
         },
         "The downloaded SAP SysInfo.Exe does not match its SHA-256 in Sensors.Sha."},
        {"signed by another key",
         [](Publisher& p) {
             // The second key pair signs a correct list, but the settings still carry the first
             // public key, so a matching hash does not help.
             p.publish("SAP SysInfo.Exe", "good");
             p.makeKeyPair("intruder.pem");
             p.sign({"SAP SysInfo.Exe"}, "intruder.pem");
         },
         "The signature of Sensors.Sha is not valid."},
        {"hash list changed after signing",
         [](Publisher& p) {
             // The added line is well formed and concerns another file, and the entry for the
             // wanted sensor is still right. The download is refused all the same, since the
             // signature covers the whole list.
             p.publish("SAP SysInfo.Exe", "good");
             p.sign({"SAP SysInfo.Exe"});
             std::ofstream(p.served(kHashFile), std::ios::app) << std::string(64, 'a') << "  SAP Other.Exe\n";
         },
         "The signature of Sensors.Sha is not valid."},
        {"no signature",
         [](Publisher& p) {
             p.publish("SAP SysInfo.Exe", "good");
             p.sign({"SAP SysInfo.Exe"});
             fs::remove(p.served(kSignatureFile));
         },
         "Sensors.Sig could not be fetched: HTTP status 404"},
        {"no hash list",
         [](Publisher& p) { p.publish("SAP SysInfo.Exe", "good"); },
         "Sensors.Sha could not be fetched: HTTP status 404"},
        {"unlisted file",
         [](Publisher& p) {
             // The sensor is published after signing and is left out of the list. A valid
             // signature says nothing about a file the list does not name.
             p.publish("SAP Other.Exe", "other");
             p.sign({"SAP Other.Exe"});
             p.publish("SAP SysInfo.Exe", "good");
         },
         "SAP SysInfo.Exe is not listed in Sensors.Sha."},
        {"listed but not published",
         [](Publisher& p) {
             // List and signature are fine, so the failure comes from the last transfer.
             p.publish("SAP SysInfo.Exe", "good");
             p.sign({"SAP SysInfo.Exe"});
             fs::remove(p.served("SAP SysInfo.Exe"));
         },
         "Fetching SAP SysInfo.Exe failed: HTTP status 404"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one server folder, so leftovers of the row before must go. A remaining
        // signature, for example, would hide the "no signature" case.
        for (const char* name : {"SAP SysInfo.Exe", "SAP Other.Exe", kHashFile, kSignatureFile})
            fs::remove(served(name));
        writeFile(base / "SAP SysInfo.Exe", "installed");
        c.arrange(*this);
        const DownloadResult result = downloadSensor(source(), base, "SAP SysInfo", false);
        expectFailure(result, "SAP SysInfo.Exe", c.reason);
        EXPECT_EQ(readFile(base / "SAP SysInfo.Exe"), "installed");
        // Neither the rejected download nor the fetched list and signature may stay behind.
        expectOnlyFiles({"SAP SysInfo.Exe"});
    }
}

TEST_F(Publisher, KeySettingMustBeAnEd25519Key) {
    publish("SAP SysInfo.Exe", "good");
    sign({"SAP SysInfo.Exe"});
    writeFile(base / "SAP SysInfo.Exe", "installed");
    struct Case {
        std::string key;
        std::string reason;
    };
    // Three ways for a key to be unusable: absent, too short and malformed. Twelve base64
    // characters hold at most 9 bytes instead of 32. The last key has the right length of 44
    // characters, 40 + 4, but contains characters outside the base64 alphabet.
    const Case cases[] = {
        {"", "No UpdateKey= in Quandrel.Set to check downloads with."},
        {"bm90IGEga2V5", "The UpdateKey= in Quandrel.Set is no Ed25519 public key (base64 of 32 bytes)."},
        {publicKey.substr(0, 40) + "!!!=", "The UpdateKey= in Quandrel.Set is no Ed25519 public key (base64 of 32 bytes)."},
    };
    for (const Case& c : cases) {
        UpdateSource keyed{http, {address, c.key}, [] { return false; }};
        expectFailure(downloadSensor(keyed, base, "SAP SysInfo", false), "SAP SysInfo.Exe", c.reason);
        EXPECT_EQ(readFile(base / "SAP SysInfo.Exe"), "installed");
    }
}

TEST_F(Publisher, ProgramIsSavedUnderItsListedNameBesideTheProgram) {
    publish("Quandrel.Exe", "new program");
    sign({"Quandrel.Exe"});
    // The running program has no ".Exe" in its name, so it does not match the download's name and
    // must stay untouched.
    writeFile(base / "quandrel", "running program");
    const DownloadResult result = downloadProgram(source(), base, false);
    EXPECT_TRUE(result.ok);
    // Stops the test here if the count is wrong, because both messages are read by index below.
    ASSERT_EQ(result.messages.size(), 2u);
    EXPECT_EQ(result.messages[0], "Download of Quandrel.Exe successfully !");
    EXPECT_EQ(result.messages[1], "Please rename the Quandrel and Restart it again !\r\n\r\nThe new version is saved as \"" +
                                      (base / "Quandrel.Exe").string() +
                                      "\". Close this Quandrel, give that file the name of this program and start it "
                                      "again.");
    EXPECT_EQ(readFile(base / "Quandrel.Exe"), "new program");
    EXPECT_TRUE(executable(base / "Quandrel.Exe"));
    EXPECT_EQ(readFile(base / "quandrel"), "running program");
}

TEST_F(Publisher, ProgramDownloadIsRefusedWhileTheFileExists) {
    publish("Quandrel.Exe", "new program");
    sign({"Quandrel.Exe"});
    // The existing file is found ignoring case. Unlike a sensor, the program is not replaced: the
    // user has to move the earlier download away first.
    writeFile(base / "QUANDREL.EXE", "older download");
    const DownloadResult result = downloadProgram(source(), base, false);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.messages, std::vector<std::string>{"File \"Quandrel.Exe\" already exists\r\n\r\nPlease rename "
                                                        "the file and try it again !"});
    EXPECT_EQ(readFile(base / "QUANDREL.EXE"), "older download");
}

TEST_F(Publisher, DemoModeAndMissingSettingsRefuseBeforeAnyTransfer) {
    publish("SAP SysInfo.Exe", "good");
    sign({"SAP SysInfo.Exe"});
    const std::vector<std::string> demo{kDemoRefused};
    // The last argument switches on demo mode. Everything needed for a successful download is in
    // place, so the refusal can only come from that switch.
    EXPECT_EQ(downloadSensor(source(), base, "SAP SysInfo", true).messages, demo);
    EXPECT_EQ(downloadProgram(source(), base, true).messages, demo);
    // The connection is reported as present, which leaves the missing base address as the only
    // reason.
    UpdateSource unset{http, {"", publicKey}, [] { return true; }};
    EXPECT_EQ(downloadSensor(unset, base, "SAP SysInfo", false).messages,
              std::vector<std::string>{"Sorry, Download of SAP SysInfo.Exe failed !\r\n\r\nNo DownloadBase= in "
                                       "Quandrel.Set.\r\n\r\nPlease visit the Download-Center at\r\n\r\n--> (no "
                                       "DownloadBase= in Quandrel.Set)"});
    UpdateSource offline{http, {"http://downloads.invalid", publicKey}, [] { return false; }};
    EXPECT_EQ(downloadSensor(offline, base, "SAP SysInfo", false).messages,
              std::vector<std::string>{"WEB-Access not available !"});
    // Even the refused calls must not leave a working file.
    expectOnlyFiles({});
}

TEST_F(Publisher, ComparesTheInstalledFileWithTheListing) {
    // The size has to be exactly 1234567 bytes to match the listing's "1.234.567", where the dots
    // group thousands.
    writeFile(base / "SAP SysInfo.Exe", std::string(1234567, 'x'));
    // Sets the file time with 7 seconds while the listing knows only minutes. The file must still
    // count as up to date, so the comparison may not let the seconds decide.
    ASSERT_TRUE(runProgram({"/usr/bin/touch", "-d", "2022-09-29 14:03:07", (base / "SAP SysInfo.Exe").string()}, base));
    // The second entry begins with the wanted name but continues with ".Bak". Matching by prefix
    // could pick its later date and its size, which is one byte larger.
    const std::vector<std::string> listing = {"29.09.2022  14:03  1.234.567  SAP SysInfo.Exe",
                                              "30.09.2022  09:00  1.234.568  SAP SysInfo.Exe.Bak"};
    const Comparison same = compareWithListing(base, "SAP SysInfo.Exe", listing);
    EXPECT_EQ(same.installedDate, "29.09.22");
    EXPECT_EQ(same.installedTime, "14:03:07");
    EXPECT_EQ(same.installedSize, " 1.234.567");
    EXPECT_EQ(same.publishedDate, "29.09.22");
    EXPECT_EQ(same.publishedTime, "14:03");
    EXPECT_EQ(same.publishedSize, " 1.234.567");
    EXPECT_TRUE(same.upToDate());
    EXPECT_FALSE(same.installedNewer());
    EXPECT_FALSE(same.sizesDiffer());

    // One day older in the listing makes the installed file the newer one, which is also not "up
    // to date".
    const Comparison older = compareWithListing(base, "SAP SysInfo.Exe", {"28.09.2022  10:00  999  SAP SysInfo.Exe"});
    EXPECT_FALSE(older.upToDate());
    EXPECT_TRUE(older.installedNewer());

    // The listing may also use year-first dates. The sizes are equal here, so only the later date
    // tells that a new version is out.
    const Comparison newer = compareWithListing(base, "SAP SysInfo.Exe", {"2022-10-02 10:00 1.234.567 SAP SysInfo.Exe"});
    EXPECT_FALSE(newer.upToDate());
    EXPECT_FALSE(newer.installedNewer());
    EXPECT_FALSE(newer.sizesDiffer());

    // A name found neither in the folder nor in the listing gives empty fields. It counts as not
    // up to date and as differing in size, so two empty sides do not pass as a match.
    const Comparison missing = compareWithListing(base, "SAP Missing.Exe", listing);
    EXPECT_EQ(missing.installedDate, "");
    EXPECT_EQ(missing.installedSize, "");
    EXPECT_EQ(missing.publishedDate, "");
    EXPECT_FALSE(missing.upToDate());
    EXPECT_TRUE(missing.sizesDiffer());
}

TEST_F(Publisher, TransfersAreSizeCapped) {
    publish("Big.Exe", std::string(5000, 'b'));
    const fs::path target = base / "Big.Exe";
    const platform::HttpResult capped =
        http.get(fileUrl(address, "Big.Exe"), target, platform::HttpOptions{4999, {}});
    // The cap is inclusive: 5000 bytes fail against 4999 and pass against 5000. A transfer over
    // the cap leaves no partial file at the target.
    EXPECT_FALSE(capped.ok);
    EXPECT_EQ(capped.error, "answer larger than 4999 bytes");
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(http.get(fileUrl(address, "Big.Exe"), target, platform::HttpOptions{5000, {}}).ok);
    EXPECT_EQ(fs::file_size(target), 5000u);
}

TEST(UpdateSettings, ReadsBaseAndKeyFromTheSettingsFile) {
    ScratchDir dir;
    // The line endings, the blanks around "=" and the slashes at the end of the address are all
    // dropped. Only the first "=" separates name and value, because a base64 key may itself end in
    // "=".
    writeFile(dir / "quandrel.set", "DeveloperNames=X\r\nDownloadBase = https://example.com/files// \r\nUpdateKey=abc=\r\n");
    const UpdateSettings settings = loadUpdateSettings(dir.path());
    EXPECT_EQ(settings.downloadBase, "https://example.com/files");
    EXPECT_EQ(settings.updateKey, "abc=");
    // A folder without a settings file gives empty settings instead of an error; the downloads
    // then report what is missing.
    EXPECT_EQ(loadUpdateSettings(dir / "nowhere").downloadBase, "");
}

TEST(FileUrl, EncodesBlanksAndReservedCharacters) {
    EXPECT_EQ(fileUrl("http://h/d", "SAP SysInfo.Exe"), "http://h/d/SAP%20SysInfo.Exe");
    // Encoding the slash keeps the whole name one path segment, so ".." cannot climb out of the
    // folder, and "?" and "#" cannot start a query or fragment.
    EXPECT_EQ(fileUrl("http://h", "a/../b?c#d"), "http://h/a%2F..%2Fb%3Fc%23d");
}

TEST(HashList, ReadsSha256sumLines) {
    const std::string hash(64, 'A');
    // The list mixes the two sha256sum forms, two blanks for text and blank plus asterisk for
    // binary, with both kinds of line ending. The third line starts with a backslash, which
    // sha256sum writes when a name contains escaped characters.
    const std::string list = hash + "  SAP SysInfo.Exe\n" + std::string(64, 'b') + " *Quandrel.Exe\r\n\\" +
                             std::string(64, 'c') + "  odd\\nname\n" + "short  X.Exe\n";
    // The hash comes back in lower case whatever the list uses, and the name is compared ignoring
    // case.
    EXPECT_EQ(listedHash(list, "sap sysinfo.exe"), std::string(64, 'a'));
    EXPECT_EQ(listedHash(list, "Quandrel.Exe"), std::string(64, 'b'));
    // Names must match as a whole, so the tail of "SAP SysInfo.Exe" finds nothing. Lines with a
    // short hash or an escaped name are passed over in the same way.
    EXPECT_FALSE(listedHash(list, "SysInfo.Exe"));
    EXPECT_FALSE(listedHash(list, "X.Exe"));
    EXPECT_FALSE(listedHash(list, "odd\\nname"));
}

}  // namespace q::update
