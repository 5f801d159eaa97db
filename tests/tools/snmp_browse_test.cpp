// Walking a real snmpd through the program as a user does, with the script driver: a raw walk's
// OID list paged forwards and back, a raw walk from an OID row, a walk from an OID marked in the
// trace, and the MIB entry of a "Snmp SysEntries" row walked; the OIDs and values as snmpwalk and
// snmpget report them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "platform/files.h"
#include "platform/process.h"
#include "platform/text.h"
#include "snmp_agent.h"

namespace q::test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using platform::startsWith;

// Empty parts in the middle are kept, but a separator at the end adds none: "a\n\nb\n" gives "a",
// "" and "b". Empty text gives no parts at all.
Lines split(const std::string& text, char separator) {
    Lines parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

// Each test gets its own agent and directory. Every drive() call starts the program anew, so a
// later script has to repeat the clicks and selections it builds on; what carries over between
// calls is the content of the directory.
class SnmpBrowse : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against an
        // agent that is down.
        ASSERT_TRUE(agent_.running()) << "snmpd did not start";
        // The SNMP programs lie in the program directory under their names, as installed.
        for (const auto& entry : fs::directory_iterator(QUANDREL_SNMP_BIN_DIR))
            fs::create_symlink(fs::absolute(entry.path()), dir_.path() / entry.path().filename());
        // The host name includes the agent's port, as snmpd listens on a free port here and not on
        // the standard one.
        platform::writeTextLines(
            dir_.path() / "Agent.N01",
            {"Alias-Name.: Agent.N01", "Hostname...: " + agent_.address(), "Alias......: Agent",
             "Sysnr......: 01", "Device.....: Unix", "Community..: " + agent_.community()});
        // drive() starts the driver directly and not through runDriver(), so the lock directory
        // has to be set here for the child to inherit. The next test's SetUp overwrites it.
        setenv("QUANDREL_LOCK_DIR", dir_.path().c_str(), 1);
    }

    // The driver's output for `script`, run after the profile is opened on the command screen.
    std::string drive(const std::string& script) {
        const fs::path scriptFile = dir_.path() / "script.txt";
        // "close" is appended straight after the script, so a script must end with a line break;
        // otherwise its last command and "close" would become one line.
        platform::writeTextLines(
            scriptFile,
            split("start /SnmpTarn\nclick menu1\nselect View01 0\nclick 121\n" + script + "close", '\n'));
        const fs::path out = dir_.path() / "out.txt";
        platform::SystemProcesses().runAndWait(
            QUANDREL_DRIVE, {"--dir", dir_.path().string(), scriptFile.string()}, dir_.path(), out);
        std::string text;
        for (const std::string& line : platform::readTextLines(out).value_or(Lines{})) text += line + "\n";
        return text;
    }

    // The index of the first sensor row of range 1 with `caption` whose description begins `text`.
    std::string sensorRow(const std::string& caption, const std::string& text) {
        for (const std::string& line : split(drive("click Radio01\nrows View02\n"), '\n')) {
            const Lines cells = split(line, '\t');
            // The cells are tab separated: 0 is the row index that "select" takes, 2 the caption
            // and 3 the description. Shorter lines, such as other output of the driver, are passed
            // over.
            if (cells.size() > 3 && cells[2] == caption && startsWith(cells[3], text)) return cells[0];
        }
        // A fatal assertion cannot be used in a function that returns a value. The test is marked
        // as failed and goes on with row 0.
        ADD_FAILURE() << caption << " " << text << " is not listed";
        return "0";
    }

    // The blocks of output between "--" marker lines the script prints with `get Form`.
    static Lines sections(const std::string& out) {
        // The list starts with one block for whatever comes before the first marker, so n markers
        // give n + 1 blocks. Marker lines themselves are dropped: "a", "Form x", "b" gives "a\n"
        // and "b\n".
        Lines found(1);
        for (const std::string& line : split(out, '\n')) {
            if (startsWith(line, "Form "))
                found.emplace_back();
            else
                found.back() += line + "\n";
        }
        return found;
    }

    static Lines oidColumn(const std::string& rows) {
        Lines oids;
        for (const std::string& line : split(rows, '\n')) {
            const Lines cells = split(line, '\t');
            // Rows with another second cell are left out, so the result holds the OIDs alone, in
            // the order listed.
            if (cells.size() > 2 && cells[1] == "37") oids.push_back(cells[2]);
        }
        return oids;
    }

    SnmpAgent agent_;
    ScratchDir dir_;
};

TEST_F(SnmpBrowse, RawWalkPagesForwardAndBackLikeSnmpwalk) {
    // A raw walk runs on from one group into the next, whereas snmpwalk stops at the end of the
    // group it is given. The expected sequence is therefore joined from four walks in ascending
    // OID order.
    Lines sequence = agent_.walkOids("1.3.6.1.2.1.1");
    for (const char* group : {"1.3.6.1.2.1.2", "1.3.6.1.2.1.3", "1.3.6.1.2.1.4"}) {
        const Lines more = agent_.walkOids(group);
        sequence.insert(sequence.end(), more.begin(), more.end());
    }
    // The third page covers the entries 22 to 33, so page(22) needs at least 34 of them; with
    // fewer it would read past the end.
    ASSERT_GE(sequence.size(), 34u);
    // A page has 12 rows and shares one with its neighbour: the pages are 0 to 11, 11 to 22 and 22
    // to 33, hence the starting points 0, 11 and 22 below.
    const auto page = [&](std::size_t first) {
        return Lines(sequence.begin() + static_cast<long>(first),
                     sequence.begin() + static_cast<long>(first) + 12);
    };
    const std::string raw = sensorRow("Snmp Walking", "Walking through Snmp by Raw");
    // The script goes forward through three pages and then clicks "Prev" three times, one more
    // than there are earlier pages, to reach the edge case. Each "get Form" starts a new block,
    // and the nine of them give the ten parts checked below.
    const std::string out = drive("click Radio01\nselect View02 " + raw +
                                  "\ntype Combo01 \" Raw=.\"\nclick 211\nclick 251\nget 251\nclick 251\n"
                                  "get Form\nrows View091\nget Form\nget 241\nget 251\nitems Combo01\n"
                                  "click 251\nget Form\nrows View091\nget Form\nget 241\n"
                                  "click 251\nget Form\nrows View091\n"
                                  "click 241\nget Form\nrows View091\n"
                                  "click 241\nget Form\nrows View091\n"
                                  "click 241\nget Form\nrows View091\nget Form\nget 241\nitems Combo01\n");
    const Lines parts = sections(out);
    // The checks below index up to parts[9], so a wrong count must stop the test here.
    ASSERT_EQ(parts.size(), 10u) << out;
    EXPECT_NE(parts[0].find("Label251 kind=BarButton visible=1 enabled=1 caption=\"OID-s\""),
              std::string::npos)
        << parts[0];
    EXPECT_EQ(oidColumn(parts[1]), page(0));
    // The first page of a raw walk: "Prev" inactive, "Next" active, its start OID recorded.
    EXPECT_NE(parts[2].find("caption=\"Prev\" hint=\"Walk to previous Entries...\" colour=gray"),
              std::string::npos)
        << parts[2];
    EXPECT_NE(parts[2].find("caption=\"Next\" hint=\"Walk to next Entries...\" colour=maroon"),
              std::string::npos);
    EXPECT_NE(parts[2].find(" *\n Oid=" + sequence[0] + "\n"), std::string::npos) << parts[2];
    // Each page starts at the last OID of the one before.
    EXPECT_EQ(oidColumn(parts[3]), page(11));
    EXPECT_NE(parts[4].find("caption=\"Prev\" hint=\"Walk to previous Entries...\" colour=maroon"),
              std::string::npos);
    EXPECT_EQ(oidColumn(parts[5]), page(22));
    EXPECT_EQ(oidColumn(parts[6]), page(11));
    EXPECT_EQ(oidColumn(parts[7]), page(0));
    // "Prev" on the first recorded page stays there and goes inactive.
    EXPECT_EQ(oidColumn(parts[8]), page(0));
    EXPECT_NE(parts[9].find("colour=gray"), std::string::npos) << parts[9];
    // Going back does not remove the recorded starts: all three are still listed, in page order,
    // after the return to the first page.
    EXPECT_NE(
        parts[9].find(" Oid=" + sequence[0] + "\n Oid=" + sequence[11] + "\n Oid=" + sequence[22] + "\n"),
        std::string::npos)
        << parts[9];
}

TEST_F(SnmpBrowse, RawWalkFromAnOidRowAndWalkFromAMarkedOid) {
    const Lines system = agent_.walkOids("1.3.6.1.2.1.1");
    ASSERT_GT(system.size(), 6u);
    const std::string raw = sensorRow("Snmp Walking", "Walking through Snmp by Raw");
    const std::string walk = sensorRow("Snmp Walking", "Walking through the Snmp-Data");
    // Two ways to pick a starting OID are tried in one run: a double click on row 4 of a raw
    // listing, and a double click on OID text marked in the message pane. The four "get Form"
    // markers give five parts, with 1 and 2 for the row and 3 and 4 for the mark.
    const std::string out =
        drive("click Radio01\nselect View02 " + raw +
              "\ntype Combo01 \" Raw=.\"\nclick 211\nclick 251\nclick 251\n"
              "dblclick View091 4\nget Form\nget Combo01\nclick 251\nclick 251\nget Form\n"
              "rows View091\n"
              "click Radio01\nselect View02 " +
              walk +
              "\ntype Combo01 \" Walk=1.3.6.1.2.1.1,Slct=sys\"\nclick 211\nclick 251\n"
              "mark MessagePane " +
              system[2] +
              "\ndblclick MessagePane\nget Form\n"
              "get Combo01\nclick 251\nclick 251\nget Form\nrows View091\n");
    const Lines parts = sections(out);
    ASSERT_EQ(parts.size(), 5u) << out;
    // Rows count from 0 and the raw walk begins with the system group, so row 4 is system[4].
    EXPECT_NE(parts[1].find("caption=\" Raw=" + system[4] + "\""), std::string::npos) << parts[1];
    const Lines fromRow = oidColumn(parts[2]);
    ASSERT_FALSE(fromRow.empty()) << parts[2];
    // The new walk includes the OID it starts from instead of beginning with the one after it.
    EXPECT_EQ(fromRow.front(), system[4]);
    // The marked OID replaces the one in the typed text, while ",Slct=sys" after it is kept.
    EXPECT_NE(parts[3].find("caption=\" Walk=" + system[2] + ",Slct=sys\""), std::string::npos) << parts[3];
    const Lines fromMark = oidColumn(parts[4]);
    ASSERT_FALSE(fromMark.empty()) << parts[4];
    for (const std::string& oid : fromMark) EXPECT_TRUE(startsWith(oid, system[2])) << oid;
}

TEST_F(SnmpBrowse, MibEntryOfASysEntriesRowIsWalkedWithItsValue) {
    const std::string entries = sensorRow("Snmp SysEntries", "System-Entries");
    const std::string out = drive("click Radio01\nselect View02 " + entries +
                                  "\ntype Combo01 \" Mib=IpStates\"\nclick 211\nget Form\nrows View07\n");
    // This first run just finds the row number of the entry; the second run below selects it by
    // that number. The -1 remains when no row matches and is caught by the assertion.
    int row = -1;
    for (const std::string& line : split(sections(out).back(), '\n')) {
        const Lines cells = split(line, '\t');
        if (cells.size() > 3 && cells[3] == "ipDefaultTTL.0") row = std::stoi(cells[0]);
    }
    ASSERT_GE(row, 0) << out;
    // Four markers give five parts: the state after selecting the row, the walk's entry, the
    // walked rows, and the listing after the way back.
    const std::string walked =
        drive("click Radio01\nselect View02 " + entries +
              "\ntype Combo01 \" Mib=IpStates\"\nclick 211\nselect View07 " + std::to_string(row) +
              "\nget Form\nget 231\nclick 231\nget Form\nrows View03\n"
              "get Combo01\nclick 251\nclick 251\nget Form\nrows View091\nclick 211\nget Form\n"
              "rows View03\nget Combo01\n");
    const Lines parts = sections(walked);
    ASSERT_EQ(parts.size(), 5u) << walked;
    EXPECT_NE(parts[1].find("caption=\"ShwMib\""), std::string::npos) << parts[1];
    EXPECT_NE(parts[2].find("Snmp Walking"), std::string::npos) << parts[2];
    EXPECT_NE(parts[2].find("caption=\" Walk=1.3.6.1.2.1.4.2.0\""), std::string::npos) << parts[2];
    // The expected value comes from the agent itself, not from a constant, since it depends on the
    // machine. It must not be empty, or an empty cell would pass as a match.
    const std::string ttl = agent_.get("1.3.6.1.2.1.4.2.0");
    ASSERT_FALSE(ttl.empty());
    bool listed = false;
    for (const std::string& line : split(parts[3], '\n')) {
        const Lines cells = split(line, '\t');
        // The row has to match in both the OID and the value; the OID alone would not show that
        // the value was read correctly.
        if (cells.size() > 4 && cells[2] == "1.3.6.1.2.1.4.2.0") listed = cells[4] == ttl;
    }
    EXPECT_TRUE(listed) << parts[3] << " snmpget: " << ttl;
    // "Done" goes back to the listing the walk began with.
    EXPECT_NE(parts[4].find("Snmp SysEntries"), std::string::npos) << parts[4];
    EXPECT_NE(parts[4].find("caption=\" Mib=IpStates\""), std::string::npos) << parts[4];
}

}  // namespace
}  // namespace q::test
