#pragma once
// Sending one mail through the family library, as the editor's test mail and the tile programs
// do: the library is loaded by name, opened, its "Smtp" called and checked, and closed again.
#include <filesystem>
#include <string>
#include <vector>

namespace q::dashboards {

// A mail set's fields, the password in clear.
struct MailFields {
    std::string recipient, sender, subject, user, password, server;
};

// Sends the mail through word + ".Dll" ("lib" + word + ".so") found in `libraryDir` or the helper
// folder. The work file holds the subject and the body lines during the call only; the password
// is handed over in memory. Returns the library's answer when it says the mail went out, else a
// text that says why not ("Smtp failed... ! " and the reason, or the missing library).
std::string sendFamilyMail(const std::filesystem::path& libraryDir, const std::string& word,
                           const MailFields& mail, const std::vector<std::string>& body,
                           const std::filesystem::path& workFile);

// Whether an answer of sendFamilyMail says the mail went out.
bool mailSent(const std::string& answer);

}  // namespace q::dashboards
