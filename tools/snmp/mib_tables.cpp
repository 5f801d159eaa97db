/*
 * Holds a fixed table of MIB groups and their objects, and translates between numeric OIDs and the
 * words and names the programs use. The table is built once and then shared read-only, so the
 * lookups return pointers into it that nobody has to free. Words and field endings are matched
 * without regard to case. OIDs are matched as dotted text, first to the deepest group and then to
 * an object inside it. A failed lookup gives nullptr, except in oidName, which falls back to the
 * OID it was given.
 */
#include "mib_tables.h"

#include <algorithm>
#include <cctype>

namespace q::snmp {

namespace {

// The sizes are compared first because this form of std::equal takes its length from `a` alone and
// would otherwise read past the end of a shorter `b`.
bool sameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is defined only for EOF and values that fit an unsigned char, so a
               // plain char above 127, which may be negative, has to be cast first.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The size test must come before the subtraction, which is unsigned and would wrap for a text
// shorter than `end`. An empty `end` matches any text, so callers that need a real ending have to
// check for that themselves.
bool endsWithText(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && sameText(text.substr(text.size() - end.size()), end);
}

// True for the root itself and for anything below it. The dot after the root keeps the match on
// whole arcs: "1.3.6.1.2.1.11.1" starts with the text "1.3.6.1.2.1.1", but the next character is
// "1", so an SNMP counter isn't taken for part of the System group.
bool under(const std::string& oid, const std::string& root) {
    return oid == root || (oid.size() > root.size() && oid.starts_with(root) && oid[root.size()] == '.');
}

}  // namespace

// The table is a local static, built on the first call and kept until the program ends, so
// pointers and references into it stay valid. OIDs are written without a leading or trailing dot,
// because the lookups compare them as text and append "." themselves. The order of objects
// matters: a search by field ending takes the first match, and scalar programs list their channels
// in this order. A table group carries the OID of its entry, so its columns are one arc longer and
// a row index follows directly after them.
const std::vector<MibGroup>& mibGroups() {
    // clang-format off
    static const std::vector<MibGroup> groups = {
        {"System", "1.3.6.1.2.1.1", false, "", {
            {"sysDescr",    "1.3.6.1.2.1.1.1", ""},      {"sysObjectID", "1.3.6.1.2.1.1.2", ""},
            {"sysUpTime",   "1.3.6.1.2.1.1.3", "Sec"},   {"sysContact",  "1.3.6.1.2.1.1.4", ""},
            {"sysName",     "1.3.6.1.2.1.1.5", ""},      {"sysLocation", "1.3.6.1.2.1.1.6", ""},
            {"sysServices", "1.3.6.1.2.1.1.7", "Count"}, {"sysORLastChange", "1.3.6.1.2.1.1.8", "Sec"},
            {"sysORIndex",  "1.3.6.1.2.1.1.9.1.1", "Count"}, {"sysORID",  "1.3.6.1.2.1.1.9.1.2", ""},
            {"sysORDescr",  "1.3.6.1.2.1.1.9.1.3", ""},  {"sysORUpTime", "1.3.6.1.2.1.1.9.1.4", "Sec"}}},
        {"IfNumber", "1.3.6.1.2.1.2.1", false, "", {{"ifNumber", "1.3.6.1.2.1.2.1", "Count"}}},
        {"Interfaces", "1.3.6.1.2.1.2.2.1", true, "ifDescr", {
            {"ifIndex",       "1.3.6.1.2.1.2.2.1.1",  "Count"},  {"ifDescr",         "1.3.6.1.2.1.2.2.1.2",  ""},
            {"ifType",        "1.3.6.1.2.1.2.2.1.3",  "Count"},  {"ifMtu",           "1.3.6.1.2.1.2.2.1.4",  "Byte"},
            {"ifSpeed",       "1.3.6.1.2.1.2.2.1.5",  "Bit/s"},  {"ifPhysAddress",   "1.3.6.1.2.1.2.2.1.6",  ""},
            {"ifAdminStatus", "1.3.6.1.2.1.2.2.1.7",  "Count"},  {"ifOperStatus",    "1.3.6.1.2.1.2.2.1.8",  "Count"},
            {"ifLastChange",  "1.3.6.1.2.1.2.2.1.9",  "Sec"},    {"ifInOctets",      "1.3.6.1.2.1.2.2.1.10", "Byte"},
            {"ifInUcastPkts", "1.3.6.1.2.1.2.2.1.11", "Count"},  {"ifInNUcastPkts",  "1.3.6.1.2.1.2.2.1.12", "Count"},
            {"ifInDiscards",  "1.3.6.1.2.1.2.2.1.13", "Count"},  {"ifInErrors",      "1.3.6.1.2.1.2.2.1.14", "Count"},
            {"ifInUnknownProtos", "1.3.6.1.2.1.2.2.1.15", "Count"}, {"ifOutOctets",  "1.3.6.1.2.1.2.2.1.16", "Byte"},
            {"ifOutUcastPkts", "1.3.6.1.2.1.2.2.1.17", "Count"}, {"ifOutNUcastPkts", "1.3.6.1.2.1.2.2.1.18", "Count"},
            {"ifOutDiscards", "1.3.6.1.2.1.2.2.1.19", "Count"},  {"ifOutErrors",     "1.3.6.1.2.1.2.2.1.20", "Count"},
            {"ifOutQLen",     "1.3.6.1.2.1.2.2.1.21", "Count"}}},
        {"IpStates", "1.3.6.1.2.1.4", false, "", {
            {"ipForwarding",    "1.3.6.1.2.1.4.1",  "Count"}, {"ipDefaultTTL",      "1.3.6.1.2.1.4.2",  "Count"},
            {"ipInReceives",    "1.3.6.1.2.1.4.3",  "Count"}, {"ipInHdrErrors",     "1.3.6.1.2.1.4.4",  "Count"},
            {"ipInAddrErrors",  "1.3.6.1.2.1.4.5",  "Count"}, {"ipForwDatagrams",   "1.3.6.1.2.1.4.6",  "Count"},
            {"ipInUnknownProtos", "1.3.6.1.2.1.4.7", "Count"}, {"ipInDiscards",     "1.3.6.1.2.1.4.8",  "Count"},
            {"ipInDelivers",    "1.3.6.1.2.1.4.9",  "Count"}, {"ipOutRequests",     "1.3.6.1.2.1.4.10", "Count"},
            {"ipOutDiscards",   "1.3.6.1.2.1.4.11", "Count"}, {"ipOutNoRoutes",     "1.3.6.1.2.1.4.12", "Count"},
            {"ipReasmTimeout",  "1.3.6.1.2.1.4.13", "Sec"},   {"ipReasmReqds",      "1.3.6.1.2.1.4.14", "Count"},
            {"ipReasmOKs",      "1.3.6.1.2.1.4.15", "Count"}, {"ipReasmFails",      "1.3.6.1.2.1.4.16", "Count"},
            {"ipFragOKs",       "1.3.6.1.2.1.4.17", "Count"}, {"ipFragFails",       "1.3.6.1.2.1.4.18", "Count"},
            {"ipFragCreates",   "1.3.6.1.2.1.4.19", "Count"}, {"ipRoutingDiscards", "1.3.6.1.2.1.4.23", "Count"}}},
        {"IcmpStates", "1.3.6.1.2.1.5", false, "", {
            {"icmpInMsgs",          "1.3.6.1.2.1.5.1",  "Count"}, {"icmpInErrors",        "1.3.6.1.2.1.5.2",  "Count"},
            {"icmpInDestUnreachs",  "1.3.6.1.2.1.5.3",  "Count"}, {"icmpInTimeExcds",     "1.3.6.1.2.1.5.4",  "Count"},
            {"icmpInParmProbs",     "1.3.6.1.2.1.5.5",  "Count"}, {"icmpInSrcQuenchs",    "1.3.6.1.2.1.5.6",  "Count"},
            {"icmpInRedirects",     "1.3.6.1.2.1.5.7",  "Count"}, {"icmpInEchos",         "1.3.6.1.2.1.5.8",  "Count"},
            {"icmpInEchoReps",      "1.3.6.1.2.1.5.9",  "Count"}, {"icmpInTimestamps",    "1.3.6.1.2.1.5.10", "Count"},
            {"icmpInTimestampReps", "1.3.6.1.2.1.5.11", "Count"}, {"icmpInAddrMasks",     "1.3.6.1.2.1.5.12", "Count"},
            {"icmpInAddrMaskReps",  "1.3.6.1.2.1.5.13", "Count"}, {"icmpOutMsgs",         "1.3.6.1.2.1.5.14", "Count"},
            {"icmpOutErrors",       "1.3.6.1.2.1.5.15", "Count"}, {"icmpOutDestUnreachs", "1.3.6.1.2.1.5.16", "Count"},
            {"icmpOutTimeExcds",    "1.3.6.1.2.1.5.17", "Count"}, {"icmpOutParmProbs",    "1.3.6.1.2.1.5.18", "Count"},
            {"icmpOutSrcQuenchs",   "1.3.6.1.2.1.5.19", "Count"}, {"icmpOutRedirects",    "1.3.6.1.2.1.5.20", "Count"},
            {"icmpOutEchos",        "1.3.6.1.2.1.5.21", "Count"}, {"icmpOutEchoReps",     "1.3.6.1.2.1.5.22", "Count"}}},
        {"TcpStates", "1.3.6.1.2.1.6", false, "", {
            {"tcpRtoAlgorithm", "1.3.6.1.2.1.6.1",  "Count"}, {"tcpRtoMin",       "1.3.6.1.2.1.6.2",  "mSec"},
            {"tcpRtoMax",       "1.3.6.1.2.1.6.3",  "mSec"},  {"tcpMaxConn",      "1.3.6.1.2.1.6.4",  "Count"},
            {"tcpActiveOpens",  "1.3.6.1.2.1.6.5",  "Count"}, {"tcpPassiveOpens", "1.3.6.1.2.1.6.6",  "Count"},
            {"tcpAttemptFails", "1.3.6.1.2.1.6.7",  "Count"}, {"tcpEstabResets",  "1.3.6.1.2.1.6.8",  "Count"},
            {"tcpCurrEstab",    "1.3.6.1.2.1.6.9",  "Count"}, {"tcpInSegs",       "1.3.6.1.2.1.6.10", "Count"},
            {"tcpOutSegs",      "1.3.6.1.2.1.6.11", "Count"}, {"tcpRetransSegs",  "1.3.6.1.2.1.6.12", "Count"},
            {"tcpInErrs",       "1.3.6.1.2.1.6.14", "Count"}, {"tcpOutRsts",      "1.3.6.1.2.1.6.15", "Count"}}},
        {"TcpPorts", "1.3.6.1.2.1.6.13.1", true, "tcpConnLocalPort", {
            {"tcpConnState",      "1.3.6.1.2.1.6.13.1.1", "Count"}, {"tcpConnLocalAddress", "1.3.6.1.2.1.6.13.1.2", ""},
            {"tcpConnLocalPort",  "1.3.6.1.2.1.6.13.1.3", "Count"}, {"tcpConnRemAddress",   "1.3.6.1.2.1.6.13.1.4", ""},
            {"tcpConnRemPort",    "1.3.6.1.2.1.6.13.1.5", "Count"}}},
        {"UdpStates", "1.3.6.1.2.1.7", false, "", {
            {"udpInDatagrams",  "1.3.6.1.2.1.7.1", "Count"}, {"udpNoPorts",       "1.3.6.1.2.1.7.2", "Count"},
            {"udpInErrors",     "1.3.6.1.2.1.7.3", "Count"}, {"udpOutDatagrams",  "1.3.6.1.2.1.7.4", "Count"}}},
        {"UdpPorts", "1.3.6.1.2.1.7.5.1", true, "udpLocalPort", {
            {"udpLocalAddress", "1.3.6.1.2.1.7.5.1.1", ""}, {"udpLocalPort", "1.3.6.1.2.1.7.5.1.2", "Count"}}},
        {"EgpStates", "1.3.6.1.2.1.8", false, "", {
            {"egpInMsgs",  "1.3.6.1.2.1.8.1", "Count"}, {"egpInErrors",  "1.3.6.1.2.1.8.2", "Count"},
            {"egpOutMsgs", "1.3.6.1.2.1.8.3", "Count"}, {"egpOutErrors", "1.3.6.1.2.1.8.4", "Count"}}},
        {"SnmpStates", "1.3.6.1.2.1.11", false, "", {
            {"snmpInPkts",              "1.3.6.1.2.1.11.1",  "Count"}, {"snmpOutPkts",          "1.3.6.1.2.1.11.2",  "Count"},
            {"snmpInBadVersions",       "1.3.6.1.2.1.11.3",  "Count"}, {"snmpInBadCommunityNames", "1.3.6.1.2.1.11.4", "Count"},
            {"snmpInBadCommunityUses",  "1.3.6.1.2.1.11.5",  "Count"}, {"snmpInASNParseErrs",   "1.3.6.1.2.1.11.6",  "Count"},
            {"snmpInTooBigs",           "1.3.6.1.2.1.11.8",  "Count"}, {"snmpInNoSuchNames",    "1.3.6.1.2.1.11.9",  "Count"},
            {"snmpInBadValues",         "1.3.6.1.2.1.11.10", "Count"}, {"snmpInReadOnlys",      "1.3.6.1.2.1.11.11", "Count"},
            {"snmpInGenErrs",           "1.3.6.1.2.1.11.12", "Count"}, {"snmpInTotalReqVars",   "1.3.6.1.2.1.11.13", "Count"},
            {"snmpInTotalSetVars",      "1.3.6.1.2.1.11.14", "Count"}, {"snmpInGetRequests",    "1.3.6.1.2.1.11.15", "Count"},
            {"snmpInGetNexts",          "1.3.6.1.2.1.11.16", "Count"}, {"snmpInSetRequests",    "1.3.6.1.2.1.11.17", "Count"},
            {"snmpInGetResponses",      "1.3.6.1.2.1.11.18", "Count"}, {"snmpInTraps",          "1.3.6.1.2.1.11.19", "Count"},
            {"snmpOutTooBigs",          "1.3.6.1.2.1.11.20", "Count"}, {"snmpOutNoSuchNames",   "1.3.6.1.2.1.11.21", "Count"},
            {"snmpOutBadValues",        "1.3.6.1.2.1.11.22", "Count"}, {"snmpOutGenErrs",       "1.3.6.1.2.1.11.24", "Count"},
            {"snmpOutGetRequests",      "1.3.6.1.2.1.11.25", "Count"}, {"snmpOutGetNexts",      "1.3.6.1.2.1.11.26", "Count"},
            {"snmpOutSetRequests",      "1.3.6.1.2.1.11.27", "Count"}, {"snmpOutGetResponses",  "1.3.6.1.2.1.11.28", "Count"},
            {"snmpOutTraps",            "1.3.6.1.2.1.11.29", "Count"}, {"snmpEnableAuthenTraps", "1.3.6.1.2.1.11.30", "Count"}}},
        {"WrkStatn", "1.3.6.1.2.1.25.1", false, "", {
            {"hrSystemUptime",       "1.3.6.1.2.1.25.1.1", "Sec"},   {"hrSystemNumUsers",     "1.3.6.1.2.1.25.1.5", "Count"},
            {"hrSystemProcesses",    "1.3.6.1.2.1.25.1.6", "Count"}, {"hrSystemMaxProcesses", "1.3.6.1.2.1.25.1.7", "Count"},
            {"hrMemorySize",         "1.3.6.1.2.1.25.2.2", "KByte"}}},
        {"Storages", "1.3.6.1.2.1.25.2.3.1", true, "hrStorageDescr", {
            {"hrStorageIndex", "1.3.6.1.2.1.25.2.3.1.1", "Count"}, {"hrStorageType", "1.3.6.1.2.1.25.2.3.1.2", ""},
            {"hrStorageDescr", "1.3.6.1.2.1.25.2.3.1.3", ""},      {"hrStorageAllocationUnits", "1.3.6.1.2.1.25.2.3.1.4", "Byte"},
            {"hrStorageSize",  "1.3.6.1.2.1.25.2.3.1.5", "Units"}, {"hrStorageUsed", "1.3.6.1.2.1.25.2.3.1.6", "Units"},
            {"hrStorageAllocationFailures", "1.3.6.1.2.1.25.2.3.1.7", "Count"}}},
        {"Devices", "1.3.6.1.2.1.25.3.2.1", true, "hrDeviceDescr", {
            {"hrDeviceIndex", "1.3.6.1.2.1.25.3.2.1.1", "Count"}, {"hrDeviceType",   "1.3.6.1.2.1.25.3.2.1.2", ""},
            {"hrDeviceDescr", "1.3.6.1.2.1.25.3.2.1.3", ""},      {"hrDeviceID",     "1.3.6.1.2.1.25.3.2.1.4", ""},
            {"hrDeviceStatus", "1.3.6.1.2.1.25.3.2.1.5", "Count"}, {"hrDeviceErrors", "1.3.6.1.2.1.25.3.2.1.6", "Count"}}},
        {"Processes", "1.3.6.1.2.1.25.4.2.1", true, "hrSWRunName", {
            {"hrSWRunIndex", "1.3.6.1.2.1.25.4.2.1.1", "Count"}, {"hrSWRunName",       "1.3.6.1.2.1.25.4.2.1.2", ""},
            {"hrSWRunID",    "1.3.6.1.2.1.25.4.2.1.3", ""},      {"hrSWRunPath",       "1.3.6.1.2.1.25.4.2.1.4", ""},
            {"hrSWRunParameters", "1.3.6.1.2.1.25.4.2.1.5", ""}, {"hrSWRunType",       "1.3.6.1.2.1.25.4.2.1.6", "Count"},
            {"hrSWRunStatus", "1.3.6.1.2.1.25.4.2.1.7", "Count"}}},
        {"ProcessPerf", "1.3.6.1.2.1.25.5.1.1", true, "", {
            {"hrSWRunPerfCPU", "1.3.6.1.2.1.25.5.1.1.1", "cSec"}, {"hrSWRunPerfMem", "1.3.6.1.2.1.25.5.1.1.2", "KByte"}}},
        {"Software", "1.3.6.1.2.1.25.6.3.1", true, "hrSWInstalledName", {
            {"hrSWInstalledIndex", "1.3.6.1.2.1.25.6.3.1.1", "Count"}, {"hrSWInstalledName", "1.3.6.1.2.1.25.6.3.1.2", ""},
            {"hrSWInstalledID",    "1.3.6.1.2.1.25.6.3.1.3", ""},      {"hrSWInstalledType", "1.3.6.1.2.1.25.6.3.1.4", "Count"},
            {"hrSWInstalledDate",  "1.3.6.1.2.1.25.6.3.1.5", ""}}},
        {"Services", "1.3.6.1.4.1.77.1.2.3.1", true, "svSvcName", {
            {"svSvcName", "1.3.6.1.4.1.77.1.2.3.1.1", ""}, {"svSvcInstalledState", "1.3.6.1.4.1.77.1.2.3.1.2", "Count"},
            {"svSvcOperatingState", "1.3.6.1.4.1.77.1.2.3.1.3", "Count"}}},
        {"Accounts", "1.3.6.1.4.1.77.1.2.25.1", true, "svUserName", {
            {"svUserName", "1.3.6.1.4.1.77.1.2.25.1.1", ""}}},
        {"PrtQueues", "1.3.6.1.4.1.77.1.2.29.1", true, "svPrintQName", {
            {"svPrintQName", "1.3.6.1.4.1.77.1.2.29.1.1", ""}, {"svPrintQNumJobs", "1.3.6.1.4.1.77.1.2.29.1.2", "Msgs"}}},
    };
    // clang-format on
    return groups;
}

// Groups are tried in table order and the first match wins. The second comparison adds an "s" to
// the caller's word, so the singular finds a plural group while the full word still matches
// through the first one. An OID or "." matches no group word and gives nullptr, which lets callers
// try a word first and an OID afterwards.
const MibGroup* groupByWord(const std::string& word) {
    for (const MibGroup& group : mibGroups())
        if (sameText(group.word, word) || sameText(std::string(group.word), word + "s")) return &group;
    return nullptr;
}

// The longest matching root wins, because groups can lie inside each other. "1.3.6.1.2.1.6.13.1.3"
// is under TcpStates ("1.3.6.1.2.1.6", 13 characters) and also under TcpPorts
// ("1.3.6.1.2.1.6.13.1", 18 characters), so TcpPorts is returned. Stopping at the first match
// would give TcpStates, which doesn't hold the connection columns.
const MibGroup* groupOfOid(const std::string& oid) {
    const MibGroup* best = nullptr;
    for (const MibGroup& group : mibGroups())
        if (under(oid, group.oid) && (!best || std::string(group.oid).size() > std::string(best->oid).size()))
            best = &group;
    return best;
}

// The first object in table order wins, so a short ending can be ambiguous: in Interfaces,
// "Errors" finds ifInErrors because it stands before ifOutErrors, and "OutErrors" is needed for
// the other. An empty field would match the first object of the group, so tableField refuses it.
const MibObject* objectByField(const MibGroup& group, const std::string& field) {
    for (const MibObject& object : group.objects)
        if (endsWithText(object.name, field)) return &object;
    return nullptr;
}

// Only the objects of the deepest group are searched. An OID can therefore have a group and still
// no object: "1.3.6.1.2.1.4.20.1.1" lies under IpStates but below none of its listed scalars, so
// the result is nullptr. In that case `index` keeps whatever the caller had in it.
const MibObject* objectOfOid(const std::string& oid, std::string* index) {
    const MibGroup* group = groupOfOid(oid);
    if (!group) return nullptr;
    for (const MibObject& object : group->objects) {
        // The whole-arc test keeps neighbouring columns apart: an instance of column 10
        // (ifInOctets) isn't taken for column 1 (ifIndex), although the text of one OID begins
        // with the other.
        if (!under(oid, object.oid)) continue;
        if (index) {
            // The rest begins after the object's OID and one dot: "1.3.6.1.2.1.2.2.1.10.3" leaves
            // "3" for ifInOctets. When the OID is exactly the object, nothing follows, and substr
            // from length + 1 would start beyond the end and throw, so that case gives an empty
            // index.
            const std::size_t length = std::string(object.oid).size();
            *index = oid.size() > length ? oid.substr(length + 1) : "";
        }
        return &object;
    }
    return nullptr;
}

// An index of several arcs is kept whole, so "1.3.6.1.2.1.7.5.1.2.0.0.0.0.161" becomes
// "udpLocalPort.0.0.0.0.161". A bare column or scalar without an instance gives just the name,
// with no dot behind it.
std::string oidName(const std::string& oid) {
    std::string index;
    const MibObject* object = objectOfOid(oid, &index);
    if (!object) return oid;
    return index.empty() ? object->name : std::string(object->name) + "." + index;
}

}  // namespace q::snmp
