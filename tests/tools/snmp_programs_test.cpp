// Every SNMP sensor program run as Exec runs it, against a real snmpd; values compared with net-snmp's
// snmpget, answers read back through Quandrel's own result readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/files.h"
#include "platform/text.h"
#include "sensors/answer_lint.h"
#include "sensors/result_answers.h"
#include "sensors/system_info.h"
#include "snmp_agent.h"

namespace q::test {
namespace {

using platform::startsWith;

// Channel name -> value text of a PRTG answer's raw lines.
std::map<std::string, std::string> prtgChannels(const std::vector<std::string>& lines) {
    std::map<std::string, std::string> channels;
    for (const std::string& line : lines) {
        // Both tags must be on the same line, so a line with just one of them is passed over. A
        // name that comes twice keeps its last value and counts once, which lets the size of the
        // map show how many distinct names an answer has.
        const std::size_t name = line.find("<Channel>");
        const std::size_t value = line.find("<Value>");
        if (name == std::string::npos || value == std::string::npos) continue;
        // The 9 and 7 are the lengths of "<Channel>" and "<Value>". In
        // "<Result><Channel>ifMtu</Channel><Value>1500</Value>" name is 8, nameEnd 22 and the key
        // substr(17, 5), "ifMtu"; value is 32, its text starts at 39 and ends before 43, so four
        // characters are taken. Entities are not decoded: names are compared as they stand in the
        // XML.
        const std::size_t nameEnd = line.find('<', name + 9);
        channels[line.substr(name + 9, nameEnd - name - 9)] = line.substr(value + 7, line.find('<', value + 7) - value - 7);
    }
    return channels;
}

// A filter on characters, not a parse: "1500" and "-3.5" pass, while empty text, "12 kB" and "1e5"
// do not.
bool isNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789.-") == std::string::npos;
}

// The reader must take the answer without a format message, a value error or an empty list, and
// PRTG itself would take it as it stands (nothing before the XML, no channel beyond its limit).
void expectReadable(const std::vector<std::string>& lines) {
    // parseAnswer wants one text with CR LF line ends, readPrtgAnswer below wants the separate
    // lines, so the same answer goes through both readers. Comparing with an empty list makes a
    // failure print the findings themselves.
    const sensors::ParsedAnswer parsed = sensors::parseAnswer(platform::joinCrLf(lines), sensors::AnswerFormat::Prtg);
    EXPECT_EQ(sensors::lintAnswer(parsed, sensors::AnswerFormat::Prtg, {}), std::vector<std::string>{});
    sensors::AnswerSetting setting;
    setting.snmp = true;
    const sensors::Answer answer = sensors::readPrtgAnswer(lines, setting);
    // The message after << is evaluated on failure alone, so front() is not reached while the list
    // is empty.
    EXPECT_TRUE(answer.problems.empty()) << answer.problems.front();
    EXPECT_FALSE(answer.valueError);
    // ASSERT leaves this helper but not the test that called it, so a test goes on to its own
    // checks after a failure here.
    ASSERT_FALSE(answer.rows.empty());
    // Column 0 holds the channel name, column 1 the value and column 2 is the one that would say
    // "Error".
    for (const ui::ListRow& row : answer.rows) EXPECT_NE(row.subItems.at(2), "Error") << row.subItems.at(0);
    ASSERT_EQ(answer.texts.size(), 1u);
}

// An error answer as the runner shows it: second line "<Error>", third the text.
void expectErrorAnswer(const std::vector<std::string>& lines) {
    // Must be an ASSERT and come first, since the next two lines index up to lines[2].
    ASSERT_GE(lines.size(), 3u);
    EXPECT_TRUE(startsWith(lines[1], "<Error>"));
    EXPECT_TRUE(startsWith(lines[2], "<Text>Error - ")) << lines[2];
}

// One snmpd serves the whole suite, while gtest builds a new fixture object, and with it a new
// scratch directory and profile, for each test. A test may therefore rewrite its profile without
// touching its neighbours.
class SnmpPrograms : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { agent_ = new SnmpAgent(); }
    static void TearDownTestSuite() {
        delete agent_;
        // Cleared so that no pointer to the deleted agent stays behind in the static member.
        agent_ = nullptr;
    }
    void SetUp() override {
        // A fatal failure in SetUp keeps gtest from running the test body, so no test talks to an
        // agent that did not start.
        ASSERT_TRUE(agent_->running()) << "snmpd did not start";
        // The default profile names no user, which means v2c with the community. "SnmTarn" selects
        // the answers that the PRTG helpers above can read; tests needing another mode, address or
        // user write the profile again.
        writeRunProfile(dir_.path(), "SnmTarn", agent_->address(), agent_->community());
    }
    ProgramRun run(const std::string& program, const std::string& parameter) {
        return runSnmpProgram(program, dir_.path(), parameter);
    }
    // Cuts the column and the dot after it from the first OID walked: for column
    // "1.3.6.1.2.1.2.2.1.2" and OID "1.3.6.1.2.1.2.2.1.2.1" the result is "1". An index of several
    // parts comes back whole, and an empty table gives "".
    std::string first(const std::string& column) const {  // index of a table's first row
        const std::vector<std::string> oids = agent_->walkOids(column);
        return oids.empty() ? "" : oids.front().substr(column.size() + 1);
    }
    // Static because SetUpTestSuite runs before any fixture object exists.
    static SnmpAgent* agent_;
    ScratchDir dir_;
};

SnmpAgent* SnmpPrograms::agent_ = nullptr;

// Every program with its catalogue sample: a readable answer whose named channel carries
// the value snmpget gives (or, for counters, a number).
struct Case {
    const char* program;
    const char* parameter;
    const char* channel;  // a channel the answer must carry ("" for none in particular)
    const char* oid;      // whose value the channel must show ("" for a number only)
};

TEST_F(SnmpPrograms, answersCarryTheAgentsValues) {
    // Interfaces, storages and devices differ from machine to machine, so the rows to compare are
    // taken from the agent. The index goes into the parameters and OIDs of the table below, the
    // name into its expected channels.
    const std::string ifIndex = first("1.3.6.1.2.1.2.2.1.2");
    const std::string ifName = agent_->get("1.3.6.1.2.1.2.2.1.2." + ifIndex);
    const std::string storage = first("1.3.6.1.2.1.25.2.3.1.3");
    const std::string storageName = agent_->get("1.3.6.1.2.1.25.2.3.1.3." + storage);
    const std::string device = first("1.3.6.1.2.1.25.3.2.1.3");
    const std::string deviceName = agent_->get("1.3.6.1.2.1.25.3.2.1.3." + device);
    // An empty name would reach the table as channel "", which stands for "none in particular",
    // and the check of that case would be skipped without a word.
    ASSERT_FALSE(ifName.empty());
    ASSERT_FALSE(storageName.empty());
    // The port snmpd itself listens on is sure to be in its UDP table while the test runs.
    const std::string udpPort = "Port " + std::to_string(agent_->port());
    // clang-format off
    const std::vector<std::tuple<std::string, std::string, std::string, std::string>> cases = {
        {"Snmp SysInfo",    "",                         "Interfaces",               "1.3.6.1.2.1.2.1.0"},
        {"Snmp SysCheck",   "",                         "Agent reachable",          ""},
        {"Snmp SysEntries", "Mib=.",                    "ifNumber.0",               "1.3.6.1.2.1.2.1.0"},
        {"Snmp SysEntries", "Mib=IpStates,Cnt=100",     "ipDefaultTTL.0",           "1.3.6.1.2.1.4.2.0"},
        {"Snmp Interfaces", "Slct=All,Speed,Data",      ifName,                     "1.3.6.1.2.1.2.2.1.5." + ifIndex},
        {"Snmp Interfaces", "Slct=All,Input",           ifName,                     ""},
        {"Snmp Interfaces", "Slct=All,Output,Data",     ifName,                     ""},
        {"Snmp Interface",  "Idx=" + ifIndex + ",Slct=All", "ifMtu",                "1.3.6.1.2.1.2.2.1.4." + ifIndex},
        {"Snmp IFaceFlds",  "Fld=OutErrors,Slct=All",   ifName + " OutErrors",      ""},
        {"Snmp IFaceFlds",  "Fld=Mtu,Slct=All",         ifName + " Mtu",            "1.3.6.1.2.1.2.2.1.4." + ifIndex},
        {"Snmp IcmpStates", "Slct=All",                 "icmpInMsgs",               ""},
        {"Snmp IpStates",   "Slct=All",                 "ipForwarding",             "1.3.6.1.2.1.4.1.0"},
        {"Snmp Snmpstates", "Slct=All",                 "snmpEnableAuthenTraps",    "1.3.6.1.2.1.11.30.0"},
        {"Snmp TcpStates",  "Slct=All",                 "tcpRtoAlgorithm",          "1.3.6.1.2.1.6.1.0"},
        {"Snmp UdpStates",  "Slct=All",                 "udpInDatagrams",           ""},
        {"Snmp UdpPorts",   "Slct=All",                 udpPort,                    ""},
        {"Snmp UdpPorts",   "State=1,States",           udpPort,                    ""},
        {"Snmp Devices",    "Slct=All",                 deviceName,                 "1.3.6.1.2.1.25.3.2.1.5." + device},
        {"Snmp Devices",    "States",                   deviceName,                 ""},
        {"Snmp Storages",   "Slct=All,Size",            storageName,                ""},
        {"Snmp Storages",   "Slct=All,Usage",           "",                         ""},
        {"Snmp Storages",   "Slct=All,Used",            storageName,                ""},
        {"Snmp Storage",    "Idx=" + storage + ",Slct=All", "Allocation Units",     "1.3.6.1.2.1.25.2.3.1.4." + storage},
        {"Snmp StorFlds",   "Fld=StorageSize,Slct=All", storageName + " StorageSize", "1.3.6.1.2.1.25.2.3.1.5." + storage},
        {"Snmp Processes",  "Slct=snmp",                "snmpd",                    ""},
        {"Snmp Processes",  "Slct=snmp,Mem",            "snmpd",                    ""},
        {"Snmp Processes",  "Slct=snmp,Cpu",            "snmpd",                    ""},
        {"Snmp Processes",  "Slct=Snmp,Cpu,State",      "snmpd",                    ""},
        {"Snmp WrkStatn",   "Slct=All",                 "hrMemorySize",             "1.3.6.1.2.1.25.2.2.0"},
        {"Snmp MibGrps",    "Mib=Storage,Idx=" + storage, "hrStorageAllocationUnits", "1.3.6.1.2.1.25.2.3.1.4." + storage},
        {"Snmp MibGrps",    "Mib=1.3.6.1.2.1.1.9.1.2,Idx=1", "Group Entries",       ""},
        {"Snmp MibFields",  "Mib=Storage,Fld=StorageSize", storageName + " StorageSize", "1.3.6.1.2.1.25.2.3.1.5." + storage},
    };
    // clang-format on
    for (const auto& [program, parameter, channel, oid] : cases) {
        SCOPED_TRACE(program + " " + parameter);
        const ProgramRun answer = run(program, parameter);
        expectReadable(answer.lines);
        const std::map<std::string, std::string> channels = prtgChannels(answer.lines);
        // In the test body an ASSERT ends the whole test, so the cases after a failing one are not
        // run.
        ASSERT_FALSE(channels.empty());
        // Holds for all channels of the answer, not just for the one the case names.
        for (const auto& [name, value] : channels) EXPECT_TRUE(isNumber(value)) << name << " = " << value;
        if (channel.empty()) continue;
        // Checked before at() below, which would otherwise throw for a missing channel instead of
        // naming it.
        ASSERT_TRUE(channels.count(channel)) << "no channel " << channel;
        if (!oid.empty()) {
            // The agent is asked after the program has finished, so an OID belongs in the table
            // only if its value holds still between the two requests, as an MTU or a size does.
            // Moving counters leave it empty and are checked as numbers above. The comparison is
            // of text, so the program must also write the number as snmpget does.
            EXPECT_EQ(channels.at(channel), agent_->get(oid));
        }
    }
}

// Objects a Linux agent does not have give the error answer, never an empty one.
TEST_F(SnmpPrograms, missingObjectsGiveAnErrorAnswer) {
    // clang-format off
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Snmp EgpStates", "1.3.6.1.2.1.8.1.0"},
        {"Snmp Services",  "1.3.6.1.4.1.77.1.2.3.1.1"},
        {"Snmp Accounts",  "1.3.6.1.4.1.77.1.2.25.1.1"},
        {"Snmp PrtQueues", "1.3.6.1.4.1.77.1.2.29.1.1"},
    };
    // clang-format on
    for (const auto& [program, oid] : cases) {
        SCOPED_TRACE(program);
        // The premise of the test: neither a walk nor a get finds the object. On a machine whose
        // agent does have it, the test stops here with that message rather than blaming the
        // program.
        ASSERT_TRUE(agent_->walkOids(oid).empty() && agent_->get(oid).empty()) << "the agent has " << oid;
        expectErrorAnswer(run(program, "Slct=All").lines);
    }
}

// Four ways to end up with no rows: a selection text no interface matches, an unknown field, an
// index without a row, and a subtree the agent does not have. Each must be reported as an error,
// because an empty answer would look like a successful run.
TEST_F(SnmpPrograms, selectionsThatMatchNothingAreErrors) {
    expectErrorAnswer(run("Snmp Interfaces", "Slct=NoSuchInterfaceAnywhere,Input").lines);
    expectErrorAnswer(run("Snmp IFaceFlds", "Fld=NoSuchField,Slct=All").lines);
    expectErrorAnswer(run("Snmp Interface", "Idx=99999,Slct=All").lines);
    expectErrorAnswer(run("Snmp SysEntries", "Mib=1.3.6.1.4.1.99999.1.1.0,Cnt=1000").lines);
}

// The sensor run answers what the monitor reads, no more; the editor's info run carries the
// system description.
TEST_F(SnmpPrograms, theSysInfoAnswerCarriesTheSystemDescription) {
    const ProgramRun answer = run("Snmp SysInfo", "");
    EXPECT_EQ(answer.lines.front(), "<Prtg>");
    // Compared as a prefix that ends at the opening bracket, so what follows it is left open.
    // 1.3.6.1.2.1.1.5.0 is sysName; the address stands without its port.
    const std::string title = "<Text>Snmp SysInfo: 127.0.0.1, " + agent_->get("1.3.6.1.2.1.1.5.0") + " (";
    EXPECT_NE(std::find_if(answer.lines.begin(), answer.lines.end(),
                           [&](const std::string& line) { return startsWith(line, title); }),
              answer.lines.end());
    const std::string descr = agent_->get("1.3.6.1.2.1.1.1.0");
    // Stays false if no line begins with "* SysDescr", so a missing line fails like a wrong one.
    // The text is cut after the first ": ", which keeps any later ": " inside the description.
    bool found = false;
    for (const std::string& line : runSnmpProgramWith("Snmp SysInfo", dir_.path(), {"Quandrel.Prf", "/Info"}).lines)
        if (startsWith(line, "* SysDescr")) found = line.substr(line.find(": ") + 2) == descr;
    EXPECT_TRUE(found) << descr;
}

// A PRTG answer stays within what PRTG takes: at most 50 channels (the text says how many there
// were), names made unique, decimals marked as floats.
TEST_F(SnmpPrograms, prtgAnswersStayWithinWhatPrtgTakes) {
    const ProgramRun many = run("Snmp SysEntries", "Mib=IpStates,Cnt=100");
    expectReadable(many.lines);
    // prtgChannels folds equal names into one entry, so a count of 50 also proves that the 50
    // names differ. Had two channels shared a name, the map would hold 49.
    EXPECT_EQ(prtgChannels(many.lines).size(), 50u);
    EXPECT_TRUE(std::any_of(many.lines.begin(), many.lines.end(),
                            [](const std::string& line) { return line.find(", first 50 of ") != std::string::npos; }));
    // Storage sizes bring decimals into the answer, and at least one channel has to carry the
    // float mark for them.
    const ProgramRun storages = run("Snmp Storages", "Slct=All,Size");
    expectReadable(storages.lines);
    EXPECT_TRUE(std::any_of(storages.lines.begin(), storages.lines.end(),
                            [](const std::string& line) { return line.find("<Float>1</Float>") != std::string::npos; }));
}

// The info and check runs of the profile editor, read by its own readers.
TEST_F(SnmpPrograms, infoAndCheckRunsSucceed) {
    std::vector<std::string> loaded;
    // The readers get the lines with one blank in front, here and for the check run below.
    for (const std::string& line : runSnmpProgramWith("Snmp SysInfo", dir_.path(), {"Quandrel.Prf", "/Info"}).lines)
        loaded.push_back(" " + line);
    const sensors::InfoReading info = sensors::readInfoAnswer(loaded, {});
    EXPECT_TRUE(info.success);
    EXPECT_EQ(info.facts.snmpHeader, agent_->get("1.3.6.1.2.1.1.1.0"));
    // Emptied so that readCheckAnswer sees the lines of the check run alone and not those of the
    // info run before.
    loaded.clear();
    for (const std::string& line : runSnmpProgramWith("Snmp SysCheck", dir_.path(), {"Quandrel.Prf", "/Check"}).lines)
        loaded.push_back(" " + line);
    EXPECT_TRUE(sensors::readCheckAnswer(loaded).success);
}

// Orion and WhatsUp Gold modes get their own line formats, which their readers take.
TEST_F(SnmpPrograms, otherMonitorsGetTheirFormats) {
    sensors::AnswerSetting setting;
    setting.snmp = true;
    for (const char* mode : {"SnmHalvo", "SnmMirt"}) {
        SCOPED_TRACE(mode);
        // Replaces the profile from SetUp. Program and parameter stay the same in both rounds, so
        // the mode word alone decides the format of the answer.
        writeRunProfile(dir_.path(), mode, agent_->address(), agent_->community());
        const ProgramRun answer = run("Snmp IpStates", "Slct=All");
        // The mode is wrapped in a std::string because == between two const char* compares
        // addresses, not text.
        const sensors::Answer read = std::string(mode) == "SnmHalvo" ? sensors::readOrionAnswer(answer.lines, setting)
                                                                    : sensors::readWhatsUpAnswer(answer.lines, setting);
        EXPECT_TRUE(read.problems.empty());
        EXPECT_FALSE(read.valueError);
        // Must stop the test when there are no rows, as front() is called on them below.
        ASSERT_FALSE(read.rows.empty());
        if (std::string(mode) == "SnmHalvo") {
            EXPECT_EQ(read.rows.size(), 10u);  // Orion takes ten statistics at most
        }
        // Both formats have to keep the order of the group, with ipForwarding first, its name in
        // column 0 and its value in column 1.
        EXPECT_EQ(read.rows.front().subItems.at(0), "ipForwarding");
        EXPECT_EQ(read.rows.front().subItems.at(1), agent_->get("1.3.6.1.2.1.4.1.0"));
    }
}

TEST_F(SnmpPrograms, aCallWithoutAValidStampIsRefused) {
    // The third stamp is a current one, but made for "Snmp SysInfo" and handed to "Snmp IpStates":
    // a stamp has to fit the program as well as the time.
    for (const std::string& stamp : {std::string("#1"), std::string("12345"), callStampNow("Snmp SysInfo")}) {
        SCOPED_TRACE(stamp);
        expectErrorAnswer(runSnmpProgramWith("Snmp IpStates", dir_.path(), {"Quandrel.Prf", "Slct=All", stamp}).lines);
    }
}

TEST_F(SnmpPrograms, anUnreachableAgentGivesAnErrorAnswerWithinTheTimeout) {
    // Replaces the agent's address by a local port that was free a moment ago, so no agent answers
    // there.
    writeRunProfile(dir_.path(), "SnmTarn", "127.0.0.1:" + std::to_string(freeUdpPort()), agent_->community());
    for (const char* program : {"Snmp IpStates", "Snmp Interfaces", "Snmp Walking"}) {
        SCOPED_TRACE(program);
        // The walker takes its start from "Walk=", the sensor programs their selection from
        // "Slct=".
        const ProgramRun answer = run(program, std::string(program) == "Snmp Walking" ? "Walk=." : "Slct=All");
        expectErrorAnswer(answer.lines);
        EXPECT_NE(answer.lines[2].find("Timeout"), std::string::npos) << answer.lines[2];
        // One second and one retry come to about two seconds of waiting; the rest of the ten is
        // room for starting the program on a slow machine.
        EXPECT_LT(answer.seconds, 10.0);  // one second and one retry, never a hang
    }
}

TEST_F(SnmpPrograms, aWrongCommunityIsNoAccess) {
    // The added "x" makes sure the community differs from the agent's, whatever that one is.
    writeRunProfile(dir_.path(), "SnmTarn", agent_->address(), agent_->community() + "x");
    expectErrorAnswer(run("Snmp SysCheck", "").lines);
}


// A profile with a user asks as that SNMPv3 user (authPriv, SHA and AES from the password); one
// without keeps v2c with the community. Both answer what net-snmp's snmpget answers.
TEST_F(SnmpPrograms, aProfileWithAUserAsksAsThatV3User) {
    const std::string ifIndex = first("1.3.6.1.2.1.2.2.1.2");
    // clang-format off
    const std::vector<std::tuple<std::string, std::string, std::string, std::string>> cases = {
        {"Snmp IpStates",   "Slct=All",                     "ipDefaultTTL",  "1.3.6.1.2.1.4.2.0"},
        {"Snmp TcpStates",  "Slct=All",                     "tcpRtoAlgorithm", "1.3.6.1.2.1.6.1.0"},
        {"Snmp WrkStatn",   "Slct=All",                     "hrMemorySize",  "1.3.6.1.2.1.25.2.2.0"},
        {"Snmp Interface",  "Idx=" + ifIndex + ",Slct=All", "ifMtu",         "1.3.6.1.2.1.2.2.1.4." + ifIndex},
        {"Snmp SysEntries", "Mib=.",                        "ifNumber.0",    "1.3.6.1.2.1.2.1.0"},
    };
    // clang-format on
    for (const bool v3 : {true, false}) {
        writeRunProfile(dir_.path(), "SnmTarn", agent_->address(), agent_->community(), v3 ? agent_->user() : "",
                        v3 ? agent_->password() : "");
        for (const auto& [program, parameter, channel, oid] : cases) {
            SCOPED_TRACE(program + " " + parameter + (v3 ? " v3" : " v2c"));
            const ProgramRun answer = run(program, parameter);
            expectReadable(answer.lines);
            const std::map<std::string, std::string> channels = prtgChannels(answer.lines);
            ASSERT_TRUE(channels.count(channel)) << "no channel " << channel;
            // The expected value is fetched with the same kind of access as the program used, so
            // that both see the agent through the same rights.
            EXPECT_EQ(channels.at(channel), agent_->get(oid, v3 ? SnmpAgent::Access::User : SnmpAgent::Access::Community));
        }
        // Equal values do not tell which version was spoken, so the trace has to. Its first line
        // must come from this round: a trace that was merely continued would still have the v3
        // line in front during the v2c round.
        const std::vector<std::string> trace = platform::readTextLines(dir_.path() / "Quandrel.Trc").value();
        const std::string version = v3 ? "Version 3, User " + agent_->user() : "Version 2c";
        EXPECT_NE(trace.front().find(version), std::string::npos) << trace.front();
    }
}

// A user without a password asks as that v3 user without authentication or privacy.
TEST_F(SnmpPrograms, aUserWithoutPasswordAsksWithoutAuthentication) {
    // An empty password together with a user is a valid profile and not a fallback to the
    // community. The values would be the same either way, so the trace line checked below is what
    // tells the two apart.
    writeRunProfile(dir_.path(), "SnmTarn", agent_->address(), agent_->community(), agent_->openUser(), "");
    const ProgramRun answer = run("Snmp IpStates", "Slct=All");
    expectReadable(answer.lines);
    EXPECT_EQ(prtgChannels(answer.lines)["ipDefaultTTL"], agent_->get("1.3.6.1.2.1.4.2.0"));
    const std::vector<std::string> trace = platform::readTextLines(dir_.path() / "Quandrel.Trc").value();
    EXPECT_NE(trace.front().find("Version 3, User " + agent_->openUser()), std::string::npos) << trace.front();
}

// The info run names the v3 access; neither answer nor trace shows the password.
TEST_F(SnmpPrograms, theV3PasswordStaysOutOfAnswersAndTraces) {
    writeRunProfile(dir_.path(), "SnmTarn", agent_->address(), agent_->community(), agent_->user(), agent_->password());
    std::vector<std::string> loaded;
    for (const std::string& line : runSnmpProgramWith("Snmp SysInfo", dir_.path(), {"Quandrel.Prf", "/Info"}).lines)
        loaded.push_back(" " + line);
    const sensors::InfoReading info = sensors::readInfoAnswer(loaded, {});
    EXPECT_TRUE(info.success);
    EXPECT_EQ(info.facts.snmpHeader, agent_->get("1.3.6.1.2.1.1.1.0", SnmpAgent::Access::User));
    // The blank before the star is the one added while loading. The line must be the last of the
    // run.
    EXPECT_EQ(loaded.back(), " * Snmp-Access Successfully, Version 3, User " + agent_->user());
    // Run for the files it leaves in the directory; its answer is not looked at.
    run("Snmp Walking", "Walk=System");
    for (const char* file : {"Quandrel.Trc", "Quandrel.Wxx"}) {
        const std::vector<std::string> lines = platform::readTextLines(dir_.path() / file).value();
        // Without this an empty file would pass, as the loop below would have nothing to check.
        ASSERT_FALSE(lines.empty()) << file;
        for (const std::string& line : lines) EXPECT_EQ(line.find(agent_->password()), std::string::npos) << line;
    }
}

// Credentials the agent refuses, a password net-snmp cannot key and an agent that is not there
// give the error answer, within the timeout, naming the reason.
TEST_F(SnmpPrograms, v3AccessThatFailsGivesAnErrorAnswer) {
    // Each row has one thing wrong: password, user name, password length or address. The last row
    // keeps valid credentials, so that its timeout can come from the address alone, and "1234567"
    // is one character short of the eight required.
    const std::string unreachable = "127.0.0.1:" + std::to_string(freeUdpPort());
    // clang-format off
    const std::vector<std::tuple<std::string, std::string, std::string, std::string>> cases = {
        {agent_->address(), agent_->user(),        agent_->password() + "x", "Authentication failure"},
        {agent_->address(), agent_->user() + "x",  agent_->password(),       "Unknown user name"},
        {agent_->address(), agent_->user(),        "1234567",                "shorter than 8 Characters"},
        {unreachable,       agent_->user(),        agent_->password(),       "Timeout, no Response of the Snmp-Agent"},
    };
    // clang-format on
    for (const auto& [address, user, password, reason] : cases) {
        // Names address, user and reason, which is enough to tell the rows apart without printing
        // the password.
        SCOPED_TRACE(address + " " + user + " " + reason);
        writeRunProfile(dir_.path(), "SnmTarn", address, agent_->community(), user, password);
        // A check run without parameter and a walk must both report the same reason.
        for (const char* program : {"Snmp SysCheck", "Snmp Walking"}) {
            const ProgramRun answer = run(program, std::string(program) == "Snmp Walking" ? "Walk=System" : "");
            expectErrorAnswer(answer.lines);
            EXPECT_NE(answer.lines[2].find(reason), std::string::npos) << answer.lines[2];
            EXPECT_LT(answer.seconds, 10.0);
        }
    }
}

// A scrambled password that fails its check is no v3 access without a password.
TEST_F(SnmpPrograms, aDamagedV3PasswordIsRefused) {
    // Starts from a complete, valid v3 profile, so the password line replaced below is the only
    // thing that differs from a working one.
    writeRunProfile(dir_.path(), "SnmTarn", agent_->address(), agent_->community(), agent_->user(), agent_->password());
    const std::filesystem::path profile = dir_.path() / "Quandrel.Prf";
    std::vector<std::string> lines = platform::readTextLines(profile).value();
    const auto password = std::find_if(lines.begin(), lines.end(),
                                       [](const std::string& line) { return startsWith(line, "Password...: "); });
    // Ends the test if the profile has no such line, since the assignment below writes through the
    // iterator.
    ASSERT_NE(password, lines.end());
    *password = "Password...: " + std::string(24, 'Q');
    ASSERT_TRUE(platform::writeTextLines(profile, lines));
    const ProgramRun answer = run("Snmp SysCheck", "");
    expectErrorAnswer(answer.lines);
    // The reason names user and profile, which shows that the stored password itself was turned
    // down. Treating it as empty would instead ask as in
    // aUserWithoutPasswordAsksWithoutAuthentication.
    EXPECT_NE(answer.lines[2].find("Password of Snmp-User " + agent_->user() + " in Profile Quandrel.Prf is invalid"),
              std::string::npos)
        << answer.lines[2];
}
}  // namespace
}  // namespace q::test
