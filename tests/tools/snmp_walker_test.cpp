// "Snmp Walking" against a real snmpd: the OID list it leaves in the trace, read as the OID list
// of the walking screen reads it, matches snmpwalk.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/files.h"
#include "platform/text.h"
#include "snmp_agent.h"

namespace q::test {
namespace {

// The OIDs of the trace's list section: the part of each line from character 18; the section lies
// between the first two parts that begin "--"; parts beginning "-" are skipped; each other part
// holds, after its first ":" and one further character, the OID up to a blank.
std::vector<std::string> oidList(const std::filesystem::path& trace) {
    std::vector<std::string> oids;
    bool inside = false;
    for (const std::string& line : platform::readTextLines(trace).value_or(std::vector<std::string>{})) {
        const std::string part = platform::colsFrom(line, 18);
        if (platform::startsWith(part, "--")) {
            if (inside) break;
            inside = true;
            continue;
        }
        if (!inside || platform::startsWith(part, "-")) continue;
        const std::string rest = part.substr(std::min(part.size(), part.find(':') + 2));
        oids.push_back(rest.substr(0, rest.find(' ')));
    }
    return oids;
}

class SnmpWalker : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(agent_.running()) << "snmpd did not start";
        writeRunProfile(dir_.path(), "SnmTarn", agent_.address(), agent_.community());
    }
    std::vector<std::string> walk(const std::string& parameter) {
        const ProgramRun run = runSnmpProgram("Snmp Walking", dir_.path(), parameter);
        EXPECT_GE(run.lines.size(), 3u);
        if (run.lines.size() >= 3) {
            EXPECT_FALSE(platform::startsWith(run.lines[1], "<Error>")) << run.lines[2];
        }
        return oidList(dir_.path() / "Quandrel.Trc");
    }
    SnmpAgent agent_;
    ScratchDir dir_;
};

TEST_F(SnmpWalker, aWalkOfTheSystemGroupListsWhatSnmpwalkLists) {
    const std::vector<std::string> expected = agent_.walkOids("1.3.6.1.2.1.1");
    ASSERT_GT(expected.size(), 7u);
    EXPECT_EQ(walk("Walk=System"), expected);
    EXPECT_EQ(walk("Walk=1.3.6.1.2.1.1"), expected);
}

TEST_F(SnmpWalker, aV3ProfileWalksWhatSnmpwalkListsAsThatUser) {
    writeRunProfile(dir_.path(), "SnmTarn", agent_.address(), agent_.community(), agent_.user(), agent_.password());
    for (const char* root : {"1.3.6.1.2.1.1", "1.3.6.1.2.1.2"}) {
        SCOPED_TRACE(root);
        const std::vector<std::string> expected = agent_.walkOids(root, SnmpAgent::Access::User);
        ASSERT_GT(expected.size(), 7u);
        EXPECT_EQ(walk("Walk=" + std::string(root)), expected);
    }
}

TEST_F(SnmpWalker, aPageHoldsTwelveOidsFromTheRequestedOne) {
    std::vector<std::string> sequence = agent_.walkOids("1.3.6.1.2.1.1");
    const std::vector<std::string> interfaces = agent_.walkOids("1.3.6.1.2.1.2");
    const std::size_t start = sequence.size() - 5;  // the page runs on into the interfaces
    sequence.insert(sequence.end(), interfaces.begin(), interfaces.end());
    ASSERT_GE(sequence.size(), start + 12);
    const std::vector<std::string> page(sequence.begin() + static_cast<long>(start),
                                        sequence.begin() + static_cast<long>(start) + 12);
    EXPECT_EQ(walk("Oid=" + sequence[start]), page);
    const std::vector<std::string> firstPage(sequence.begin(), sequence.begin() + 12);
    EXPECT_EQ(walk("Raw=."), firstPage);
}

TEST_F(SnmpWalker, aMibWalkListsOnlyNamedObjects) {
    const std::vector<std::string> listed = walk("Mib=IpStates");
    ASSERT_FALSE(listed.empty());
    for (const std::string& oid : listed) EXPECT_TRUE(platform::startsWith(oid, "1.3.6.1.2.1.4.")) << oid;
    const std::vector<std::string> selected = walk("Walk=IpStates,Slct=Out");
    ASSERT_FALSE(selected.empty());
    EXPECT_LT(selected.size(), listed.size());
}

TEST_F(SnmpWalker, aScanCountsTheObjects) {
    const ProgramRun run = runSnmpProgram("Snmp Walking", dir_.path(), "Scan=System,Slct=Error");
    const std::string count = std::to_string(agent_.walkOids("1.3.6.1.2.1.1").size());
    EXPECT_NE(std::find(run.lines.begin(), run.lines.end(),
                        "<Result><Channel>Objects scanned</Channel><Value>" + count + "</Value><Unit>Count</Unit></Result>"),
              run.lines.end());
}

TEST_F(SnmpWalker, anUnknownMibIsAnError) {
    const ProgramRun run = runSnmpProgram("Snmp Walking", dir_.path(), "Mib=NoSuchGroup");
    ASSERT_GE(run.lines.size(), 3u);
    EXPECT_EQ(run.lines[1], "<Error>1</Error>");
}

}  // namespace
}  // namespace q::test
