// Walking through the demo listings with the script driver: SNMP drill-downs from each listing and
// back with "Done", the OID list paged forwards and back, and the information, dump and data map of
// S7 blocks and areas.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_support.h"

namespace q::test {
namespace {

// Plain substring search. A part that starts with a tab or ends with a line end therefore also
// pins the edge of a field.
bool has(const std::string& out, const std::string& part) {
    return out.find(part) != std::string::npos;
}

// Runs a script on a fresh copy of the demo files, so nothing a run writes reaches the originals.
// The fixed opening lines bring up the view in which the scripts begin. `script` has to end with a
// line end, because "close" is appended directly to it.
std::string inDemo(const std::string& start, const std::string& script) {
    TempDir dir;
    // The copy is flat: copy_file throws on a subdirectory, so the demo folder has to hold plain
    // files.
    for (const auto& entry : std::filesystem::directory_iterator(QUANDREL_DEMO_DIR))
        std::filesystem::copy_file(entry.path(), dir / entry.path().filename());
    return runDriver(dir.path(),
                     "start " + start + "\nclick menu1\nselect View01 0\nclick 121\n" + script + "close\n");
}

TEST(BrowseDemo, SnmpDrillDownsLeadToTheirListings) {
    // `range`, `sensor`, `item` and `row` are what the script clicks and selects; the other fields
    // are what it has to print. An empty `item` leaves out the choice in Combo01. An empty
    // `firstRow` accepts any content in the first row, because the search is then for "Chn.01:"
    // and a tab alone.
    struct Case {
        std::string range, sensor, item, row, offer, command, parameter, firstRow, origin;
    };
    // Rows count from 0 but the channels in a request from 1: row 2 of the storages leads to "
    // Idx=3", row 1 of the interfaces to " Idx=2".
    for (const Case& c : std::vector<Case>{
             {"Radio01", "2", "0", "0", "ShwMib", "Snmp Walking", " Walk=1.3.6.1.2.1.1.3.0", "Objects walked",
              "Snmp SysEntries"},
             {"Radio01", "3", "0", "1", "IFace", "Snmp Interface", " Idx=2,Slct=All", "OperStatus",
              "Snmp Interfaces"},
             {"Radio01", "4", "0", "1", "IFcFld", "Snmp IFaceFlds", " Fld=Speed,Slct=All", "Ethernet0 Speed",
              "Snmp Interface"},
             {"Radio01", "0", "", "5", "IpStat", "Snmp IpStates", " Slct=All", "ipInReceives",
              "Snmp SysInfo"},
             {"Radio01", "0", "", "8", "UdpSt", "Snmp UdpStates", " Slct=All", "", "Snmp SysInfo"},
             {"Radio01", "1", "", "2", "IFaces", "Snmp Interfaces", " Slct=All", "Ethernet0",
              "Snmp SysCheck"},
             {"Radio01", "1", "", "3", "Srvcs", "Snmp Services", " Slct=All", "", "Snmp SysCheck"},
             {"Radio03", "1", "0", "2", "Strge", "Snmp Storage", " Idx=3,Slct=All", "StorageDescr",
              "Snmp Storages"},
             {"Radio03", "2", "0", "2", "StrFld", "Snmp StorFlds", " Fld=StorageUsed,Slct=All", "C: Windows",
              "Snmp Storage"},
             {"Radio04", "6", "2", "2", "MibFld", "Snmp MibFields", " Mib=Storage,Fld=StorageUsed",
              "C: Windows", "Snmp MibGrps"},
         }) {
        const std::string pick = c.item.empty() ? "" : "pick Combo01 " + c.item + "\n";
        // Label 211 is clicked twice with two meanings: first it runs the chosen sensor, later it
        // is the "Done" that goes back. Label 231 is read before it is clicked, because the check
        // needs the offer of the first listing, not that of the one it leads to.
        const std::string out =
            inDemo("/SnmpDemo", "click " + c.range + "\nselect View02 " + c.sensor + "\n" + pick +
                                    "get Combo01\nclick 211\nselect View07 " + c.row +
                                    "\nget 231\nclick 231\nrows View03\nget Combo01\nrows View07\n"
                                    "click 211\nrows View03\n");
        EXPECT_TRUE(has(out, "caption=\"" + c.offer + "\"")) << c.offer << "\n" << out;
        EXPECT_TRUE(has(out, "\t" + c.command + "\n")) << c.offer << "\n" << out;
        EXPECT_TRUE(has(out, "caption=\"" + c.parameter + "\"")) << c.offer << "\n" << out;
        EXPECT_TRUE(has(out, "Chn.01:\t" + c.firstRow)) << c.offer << "\n" << out;
        // "Done" brings back the listing the walk began with.
        EXPECT_TRUE(out.ends_with("\t" + c.origin + "\nclosed\n")) << c.offer << "\n" << out;
    }
}

TEST(BrowseDemo, OidListPagesForwardAndBack) {
    // The script lists three pages going forward with 251 and goes back with 241 to the first,
    // where one more click must change nothing. The double click on row 3 then makes that row's
    // OID, 1.3.6.1.2.1.1.4.0, the start of a new raw walk, whose list is opened last.
    const std::string out =
        inDemo("/SnmpDemo",
               "click Radio01\nselect View02 9\nclick 211\nclick 251\nget 251\nclick 251\n"
               "rows View091\nget 241\nget 251\nclick 251\nrows View091\nclick 251\nrows View091\n"
               "click 241\nrows View091\nclick 241\nrows View091\nclick 241\nget 241\nitems Combo01\n"
               "dblclick View091 3\nget Combo01\nclick 251\nclick 251\nrows View091\n");
    EXPECT_TRUE(has(out, "caption=\"OID-s\" hint=\"Walk to next Entries...\" colour=maroon")) << out;
    EXPECT_TRUE(has(out, "0\t37\t1.3.6.1.2.1.1.1.0\tsysDescr\tHardware:\n")) << out;
    // Rows count from 0, so this is the twelfth row of the first page.
    EXPECT_TRUE(has(out, "11\t37\t1.3.6.1.2.1.2.2.1.1.4\tifIndex\t4\n")) << out;
    // The first page offers "Prev" inactive, and "Prev" on it leaves it inactive.
    const std::string inactivePrev = "caption=\"Prev\" hint=\"Walk to previous Entries...\" colour=gray";
    // The inner find gives the first match and the outer one starts a character behind it, so a
    // second, separate match is needed. Without a first match, npos + 1 wraps to 0 and the outer
    // search fails as well.
    const auto second = out.find(inactivePrev, out.find(inactivePrev) + 1);
    EXPECT_NE(second, std::string::npos) << out;
    // The second page starts with the last OID of the first, the third with the last of the second.
    EXPECT_TRUE(has(
        out, "0\t37\t1.3.6.1.2.1.2.2.1.1.4\tifIndex\t4\n1\t37\t1.3.6.1.2.1.2.2.1.2.1\tifDescr\tEthernet0\n"))
        << out;
    EXPECT_TRUE(has(out, "0\t37\t1.3.6.1.2.1.2.2.1.5.3\tifSpeed\t1073741824\n")) << out;
    // The page starts stand behind the " *" mark in the order they were walked. The items are
    // listed after the way back to the first page, so going back does not remove any.
    EXPECT_TRUE(
        has(out, " *\n Oid=1.3.6.1.2.1.1.1.0\n Oid=1.3.6.1.2.1.2.2.1.1.4\n Oid=1.3.6.1.2.1.2.2.1.5.3\n"))
        << out;
    EXPECT_TRUE(has(out, "caption=\" Raw=1.3.6.1.2.1.1.4.0\"")) << out;
    EXPECT_TRUE(has(out, "0\t37\t1.3.6.1.2.1.1.4.0\tsysContact\tit-operations@demo.example\n")) << out;
}

TEST(BrowseDemo, WalkFromAnOidMarkedInTheTrace) {
    // "mark" selects text in the trace, and the double click takes the marked text as the OID to
    // walk from. The OID list is opened afterwards to show where that walk began.
    const std::string out =
        inDemo("/SnmpDemo",
               "click Radio01\nselect View02 8\nclick 211\nclick 251\nmark MessagePane 1.3.6.1.2.1.1.5.0\n"
               "dblclick MessagePane\nget Combo01\nrows View03\nclick 251\nclick 251\nrows View091\n"
               "mark MessagePane 2.3.6\n");
    EXPECT_TRUE(has(out, "caption=\" Walk=1.3.6.1.2.1.1.5.0\"")) << out;
    // Row 0 is the marked OID itself, so the walk includes its starting point.
    EXPECT_TRUE(has(out, "0\t37\t1.3.6.1.2.1.1.5.0\tsysName\tDEMOSRV01\n")) << out;
    // The last "mark" must be refused with an error line, not pass in silence.
    EXPECT_TRUE(has(out, "error: cannot mark in MessagePane")) << out;
}

TEST(BrowseDemo, BlockInformationAndDumpToggleAndMapTheDataBlock) {
    // Label 231 changes its meaning with each click: it offers "Info", then "Dump" once the
    // information is shown. It is read around the clicks to catch both captions. Label 221 offers
    // the data map all the while, and "Done" on 211 ends the walk.
    const std::string out =
        inDemo("/SpsDemo",
               "click Radio04\nselect View02 7\nclick 211\nget 231\nclick 231\nlines Memo02\n"
               "get 231\nget 221\nclick 231\nlines Memo02\nget 231\nclick 221\nrows View03\n"
               "get Combo01\nclick 211\nrows View03\nget Combo01\n");
    EXPECT_TRUE(has(out, "caption=\"  Info\" hint=\"Shows the SPS Block-Info\"")) << out;
    // The expected text runs on into "Label231", the output of the next command, which proves that
    // nothing follows these four lines.
    EXPECT_TRUE(has(
        out,
        " * INF Block DB1, Language DB, Author Quandrel\n * INF Load Memory 157 Bytes, Local Data 21 Bytes\n"
        " * INF Version 1, Checksum 4712\n * INF Created 05.03.24 09:07:33\nLabel231"))
        << out;
    EXPECT_TRUE(has(out, "caption=\"Dump\" hint=\"Shows the SPS Block-Dump\"")) << out;
    EXPECT_TRUE(has(out, "caption=\"Data\" hint=\"Shows the SPS Data-Block...\" colour=maroon")) << out;
    EXPECT_TRUE(has(out, " 0000: 6F 7A 85 90 9B A6 B1 BC C7 D2 DD E8 F3 FE 09 14\n")) << out;
    // The text spans two outputs, the end of the listing and the Combo01 line after it, so the
    // parameter is tied to the right listing.
    EXPECT_TRUE(has(
        out, "\tSPS ViewFields\nCombo01 kind=ComboBox visible=1 enabled=1 caption=\" DBase=1,Strt=0,To=3\""))
        << out;
    // "Done" goes back to the block information the data map started from.
    EXPECT_TRUE(
        has(out, "\tSPS BlockInfo\nCombo01 kind=ComboBox visible=1 enabled=1 caption=\" DB=1,DataBlock\""))
        << out;
}

TEST(BrowseDemo, ViewedAreaIsDumpedAtOnceAndMapped) {
    // Memo02 is read straight after the run, with no click on 231 in between, so the dump has to
    // be there already. Label 231 is then gray, and 221 leads on to the map.
    const std::string out =
        inDemo("/SpsDemo",
               "click Radio03\nselect View02 5\npick Combo01 1\nclick 211\nget Memo02\nlines Memo02\n"
               "get 231\nget 221\nclick 221\nrows View03\nget Combo01\nrows View07\n");
    EXPECT_TRUE(has(out, "Memo02 kind=Memo visible=1")) << out;
    EXPECT_TRUE(has(out, " 0000: BF CA D5 E0 EB F6 01 0C 17 22 2D 38 43 4E 59 64\n")) << out;
    EXPECT_TRUE(has(out, "caption=\"Dump\" hint=\"Shows the SPS DataBlock\" colour=gray")) << out;
    EXPECT_TRUE(has(out, "caption=\"Map\" hint=\"Map the Data-Values...\" colour=maroon")) << out;
    // The map takes over the area and its start from the viewed request and covers four bytes, 0
    // to 3.
    EXPECT_TRUE(has(out, "caption=\" Output,Strt=0,To=3\"")) << out;
    EXPECT_TRUE(has(out, "Chn.01:\tAB0: Value\t9")) << out;
}

}  // namespace
}  // namespace q::test
