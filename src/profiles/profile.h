#pragma once
// One profile: how a sensor program reaches one system. Passwords are clear here and
// scrambled only in the file.
#include <string>
#include <vector>

namespace q::profiles {

// Which kind of profile file the running mode reads and writes.
enum class ProfileFamily { Sap, S7, Snmp, Prtg };

enum class AccessPath { None, SapControl, Rfc, Java, Hana };
enum class ConnectionType { None, Pg, Op, S7 };

inline constexpr const char* kWorkingProfile = "Quandrel.Prf";
inline constexpr const char* kSapDemoProfile = "SapDemo.P09";
inline constexpr const char* kHiddenRouter = "/H/***.***.eu/W/***/H/";
inline constexpr const char* kHiddenAddress = "* * *";

struct ServerProfile {
    std::string fileName;       // the file most recently read
    std::string fileReference;  // value of the "Alias-Name.: " line
    std::string alias, host, sid, instance, client;
    std::string user, password;
    std::string controlUser, controlPassword;    // SapControl logon
    std::string databaseUser, databasePassword;  // Hana logon
    std::string router, language, description;
    std::string release, os, dbSystem, ipAddress;
    bool abapFlag = false, icmFlag = false;
    bool abapLinePresent = false;
    AccessPath accessPath = AccessPath::None;
    bool odbc = false;

    // S7 PLCs.
    std::string s7Type, rack = "00", slot = "01", localTsap = "00.00", remoteTsap = "00.00", s7Info;
    bool async = false;
    ConnectionType connection = ConnectionType::Pg;

    // SNMP devices.
    std::string deviceKind, objectId, community, header;

    // PRTG servers.
    std::string port, proxyHost, proxyPort, proxyUser, proxyPassword;
    bool proxyUsage = false, https = false;

    std::vector<std::string> commandLines;  // "# Ctl", "# Snmp" and "# Monx: " lines
    bool passwordInvalid = false;           // a scrambled password failed its check
};

}  // namespace q::profiles
