#pragma once
// Where updates come from and whom to trust, read from the program's settings file "Quandrel.Set":
//   DownloadBase=  the download server's base address, e.g. "https://downloads.example.com/quandrel"
//   UpdateKey=     the publisher's Ed25519 public key: base64 of the raw 32 key bytes
#include <filesystem>
#include <functional>
#include <string>

namespace q::update {

struct UpdateSettings {
    std::string downloadBase;  // without a trailing "/"
    std::string updateKey;
};

UpdateSettings loadUpdateSettings(const std::filesystem::path& dir);

// The page the error messages send the user to: the base address + "/Prtg20".
std::string downloadCentre(const std::string& downloadBase);

// A base address on 127.0.0.0/8, "localhost" or "[::1]" needs no internet connection.
bool isLoopbackAddress(const std::string& address);

// Whether the download server can be reached: a loopback server always, others when the system
// reports an internet connection.
bool serverReachable(const std::string& downloadBase, const std::function<bool()>& internetConnection);

}  // namespace q::update
