// System information and login check: the answer rules, and real runs of the probe program
// installed as the family's info and check programs.
#include "sensors/system_info.h"

#include <gtest/gtest.h>

#include "answered_run.h"
#include "platform/text.h"
#include "profiles/profile_state.h"
#include "sensors/test_bar.h"
#include "support/fixtures.h"

namespace q::sensors::test {

namespace {

using Lines = std::vector<std::string>;

// A check answer line with its value from the 28th character, as loaded (leading blank).
std::string checkLine(const std::string& key, const std::string& value) {
    // Pads the key with its leading blank to 27 characters, so "Module Name" (12 with the blank)
    // gets 15 more blanks before the value. The parser tests and the PLC run both build their
    // module lines here, so the column is set in one place.
    return platform::padRight(" " + key, 27) + value;
}

SystemFacts storedFacts() {
    SystemFacts facts;
    facts.sid = "PRD";
    facts.release = "700";
    facts.dbSystem = "Oracle";
    facts.os = "AIX";
    facts.ipAddress = "10.0.0.1";
    return facts;
}

// Demands exactly one row in View03. With none or several it returns "<no verdict>", so the
// comparison in the test fails with readable text instead of indexing an empty list.
std::string verdict(Headless& program) {
    const auto& rows = program.control("View03").rows;
    return rows.size() == 1 ? rows[0].caption + " | " + std::to_string(rows[0].image) : "<no verdict>";
}

// PRD.P00 with the stored address 10.0.0.1, open in the editor.
[[nodiscard]] testing::AssertionResult openPrd(const TempDir& dir, Headless& program) {
    // The address line is appended to the fixture's lines, and the file is written before
    // openProfile builds the profile list, because openProfile looks for the name among the listed
    // rows.
    Lines profile = rfcProfile("Oracle");
    profile.push_back("IP-Addr....: 10.0.0.1");
    dir.writeLines("PRD.P00", profile);
    return openProfile(program, "PRD.P00");
}

// Shared by the plain and the "/Hide" run, so their different results come from the switches and
// not from the answer.
Lines infoAnswer() {
    return q::test::fixtureLines("sensors/sap_sysinfo.answer");
}

}  // namespace

TEST(InfoAnswer, NewAddressIsStoredAndMarksTheProfileChanged) {
    const InfoReading reading = readInfoAnswer({" * IP-Address.....: 10.0.0.5"}, storedFacts());
    EXPECT_EQ(reading.facts.ipAddress, "10.0.0.5");
    EXPECT_TRUE(reading.ipChanged);
    EXPECT_TRUE(reading.changed);
    // An address line updates the facts but is not by itself a sign of success.
    EXPECT_FALSE(reading.success);

    const InfoReading same = readInfoAnswer({" * IP-Address........: 10.0.0.1"}, storedFacts());
    EXPECT_FALSE(same.changed);
    // "/Hide" masks the address in the pane; the stored one stays.
    const InfoReading hidden = readInfoAnswer({" * IP-Address.....:  * * *"}, storedFacts());
    // The value " * * *" is not taken over as an address, so a masked answer neither overwrites
    // the stored one nor marks the profile changed.
    EXPECT_EQ(hidden.facts.ipAddress, "10.0.0.1");
    EXPECT_FALSE(hidden.changed);
}

TEST(InfoAnswer, SystemFactsAndSuccess) {
    const InfoReading reading = readInfoAnswer(
        {" * System-ID........: QAS", " * SAP Release......: 740", " * DB-System........: Oracle 19",
         " * OS-System........: Linux", " Connection Successfully opened"},
        storedFacts());
    // Success comes from the "Successfully" line here, while sidChanged comes from "QAS" differing
    // from the stored "PRD".
    EXPECT_TRUE(reading.success);
    EXPECT_TRUE(reading.sidChanged);
    EXPECT_EQ(reading.facts.sid, "QAS");
    EXPECT_EQ(reading.facts.release, "740");
    EXPECT_EQ(reading.facts.dbSystem, "Oracle");  // the same kind of database keeps its stored name
    EXPECT_EQ(reading.facts.os, "Linux");

    const InfoReading other =
        readInfoAnswer({" * SID, Inst.......:  PRD 00", " * DB-System........: Hana"}, storedFacts());
    // Neither line says "Successfully", yet the reading succeeds. The SID equals the stored "PRD",
    // and the new database kind replaces "Oracle" without setting the changed flag.
    EXPECT_TRUE(other.success);
    EXPECT_FALSE(other.changed);
    EXPECT_EQ(other.facts.dbSystem, "Hana");
}

TEST(InfoAnswer, LaterFailureAndSuccessLinesDecide) {
    // The last deciding line wins: the same failure text cancels a success before it, and is
    // itself cancelled by a success after it.
    EXPECT_FALSE(readInfoAnswer({" Logon Successfully", " * RFC-Connection failed..."}, {}).success);
    EXPECT_TRUE(readInfoAnswer({" * RFC-Connection failed...", " Module placed in rack"}, {}).success);
    // The position of "Reading is OK" counts. Padded to 26 the text starts at the 27th character
    // and is accepted; padded to 27 it starts one later and is not.
    EXPECT_TRUE(readInfoAnswer({platform::padRight(" * SPS Catalog", 26) + "Reading is OK"}, {}).success);
    EXPECT_FALSE(readInfoAnswer({platform::padRight(" * SPS Catalog", 27) + "Reading is OK"}, {}).success);
}

TEST(InfoAnswer, SnmpHeaderAndObjectId) {
    SystemFacts facts;
    const InfoReading reading =
        readInfoAnswer({" * SysDescr.........: Linux unix4 5.10",
                        " * ObjectID...........: SNMPv2-SMI::enterprises.8072.3.2.10"},
                       facts);
    // Reading the SNMP description and object id is enough for success; no logon or connection
    // line is needed.
    EXPECT_TRUE(reading.success);
    EXPECT_TRUE(reading.headerWritten);
    EXPECT_TRUE(reading.changed);
    EXPECT_EQ(reading.facts.snmpHeader, "Linux unix4 5.10");
    // The text up to "enterprises." is dropped and so is the final "10", while the dot before it
    // stays.
    EXPECT_EQ(reading.facts.objectId, "8072.3.2.");

    // With both SNMP facts already filled, a new answer must not replace them, and headerWritten
    // stays false although the description differs.
    facts.snmpHeader = "Linux";
    facts.objectId = "311";
    const InfoReading kept = readInfoAnswer(
        {" * SysDescr.........: Linux unix4 5.10", " * ObjectID.........: x.8072.3.2.10"}, facts);
    EXPECT_FALSE(kept.headerWritten);
    EXPECT_EQ(kept.facts.snmpHeader, "Linux");
    EXPECT_EQ(kept.facts.objectId, "311");
}

TEST(CheckAnswer, ModuleNamesWithoutAsName) {
    // Without an AS name a fixed text takes its place, and the module names follow in answer
    // order, joined by " / ". Module lines give success but not loggedOn, which needs a logon
    // line.
    const CheckReading reading = readCheckAnswer(
        {checkLine("Module Name", "CPU 315-2 PN/DP"), checkLine("Module Name", "CP 343-1 Lean")});
    EXPECT_TRUE(reading.success);
    EXPECT_EQ(reading.moduleInfo, "(No AS-Name) / CPU 315-2 PN/DP / CP 343-1 Lean");
    EXPECT_FALSE(reading.loggedOn);
}

TEST(CheckAnswer, AsNameLeadsTheModuleNames) {
    // The AS name is padded to 31, so its value starts at the 32nd character, four later than a
    // module name's value.
    const CheckReading reading = readCheckAnswer(
        {platform::padRight(" AS Name", 31) + "Station 7", checkLine("Module Name", "CPU 315-2 PN/DP")});
    EXPECT_TRUE(reading.success);
    EXPECT_EQ(reading.moduleInfo, "Station 7 / CPU 315-2 PN/DP");

    const CheckReading none = readCheckAnswer({" Logon Successfully", checkLine("Module Name", "")});
    EXPECT_TRUE(none.success);
    EXPECT_TRUE(none.loggedOn);
    // An empty module name still adds its separator, hence the trailing " / ". Success and
    // loggedOn come from the logon line.
    EXPECT_EQ(none.moduleInfo, "No Info available... / CPU Info failed... / ");
    EXPECT_FALSE(readCheckAnswer({" Connection refused"}).success);
}

TEST(SystemInfo, AnswerFillsTheProfileFacts) {
    TempDir dir;
    Headless program(dir.path(), kRfcSwitches, wallClock());
    installProbe(dir, "SAP SysInfo.Exe");
    dir.writeLines("Probe.Answer", infoAnswer());
    ASSERT_TRUE(openPrd(dir, program));
    ASSERT_EQ(bar(program, 231), "  Info maroon");
    ASSERT_TRUE(clickBar(program, 231));

    EXPECT_EQ(probeArguments(dir).at(0), "Quandrel.Prf");
    EXPECT_EQ(probeArguments(dir).at(1), "/Check");  // RFC profiles are asked with "/Check"
    EXPECT_EQ(probeLog(dir).at(3), "profile=File-Type..: SapTarn-Profile");
    // The run profile and its companion file must be gone once the run ends; the probe's log above
    // shows that the profile existed while it ran.
    EXPECT_FALSE(dir.exists("Quandrel.Prf"));
    EXPECT_FALSE(dir.exists("Quandrel.Wxx"));
    EXPECT_EQ(verdict(program), "SAP Info was successfully... | 33");
    EXPECT_EQ(program.control("Label091").caption, "QAS");
    EXPECT_EQ(program.control("Label003").caption, "QAS / Is=00 / IP=10.0.0.5");
    // A reference into the live program state, so it shows the values as the run left them in
    // memory.
    const profiles::ServerProfile& record = profiles::profileState(*program.app).record;
    EXPECT_EQ(record.ipAddress, "10.0.0.5");
    EXPECT_EQ(record.release, "740");
    EXPECT_EQ(record.dbSystem, "Hana");
    EXPECT_EQ(record.os, "Linux");
    EXPECT_TRUE(profiles::profileState(*program.app).changedMark);
    EXPECT_EQ(bar(program, 211), "Save maroon");
    EXPECT_EQ(barWithHint(program, 231), "Done maroon Close the Info-Messages...");
    EXPECT_EQ(bar(program, 241), "Check maroon");
    EXPECT_EQ(paneLines(program).back(), " * IP-Address.....: 10.0.0.5");
    EXPECT_EQ(program.control("MessagePane").colour, ui::Colour::Default);

    // Bar entry 231 is a toggle: the first click ran the program and turned the entry into "Done",
    // this one closes the messages and brings the editor panel back.
    ASSERT_TRUE(clickBar(program, 231));
    EXPECT_TRUE(program.control("Panel034").visible);
    EXPECT_FALSE(program.control("MessagePane").visible);
    EXPECT_TRUE(program.control("Radio01").enabled);
    EXPECT_FALSE(program.control("Radio01").checked);
    EXPECT_EQ(bar(program, 211), "Save gray");
    EXPECT_EQ(bar(program, 231), "  Info maroon");
}

TEST(SystemInfo, HiddenAddressIsShownMaskedAndNotStored) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn", "/Hide", "/NoDll"}, wallClock());
    installProbe(dir, "SAP SysInfo.Exe");
    dir.writeLines("Probe.Answer", infoAnswer());
    ASSERT_TRUE(openPrd(dir, program));
    ASSERT_TRUE(clickBar(program, 231));
    EXPECT_EQ(paneLines(program).back(), " * IP-Address.....:  * * *");
    // The answer holds a new address, yet the record keeps the one openPrd stored, since the
    // masked text is never taken as a value.
    EXPECT_EQ(profiles::profileState(*program.app).record.ipAddress, "10.0.0.1");
}

TEST(SystemInfo, WhatStopsItBeforeTheRun) {
    TempDir dir;
    Headless program(dir.path(), kRfcSwitches);
    ASSERT_TRUE(openPrd(dir, program));
    // Each step leaves the earlier obstacle in place, so the single message shows the order of the
    // checks: alias name first, then credentials, then the program file.
    ASSERT_TRUE(clickBar(program, 231));
    EXPECT_EQ(program.shown(), Lines{"message: File \"SAP SysInfo.Exe\" is missing... !"});
    EXPECT_FALSE(dir.exists("Quandrel.Prf"));  // the run profile holds the password: never left behind
    EXPECT_TRUE(program.control("Panel034").visible);

    ASSERT_TRUE(program.app->win.typeText("Edit02", ""));
    ASSERT_TRUE(program.app->win.typeText("Edit03", ""));
    ASSERT_TRUE(clickBar(program, 231));
    EXPECT_EQ(program.shown(), Lines{"message: Username and/or Password missing..."});

    ASSERT_TRUE(program.app->win.typeText("Edit01", ""));
    ASSERT_TRUE(clickBar(program, 231));
    EXPECT_EQ(program.shown(), Lines{"message: Alias-Name required..."});
    EXPECT_FALSE(program.control("MessagePane").visible);
}

TEST(SystemInfo, AProgramNameTooLongForAFileIsMissing) {
    TempDir dir;
    // With ".Exe" the name has 304 characters, above the usual limit of 255 bytes for a file name.
    // Looking it up can then fail with an error other than "not found", which must still end in
    // the ordinary message.
    const std::string program(300, 'I');
    // Written before the program object is built, so the setting is in place when it starts.
    dir.writeLines("Quandrel.Cfg", {"Info=" + program + ".Exe"});
    Headless started(dir.path(), kRfcSwitches);
    ASSERT_TRUE(openPrd(dir, started));
    ASSERT_TRUE(clickBar(started, 231));
    EXPECT_EQ(started.shown(), Lines{"message: File \"" + program + ".Exe\" is missing... !"});
    EXPECT_FALSE(dir.exists("Quandrel.Prf"));
}

TEST(SystemInfo, NoAnswerIsReported) {
    TempDir dir;
    Headless program(dir.path(), kRfcSwitches);
    installProbe(dir, "SAP SysInfo.Exe");
    dir.write("Probe.Signal", "");  // the probe ends itself before it answers
    ASSERT_TRUE(openPrd(dir, program));
    ASSERT_TRUE(clickBar(program, 231));
    const Lines shown = program.shown();
    // Compares the last message alone, as others may come before it.
    EXPECT_EQ(shown.back(), "message: No Resulting available...");
    EXPECT_FALSE(dir.exists("Quandrel.Prf"));
}

TEST(LoginCheck, TypedCredentialsThatLogOnMarkTheProfileChanged) {
    TempDir dir;
    Headless program(dir.path(), kRfcSwitches, wallClock());
    installProbe(dir, "SAP SysCheck.Exe");
    dir.writeLines("Probe.Answer", {"Logon as basis Successfully"});
    ASSERT_TRUE(openPrd(dir, program));
    // The password is typed after the profile is opened, so it differs from the loaded state; the
    // successful logon is what turns it into a change worth saving.
    ASSERT_TRUE(program.app->win.typeText("Edit03", "secret"));
    setUpTestBar(*program.app);  // as after a test's "Done"
    ASSERT_EQ(bar(program, 241), "Check maroon");
    ASSERT_TRUE(clickBar(program, 241));
    EXPECT_EQ(probeArguments(dir).at(1), "/Check");
    EXPECT_EQ(verdict(program), "SAP Check was successfully... | 33");
    EXPECT_TRUE(profiles::profileState(*program.app).changedMark);
    EXPECT_TRUE(profiles::profileState(*program.app).record.abapFlag);
    EXPECT_EQ(barWithHint(program, 241), "Done maroon Close the Check-Messages...");
    EXPECT_EQ(bar(program, 211), "Save maroon");
    EXPECT_FALSE(dir.exists("Quandrel.Prf"));
    EXPECT_FALSE(dir.exists("Quandrel.Wxx"));
    ASSERT_TRUE(clickBar(program, 241));
    EXPECT_TRUE(program.control("Panel034").visible);
    // No Dev_Rfc.Trc is written in this test, and Trace stays gray.
    EXPECT_EQ(bar(program, 251), "Trace gray");
}

TEST(LoginCheck, FailedLogon) {
    TempDir dir;
    Headless program(dir.path(), kRfcSwitches);
    installProbe(dir, "SAP SysCheck.Exe");
    dir.writeLines("Probe.Answer", {"Logon failed..."});
    // Trace file laid down beforehand; after the failed check the Trace entry is offered.
    dir.writeLines("Dev_Rfc.Trc", {"10:00:00 TRC refused"});
    ASSERT_TRUE(openPrd(dir, program));
    ASSERT_TRUE(program.app->win.typeText("Edit03", "secret"));
    setUpTestBar(*program.app);
    ASSERT_TRUE(clickBar(program, 241));
    EXPECT_EQ(verdict(program), "SAP Checking failed... | 49");
    // The typed password alone does not mark the profile: the same input with a successful logon
    // does.
    EXPECT_FALSE(profiles::profileState(*program.app).changedMark);
    EXPECT_EQ(bar(program, 251), "Trace maroon");
}

TEST(LoginCheck, PlcModuleInformationAfterTheInfo) {
    TempDir dir;
    Headless program(dir.path(), {"/SpsTarn", "/NoDll"});
    installProbe(dir, "SPS SysInfo.Exe");
    installProbe(dir, "SPS SysCheck.Exe");
    dir.writeLines("PLC1.S00.02",
                   {"SPS-Type...: S7 - 300", "SPS-Rack...: 00", "SPS-Slot...: 02", "Hostname...: plc1"});
    ASSERT_TRUE(openProfile(program, "PLC1.S00.02"));
    EXPECT_EQ(bar(program, 241), "Check gray");  // PLCs are checked after their info
    // Both probes read the same Probe.Answer, so it is rewritten between the info run and the
    // check run. "Module placed in rack" is one of the success texts.
    dir.writeLines("Probe.Answer", {"Module placed in rack 0"});
    ASSERT_TRUE(clickBar(program, 231));
    EXPECT_EQ(verdict(program), "SPS Info was successfully... | 33");
    ASSERT_EQ(bar(program, 241), "Check maroon");
    // trim removes the leading blank because loading an answer puts one in front. With the blank
    // left in, the value would start at the 29th character instead of the 28th.
    dir.writeLines("Probe.Answer", {platform::trim(checkLine("Module Name", "CPU 315-2 PN/DP"))});
    ASSERT_TRUE(clickBar(program, 241));
    EXPECT_EQ(verdict(program), "SPS Check was successfully... | 33");
    EXPECT_EQ(program.control("Edit06").caption, "(No AS-Name) / CPU 315-2 PN/DP");
    EXPECT_EQ(profiles::profileState(*program.app).record.s7Info, "(No AS-Name) / CPU 315-2 PN/DP");
}

}  // namespace q::sensors::test
