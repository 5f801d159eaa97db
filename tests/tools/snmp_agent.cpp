/*
 * Runs a private snmpd with random credentials and asks it questions through net-snmp's command
 * line tools, so that tests can compare the SNMP programs with an independent answer. The
 * SnmpAgent constructor writes the configuration, spawns the agent and polls it with get(); the
 * destructor stops it and removes its directory. get() and walkOids() both build their arguments
 * with toolArgs() and read the output through toolLines(). On the other side, writeRunProfile()
 * must have put a profile into a directory before runSnmpProgram() runs a program there, as that
 * passes the profile's name as first argument.
 */
#include "snmp_agent.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "app/settings.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/text.h"
#include "profiles/profile_file.h"
#include "sensors/call_stamp.h"

extern char** environ;

namespace q::test {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSnmpd = "/usr/sbin/snmpd";

std::string randomWord(std::size_t length) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::mt19937 generator(device());
    // The array's size is 37 with its closing null, so the bounds are 0 to 35: the 36 letters and
    // digits, without the null.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    std::string word;
    for (std::size_t i = 0; i < length; ++i) word += letters[pick(generator)];
    return word;
}

// Standard output of a tool run without a shell.
std::vector<std::string> toolLines(const std::string& tool, const std::vector<std::string>& args) {
    ScratchDir scratch;
    const fs::path out = scratch.path() / "out.txt";
    platform::SystemProcesses().runAndWait(platform::findOnSearchPath(tool), args, scratch.path(), out);
    // The lines are read before scratch goes out of scope, which deletes the file. A tool that
    // leaves no readable output gives an empty list.
    const auto lines = platform::readTextLines(out);
    return lines ? *lines : std::vector<std::string>{};
}

}  // namespace

ScratchDir::ScratchDir() {
    std::string pattern = (fs::path(QUANDREL_SCRATCH_DIR) / "scratch.XXXXXX").string();
    path_ = mkdtemp(pattern.data());
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

int freeUdpPort() {
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The address has port 0, so the kernel assigns a free one. The socket is closed before
    // returning so that the agent can bind the same port.
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

// The "u" keeps the user name from beginning with a digit. The 16 characters of the password
// satisfy net-snmp's minimum of 8 for SNMPv3 passphrases.
SnmpAgent::SnmpAgent()
    : community_(randomWord(16)), user_("u" + randomWord(8)), password_(randomWord(16)), port_(freeUdpPort()) {
    std::string pattern = (fs::path(QUANDREL_SCRATCH_DIR) / "snmpd.XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    const fs::path conf = dir_ / "snmpd.conf";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the agent is started. The first user must encrypt ("priv"), while the open user is
    // let in without authentication.
    std::ofstream(conf) << "agentAddress udp:127.0.0.1:" << port_ << "\n"
                        << "rocommunity " << community_ << " 127.0.0.1\n"
                        << "createUser " << user_ << " SHA \"" << password_ << "\" AES \"" << password_ << "\"\n"
                        << "rouser " << user_ << " priv\n"
                        << "createUser " << openUser() << "\n"
                        << "rouser " << openUser() << " noauth\n";
    // The agent saves its state (engine boots, users) here, apart from the configuration it reads.
    const fs::path state = dir_ / "state";
    std::error_code ignored;
    fs::create_directory(state, ignored);
    const std::string persistent = "SNMP_PERSISTENT_DIR=" + state.string();
    // "-f" keeps snmpd in the foreground, so pid_ stays the id of the agent itself and can be
    // signalled and reaped. "-C" with "-c" makes it read this configuration and not the system's.
    std::vector<std::string> args = {kSnmpd, "-f", "-Lo", "-C", "-c", conf.string()};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<char*> env;
    // The child gets a copy of the environment with one more entry; this process's own environment
    // stays as it is. The pointers refer to environ and persistent, which must stay alive until
    // the spawn returns.
    for (char** e = environ; *e; ++e) env.push_back(*e);
    env.push_back(const_cast<char*>(persistent.c_str()));
    env.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = (dir_ / "snmpd.log").string();
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Descriptor 2 is copied from 1 after 1 has been opened on the log, so both streams end up
    // there; the actions run in the order they were added.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // posix_spawn returns an error number and not -1. Setting pid_ to -1 skips the polling below
    // and keeps the destructor from signalling anything.
    if (posix_spawn(&pid_, kSnmpd, &actions, nullptr, argv.data(), env.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // Each try waits up to a second for a reply and then 100 ms more, so a silent agent costs
    // about 55 seconds. Nothing is thrown when it never answers: ready_ stays false, and callers
    // have to check running().
    for (int attempt = 0; pid_ > 0 && attempt < 50 && !ready_; ++attempt) {
        ready_ = !get("1.3.6.1.2.1.1.5.0").empty();
        if (!ready_) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

SnmpAgent::~SnmpAgent() {
    // The agent has to be gone before its directory is removed, because it keeps its state there.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
}

std::vector<std::string> SnmpAgent::toolArgs(Access access, const std::vector<std::string>& rest) const {
    std::vector<std::string> args = {"-v2c", "-c", community_};
    if (access == Access::User)
        args = {"-v3", "-u", user_, "-l", "authPriv", "-a", "SHA", "-A", password_, "-x", "AES", "-X", password_};
    args.insert(args.end(), rest.begin(), rest.end());
    return args;
}

std::string SnmpAgent::get(const std::string& oid, Access access) const {
    // One second and no retries keep a failed query short, which the constructor's polling relies
    // on. "-Oqv" prints the value without OID or type.
    const auto lines = toolLines("snmpget", toolArgs(access, {"-t", "1", "-r", "0", "-Oqv", "-On", address(), oid}));
    if (lines.empty() || platform::startsWith(lines.front(), "No Such")) return "";
    std::string value = platform::trim(lines.front());
    // Quotes are removed as a pair: "abc" in quotes has size 5 and becomes substr(1, 3). A lone
    // quote character is left alone because of the size check.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return value;
}

std::vector<std::string> SnmpAgent::walkOids(const std::string& oid, Access access) const {
    std::vector<std::string> oids;
    for (const std::string& line : toolLines("snmpwalk", toolArgs(access, {"-On", "-Oq", address(), oid}))) {
        // Continuation lines of a value, and the answer for a missing object, are no OIDs.
        if (!platform::startsWith(line, ".") || platform::contains(line, "No Such")) continue;
        // "-On" prints a leading dot, which is dropped: in ".1.3.6 x" the space is at 6, so
        // substr(1, 5) gives "1.3.6".
        oids.push_back(line.substr(1, line.find(' ') - 1));
    }
    return oids;
}

void writeRunProfile(const fs::path& dir, const std::string& modeTag, const std::string& hostAndPort,
                     const std::string& community, const std::string& user, const std::string& password) {
    profiles::ServerProfile profile;
    profile.alias = "Agent";
    profile.host = hostAndPort;
    profile.deviceKind = "Unix";
    profile.community = community;
    profile.user = user;
    profile.password = password;
    profiles::WriteContext context;
    context.family = profiles::ProfileFamily::Snmp;
    context.modeTag = modeTag;
    context.workingProfile = true;
    const app::Settings settings;
    // The keys come from default settings, so a reader of this profile needs the same defaults to
    // recover the password.
    const app::Scrambler scrambler(settings.scrambleKey, settings.byteKey);
    platform::writeTextLines(dir / "Quandrel.Prf", profiles::profileLines(profile, context, scrambler));
}

std::string callStampNow(const std::string& name) {
    return "#" + std::to_string(sensors::stampNumber(name, platform::SystemClock().now()));
}

ProgramRun runSnmpProgramWith(const std::string& name, const fs::path& dir, const std::vector<std::string>& args) {
    ProgramRun run;
    const fs::path program = platform::findProgram(QUANDREL_SNMP_BIN_DIR, name + ".Exe");
    // A steady clock is not moved by changes to the system time, and the time is taken before the
    // output is read, so seconds covers the run alone.
    const auto started = std::chrono::steady_clock::now();
    const platform::RunResult result = platform::SystemProcesses().runAndWait(program, args, dir, dir / "Quandrel.Wxx");
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    run.exitCode = result.exitCode;
    for (const std::string& line : platform::readTextLines(dir / "Quandrel.Wxx").value_or(std::vector<std::string>{})) {
        const std::string trimmed = platform::trim(line);
        if (!trimmed.empty()) run.lines.push_back(trimmed);
    }
    return run;
}

ProgramRun runSnmpProgram(const std::string& name, const fs::path& dir, const std::string& parameter) {
    std::vector<std::string> args = {"Quandrel.Prf"};
    if (!parameter.empty()) args.push_back(parameter);
    // The stamp is made last, just before the run, as it depends on the current time. With a
    // parameter "x" the arguments are the profile, "x" and the stamp; without one the stamp comes
    // second.
    args.push_back(callStampNow(name));
    return runSnmpProgramWith(name, dir, args);
}

}  // namespace q::test
