#pragma once
// The open S7 profile's own file, which holds the symbol lines. Every rewrite replaces the old
// file only when the new one is complete.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace q::app {
class App;
}

namespace q::plc_snmp {

// The open profile's file in BaseDir (found ignoring case); nothing when it does not exist.
std::optional<std::filesystem::path> symbolFile(const app::App& app);

// Reads the file; tells the user when it cannot be read.
std::optional<std::vector<std::string>> readSymbolFile(app::App& app, const std::filesystem::path& file);

// Writes the file whole; tells the user when that fails.
bool writeSymbolFile(app::App& app, const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace q::plc_snmp
