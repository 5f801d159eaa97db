/*
 * Checks how server profiles turn into text lines and back, for SAP, S7, SNMP and PRTG records.
 * Most tests build a record, write it with profileLines or prtgProfileLines, and then compare
 * lines by position or read them into a fresh record. Others feed hand-made or damaged lines to
 * the reader to pin its cuts, defaults and error mark. Writer and reader must work with the same
 * scrambler, or the passwords in the lines cannot be recovered. The positions used as indexes
 * follow the writer's line order, so a line added to the format moves them.
 */
#include "profiles/profile_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/settings.h"
#include "support/fixtures.h"

namespace q::profiles {

namespace {

// Writing and reading both take their key from here, and both halves come from the program's
// default settings. Two calls therefore give scramblers that understand each other's blocks.
app::Scrambler scrambler() {
    return {app::Settings::defaultScrambleKey(), app::Settings().byteKey};
}

// The time is fixed so that the written lines can be compared with a stored file. A clock reading
// would make the comparison differ from run to run.
WriteContext sapContext(bool working = false) {
    WriteContext context;
    context.family = ProfileFamily::Sap;
    context.modeTag = "SapTarn";
    context.workingProfile = working;
    context.now = {2024, 3, 5, 9, 7, 33};
    return context;
}

// Several values are left in a raw form on purpose, so that the tests can see the writer normalise
// them: instance 3 becomes 03, client 5 becomes 005, language en becomes EN and HDB becomes Hdb.
ServerProfile sapProfile() {
    ServerProfile p;
    p.alias = "PRD";
    p.host = "sap01";
    p.sid = "PRD";
    p.instance = "3";
    p.client = "5";
    p.user = "ADMIN";
    p.password = "Secret1";
    p.router = "/H/10.1.1.1/S/3299/H/";
    p.language = "en";
    p.description = "Production";
    p.dbSystem = "HDB";
    p.ipAddress = "10.1.1.5";
    p.abapFlag = true;
    p.accessPath = AccessPath::Rfc;
    p.commandLines = {"# Ctl1: Alerts"};
    return p;
}

// Starts from a new record, so a value found afterwards comes from the lines or from the record's
// defaults, not from an earlier read. Tests that need leftovers in the record call
// readProfileLines themselves.
ServerProfile readBack(const std::vector<std::string>& lines) {
    ServerProfile p;
    readProfileLines(lines, scrambler(), p);
    return p;
}

}  // namespace

TEST(ProfileFile, SapProfileLinesInTheirOrder) {
    const auto lines = profileLines(sapProfile(), sapContext(), scrambler());
    ASSERT_EQ(lines.size(), 30u);
    const std::vector<std::string> expected = test::fixtureLines("profiles/PRD.P3");
    // Both sizes are asserted before the loop. A shorter result would be indexed past its end, and
    // an empty fixture would let the loop pass without comparing anything.
    ASSERT_EQ(expected.size(), 30u);
    // The scrambled password depends on the key, so it is checked by unscrambling it.
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (i != 11) {
            EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
        }
    // The label, its dots, the colon and the blank take 13 characters, so the value starts at
    // index 13. The other lines of the common format are laid out the same way.
    ASSERT_EQ(lines[11].substr(0, 13), "Password...: ");
    // Secret1 has 7 characters, but its scrambled block takes 24.
    EXPECT_EQ(lines[11].size(), 13u + 24u);
    // Starts as true so that the check below proves that unscrambling a good block sets it to
    // false.
    bool invalid = true;
    EXPECT_EQ(scrambler().unscramblePassword(lines[11].substr(13), invalid), "Secret1");
    EXPECT_FALSE(invalid);
}

// The expected values are the normalised ones, not those typed into the record. A second save
// therefore starts from padded numbers and an upper-case language.
TEST(ProfileFile, SapProfileReadsBackWhatWasWritten) {
    const ServerProfile p = readBack(profileLines(sapProfile(), sapContext(), scrambler()));
    EXPECT_EQ(p.host, "sap01");
    EXPECT_EQ(p.router, "/H/10.1.1.1/S/3299/H/");
    EXPECT_EQ(p.sid, "PRD");
    EXPECT_EQ(p.instance, "03");
    EXPECT_EQ(p.client, "005");
    EXPECT_EQ(p.language, "EN");
    EXPECT_EQ(p.user, "ADMIN");
    EXPECT_EQ(p.password, "Secret1");
    // The reference keeps the instance as typed, while the instance itself comes back padded:
    // PRD.P3 beside 03.
    EXPECT_EQ(p.fileReference, "PRD.P3");
    EXPECT_EQ(p.dbSystem, "Hdb");
    EXPECT_EQ(p.accessPath, AccessPath::Rfc);
    EXPECT_TRUE(p.abapFlag);
    EXPECT_FALSE(p.passwordInvalid);
    EXPECT_TRUE(p.commandLines.empty());  // command lines go only into the working profile
}

// Only the length decides whether the typed value is used. Two letters are put in upper case, so
// Fr gives FR, while one letter, three letters or nothing give DE.
TEST(ProfileFile, LanguageIsTwoLettersUpperCaseOrDE) {
    const std::pair<const char*, const char*> cases[] = {
        {"en", "EN"}, {"D", "DE"}, {"", "DE"}, {"eng", "DE"}, {"Fr", "FR"}};
    for (const auto& [typed, written] : cases) {
        ServerProfile p = sapProfile();
        p.language = typed;
        const auto lines = profileLines(p, sapContext(), scrambler());
        // Index 12 is the line right after the scrambled password at index 11.
        EXPECT_EQ(lines[12], std::string("Language...: ") + written) << typed;
    }
}

// A flag set in the record is written as X only when its logon is complete; otherwise the line is
// still there, with a dot. The ABAP flag depends on the normal password, which is cleared here,
// and the ICMx flag on the control logon, which at first has a user but no password.
TEST(ProfileFile, FlagsNeedTheirLogon) {
    ServerProfile p = sapProfile();
    p.password.clear();
    p.icmFlag = true;
    p.controlUser = "ctl";
    auto lines = profileLines(p, sapContext(), scrambler());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ABAP-Flag..: ."), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ICMx-Flag..: ."), 1);
    // Completing the control logon is the only change between the two writes, so it alone turns
    // the ICMx line from a dot to X.
    p.controlPassword = "pw";
    lines = profileLines(p, sapContext(), scrambler());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ICMx-Flag..: X"), 1);
    EXPECT_EQ(lines[8], "xUser......: ctl");
    EXPECT_EQ(lines[10].substr(0, 13), "xPassword..: ");  // control password only when given
}

TEST(ProfileFile, WorkingProfileCarriesCommandLinesAndTheClearPasswordWithNCo) {
    WriteContext context = sapContext(true);
    context.netConnector = true;
    const auto lines = profileLines(sapProfile(), context, scrambler());
    // The clear password follows the scrambled one directly and takes index 12, where a profile
    // without it has its language line. Code that finds lines by position must allow for this
    // shift.
    EXPECT_EQ(lines[12], "Passwort...: Secret1");
    EXPECT_EQ(lines.back(), "# Ctl1: Alerts");
    context.netConnector = false;
    const auto plain = profileLines(sapProfile(), context, scrambler());
    // The prefix ends in t, so the scrambled line, whose label is Password with a d, is not
    // counted.
    EXPECT_EQ(
        std::count_if(plain.begin(), plain.end(), [](const auto& l) { return l.starts_with("Passwort"); }),
        0);
    context.workingProfile = false;
    context.netConnector = true;  // only the working profile carries it
    const auto user = profileLines(sapProfile(), context, scrambler());
    EXPECT_EQ(
        std::count_if(user.begin(), user.end(), [](const auto& l) { return l.starts_with("Passwort"); }), 0);
}

// One record goes through the S7 and then the SNMP writer, so values set for the first body turn
// up in the second, such as the alias PLC1 and the instance 00.
TEST(ProfileFile, S7AndSnmpBodies) {
    ServerProfile p;
    p.alias = "PLC1";
    p.host = "10.0.0.7";
    p.instance = "00";
    p.s7Type = "S7 - 300";
    p.rack = "00";
    p.slot = "02";
    p.connection = ConnectionType::Op;
    p.async = true;
    // An S7 profile writes the language as it stands. The SAP writer would turn this single letter
    // into DE.
    p.language = "x";
    p.fileName = "PLC1.S00.02";
    p.s7Info = "CPU 315";
    WriteContext context = sapContext();
    context.family = ProfileFamily::S7;
    context.modeTag = "SpsTarn";
    const std::vector<std::string> s7 = profileLines(p, context, scrambler());
    // The first six lines are the common head, which the SNMP check below skips in the same way.
    const std::vector<std::string> s7Body(s7.begin() + 6, s7.end());
    // The record has no ipAddress, so the address line repeats the host.
    EXPECT_EQ(s7Body,
              (std::vector<std::string>{"SPS-Type...: S7 - 300", "SPS-Rack...: 00", "SPS-Slot...: 02",
                                        "SPS-Local..: 00.00", "SPS-Remote.: 00.00", "SPS-Async..: Yes",
                                        "SPS-ConTyp.: OP", "SPS-Profile: PLC1.S00.02", "Language...: x",
                                        "Hostname...: 10.0.0.7", "IP-Addr....: 10.0.0.7", "Alias......: PLC1",
                                        "Release....: 0.0.1", "SPS-Info...: CPU 315", "Description: "}));
    ServerProfile s7Read;
    // Set to None first, so that finding Op afterwards shows that the connection line was really
    // read and not just left at a default.
    s7Read.connection = ConnectionType::None;
    readProfileLines(s7, scrambler(), s7Read);
    EXPECT_EQ(s7Read.connection, ConnectionType::Op);
    EXPECT_TRUE(s7Read.async);
    EXPECT_EQ(s7Read.slot, "02");

    // The "* " lines an S7 profile keeps are written after its body; in a file with the common
    // head they are never read as the PRTG server's host and logon.
    std::vector<std::string> kept = s7;
    kept.push_back("* Host/IP.........: other");
    kept.push_back("* User-ID.........: someone");
    ServerProfile keptRead;
    readProfileLines(kept, scrambler(), keptRead);
    EXPECT_EQ(keptRead.host, "10.0.0.7");
    EXPECT_EQ(keptRead.user, "");

    // None has no text of its own in the file: the whole line is left out.
    p.connection = ConnectionType::None;
    const auto none = profileLines(p, context, scrambler());
    EXPECT_EQ(
        std::count_if(none.begin(), none.end(), [](const auto& l) { return l.starts_with("SPS-ConTyp"); }),
        0);

    context.family = ProfileFamily::Snmp;
    // The mode tag has three letters for the family, but the written lines carry four: SnmTarn
    // appears as SnmpTarn in the first and the fourth line.
    context.modeTag = "SnmTarn";
    p.deviceKind = "Windows";
    p.community = "public";
    const auto snmp = profileLines(p, context, scrambler());
    EXPECT_EQ(snmp[0], "File-Type..: SnmpTarn-Profile");
    EXPECT_EQ(snmp[3], "Extproduct.: SnmpTarn");
    EXPECT_EQ(
        std::vector<std::string>(snmp.begin() + 6, snmp.end()),
        (std::vector<std::string>{"IP-Addr....: 10.0.0.7", "Hostname...: 10.0.0.7", "Alias......: PLC1",
                                  "Sysnr......: 00", "User.......: ", "Device.....: Windows",
                                  "Object.....: ", "Community..: public", "Header.....: ", "Description: "}));

    // The instance is padded to two digits on writing, so 5 is stored and read back as 05.
    p.instance = "5";
    const auto padded = profileLines(p, context, scrambler());
    EXPECT_EQ(std::count(padded.begin(), padded.end(), "Sysnr......: 05"), 1);
    ServerProfile snmpRead;
    readProfileLines(padded, scrambler(), snmpRead);
    EXPECT_EQ(snmpRead.instance, "05");
}

// PRTG server profiles have their own layout, with lines that begin with a star. The reader
// recognises them without being told the kind of profile.
TEST(ProfileFile, PrtgServerProfileAndHttpsSwitch) {
    ServerProfile p;
    p.host = "prtg.local";
    p.user = "prtgadmin";
    p.password = "pw";
    p.port = "443";
    p.https = true;
    const auto lines = prtgProfileLines(p, scrambler());
    ASSERT_EQ(lines.size(), 13u);
    // The first two lines are left out of this check. In the others the label fills 18 characters,
    // followed by the colon and the blank, so a value starts at index 20 and not at 13 as in the
    // common format.
    for (std::size_t i = 2; i < lines.size(); ++i) EXPECT_EQ(lines[i].substr(18, 2), ": ") << lines[i];
    EXPECT_EQ(lines[6], "* Proxy-Usage.....: False");
    // This setting holds the opposite of the https flag. With https on it is False, with https off
    // it is True, and reading turns it round again.
    EXPECT_EQ(lines[12], "* Setting Parm01..: False");
    EXPECT_NE(lines[4], "* Password........: pw");

    const ServerProfile back = readBack(lines);
    EXPECT_TRUE(back.https);
    EXPECT_EQ(back.password, "pw");
    EXPECT_EQ(back.host, "prtg.local");
    EXPECT_FALSE(back.proxyUsage);

    p.https = false;
    // The test never sets proxyUsage. Naming a proxy user is enough for the Proxy-Usage line to
    // say True.
    p.proxyUser = "proxy";
    const auto plain = prtgProfileLines(p, scrambler());
    EXPECT_EQ(plain[12], "* Setting Parm01..: True");
    EXPECT_EQ(plain[6], "* Proxy-Usage.....: True");
    EXPECT_FALSE(readBack(plain).https);
    EXPECT_TRUE(readBack(plain).proxyUsage);
}

// The reader cuts values to their field width and otherwise takes them as they are. It does not
// pad or change case: english becomes en, not EN, because normalising belongs to the writer.
TEST(ProfileFile, ReadingTakesWhatLinesSay) {
    const ServerProfile p = readBack({
        "Destination: ABCDEF",     // three characters
        "Sysnr......: 123",        // two characters
        "Client.....: 12345",      // three characters
        "Language...: english",    // two characters
        "Gwhost.....: plainhost",  // no "/": no router
        "Hostname...: " + std::string(500, 'h'),
        "ABAP-Flag..: .",
        "User.......: u",
        "# Monx: Sensor definition",
        "# Snmp walk",
        "# Other note",
        "Cntrl/Hana.: X",
        "Cntrl/Rfcx.: .",
    });
    EXPECT_EQ(p.sid, "ABC");
    EXPECT_EQ(p.instance, "12");
    EXPECT_EQ(p.client, "123");
    EXPECT_EQ(p.language, "en");
    EXPECT_EQ(p.router, "");
    // The host is cut to 99 characters, from 500 here.
    EXPECT_EQ(p.host, std::string(99, 'h'));
    // Of the lines that start with a hash, those beginning with Monx and Snmp are kept as command
    // lines, while the other note is dropped.
    EXPECT_EQ(p.commandLines, (std::vector<std::string>{"# Monx: Sensor definition", "# Snmp walk"}));
    EXPECT_EQ(p.accessPath, AccessPath::Hana);  // "." lines change nothing
    EXPECT_FALSE(p.abapFlag);                   // the file had an ABAP line
}

TEST(ProfileFile, TheRouterIsWhatTheGatewayLineHoldsBeforeTheHost) {
    struct Case {
        std::string gateway, host, router;
    };
    const Case cases[] = {
        {"/H/gw/S/3299/H/sap01", "sap01", "/H/gw/S/3299/H/"},
        {"plainhost", "plainhost", ""},
        {"a/b", "a/b", ""},                 // a host with "/" and no router
        {"/H/gw/H/a/b", "a/b", "/H/gw/H/"},  // and with a router
        {"/H/gw/H/other", "sap01", "/H/gw/H/"},  // written by another program: up to the last "/"
        {"nohost", "", ""},
        // router and host longer than the line's 99 characters: the host's end is cut off
        {"/H/gw/H/x/" + std::string(95, 'h'), "x/" + std::string(95, 'h'), "/H/gw/H/"},
    };
    for (const Case& c : cases) {
        // The gateway line stands before the host line, yet the right split depends on the host.
        // With a/b in the gateway line, host a/b means no router, while /H/gw/H/a/b with the same
        // host gives /H/gw/H/.
        const ServerProfile p = readBack({"Gwhost.....: " + c.gateway, "Hostname...: " + c.host});
        // In the last case the full text has 10 + 95 = 105 characters and the line keeps 99, so
        // six h are lost and the host no longer matches the end exactly. The router must still be
        // the first 8 characters; stopping at the last slash would wrongly give /H/gw/H/x/.
        EXPECT_EQ(p.router, c.router) << c.gateway;
    }
    // Saved again and again, a host with "/" leaves the router as it was.
    ServerProfile p = sapProfile();
    p.host = "a/b";
    p.router.clear();
    // Each round writes what the round before has read, so a small error would grow. Splitting at
    // the last slash would make a/ the router, and the next save would write a/a/b.
    for (int save = 0; save < 3; ++save) p = readBack(profileLines(p, sapContext(), scrambler()));
    EXPECT_EQ(p.router, "");
    EXPECT_EQ(p.host, "a/b");
}

TEST(ProfileFile, DamagedLinesReadAsAbsentValues) {
    std::string binary = "Password...: ";
    // The length 4 is passed because the first byte is zero and would otherwise end the string at
    // once.
    binary += std::string("\0\x01\xff\r", 4);
    const ServerProfile p = readBack({"", "Host", "Hostname...:", "Destination: ", "Sysnr......: 1", binary,
                                      "* Host/IP.....", "Client.....: 7", std::string(100000, 'x')});
    EXPECT_EQ(p.host, "");
    EXPECT_EQ(p.sid, "");
    // One digit stays one digit, since padding to two happens on writing.
    EXPECT_EQ(p.instance, "1");
    EXPECT_EQ(p.client, "7");
    EXPECT_EQ(p.password, "");
    // Four stray bytes are no valid block, so the password reads as empty and the mark tells this
    // apart from a profile that simply has none.
    EXPECT_TRUE(p.passwordInvalid);
}

// The labels Password and xPassword differ by one leading letter. The control password must not
// land in the normal one, and a missing password must not count as a damaged one.
TEST(ProfileFile, ControlPasswordWithoutPasswordLine) {
    ServerProfile source = sapProfile();
    source.password.clear();
    source.controlUser = "ctl";
    source.controlPassword = "ctlpw";
    const ServerProfile p = readBack(profileLines(source, sapContext(), scrambler()));
    EXPECT_EQ(p.password, "");
    EXPECT_EQ(p.controlPassword, "ctlpw");
    EXPECT_FALSE(p.passwordInvalid);
}

TEST(ProfileFile, PasswordsLongerThanTwentyComeBackCut) {
    ServerProfile source = sapProfile();
    // One character more than the 20 that survive a save; the last one is lost without marking the
    // password invalid.
    source.password = std::string(21, 'p');
    EXPECT_EQ(readBack(profileLines(source, sapContext(), scrambler())).password, std::string(20, 'p'));
}

// One damaged block marks the profile even when a good block is read after it.
TEST(ProfileFile, AnyDamagedBlockMarksTheProfile) {
    auto lines = profileLines(sapProfile(), sapContext(), scrambler());
    // The block has the proper 24 characters, so it is refused for its content and not for its
    // length. It goes in front so that the good password block is read after it.
    lines.insert(lines.begin(), "xPassword..: 123456789012345678901234");
    const ServerProfile p = readBack(lines);
    EXPECT_EQ(p.password, "Secret1");
    EXPECT_EQ(p.controlPassword, "");
    EXPECT_TRUE(p.passwordInvalid);
}

TEST(ProfileFile, AbapFlagFollowsTheLogonWhenTheFileHasNoAbapLine) {
    auto lines = profileLines(sapProfile(), sapContext(), scrambler());
    // Without an ABAP line the flag comes from the logon, which is complete here, so it reads as
    // true. A line with a dot gives false, as in the test of what lines say.
    std::erase_if(lines, [](const std::string& l) { return l.starts_with("ABAP-Flag"); });
    EXPECT_TRUE(readBack(lines).abapFlag);
}

// What one read leaves must not pass into the next profile read into the same record.
TEST(ProfileFile, ClearingBeforeAReadDropsTheLastProfilesReferenceAndOdbcFlag) {
    ServerProfile record =
        readBack({"Alias-Name.: OLD.P00", "Cntrl/Odbc.: X", "Cntrl/Hana.: X", "Hostname...: old"});
    // Makes sure that there is a flag to clear, since otherwise the later check would pass without
    // proving anything.
    ASSERT_TRUE(record.odbc);
    clearBeforeRead(record, ProfileFamily::Sap);
    // The second file has no Alias-Name line, so OLD.P00 would stay in the record if it had not
    // been cleared before this read.
    readProfileLines({"Hostname...: new", "Cntrl/Odbc.: ."}, scrambler(), record);
    EXPECT_EQ(record.fileReference, "");
    EXPECT_FALSE(record.odbc);
    EXPECT_EQ(record.host, "new");
    EXPECT_EQ(record.accessPath, AccessPath::Hana);  // an access path stays until a file names another
}

TEST(ProfileFile, KeptLinesAndNames) {
    const std::vector<std::string> old = {"File-Type..: x", "# Mon1: A", "* Symbol 1", "# Mon2: B",
                                          "#NoBlank"};
    // A kept line needs its mark followed by a blank, which is why the last one is dropped both
    // times. The second argument adds the lines that start with a star, and the order stays as in
    // the file.
    EXPECT_EQ(keptLines(old, false), (std::vector<std::string>{"# Mon1: A", "# Mon2: B"}));
    EXPECT_EQ(keptLines(old, true), (std::vector<std::string>{"# Mon1: A", "* Symbol 1", "# Mon2: B"}));
    // In the last extension P becomes N and the digits stay, so sw1.lan.P01 changes only at its
    // end. A name with no extension, an empty one or one that already has N comes back unchanged.
    EXPECT_EQ(snmpFileName("X.P05"), "X.N05");
    EXPECT_EQ(snmpFileName("X"), "X");
    EXPECT_EQ(snmpFileName("sw1.lan.N01"), "sw1.lan.N01");
    EXPECT_EQ(snmpFileName("sw1.lan.P01"), "sw1.lan.N01");
    EXPECT_EQ(snmpFileName("X."), "X.");
    EXPECT_EQ(firstLine("A.P00\nProduction"), "A.P00");
    EXPECT_EQ(fileModeWord("SnmDemo"), "SnmpDemo");
    EXPECT_EQ(fileModeWord("SapQuan"), "SapQuan");
    // The first letter goes up and the rest go down, the same form in which HDB comes back as Hdb.
    EXPECT_EQ(capitalised("mSSQL"), "Mssql");
}

}  // namespace q::profiles
