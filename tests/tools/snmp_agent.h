#pragma once
// A real snmpd on 127.0.0.1 and a free UDP port, with a random read-only community and a random
// read-only SNMPv3 user (authPriv, SHA and AES) plus one without a password (noAuthNoPriv), for the lifetime of the object; and the helpers that run the SNMP programs and net-snmp's own tools.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace q::test {

class SnmpAgent {
  public:
    // How net-snmp's tools ask: v2c with the community, or v3 as the user (authPriv, SHA, AES).
    enum class Access { Community, User };

    SnmpAgent();  // waits until the agent answers
    ~SnmpAgent();
    SnmpAgent(const SnmpAgent&) = delete;
    SnmpAgent& operator=(const SnmpAgent&) = delete;

    bool running() const { return ready_; }
    int port() const { return port_; }
    const std::string& community() const { return community_; }
    const std::string& user() const { return user_; }
    const std::string& password() const { return password_; }
    std::string openUser() const { return user_ + "open"; }  // the v3 user without a password
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

    // The value snmpget prints for `oid` (-Oqv), trimmed; empty when it has none.
    std::string get(const std::string& oid, Access access = Access::Community) const;
    // The numeric OIDs snmpwalk lists below `oid`.
    std::vector<std::string> walkOids(const std::string& oid, Access access = Access::Community) const;

  private:
    std::vector<std::string> toolArgs(Access access, const std::vector<std::string>& rest) const;
    std::filesystem::path dir_;
    std::string community_;
    std::string user_;
    std::string password_;
    int port_ = 0;
    pid_t pid_ = -1;
    bool ready_ = false;
};

// A fresh directory, removed when the object goes.
class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A free UDP port on 127.0.0.1 (nothing listens there once this returns).
int freeUdpPort();

// Writes the run profile "Quandrel.Prf" for `hostAndPort` and `community` (and, when given, the
// user and the password, scrambled) in `dir`, as Exec does.
void writeRunProfile(const std::filesystem::path& dir, const std::string& modeTag, const std::string& hostAndPort,
                     const std::string& community, const std::string& user = "", const std::string& password = "");

struct ProgramRun {
    std::vector<std::string> lines;  // the answer as Quandrel loads it: trimmed, empty lines dropped
    double seconds = 0;
    int exitCode = -1;
};

// Runs the SNMP program `name` in `dir` as Exec does: "Quandrel.Prf", the parameter (when not empty)
// and a call stamp, standard output into "Quandrel.Wxx".
ProgramRun runSnmpProgram(const std::string& name, const std::filesystem::path& dir, const std::string& parameter);

// The same with other arguments (for "/Info", "/Check" or a wrong stamp).
ProgramRun runSnmpProgramWith(const std::string& name, const std::filesystem::path& dir,
                              const std::vector<std::string>& args);

std::string callStampNow(const std::string& name);

}  // namespace q::test
