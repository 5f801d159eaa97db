/*
 * Talks to one SNMP agent through net-snmp's single-session interface and turns its answers into
 * Value records. Session::open prepares the library, chooses version 2c or 3 by whether the target
 * has a user, and keeps the resulting handle until the destructor closes it. get and bulk build a
 * request, pass it to exchange, which waits and checks the answer, and convert each returned
 * variable with valueOf. getOne rests on get, walkOn on getOne and bulk, and walk on walkOn with a
 * subtree limit. Failed requests leave their reason in error_.
 */
#include "snmp_session.h"

// net-snmp's headers must come in this order.
// clang-format off
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
// clang-format on

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace q::snmp {

namespace {

// Upper limit of rows for one bulk request, which asks for a single object.
constexpr int kMaxRepetitions = 50;
// Longer lists are split by get, so 70 objects go out as requests of 32, 32 and 6.
constexpr std::size_t kMaxGetOids = 32;

// No configuration files, no persistent state, no MIB files: the programs carry their own names.
void initialiseLibrary() {
    // Later sessions, from whichever thread, find the library ready. The options must be set
    // before init_snmp, which would otherwise already read the configuration.
    static std::once_flag once;
    std::call_once(once, [] {
        setenv("MIBS", "", 1);
        netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
        netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
        netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
        netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_PERSIST_STATE, 1);
        init_snmp("snmpsnsr");
    });
}

// Writes no leading dot. Subtree tests and the walk's progress test compare this text, so roots
// and start points should be written the same way.
std::string oidText(const oid* name, std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        if (i) text += '.';
        text += std::to_string(name[i]);
    }
    return text;
}

bool parseOid(const std::string& text, oid* name, std::size_t& length) {
    length = 0;
    std::size_t pos = text.starts_with(".") ? 1 : 0;
    while (pos < text.size()) {
        std::size_t end = text.find('.', pos);
        if (end == std::string::npos) end = text.size();
        // Refuses an empty part as in "1..3", and stops before the caller's array of MAX_OID_LEN
        // parts would overflow.
        if (end == pos || length >= MAX_OID_LEN) return false;
        unsigned long part = 0;
        for (std::size_t i = pos; i < end; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            part = part * 10 + static_cast<unsigned long>(text[i] - '0');
        }
        name[length++] = part;
        pos = end + 1;
    }
    // An object identifier needs two parts at least, as its first two are encoded together; empty
    // text fails here as well.
    return length >= 2;
}

// Bytes from 0x80 up pass, so accented or UTF-8 text stays text. An empty string counts as
// printable.
bool printable(const u_char* bytes, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        const u_char c = bytes[i];
        if (c < 0x20 && c != '\t' && c != '\r' && c != '\n') return false;
        if (c == 0x7f) return false;
    }
    return true;
}

// The bytes 0x0A and 0xFF become "0A:FF".
std::string hexText(const u_char* bytes, std::size_t length) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        if (i) text += ':';
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

// Whole numbers are written without decimals, others with the six that std::to_string gives.
std::string numberText(double number) {
    const auto whole = static_cast<long long>(number);
    if (static_cast<double>(whole) == number) return std::to_string(whole);
    return std::to_string(number);
}

Value valueOf(const netsnmp_variable_list* v) {
    Value value;
    value.oid = oidText(v->name, v->name_length);
    switch (v->type) {
        case ASN_INTEGER: value.number = static_cast<double>(*v->val.integer); break;
        case ASN_COUNTER:
        case ASN_GAUGE:
        case ASN_TIMETICKS:
            // The cast keeps the unsigned 32-bit range: a count of 4294967295 held as -1 would
            // otherwise turn negative.
            value.number = static_cast<double>(static_cast<uint32_t>(*v->val.integer));
            value.timeTicks = v->type == ASN_TIMETICKS;
            break;
        case ASN_COUNTER64:
            // The value arrives as two 32-bit halves: high 1 and low 5 give 4294967296 + 5 =
            // 4294967301.
            value.number = static_cast<double>((static_cast<uint64_t>(v->val.counter64->high) << 32) |
                                               v->val.counter64->low);
            break;
        case ASN_OCTET_STR:
            // The raw bytes are kept beside the text, because the text may be the hex form, for
            // example for a hardware address containing a zero byte.
            value.bytes.assign(reinterpret_cast<const char*>(v->val.string), v->val_len);
            value.text = printable(v->val.string, v->val_len)
                             ? std::string(reinterpret_cast<const char*>(v->val.string), v->val_len)
                             : hexText(v->val.string, v->val_len);
            break;
        // val_len counts bytes, so it is divided to get the number of parts.
        case ASN_OBJECT_ID: value.text = oidText(v->val.objid, v->val_len / sizeof(oid)); break;
        case ASN_IPADDRESS:
            if (v->val_len == 4)
                value.text = std::to_string(v->val.string[0]) + "." + std::to_string(v->val.string[1]) + "." +
                             std::to_string(v->val.string[2]) + "." + std::to_string(v->val.string[3]);
            break;
        case SNMP_NOSUCHOBJECT:
        case SNMP_NOSUCHINSTANCE:
        // These three come as the type of a single variable in an otherwise good response, so one
        // absent object does not spoil the others in the same request.
        case SNMP_ENDOFMIBVIEW: value.missing = true; break;
        default: value.text = hexText(v->val.string, v->val_len); break;
    }
    // Each numeric case sets only the number; its text is made here in one place.
    if (value.number) value.text = numberText(*value.number);
    return value;
}

}  // namespace

Target parseTarget(const std::string& hostAndPort, const std::string& community) {
    Target target;
    target.community = community;
    target.host = hostAndPort;
    const std::size_t colon = hostAndPort.rfind(':');
    // With several colons the text is taken as a bare IPv6 address and stays whole, since its last
    // group could pass for a port.
    const bool oneColon = colon != std::string::npos && hostAndPort.find(':') == colon;
    if (oneColon && colon + 1 < hostAndPort.size()) {
        const std::string port = hostAndPort.substr(colon + 1);
        // Five digits at most keep std::stoi from overflowing. If the test fails, the whole text
        // stays the host and the port keeps its default.
        if (port.find_first_not_of("0123456789") == std::string::npos && port.size() <= 5) {
            target.port = std::stoi(port);
            target.host = hostAndPort.substr(0, colon);
        }
    }
    return target;
}

bool inSubtree(const std::string& oid, const std::string& root) {
    return oid == root || (oid.size() > root.size() && oid.starts_with(root) && oid[root.size()] == '.');
}

std::string versionText(const Target& target) {
    // The same test on the user decides the version in Session::open, so the text matches what is
    // sent.
    return target.user.empty() ? "2c" : "3, User " + target.user;
}

namespace {

// net-snmp turns no passphrase shorter than this into keys.
constexpr std::size_t kMinV3Password = 8;

// The library's reason for the last failure of `settings` or of the session `handle`.
std::string libraryReason(netsnmp_session* settings, void* handle) {
    int libraryError = 0;
    int systemError = 0;
    char* text = nullptr;
    // After a failed open there is no handle, and the reason is found in the settings instead.
    if (handle)
        snmp_sess_error(handle, &libraryError, &systemError, &text);
    else
        snmp_error(settings, &libraryError, &systemError, &text);
    std::string reason = text ? text : "";
    // The library allocates the text for its caller, so it is copied and then released here.
    std::free(text);
    return reason;
}

// SNMPv3 with the target's user as security name: with a password authPriv (SHA authentication,
// AES privacy, both keys made from the password), without one noAuthNoPriv.
bool useUser(netsnmp_session& settings, const Target& target, std::string& error) {
    settings.version = SNMP_VERSION_3;
    // Only a pointer into the target is stored, so the target must stay alive until snmp_sess_open
    // has made its copy.
    settings.securityName = const_cast<char*>(target.user.c_str());
    settings.securityNameLen = target.user.size();
    if (target.password.empty()) {
        settings.securityLevel = SNMP_SEC_LEVEL_NOAUTH;
        return true;
    }
    // Checked ahead of generate_Ku, which would fail too but without telling the user why.
    if (target.password.size() < kMinV3Password) {
        error = "Password of Snmp-User " + target.user + " is shorter than " + std::to_string(kMinV3Password) +
                " Characters, SNMPv3 needs at least " + std::to_string(kMinV3Password);
        return false;
    }
    settings.securityLevel = SNMP_SEC_LEVEL_AUTHPRIV;
    settings.securityAuthProto = usmHMACSHA1AuthProtocol;
    settings.securityAuthProtoLen = USM_AUTH_PROTO_SHA_LEN;
    settings.securityPrivProto = usmAESPrivProtocol;
    settings.securityPrivProtoLen = USM_PRIV_PROTO_AES_LEN;
    // Both lengths go in as the size of the key buffers and come back from generate_Ku as the
    // length of the key made, so they must be set before the calls.
    settings.securityAuthKeyLen = USM_AUTH_KU_LEN;
    settings.securityPrivKeyLen = USM_PRIV_KU_LEN;
    const auto* password = reinterpret_cast<const u_char*>(target.password.data());
    // The privacy key comes from the password through the authentication hash, as net-snmp's tools make it.
    if (generate_Ku(usmHMACSHA1AuthProtocol, USM_AUTH_PROTO_SHA_LEN, password, target.password.size(),
                    settings.securityAuthKey, &settings.securityAuthKeyLen) != SNMPERR_SUCCESS ||
        generate_Ku(usmHMACSHA1AuthProtocol, USM_AUTH_PROTO_SHA_LEN, password, target.password.size(),
                    settings.securityPrivKey, &settings.securityPrivKeyLen) != SNMPERR_SUCCESS) {
        error = "Snmp-Keys for User " + target.user + " could not be made";
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<Session> Session::open(const Target& target, std::string& error) {
    initialiseLibrary();
    if (target.host.empty()) {
        error = "No Hostname given";
        return nullptr;
    }
    netsnmp_session settings;
    snmp_sess_init(&settings);
    std::string peer = "udp:" + target.host + ":" + std::to_string(target.port);
    // The settings hold only a pointer, so peer has to live until the session is open.
    settings.peername = peer.data();
    // The library counts in microseconds: 2000 ms become 2000000.
    settings.timeout = target.timeoutMs * 1000;
    settings.retries = target.retries;
    if (target.user.empty()) {
        settings.version = SNMP_VERSION_2c;
        settings.community = reinterpret_cast<u_char*>(const_cast<char*>(target.community.c_str()));
        settings.community_len = target.community.size();
    } else if (!useUser(settings, target, error)) {
        return nullptr;
    }
    // A v3 open already asks the agent for its engine; the session keeps its own copy of the keys.
    void* handle = snmp_sess_open(&settings);
    // Clears the keys in this local copy before the handle is tested, so a failed open clears them
    // too. A plain memset could be optimised away.
    explicit_bzero(settings.securityAuthKey, sizeof settings.securityAuthKey);
    explicit_bzero(settings.securityPrivKey, sizeof settings.securityPrivKey);
    if (!handle) {
        const std::string reason = libraryReason(&settings, nullptr);
        error = "Snmp-Open failed for " + target.host + ":" + std::to_string(target.port) +
                (reason.empty() ? "" : ", " + reason);
        return nullptr;
    }
    return std::unique_ptr<Session>(new Session(handle));
}

Session::~Session() {
    snmp_sess_close(handle_);
}

namespace {

// Sends `pdu` and waits; the response or nullptr with `error` set.
netsnmp_pdu* exchange(void* handle, netsnmp_pdu* pdu, std::string& error) {
    netsnmp_pdu* response = nullptr;
    // The library takes over the request here, so callers must not free it afterwards. A response
    // that is returned belongs to the caller, who frees it.
    const int status = snmp_sess_synch_response(handle, pdu, &response);
    // A v3 session finds the agent's engine on its first request; no answer there is a timeout too.
    const bool timeout = status == STAT_TIMEOUT ||
                         (status != STAT_SUCCESS && snmp_sess_session(handle)->s_snmp_errno == SNMPERR_TIMEOUT);
    if (timeout) {
        error = "Timeout, no Response of the Snmp-Agent";
        return nullptr;
    }
    // A success status without a response is treated as a failure too, so callers can rely on a
    // non-null result.
    if (status != STAT_SUCCESS || !response) {
        const std::string reason = libraryReason(nullptr, handle);
        error = "Snmp-Request failed" + (reason.empty() ? "" : ", " + reason);
        if (response) snmp_free_pdu(response);
        return nullptr;
    }
    // The exchange itself worked, but the agent refused the request as a whole; no values are used
    // then.
    if (response->errstat != SNMP_ERR_NOERROR) {
        error = std::string("Snmp-Agent answered ") + snmp_errstring(response->errstat);
        snmp_free_pdu(response);
        return nullptr;
    }
    return response;
}

}  // namespace

std::vector<Value> Session::get(const std::vector<std::string>& oids) {
    std::vector<Value> values;
    for (std::size_t first = 0; first < oids.size(); first += kMaxGetOids) {
        netsnmp_pdu* pdu = snmp_pdu_create(SNMP_MSG_GET);
        for (std::size_t i = first; i < oids.size() && i < first + kMaxGetOids; ++i) {
            oid name[MAX_OID_LEN];
            std::size_t length = 0;
            if (!parseOid(oids[i], name, length)) {
                // This request was never sent, so it is still ours to free.
                snmp_free_pdu(pdu);
                error_ = "Invalid Object-ID " + oids[i];
                return {};
            }
            snmp_add_null_var(pdu, name, length);
        }
        netsnmp_pdu* response = exchange(handle_, pdu, error_);
        // One failed batch drops the values of the earlier ones: the caller gets a complete list
        // or an empty one. An empty input list also gives an empty result, without touching
        // error_.
        if (!response) return {};
        for (netsnmp_variable_list* v = response->variables; v; v = v->next_variable) values.push_back(valueOf(v));
        snmp_free_pdu(response);
    }
    return values;
}

bool Session::getOne(const std::string& oid, Value& out) {
    std::vector<Value> values = get({oid});
    // True means only that the agent answered; an object it does not have arrives with missing
    // set, which the caller must test.
    if (values.empty()) return false;
    out = values.front();
    return true;
}

bool Session::bulk(const std::string& from, std::vector<Value>& out) {
    oid name[MAX_OID_LEN];
    std::size_t length = 0;
    if (!parseOid(from, name, length)) {
        error_ = "Invalid Object-ID " + from;
        return false;
    }
    netsnmp_pdu* pdu = snmp_pdu_create(SNMP_MSG_GETBULK);
    // With no non-repeaters the one object is followed for up to 50 successors. The answer starts
    // after `from`, never with it.
    pdu->non_repeaters = 0;
    pdu->max_repetitions = kMaxRepetitions;
    snmp_add_null_var(pdu, name, length);
    netsnmp_pdu* response = exchange(handle_, pdu, error_);
    if (!response) return false;
    // Cleared only once a response is there, so a failed request leaves the caller's list as it
    // was.
    out.clear();
    for (netsnmp_variable_list* v = response->variables; v; v = v->next_variable) out.push_back(valueOf(v));
    snmp_free_pdu(response);
    return true;
}

bool Session::walkOn(const std::string& start, const std::function<bool(const Value&)>& each, bool inclusive) {
    // Bulk answers begin after the start, so the start object itself needs its own get. If the
    // agent lacks it, the walk simply goes on behind it.
    if (inclusive) {
        Value first;
        if (!getOne(start, first)) return false;
        if (!first.missing && !each(first)) return true;
    }
    std::string next = start;
    std::vector<Value> batch;
    for (;;) {
        // False is kept for failed requests; a callback that stops the walk or the end of the data
        // returns true.
        if (!bulk(next, batch)) return false;
        if (batch.empty()) return true;
        for (const Value& value : batch) {
            if (value.missing) return true;  // end of the agent's view
            if (!each(value)) return true;
        }
        // The next request would begin at the same place and bring the same rows, so the loop
        // would never end.
        if (batch.back().oid == next) return true;  // an agent that does not move on
        // The last row of a batch is the start of the next request, which continues right behind
        // it without a repeat.
        next = batch.back().oid;
    }
}

bool Session::walk(const std::string& root, const std::function<bool(const Value&)>& each) {
    bool inside = true;
    // The first object outside the root ends the walk before `each` sees it. Agents answer in
    // ascending order, so nothing of the subtree can follow. An empty subtree therefore gives true
    // with no call of `each`.
    const bool ok = walkOn(root, [&](const Value& value) {
        inside = inSubtree(value.oid, root);
        return inside && each(value);
    });
    return ok;
}

}  // namespace q::snmp
