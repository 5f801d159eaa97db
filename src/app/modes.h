#pragma once
// The operating modes: which device family the program serves and which monitor it prepares for.
#include <string>
#include <vector>

namespace q::app {

enum class Family { Sap, S7, Snmp, Prtg, Ite };

struct ModeInfo {
    const char* tag;         // ModeTag
    const char* switchText;  // command-line switch that selects it
    Family family;
    const char* systemWord;  // SystemWord the mode ends up with
    const char* targetWord;  // TargetWord: the monitor the mode prepares sensors for
    const char* caption;     // window caption
};

// In table order: where two mode switches are given, the later row wins.
const std::vector<ModeInfo>& modeTable();
const ModeInfo* findMode(const std::string& tag);

// Whether `tag` is one of the blank-separated words of `list`.
bool modeIn(const std::string& tag, const std::string& list);

}  // namespace q::app
