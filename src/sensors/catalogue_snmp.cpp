// The SNMP sensors, by range, in the order they are added, and which of them a device type offers.
#include "sensors/catalogue_tables.h"

namespace q::sensors {

namespace {
// These numbers fill the first field of the rows in snmpRows and are the same 1 to 4 that
// deviceTypeMask accepts as its range. Range numbers, rows and mask columns have to change
// together.
constexpr int Basics = 1;
constexpr int States = 2;  // "State's"
constexpr int Drives = 3;  // "Drive's"
constexpr int System = 4;  // "Syst'm"
}  // namespace

// The table is built on the first call and then shared, so the returned reference stays valid
// until the program ends. Rows are grouped by range, and the masks below go by position, so a row
// inserted in the middle of a range shifts the ones behind it. Adjacent literals are joined
// without a gap, which is why the first piece of a split sample list needs its closing ";": the
// two pieces of Snmp Interfaces join to six samples.
const std::vector<CatalogueRow>& snmpRows() {
    // clang-format off
    static const std::vector<CatalogueRow> rows = {
        {Basics, "Snmp SysInfo",    "Informations of Snmp-Device...",   40,  ";"},
        {Basics, "Snmp SysCheck",   "System-Check of Snmp-Device...",   105, ";"},
        {Basics, "Snmp SysEntries", "System-Entries of Snmp-Device...", 7,
            "Mib=.;Mib=ObjId.1.1.0;Mib=ObjId.1.1.0,Cnt=1000;Mib=IpStates,Cnt=100;"},
        {Basics, "Snmp Interfaces", "Infos about the Interface(s)...",  21,
            "Slct=All,Input;Slct=All,Input,Data;Slct=All,Output;Slct=All,Output,Data;Slct=All,Speed;"
            "Slct=All,Speed,Data;"},
        {Basics, "Snmp Interface",  "Infos about specific Interface...", 21, "Idx=1,Slct=All;"},
        {Basics, "Snmp IFaceFlds",  "Infos about Interface-Fields...",  21,  "Fld=OutErrors,Slct=All;"},

        {States, "Snmp EgpStates",  "Infos about the Egp-Group...",     31,  "Slct=All;"},
        {States, "Snmp IcmpStates", "Infos about the Icmp-Group...",    34,  "Slct=All;"},
        {States, "Snmp IpStates",   "Infos about the Ip-Group...",      4,   "Slct=All;"},
        {States, "Snmp Snmpstates", "Infos about the Snmp-Group...",    33,  "Slct=All;"},
        {States, "Snmp TcpStates",  "Infos about the TCP-Group...",     36,  "Slct=All;"},
        {States, "Snmp TcpPorts",   "Infos about the TCP-Port(s)...",   52,  "Slct=All;Slct=/;State=2;State=2,States;"},
        {States, "Snmp UdpStates",  "Infos about the UDP-Group...",     60,  "Slct=All;"},
        {States, "Snmp UdpPorts",   "Infos about the UDP-Port(s)...",   63,  "Slct=All;Slct=/;State=1;State=1,States;"},

        {Drives, "Snmp Devices",    "Infos about the Device(s)...",     84,  "Slct=All;States;"},
        {Drives, "Snmp Storages",   "Infos about the Storage(s)...",    51,  "Slct=All,Size;Slct=All,Usage;Slct=All,Used;"},
        {Drives, "Snmp Storage",    "Infos about the Storage...",       51,  "Idx=1,Slct=All;"},
        {Drives, "Snmp StorFlds",   "Infos for Storage-Fields...",      51,  "Fld=StorageSize,Slct=All;"},
        {Drives, "Snmp HtmlFlds",   "Infos for Html-Fields...",         51,  "Html=http://{host};"},

        {System, "Snmp Accounts",   "Available System-Accounts...",     8,   "Slct=All;Type=101;Type=101,State"},
        {System, "Snmp Processes",  "Running System-Processes...",      29,
            "Slct=All;Slct=All,Mem;Slct=All,Cpu;Slct=Snmp,Cpu,State;"},
        {System, "Snmp PrtQueues",  "State of Printer-Queues...",       24,  "Slct=All;"},
        {System, "Snmp Services",   "Available System-Services...",     26,
            "Slct=All;Slct=Snmp,State;Slct=All,Cui=Yes;Slct=All,Cps=Yes;"},
        {System, "Snmp Software",   "Installed System-Software...",     27,
            "Slct=All;Slct=All,Month;Slct=Sql,Month,State;Slct=All,Year;"},
        {System, "Snmp WrkStatn",   "Infos about the Workstation...",   9,   "Slct=All;"},
        {System, "Snmp MibGrps",    "Infos about the MIB-Groups...",    27,
            "Mib=ObjId.1.1.0,Idx=1;Mib=ObjId.10.1.21.1.1.1.0,Idx=1;Mib=Storage,Idx=1;"},
        {System, "Snmp MibFields",  "Infos for single MIB-Fields...",   10,
            "Mib=ObjId.1.1.0,Fld=xxx;Mib=ObjId.10.1.21.1.1.1.0,Fld=xxx;Mib=Storage,Fld=StorageSize;"},
    };
    // clang-format on
    return rows;
}

// The rows carry range 0, outside 1 to 4, because they belong to no single range. All four share
// one name, so only the description and the keyword opening their samples (Mib, Walk, Raw or Scan)
// tell them apart.
const std::vector<CatalogueRow>& snmpWalkingRows() {
    // clang-format off
    static const std::vector<CatalogueRow> rows = {
        {0, "Snmp Walking", "Walking through Snmp by MIB ",   71,
            "Mib=.;Mib=ObjId.1.1.0;Mib=IpStates;Mib=IpStates,Slct=Err;"},
        {0, "Snmp Walking", "Walking through the Snmp-Data ", 71,
            "Walk=.;Walk=ObjId.1.1.0;Walk=IpStates;Walk=IpStates,Slct=Out;"},
        {0, "Snmp Walking", "Walking through Snmp by Raw ",   71,
            "Raw=.;Raw=ObjId.1.1.0;Raw=IpStates,Cnt=64;Raw=Accounts,Id=sv;Raw=Storages,Desc;Raw=Storages,Type;"
            "Raw=Processes,Name;"},
        {0, "Snmp Walking", "Walking through Snmp by Scan ",  71,
            "Scan=.,Slct=Error;Scan=.,Slct=Fail;Scan=.,Slct=Err,Cnt=500;"},
    };
    // clang-format on
    return rows;
}

// Masks are read by position: for Printer in range 4, "..X...XX" keeps the third, seventh and
// eighth rows, Snmp PrtQueues, Snmp MibGrps and Snmp MibFields. A mask may be shorter than its
// range: ".XXXXXX" drops Snmp EgpStates, and the eighth row of range 2, Snmp UdpPorts, still
// applies. The entry with the empty type must stay first, since deviceTypeMask starts from the
// front.
const std::vector<DeviceMask>& deviceMasks() {
    // clang-format off
    static const std::vector<DeviceMask> masks = {
        //  device type   range 1      range 2     range 3     range 4
        {"",        {"XXXXXXX",  ".XXXXXX", "XXXXXX.", "XXXXXXXX"}},
        {"Printer", {"XXXXXXXX", ".XXXXXX", "XXXXX..", "..X...XX"}},
        {"Unix",    {"XXXXXXXX", ".XXXXXX", "XXXXX..", ".XX...XX"}},
        {"SPS's",   {"XXXXXXXX", "XXXXXXX", "......X", "......XX"}},
        {"Wago",    {"XXXXXXXX", "XXXXXXX", ".......", "......XX"}},
    };
    // clang-format on
    return masks;
}

std::string deviceTypeMask(const std::string& deviceType, int range) {
    // Guards the array index below. The empty mask returned for a range outside 1 to 4 excludes
    // nothing, because positions beyond the end apply.
    if (range < 1 || range > 4) return "";
    // Starting from the entry for unlisted types means an unknown type needs no branch of its own
    // and the pointer is never null.
    const DeviceMask* chosen = &deviceMasks().front();
    // The match is exact and case-sensitive: "Printer" selects its own entry, "printer" keeps the
    // default.
    for (const DeviceMask& mask : deviceMasks())
        if (deviceType == mask.deviceType) chosen = &mask;
    // Ranges count from 1 and the array from 0: "Unix" with range 4 reads ranges[3], which is
    // ".XX...XX".
    return chosen->ranges[range - 1];
}

}  // namespace q::sensors
