#pragma once
// System information and login check of the open profile: the family's info and check programs
// run against the run profile; their answers fill the profile facts the editor cannot.
#include <string>
#include <vector>

namespace q::app {
class App;
}

namespace q::sensors {

// Facts of a profile that an info answer may bring, as the profile holds them before the answer.
struct SystemFacts {
    std::string sid;  // the SID label
    std::string release;
    std::string dbSystem;
    std::string os;
    std::string ipAddress;
    std::string snmpHeader;  // SNMP devices: the system description
    std::string objectId;    // SNMP devices: the enterprise number
};

struct InfoReading {
    bool success = false;
    bool changed = false;  // facts differ from the stored profile's
    bool sidChanged = false;
    bool ipChanged = false;
    bool headerWritten = false;
    SystemFacts facts;  // the facts after the answer
};

// Reads the lines of an info answer as loaded (each with its leading blank).
InfoReading readInfoAnswer(const std::vector<std::string>& lines, SystemFacts facts);

struct CheckReading {
    bool success = false;
    bool loggedOn = false;   // a line said "Successfully"
    std::string moduleInfo;  // S7: AS name and module names
};

// Reads the lines of a check answer as loaded.
CheckReading readCheckAnswer(const std::vector<std::string>& lines);

void systemInfo(app::App& app);  // 231 "  Info"
void loginCheck(app::App& app);  // 241 "Check"

// "Done" of a test on 221 (ping), 231 (info), 241 (check) or 251: back to the profile editor.
void finishTest(app::App& app, int button);

// 221 " Ping", 231 "  Info", 241 "Check" and their "Done".
void wireSystemTests(app::App& app);

}  // namespace q::sensors
