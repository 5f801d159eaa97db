/*
 * Runs the info and check programs against the system of the open profile and turns their text
 * answers into profile facts, a verdict and bar colours. Both tests take the same path: prepare
 * the screen, refuse early if something is missing, write a working profile, run the program into
 * a result file, load that file into MessagePane and parse its lines. The parsers work on plain
 * lines and structs, while the functions around them move the values between the screen, the
 * profile record and changedMark. A finished test leaves "Done" on its button, which leads to
 * finishTest and restores the editor.
 */
#include "sensors/system_info.h"

#include <filesystem>

#include "app/app.h"
#include "app/bars.h"
#include "app/library_check.h"
#include "app/screens.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/text.h"
#include "profiles/captions.h"
#include "profiles/catalogue.h"
#include "profiles/editor.h"
#include "profiles/editor_fields.h"
#include "profiles/profile_io.h"
#include "profiles/profile_state.h"
#include "sensors/captions.h"
#include "sensors/output.h"
#include "sensors/ping.h"
#include "sensors/runner.h"
#include "sensors/test_bar.h"
#include "ui/images.h"

namespace q::sensors {

using platform::cols;
using platform::contains;
using platform::startsWith;
using platform::trim;
using ui::Colour;

namespace {

constexpr const char* kNoModuleInfo = "No Info available... / CPU Info failed...";
// Has the form of an ordinary answer line, so fieldValue cuts it at its colon (index 18) to "* *
// *". That must equal profiles::kHiddenAddress, or readAddress would store the mask as the
// address.
constexpr const char* kHiddenAddressLine = " * IP-Address.....:  * * *";
constexpr const char* kRangeButtons[] = {"Radio01", "Radio02", "Radio03", "Radio04"};

// ---- Reading the answers ----

// The value of a " * Key......: value" line: what follows the key's colon, wherever the dots
// end, or, for a line without a colon among its first characters, the text from the value's column.
std::string fieldValue(const std::string& line, std::size_t column) {
    // Only a colon at index 0 to 23 counts as the key's own, so one further right, inside the
    // value, is not taken for it. With no colon, find returns npos, the largest size_t, and the
    // comparison sends the line to the column rule.
    constexpr std::size_t kKeyWidth = 24;
    const std::size_t colon = line.find(':');
    if (colon < kKeyWidth) return trim(line.substr(colon + 1));
    return trim(platform::colsFrom(line, column));
}

// A stored header that is the beginning of the answered text is kept, so a shortened header is not
// replaced by its longer form. The empty header needs its own test because every text starts with
// it, and the first description would never be stored. The answer counts as a success either way.
void readSnmpHeader(const std::string& line, InfoReading& reading) {
    reading.success = true;
    const std::string text = fieldValue(line, 22);
    const std::string& header = reading.facts.snmpHeader;
    if (!header.empty() && startsWith(text, header)) return;
    reading.facts.snmpHeader = text;
    reading.headerWritten = true;
    reading.changed = true;
}

// An object ID already known is kept. Otherwise up to nine characters after the first dot are
// taken: "1.3.6.1.4.1.9" gives "3.6.1.4.1". A value without a dot leaves the ID empty.
void readObjectId(const std::string& line, InfoReading& reading) {
    if (!reading.facts.objectId.empty()) return;
    const std::string text = fieldValue(line, 24);
    const std::size_t dot = text.find('.');
    if (dot != std::string::npos) reading.facts.objectId = trim(text.substr(dot + 1, 9));
}

// Takes at most four characters and trims them, so "C11 00" gives "C11". Any such line proves that
// the system answered, so success is set even when the SID is the known one.
void readSid(const std::string& line, InfoReading& reading) {
    reading.success = true;
    const std::string sid = trim(fieldValue(line, 22).substr(0, 4));
    if (sid == reading.facts.sid) return;
    reading.facts.sid = sid;
    reading.sidChanged = true;
    reading.changed = true;
}

void readAddress(const std::string& line, InfoReading& reading) {
    const std::string address = fieldValue(line, 22);
    // "/Hide" masks the address in the pane; the stored one stays.
    if (address == profiles::kHiddenAddress || address == reading.facts.ipAddress) return;
    reading.facts.ipAddress = address;
    reading.ipChanged = true;
    reading.changed = true;
}

// ---- The screen around a test ----

void hideAll(app::App& app, std::initializer_list<const char*> names) {
    for (const char* name : names) app::setVisibleIfPresent(app, name, false);
}

bool sapFamily(app::App& app) {
    return profiles::profileFamily(app.ctx) == profiles::ProfileFamily::Sap;
}

// S7 PLCs are always asked as an RFC profile would be.
bool rfcChosen(app::App& app) {
    return app.ctx.spsFamily || (sapFamily(app) && profiles::rfcAccessSelected(app));
}

// The access kind is part of the file name: "Odbc" gives "SAP SapOdbc.Exe".
std::string sapControlProgram(app::App& app) {
    return "SAP Sap" + profiles::profileState(app).accessKind + ".Exe";
}

bool programExists(app::App& app, const std::string& program) {
    return platform::fileExists(platform::findProgram(app.ctx.baseDir, program));
}

void prepareTest(app::App& app) {
    app::hideSubScreens(app);
    setUpTestBar(app);
    hideAll(app, {"Check17", "Combo02", "Panel045", "View90", "Memo02"});
    if (ui::Control* overlay = app.win.find("Bld01")) overlay->setCaption("");
}

// A test that cannot run says why and leaves the editor as it was.
void stopTest(app::App& app, const std::string& message) {
    // The counterpart of prepareTest for an early end. Callers pass an empty message when nothing
    // more is to be said, for instance after runTestProgram, which reports a missing answer
    // itself.
    control(app, "MessagePane").setVisible(false);
    control(app, "Panel034").setVisible(true);
    if (!message.empty()) app.message(message);
}

bool libraryUsable(app::App& app) {
    return app::libraryCheck(app, rfcChosen(app) || app.ctx.spsFamily || app.ctx.snmpFamily);
}

// Each access path has its own pair of fields. With an empty access kind one filled field of the
// pair is enough; "Odbc" and the other kinds need both. Families other than SAP pass without a
// look at the fields.
bool credentialsGiven(app::App& app) {
    if (!sapFamily(app)) return true;
    const auto filled = [&app](const char* name) { return !profiles::fieldText(app, name).empty(); };
    const std::string& kind = profiles::profileState(app).accessKind;
    if (kind.empty()) return filled("Edit02") || filled("Edit03");
    if (kind == "Odbc") return filled("Edit02y") && filled("Edit03y");
    return filled("Edit02x") && filled("Edit03x");
}

// The info or check program of the family, as "/NCo" and the access path name it.
std::string testProgram(app::App& app, std::string program) {
    // Replaces the four characters "SAP " by "NCo ", so "SAP Info.Exe" would become "NCo
    // Info.Exe". The access kind is applied afterwards and replaces the whole name, so "/NCo" has
    // no effect on the name once a SAP profile has one.
    if (app.ctx.hasSwitch("/NCo") && startsWith(program, "SAP ")) program = "NCo " + program.substr(4);
    if (sapFamily(app) && !profiles::profileState(app).accessKind.empty()) program = sapControlProgram(app);
    return program;
}

std::filesystem::path runProfile(app::App& app) {
    return app.ctx.inCurrentDir(profiles::kWorkingProfile);
}
std::filesystem::path resultFile(app::App& app) {
    return app.ctx.inCurrentDir(kResultFile);
}

bool writeRunProfile(app::App& app) {
    platform::wipeFile(app.ctx.inCurrentDir(kPingFile));
    return profiles::writeProfile(app, profiles::kWorkingProfile);
}

// Runs "program Quandrel.Prf /Check|/Info" into "Quandrel.Wxx"; the run profile goes afterwards.
// True when an answer is there.
bool runTestProgram(app::App& app, const std::string& program, const std::string& option) {
    SensorCall call;
    call.program = program;
    call.arguments = {profiles::kWorkingProfile, option};
    call.directory = app.ctx.baseDir;
    call.output = resultFile(app);
    runSensor(app, call);
    // Wiped before the answer is looked for, so the working profile goes whether or not the
    // program delivered.
    platform::wipeFile(runProfile(app));
    app.win.setBusy(false);
    // Only the existence of the file counts here. A file full of error text is still an answer,
    // and readInfoAnswer or readCheckAnswer decides about success.
    if (platform::fileExists(call.output)) return true;
    app.message("No Resulting available...");
    return false;
}

// Clears the old rows and hides the editor panels before the result is loaded. Callers parse the
// lines of MessagePane straight afterwards, so this has to run before either reader.
void showAnswer(app::App& app) {
    ui::Control& data = control(app, "View04");
    data.rows.clear();
    data.setHeight(kPaneHeight);
    hideAll(app, {"View04", "MessagePane", "Panel034", "Panel036", "Panel040"});
    loadOutput(app, resultFile(app));
}

void colourPane(app::App& app) {
    // Maroon marks an answer given in demo mode that was not asked for with "/Demo".
    const bool maroon = app.ctx.demoActive && !app.ctx.hasSwitch("/Demo");
    control(app, "MessagePane").setColour(maroon ? Colour::Maroon : Colour::Default);
}

// What info and check do alike once their verdict is known.
void finishAnswer(app::App& app, const std::string& verdict, bool success) {
    hideAll(app, {"Bld01"});
    showVerdict(app, verdict, success ? ui::img::InfoDone : ui::img::RunFailed);
    control(app, "View03").setVisible(true);
    hideAll(app, {"Combo02"});
    setBarColour(app, 251, accessTraceExists(app) ? Colour::Maroon : Colour::Gray);
    if (success && !rfcChosen(app) && barCaption(app, 211) == profiles::caption::Create)
        setBarColour(app, 211, Colour::Maroon);
    if (barCaption(app, 211) == caption::Exec) setBarColour(app, 211, Colour::Gray);
    app.win.setBusy(false);
    app::resetHighlights(app);
}

// The starting point that readInfoAnswer compares with. The SID comes from the label on the
// screen, and for SNMP the header and object ID come from the edit fields, so values shown there
// count before those in the record.
SystemFacts currentFacts(app::App& app) {
    const profiles::ServerProfile& record = profiles::profileState(app).record;
    SystemFacts facts;
    facts.sid = profiles::fieldText(app, "Label091");
    facts.release = record.release;
    facts.dbSystem = record.dbSystem;
    facts.os = record.os;
    facts.ipAddress = record.ipAddress;
    facts.snmpHeader = app.ctx.snmpFamily ? profiles::fieldText(app, "Edit06") : record.header;
    facts.objectId = app.ctx.snmpFamily ? profiles::fieldText(app, "Edit95") : record.objectId;
    return facts;
}

// Writes the facts back to the record and the screen. Facts the answer did not mention still hold
// the values from currentFacts, so storing them again changes nothing. Release, database and
// operating system go into the record without raising changedMark; the mark follows
// reading.changed, and is only ever set here, never cleared.
void applyFacts(app::App& app, const InfoReading& reading) {
    profiles::ServerProfile& record = profiles::profileState(app).record;
    const SystemFacts& facts = reading.facts;
    record.release = facts.release;
    record.dbSystem = facts.dbSystem;
    record.os = facts.os;
    record.ipAddress = facts.ipAddress;
    if (reading.sidChanged) {
        profiles::setFieldText(app, "Label091", facts.sid);
        record.sid = facts.sid;
    }
    if (app.ctx.snmpFamily) {
        record.header = facts.snmpHeader;
        record.objectId = facts.objectId;
        if (reading.headerWritten) profiles::setFieldText(app, "Edit06", facts.snmpHeader);
        profiles::setFieldText(app, "Edit95", facts.objectId);
    }
    // Has to follow the SID block above, because the text is built from Label091 and would
    // otherwise show the old SID beside the new address. It reads like "C11 / Is=00 / IP=" and the
    // address.
    if (reading.ipChanged)
        profiles::setFieldText(app, "Label003",
                               profiles::fieldText(app, "Label091") +
                                   " / Is=" + profiles::paddedInstance(app) + " / IP=" + facts.ipAddress);
    if (reading.changed) profiles::profileState(app).changedMark = true;
}

// After a failed info the check is still offered for an S7 device of type "LOGO!" or with a slot
// other than "02". For the other families a failure outside demo mode offers none.
bool offersCheckAfterInfo(app::App& app, bool success) {
    if (success || app.ctx.demoActive) return true;
    if (!app.ctx.spsFamily) return false;
    const profiles::ServerProfile shown = profiles::openProfile(app);
    return shown.s7Type == "LOGO!" || shown.slot != "02";
}

// Compares what the editor shows with the stored record, so that a logon that worked with newly
// typed credentials can mark the profile as changed.
bool credentialsDiffer(app::App& app) {
    const profiles::ServerProfile shown = profiles::openProfile(app);
    const profiles::ServerProfile& stored = profiles::profileState(app).record;
    return shown.user != stored.user || shown.password != stored.password;
}

}  // namespace

// Starts from the known facts and overwrites only what the lines name. Lines are taken in order
// and the last verdict wins: "Successfully" followed by a line with " failed..." ends as a
// failure, while the reverse order ends as a success.
InfoReading readInfoAnswer(const std::vector<std::string>& lines, SystemFacts facts) {
    InfoReading reading;
    reading.facts = std::move(facts);
    for (const std::string& line : lines) {
        if (startsWith(line, " * SysDescr...")) readSnmpHeader(line, reading);
        if (startsWith(line, " * ObjectID...")) readObjectId(line, reading);
        if (startsWith(line, " * SPS Catalog") && cols(line, 27, 39) == "Reading is OK")
            reading.success = true;
        if (contains(line, "Successfully") || contains(line, "Module placed")) reading.success = true;
        if (contains(line, " failed...")) reading.success = false;
        if (startsWith(line, " * System-ID") || startsWith(line, " * SID, Inst")) readSid(line, reading);
        if (startsWith(line, " * SAP Release")) reading.facts.release = fieldValue(line, 20);
        if (startsWith(line, " * DB-System")) {
            const std::string database = fieldValue(line, 21);
            // Only the first character decides whether it is another database. A stored "ORACLE"
            // stays when the answer says "Oracle 19", but is replaced by "HDB". On an empty text
            // substr(0, 1) yields an empty string, so a first value is taken over.
            if (database.substr(0, 1) != reading.facts.dbSystem.substr(0, 1))
                reading.facts.dbSystem = database;
        }
        if (startsWith(line, " * OS-System")) reading.facts.os = fieldValue(line, 21);
        if (startsWith(line, " * IP-Address")) readAddress(line, reading);
    }
    return reading;
}

// Builds one text from two kinds of line. An AS name "PLC1" followed by a module "CPU 315" gives
// "PLC1 / CPU 315"; the module alone gives "(No AS-Name) / CPU 315". The AS name is assigned and
// the module appended, so the AS line has to come first. Unlike readInfoAnswer, no line takes a
// success back, and only "Successfully" counts as a logon.
CheckReading readCheckAnswer(const std::vector<std::string>& lines) {
    CheckReading reading;
    reading.moduleInfo = kNoModuleInfo;
    for (const std::string& line : lines) {
        // Columns 30 to 39 tell a filled name from a bare key, so a line with the key but no name
        // does not count as success.
        const bool named = !trim(cols(line, 30, 39)).empty();
        if (contains(line, "AS Name") && named) {
            reading.success = true;
            reading.moduleInfo = platform::colsFrom(line, 32);
        }
        if (contains(line, "Module Name")) {
            if (named && !reading.success) {
                reading.success = true;
                reading.moduleInfo = "(No AS-Name)";
            }
            reading.moduleInfo += " / " + platform::colsFrom(line, 28);
        }
        if (contains(line, "Successfully")) {
            reading.success = true;
            reading.loggedOn = true;
        }
    }
    return reading;
}

// Runs the tests that need no file first, so a refusal there leaves nothing behind. From
// writeRunProfile on, a working profile exists, and the later exits have to wipe it, either here
// or in runTestProgram.
void systemInfo(app::App& app) {
    prepareTest(app);
    if (trim(profiles::fieldText(app, "Edit01")).empty()) return stopTest(app, "Alias-Name required...");
    if (!credentialsGiven(app)) return stopTest(app, "Username and/or Password missing...");
    if (!libraryUsable(app)) return stopTest(app, app::libraryMissingMessage(app));
    if (!app.ctx.demoActive && sapControlProgramMissing(app)) {
        setBarColour(app, 241, Colour::Gray);
        return stopTest(app, sapControlProgram(app) + " is missing or failed !");
    }
    // Pending edits are saved before the working profile is written. If either step fails, the
    // test ends without a further message.
    if (!profiles::saveIfChanged(app) || !writeRunProfile(app)) return stopTest(app, "");
    const std::string program = testProgram(app, app.ctx.infoProgram);
    if (!programExists(app, program) && !app.ctx.demoActive && !app.ctx.snmpFamily) {
        platform::wipeFile(runProfile(app));
        return stopTest(app, "File \"" + program + "\" is missing... !");
    }
    // On the RFC path, which includes S7, the info program is called with "/Check" instead of
    // "/Info".
    const bool rfc = rfcChosen(app);
    if (!runTestProgram(app, program, rfc ? "/Check" : "/Info")) return stopTest(app, "");

    showAnswer(app);
    ui::Control& pane = control(app, "MessagePane");
    // Overwrites the last line of the answer with the mask. This must happen before
    // readInfoAnswer, which then meets the mask and leaves the stored address alone. The test for
    // an empty pane is needed because back() on an empty vector is undefined.
    if (app.ctx.hideSwitch() && !app.ctx.spsFamily && rfc && !pane.lines.empty())
        pane.lines.back() = kHiddenAddressLine;
    const InfoReading reading = readInfoAnswer(pane.lines, currentFacts(app));
    applyFacts(app, reading);

    colourPane(app);
    if (profiles::profileState(app).changedMark) setBarColour(app, 211, Colour::Maroon);
    app::setBarButton(app, 231, caption::Done, "Close the Info-Messages...", Colour::Maroon);
    if (offersCheckAfterInfo(app, reading.success)) setBarColour(app, 241, Colour::Maroon);
    const std::string family = testFamilyWord(app);
    finishAnswer(app,
                 reading.success ? family + " Info was successfully..." : family + " Information failed...",
                 reading.success);
    platform::wipeFile(resultFile(app));
}

// Follows the path of systemInfo, but asks for neither alias nor credentials beforehand and does
// not save pending edits. The working profile is written from the editor as it stands.
void loginCheck(app::App& app) {
    prepareTest(app);
    if (!libraryUsable(app)) {
        const std::string library =
            app.ctx.hasSwitch("/NCo") ? "SapNCo.Dll/SapNCo_Utils.Dll" : app.ctx.sensorLibrary;
        return stopTest(app, "\"" + library + "\" is missing or failed !");
    }
    if (!writeRunProfile(app)) return stopTest(app, "");
    const std::string program = testProgram(app, app.ctx.checkProgram);
    if (!programExists(app, program) && !app.ctx.demoActive) {
        platform::wipeFile(runProfile(app));
        return stopTest(app, "File \"" + program + "\" is missing !");
    }
    if (!runTestProgram(app, program, "/Check")) return stopTest(app, "");

    showAnswer(app);
    const CheckReading reading = readCheckAnswer(control(app, "MessagePane").lines);
    const bool rfc = rfcChosen(app);
    // A logon is more than a success: a module name alone sets success but proves no credentials.
    // Over RFC it sets abapFlag; any success on another path sets icmFlag further down. Neither
    // flag raises changedMark, only differing credentials do.
    if (reading.loggedOn) {
        if (rfc) profiles::profileState(app).record.abapFlag = true;
        if (credentialsDiffer(app)) profiles::profileState(app).changedMark = true;
    }
    // For S7 devices the module text goes to the field and the record. After an answer without
    // names this is the fallback text of kNoModuleInfo.
    if (app.ctx.spsFamily && profiles::fieldText(app, "Edit06") != reading.moduleInfo) {
        profiles::setFieldText(app, "Edit06", reading.moduleInfo);
        profiles::profileState(app).record.s7Info = reading.moduleInfo;
    }
    if (profiles::profileState(app).changedMark) setBarColour(app, 211, Colour::Maroon);
    loadOutput(app, resultFile(app));
    app::setBarButton(app, 241, caption::Done, "Close the Check-Messages...", Colour::Maroon);
    colourPane(app);
    if (reading.success && !rfc) profiles::profileState(app).record.icmFlag = true;
    const std::string family = testFamilyWord(app);
    finishAnswer(app,
                 reading.success ? family + " Check was successfully..." : family + " Checking failed...",
                 reading.success);
    // The answer file stays on a developer machine or with "/Keep"; systemInfo wipes its own in
    // every case.
    if (!app.developerMachine() && !app.ctx.hasSwitch("/Keep")) platform::wipeFile(resultFile(app));
}

// Closes the answer of whichever button carried "Done". Only info and check release the range
// buttons and clear their selection; for 221 and 251 these stay as they are.
void finishTest(app::App& app, int button) {
    const bool infoOrCheck = button == 231 || button == 241;
    control(app, "Panel034").setVisible(true);
    if (infoOrCheck)
        for (const char* range : kRangeButtons) {
            profiles::setEnabled(app, range, true);
            profiles::setChecked(app, range, false);
        }
    hideAll(app, {"View04", "MessagePane"});
    app::resetHighlights(app);
    setUpTestBar(app);
    // The colours come after setUpTestBar, so that call cannot overrule them.
    if (infoOrCheck) {
        setBarColour(app, 211, Colour::Gray);
        setBarColour(app, 251, Colour::Gray);
    }
    if (button == 221 && sapControlProgramMissing(app)) setBarColour(app, 231, Colour::Gray);
}

// The caption on a button selects the command: 231 starts the info under its own caption and
// closes it under "Done". All four buttons share finishTest, which tells them apart by the number
// passed in; the three tests ignore it.
void wireSystemTests(app::App& app) {
    app.addBarCommand(221, profiles::caption::Ping, [&app](int) { ping(app); });
    app.addBarCommand(231, profiles::caption::Info, [&app](int) { systemInfo(app); });
    app.addBarCommand(241, caption::Check, [&app](int) { loginCheck(app); });
    for (int button : {221, 231, 241, 251})
        app.addBarCommand(button, "Done", [&app](int number) { finishTest(app, number); });
}

}  // namespace q::sensors
