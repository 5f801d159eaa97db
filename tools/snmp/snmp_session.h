#pragma once
// The SNMP access shared by the SNMP sensor programs (libSnmpSnsr): one session to one agent,
// v2c with the community, or v3 when a user is given, with bounded timeouts so an agent that does
// not answer ends a call instead of hanging it.
// Values come back as text and, where the type is a number, as a number; no MIB file is read.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace q::snmp {

struct Target {
    std::string host;  // name or address; "host:port" is split by parseTarget
    int port = 161;
    std::string community;
    std::string user;      // not empty: SNMPv3 with this security name instead of the community
    std::string password;  // with a user: authPriv, SHA and AES keyed from it; never traced
    long timeoutMs = 1000;
    int retries = 1;
};

// "host" or "host:port" (a bare IPv6 address keeps its colons).
Target parseTarget(const std::string& hostAndPort, const std::string& community);

struct Value {
    std::string oid;           // numeric, without a leading dot
    std::string text;          // printable form of the value
    std::string bytes;         // an OCTET STRING as it came
    std::optional<double> number;  // set for INTEGER, Counter, Gauge, TimeTicks, Counter64
    bool timeTicks = false;
    bool missing = false;      // noSuchObject, noSuchInstance or endOfMibView
};

class Session {
  public:
    // Opens a session; on failure returns nullptr and sets `error`.
    static std::unique_ptr<Session> open(const Target& target, std::string& error);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // One GET for the given OIDs (split into requests of at most 32); empty with error() set on failure.
    std::vector<Value> get(const std::vector<std::string>& oids);

    // Walks the subtree below `root` (GETBULK), in order; `each` returns false to stop. False on a
    // failed request.
    bool walk(const std::string& root, const std::function<bool(const Value&)>& each);

    // Walks from `start` on, past subtree ends, until `each` says stop or the agent's view ends;
    // `inclusive` takes `start` itself first when the agent has it.
    bool walkOn(const std::string& start, const std::function<bool(const Value&)>& each, bool inclusive = false);

    const std::string& error() const { return error_; }

  private:
    explicit Session(void* handle) : handle_(handle) {}
    bool bulk(const std::string& from, std::vector<Value>& out);
    bool getOne(const std::string& oid, Value& out);
    void* handle_;
    std::string error_;
};

// "2c", or "3, User <name>" when the target names a user: how traces and answers name the access.
std::string versionText(const Target& target);

// Whether `oid` lies in the subtree of `root` (or is `root`).
bool inSubtree(const std::string& oid, const std::string& root);

}  // namespace q::snmp
