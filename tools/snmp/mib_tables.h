#pragma once
// The MIB objects the SNMP programs know by name: MIB-II, HOST-RESOURCES-MIB, SNMPv2-MIB and the
// LAN Manager MIB of Windows agents. Numeric OIDs only, so no MIB file is needed at run time.
#include <string>
#include <vector>

namespace q::snmp {

struct MibObject {
    const char* name;  // "ifInOctets"
    const char* oid;   // scalar without ".0", or the column of a table entry
    const char* unit;  // unit of the answer channel
};

struct MibGroup {
    const char* word;   // the group word of parameters ("IpStates", "Storages")
    const char* oid;    // the group, or the table entry
    bool table;         // columns of a table (else scalars)
    const char* label;  // table: the column that names a row
    std::vector<MibObject> objects;
};

const std::vector<MibGroup>& mibGroups();

// The group of a word (ignoring case; "Storage" finds "Storages"), or nullptr.
const MibGroup* groupByWord(const std::string& word);

// The group an OID belongs to, or nullptr.
const MibGroup* groupOfOid(const std::string& oid);

// The object of a group whose name is `field` or ends with it ("OutErrors" finds "ifOutErrors").
const MibObject* objectByField(const MibGroup& group, const std::string& field);

// The object of an OID (an instance, a column or a scalar), or nullptr; `index` gets the rest.
const MibObject* objectOfOid(const std::string& oid, std::string* index = nullptr);

// "sysDescr.0", "ifDescr.2" or the OID itself when unknown.
std::string oidName(const std::string& oid);

inline constexpr const char* kMib2 = "1.3.6.1.2.1";
inline constexpr const char* kEnterprises = "1.3.6.1.4.1";

}  // namespace q::snmp
