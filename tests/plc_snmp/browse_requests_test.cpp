// The requests the walks through S7 and SNMP listings build, on their own: offers per listing and
// row, drill-down parameters, data maps, trace extracts, the OID list and its pages.
#include <gtest/gtest.h>

#include "plc_snmp/s7_browse.h"
#include "plc_snmp/snmp_browse.h"

namespace q::plc_snmp {
namespace {

using Lines = std::vector<std::string>;

// Flattens an offer into one string so that a table can compare it as a single field: the caption,
// " gray" behind it when inactive, "-" when there is no offer. `active` has no effect without an
// offer.
std::string offered(const std::optional<Offer>& offer, bool active = true) {
    return offer ? offer->caption + std::string(active ? "" : " gray") : "-";
}

// Joins the two halves of a request with "|". The blank after the bar in the expected strings is
// part of the parameter and is compared too; "-" stands for no request.
std::string request(const std::optional<Request>& made) {
    return made ? made->sensor + "|" + made->parameter : "-";
}

TEST(S7Browse, SymbolOffersAndTheirRequests) {
    struct Case {
        std::string address, offer, request;
    };
    // The first letters pick the area (E is Input, A is Output, M is Merkers) and the next one the
    // width: B, W or D. A bit address leads to the states of its byte, so "M0.1" gives MB=0 and
    // the bit number is dropped. Addresses inside a data block follow the same widths, with the
    // block number as DBase. An unknown prefix such as "XY7" is treated as a kind of block with a
    // general name.
    for (const Case& c : std::vector<Case>{
             {"FC10", "Rcrds", "SPS ListBlocks| FC,Functions"},
             {"DB5", "Rcrds", "SPS ListBlocks| DB,DataBlocks"},
             {"SFC46", "Rcrds", "SPS ListBlocks| SFC,SysFunctions"},
             {"OB1", "Rcrds", "SPS ListBlocks| OB,OrgBlocks"},
             {"XY7", "Rcrds", "SPS ListBlocks| XY,SPS-Entries"},
             {"MW10", "Value", "SPS ListWrdVal| Merkers,Strt=10,No=4"},
             {"EB2", "Value", "SPS ListByteVal| Input,Strt=2,No=4"},
             {"AD4", "Value", "SPS ListDwVal| Output,Strt=4,No=4"},
             {"M0.1", "States", "SPS SysStates| Merkers,MB=0"},
             {"E1.7", "States", "SPS SysStates| Input,EB=1"},
             {"MB10", "Value", "SPS ListByteVal| Merkers,Strt=10,No=4"},
             {"DB1.DBX0.1", "States", "SPS SysStates| DBase=1,DB=0"},
             // A word of a data block is listed as a word, a double word as a double word.
             {"DB1.DBW4", "Value", "SPS ListWrdVal| DBase=1,Strt=4,No=4"},
             {"DB2.DBD8", "Value", "SPS ListDwVal| DBase=2,Strt=8,No=4"},
             {"DB3.DBB1", "Value", "SPS ListByteVal| DBase=3,Strt=1,No=4"},
             {"T5", "Value", "SPS ListTimers| Strt=5,No=4"},
             {"Z3", "Value", "SPS ListCnters| Strt=3,No=4"},
         }) {
        const Offer offer = symbolOffer(c.address);
        EXPECT_EQ(offer.caption, c.offer) << c.address;
        // The caption from symbolOffer is the key s7DrillDown works by, so the two have to agree
        // on its spelling. The listing parameter is the same in all cases, yet "DB5" asks for
        // DataBlocks: the address decides.
        EXPECT_EQ(request(s7DrillDown(offer.caption, c.address, " FC,Functions")), c.request) << c.address;
    }
}

TEST(S7Browse, ResultRowRequests) {
    struct Case {
        std::string offer, source, parameter, request;
    };
    // The row text gives the number and the listing's parameter the kind: "OB1: Main cycle" under
    // " OB,OrgBlocks" becomes "OB=1,OrgBlocks". What follows the colon is dropped, and "DB.1" and
    // "DB1" mean the same block. "S0011.2" and "W0011" both lead to group 0011. For states, a word
    // address turns into its byte, "MW4" into MB=4. An offer that is not known makes no request.
    for (const Case& c : std::vector<Case>{
             {"Block", "OB1: Main cycle", " OB,OrgBlocks", "SPS BlockInfo| OB=1,OrgBlocks"},
             {"Block", "SFC46", " SFC,SysFunctions", "SPS BlockInfo| SFC=46,SysFunctions"},
             {"Block", "DB.1: Recipe", " DB,DataBlocks", "SPS BlockInfo| DB=1,DataBlocks"},
             {"Block", "DB1: Recipe", " DB,DataBlocks", "SPS BlockInfo| DB=1,DataBlocks"},
             {"Rcrds", "FB - FncBlocks", " Directory", "SPS ListBlocks| FB ,FncBlocks"},
             {"Rcrds", "S0011.2", " Directory", "SPS ListSzlGrp| SZLs,Group=0011"},
             {"Group", "W0011: Module", " SZLs", "SPS ListSzlGrp| SZLs,Group=0011"},
             {"Entry", "W0011.0001: Ident", " SZLs,Group=0011", "SPS SzlBlkInfo| SZL,Id=0011.0001"},
             {"States", "EB0: Inputs", " Input,Strt=0,No=4", "SPS SysStates| Input,EB=0"},
             {"States", "MW4: Level", " Merkers,Strt=0,No=4", "SPS SysStates| Merkers,MB=4"},
             {"Nothing", "MW4", " Merkers", "-"},
         })
        EXPECT_EQ(request(s7DrillDown(c.offer, c.source, c.parameter)), c.request)
            << c.offer << " " << c.source;
}

TEST(S7Browse, RowOffersByListing) {
    struct Case {
        std::string command, first, second, parameter, next, data;
    };
    // In the directory the second column is a count, and "0" means there is nothing to open, so no
    // offer. Rows of data blocks carry a second offer, "Data", beside "Block". The same "MW0:" row
    // has its "States" offer inactive under a plain range but active under " OverView", so the
    // parameter matters as well as the command.
    for (const Case& c : std::vector<Case>{
             {"SPS Directory", "OB - OrgBlocks", "3", " Directory", "Rcrds", "-"},
             {"SPS Directory", "SFB - SysFncBlocks", "0", " Directory", "-", "-"},
             {"SPS ListBlocks", "OB1:", "", " OB,OrgBlocks", "Block", "-"},
             {"SPS ListBlocks", "DB.1:", "", " DB,DataBlocks", "Block", "Data"},
             {"SPS ChkBlcks", "DB12:", "", " DB,DataBlocks", "Block", "Data"},
             {"SPS LstSzlGrps", "W0011:", "", "", "Group", "-"},
             {"SPS ListSzlGrp", "W0011.0001:", "", "", "Entry", "-"},
             {"SPS ListStates", "EB0:", "", "", "States", "-"},
             {"SPS ListWrdVal", "MW0:", "", " Merkers,Strt=0,No=4", "States gray", "-"},
             {"SPS ListWrdVal", "MW0:", "", " OverView,Merkers", "States", "-"},
             {"SPS ListTimers", "T1:", "", "", "-", "-"},
         }) {
        const S7RowOffers offers = s7RowOffers(c.command, c.first, c.second, c.parameter);
        // An inactive offer still exists and is compared with its caption, which is why the flag
        // is passed beside the offer.
        EXPECT_EQ(offered(offers.next, offers.nextActive), c.next) << c.command << " " << c.first;
        EXPECT_EQ(offered(offers.data), c.data) << c.command << " " << c.first;
    }
    // Decided by the listing alone; the row plays no part.
    EXPECT_TRUE(resettable("SPS ListWrdVal"));
    EXPECT_FALSE(resettable("SPS ListBlocks"));
}

TEST(S7Browse, DataMaps) {
    struct Case {
        std::string command, row, parameter, request;
    };
    // A map covers four bytes, so To is Strt + 3: a start of 10 gives 10 to 13, and the length in
    // "No=" plays no part. Data blocks are mapped from 0; their number comes from the row in the
    // block lists and from the parameter where there is no row. A start that is not a number falls
    // back to 1, giving 1 to 4.
    for (const Case& c : std::vector<Case>{
             {"SPS ListBlocks", "DB.5: Recipe", " DB,DataBlocks", "SPS ViewFields| DBase=5,Strt=0,To=3"},
             {"SPS ChkBlcks", "DB7:", " DB,DataBlocks", "SPS ViewFields| DBase=7,Strt=0,To=3"},
             {"SPS BlockInfo", "", " DB=9,DataBlocks", "SPS ViewFields| DBase=9,Strt=0,To=3"},
             {"SPS ViewArea", "", " DataBase=4", "SPS ViewFields| DBase=4,Strt=0,To=3"},
             {"SPS ViewArea", "", " Input,Strt=0,No=48", "SPS ViewFields| Input,Strt=0,To=3"},
             {"SPS ViewArea", "", " Merkers,Strt=10,No=8", "SPS ViewFields| Merkers,Strt=10,To=13"},
             {"SPS ViewArea", "", " Merkers,Strt=x,No=8", "SPS ViewFields| Merkers,Strt=1,To=4"},
         }) {
        // dataMap returns a plain Request, not an optional, so the caller has no "nothing to map"
        // to handle.
        const Request made = dataMap(c.command, c.row, c.parameter);
        EXPECT_EQ(made.sensor + "|" + made.parameter, c.request) << c.command << c.parameter;
    }
}

TEST(S7Browse, TraceExtracts) {
    // An INF line stands between the two DMP lines on purpose. The information extract has to
    // leave it out although its tag fits, and the dump extract has to go on past it to the second
    // DMP line.
    const Lines trace = {"10:30:45 TRC Open",           "10:30:45 TRC Block OB1 read",
                         "10:30:45 INF Length 112",     "10:30:45 DMP 00: 70 70 01 01",
                         "10:30:45 INF after the dump", "10:30:45 DMP 10: 02 03"};
    // The time is replaced by " * ", and "TRC Open" ahead of the block line is not taken over. The
    // two blanks before "Info" belong to the caption and have to match the label's.
    EXPECT_EQ(traceExtract("  Info", trace), (Lines{" * TRC Block OB1 read", " * INF Length 112"}));
    EXPECT_EQ(traceExtract("Dump", trace), (Lines{" 00: 70 70 01 01", " 10: 02 03"}));
    EXPECT_TRUE(traceExtract("Dump", {}).empty());
}

TEST(SnmpBrowse, OffersByListingAndRow) {
    struct Case {
        std::string command, field, offer;
    };
    // Rows of "Snmp SysInfo" are told apart by a group name with its dash, which may stand
    // anywhere in the field: "Ip-Tcp-Udp-" fits three groups. Rows of "Snmp SysCheck" need the
    // whole name, so "Interfaces" has an offer and "Interfaces up" has none.
    for (const Case& c : std::vector<Case>{
             {"Snmp SysEntries", "sysUpTime", "ShwMib"},
             {"Snmp MibGrps", "ifInOctets", "MibFld"},
             {"Snmp Interfaces", "Ethernet0 In", "IFace"},
             {"Snmp Storages", "C: Windows", "Strge"},
             {"Snmp Storage", "StorageSize", "StrFld"},
             {"Snmp Interface", "OutErrors", "IFcFld"},
             {"Snmp SysInfo", "Icmp-InMsgs", "IcmpS"},
             {"Snmp SysInfo", "Ip-Forwarding", "IpStat"},
             {"Snmp SysInfo", "Snmp-States", "SnmpS"},
             {"Snmp SysInfo", "Tcp-Conns", "TcpSt"},
             {"Snmp SysInfo", "Udp-InDatagrams", "UdpSt"},
             // The last condition in table order wins.
             {"Snmp SysInfo", "Ip-Tcp-Udp-", "UdpSt"},
             {"Snmp SysInfo", "Uptime", "-"},
             {"Snmp SysCheck", "Interfaces", "IFaces"},
             {"Snmp SysCheck", "SysServices", "Srvcs"},
             {"Snmp SysCheck", "Process(es)", "Procs"},
             {"Snmp SysCheck", "Interfaces up", "-"},
             {"Snmp Walking", "Objects walked", "-"},
         })
        EXPECT_EQ(offered(snmpOffer(c.command, c.field)), c.offer) << c.command << " " << c.field;
}

TEST(SnmpBrowse, DrillDownRequests) {
    // ifInOctets stands before ifIn on purpose: a lookup by prefix would stop at the first line
    // and return the wrong OID for "ifIn".
    const Lines trace = {"10:30:45 DAT ifInOctets: 1.3.6.1.2.1.2.2.1.10.1 100 Count",
                         "10:30:45 DAT ifIn: 1.3.6.1.9.9 1 Count",
                         "10:30:45 DAT sysUpTime: 1.3.6.1.2.1.1.3.0 5 Sec"};
    struct Case {
        std::string offer, caption, field, request;
    };
    // For "ShwMib" an "Entry=" in front and anything after a blank are cut off, so "Entry=ifIn
    // more" looks up ifIn. A name missing from the trace still makes a request, with nothing after
    // "Walk=", while an unknown offer makes none. "Strge" and "IFace" take their index from the
    // caption, "Chn.12:" giving Idx=12, and "MibFld" takes the Mib part of the listing's parameter
    // and leaves its Idx behind.
    for (const Case& c : std::vector<Case>{
             {"ShwMib", "Chn.01:", "sysUpTime", "Snmp Walking| Walk=1.3.6.1.2.1.1.3.0"},
             {"ShwMib", "Chn.01:", "Entry=ifIn more", "Snmp Walking| Walk=1.3.6.1.9.9"},
             {"ShwMib", "Chn.01:", "ifInOctets", "Snmp Walking| Walk=1.3.6.1.2.1.2.2.1.10.1"},
             {"ShwMib", "Chn.01:", "ifOut", "Snmp Walking| Walk="},
             {"ShwMib", "Chn.01:", "", "Snmp Walking| Walk="},
             {"MibFld", "Chn.02:", "ifInOctets", "Snmp MibFields| Mib=Interfaces,Fld=ifInOctets"},
             {"IFcFld", "Chn.02:", "OutErrors", "Snmp IFaceFlds| Fld=OutErrors,Slct=All"},
             {"StrFld", "Chn.02:", "StorageSize", "Snmp StorFlds| Fld=StorageSize,Slct=All"},
             {"Strge", "Chn.03:", "E: Backup", "Snmp Storage| Idx=3,Slct=All"},
             {"IFace", "Chn.12:", "Loopback In", "Snmp Interface| Idx=12,Slct=All"},
             {"IFaces", "Chn.01:", "Interfaces", "Snmp Interfaces| Slct=All"},
             {"Srvcs", "Chn.01:", "SysServices", "Snmp Services| Slct=All"},
             {"Procs", "Chn.01:", "Process(es)", "Snmp Processes| Slct=All"},
             {"IcmpS", "Chn.01:", "", "Snmp IcmpStates| Slct=All"},
             {"IpStat", "Chn.01:", "", "Snmp IpStates| Slct=All"},
             {"SnmpS", "Chn.01:", "", "Snmp Snmpstates| Slct=All"},
             {"TcpSt", "Chn.01:", "", "Snmp TcpStates| Slct=All"},
             {"UdpSt", "Chn.01:", "", "Snmp UdpStates| Slct=All"},
             {"Chart", "Chn.01:", "", "-"},
         })
        EXPECT_EQ(request(snmpDrillDown(c.offer, c.caption, c.field, " Mib=Interfaces,Idx=1", trace)),
                  c.request)
            << c.offer << " " << c.field;
    // An empty trace gives an empty OID, not an error.
    EXPECT_EQ(mibEntryOid({}, "sysUpTime"), "");
}

// Builds the trace of a walk: a version line, a rule of dashes, one "Oid:" line per row and a
// closing rule. The last line looks like a row but stands behind the closing rule, so a reader
// that does not stop there returns one row too many.
Lines walkTrace(const Lines& rows) {
    Lines trace = {"10:30:45 Walking Version 2c, Raw=. from 1.3.6.1",
                   "10:30:45 Walking " + std::string(44, '-')};
    for (const std::string& row : rows) trace.push_back("10:30:45 Walking Oid: " + row);
    trace.push_back("10:30:45 Walking " + std::string(44, '-'));
    trace.push_back("10:30:45 Walking Oid: 1.3.6.9 after the list");
    return trace;
}

TEST(SnmpBrowse, OidListFromTheWalkTrace) {
    // The rows have three, two and one words. A missing value becomes "." and a missing name an
    // empty string, so both columns are filled whatever the trace holds.
    const Lines trace =
        walkTrace({"1.3.6.1.2.1.1.1.0 sysDescr Linux", "1.3.6.1.2.1.1.3.0 sysUpTime", "1.3.6.1.2.1.1.4.0"});
    const auto rows = oidListRows(trace);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (ui::ListRow{"1.3.6.1.2.1.1.1.0", 37, {"sysDescr", "Linux"}}));
    EXPECT_EQ(rows[1], (ui::ListRow{"1.3.6.1.2.1.1.3.0", 37, {"sysUpTime", "."}}));
    EXPECT_EQ(rows[2], (ui::ListRow{"1.3.6.1.2.1.1.4.0", 37, {"", "."}}));
    // Lines too short to hold a time and a tag, or with another tag, are skipped.
    EXPECT_TRUE(oidListRows({"short", "10:30:45 TRC"}).empty());
}

TEST(SnmpBrowse, WalkingViewSkipsSeparatorsAndVersion) {
    // This view reads the same kind of trace without looking for the rules. The tag after
    // "Walking" is cut off and the rest is split at its colon: "memTotal:2048" gives a name and a
    // value. The "Oid:" line has no further colon, so its whole text becomes the name and the
    // value stays empty.
    const Lines trace = {"10:30:45 Walking Version 2c", "10:30:45 Walking ------",
                         "10:30:45 Walking UsrName: memTotal:2048", "10:30:45 TRC Other: a:b",
                         "10:30:45 Walking Oid: 1.3.6.1.2.1.1.1.0 sysDescr Linux"};
    const auto rows = walkingViewRows(trace);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (ui::ListRow{".", 7, {"memTotal", "2048"}}));
    EXPECT_EQ(rows[1], (ui::ListRow{".", 7, {"1.3.6.1.2.1.1.1.0 sysDescr Linux", ""}}));
}

TEST(SnmpBrowse, PagesRecordedInTheParameterList) {
    const Lines samples = {" Raw=.", " Raw=IpStates"};
    // The 2 is the number of sample entries at the head of the list. They stay as they are, and
    // the " *" mark and the first page go in behind them.
    const Lines first = recordFirstPage(samples, 2, "1.3.6.1.2.1.1.1.0");
    EXPECT_EQ(first, (Lines{" Raw=.", " Raw=IpStates", " *", " Oid=1.3.6.1.2.1.1.1.0"}));
    // A new raw walk drops the pages of the last one.
    const Lines again =
        recordFirstPage({" Raw=.", " *", " Raw=.", " Oid=1.3", " Oid=1.4"}, 1, "1.3.6.1.2.1.2.1.0");
    // Just the old " Oid=" entries go. The mark that is already there is not doubled, and the "
    // Raw=." behind it stays.
    EXPECT_EQ(again, (Lines{" Raw=.", " *", " Raw=.", " Oid=1.3.6.1.2.1.2.1.0"}));

    const Lines pages = {" Raw=.", " *", " Oid=A", " Oid=B", " Oid=C"};
    // previousPage is asked with a bare OID but answers with the list entry, prefix included.
    // Callers have to tell three answers apart: an entry, an empty string when the page is the
    // first, and nullopt when the page is not in the list.
    EXPECT_EQ(previousPage(pages, "C"), std::optional<std::string>(" Oid=B"));
    EXPECT_EQ(previousPage(pages, "B"), std::optional<std::string>(" Oid=A"));
    EXPECT_EQ(previousPage(pages, "A"), std::optional<std::string>(""));
    EXPECT_EQ(previousPage({" Oid=A", " Oid=B"}, "A"), std::optional<std::string>(""));
    // The entry before A is not a page, so A still counts as the first.
    EXPECT_EQ(previousPage({" *", " Raw=.", " Oid=A"}, "A"), std::optional<std::string>(""));
    EXPECT_EQ(previousPage(pages, "D"), std::nullopt);
}

TEST(SnmpBrowse, WalksFromAnOid) {
    struct Case {
        std::string parameter, oid, walk;
    };
    // The OID, trimmed, replaces the value of Walk, Raw or Mib up to the next comma; the key and
    // the other settings stay. A parameter with none of these keys gives nothing, and neither does
    // an OID that is empty, starts with 2 or has other text behind it.
    for (const Case& c : std::vector<Case>{
             {" Walk=IpStates,Slct=Out", " 1.3.6.1.2.1.4.3.0 ", " Walk=1.3.6.1.2.1.4.3.0,Slct=Out"},
             {" Raw=.", "1.3.6.1.2.1.1", " Raw=1.3.6.1.2.1.1"},
             {" Mib=ObjId.1.1.0,Cnt=1000", "1.3.6.1.2.1.25", " Mib=1.3.6.1.2.1.25,Cnt=1000"},
             {" Slct=All", "1.3.6.1.2.1.25", "-"},
             {" Walk=.", "2.3.6.1", "-"},
             {" Walk=.", "1.3.6.1 rm", "-"},
             {" Walk=.", "", "-"},
         })
        EXPECT_EQ(walkFromOid(c.parameter, c.oid).value_or("-"), c.walk) << c.parameter << " " << c.oid;
    // Unlike walkFromOid this changes the key to Raw whatever it was, keeps settings such as Cnt,
    // and accepts "." as a starting point.
    EXPECT_EQ(rawWalkFrom(" Raw=.,Cnt=24", "1.3.6.1.2.1.2"), " Raw=1.3.6.1.2.1.2,Cnt=24");
    EXPECT_EQ(rawWalkFrom(" Walk=.", "."), " Raw=.");
    // The leading zero goes but the one in "10" stays, so the zeros cannot simply be stripped. A
    // caption without a number gives an empty index.
    EXPECT_EQ(rowIndex("Chn.03:"), "3");
    EXPECT_EQ(rowIndex("Chn.10:"), "10");
    EXPECT_EQ(rowIndex("Total"), "");
}

}  // namespace
}  // namespace q::plc_snmp
