/*
 * Sends a mail through the "Smtp" function of a family's library, loaded at run time. Subject and
 * body pass through a work file, while server, addresses and login go as arguments. The outcome is
 * always a text, and mailSent tells success from failure by how it begins.
 */
#include "dashboards/family_mail_call.h"

#include "platform/files.h"
#include "platform/private_file.h"
#include "platform/shared_library.h"
#include "platform/text.h"

namespace q::dashboards {

namespace {

namespace fs = std::filesystem;

using TextCall2 = const char* (*)(const char*, const char*);
using SmtpCall = const char* (*)(const char*, const char*, const char*, const char*, const char*);

constexpr char kFailed[] = "Smtp failed... ! ";
constexpr char kSent[] = "Smtp sent";

// Only an answer that says the mail went out counts as sent.
std::string checkedAnswer(const char* answer) {
    // A null answer has to be caught before the text is built from it.
    if (!answer) return std::string(kFailed) + "the library gave no answer";
    const std::string text = answer;
    if (platform::startsWith(text, kSent)) return text;
    if (platform::startsWith(text, "Smtp failed")) return text;
    // An unknown answer such as "timeout" becomes "Smtp failed... ! timeout", so it can't pass for
    // a success.
    return kFailed + text;
}

std::string callSmtp(const platform::SharedLibrary& library, const std::string& libraryName,
                     const MailFields& mail, const fs::path& workFile) {
    const auto smtp = library.function<SmtpCall>("Smtp");
    if (!smtp) return "Smtp not found !";
    const auto open = library.function<TextCall2>("Dopen");
    // Dopen is optional: without it the mail is still sent. Dclos is called only after a Dopen
    // that gave an answer.
    const bool opened = open && open("Loading", libraryName.c_str());
    const std::string server = "25 " + mail.server;
    const std::string addresses = mail.recipient + " " + mail.sender;
    // The answer is copied into a string here, so the library's pointer is no longer needed once
    // Dclos runs.
    const std::string answer = checkedAnswer(
        smtp(server.c_str(), addresses.c_str(), mail.user.c_str(), mail.password.c_str(), workFile.c_str()));
    if (const auto close = library.function<TextCall2>("Dclos"); opened && close)
        close("Unloading", libraryName.c_str());
    return answer;
}

}  // namespace

std::string sendFamilyMail(const fs::path& libraryDir, const std::string& word, const MailFields& mail,
                           const std::vector<std::string>& body, const fs::path& workFile) {
    const std::string libraryName = word + ".Dll";
    const platform::SharedLibrary library(libraryDir, libraryName);
    // Checked before the work file is written, so a missing library leaves no mail text on disk.
    if (!library.loaded()) return "Sorry, File " + libraryName + " is needed !";
    std::string text = mail.subject + "\r\n";
    for (const std::string& line : body) text += line + "\r\n";
    if (!platform::replacePrivateFile(workFile, text)) return kFailed + ("cannot write " + workFile.string());
    const std::string answer = callSmtp(library, libraryName, mail, workFile);
    // Runs whether or not the mail went out, and only after the library call, which is given the
    // file's path.
    platform::wipeFile(workFile);
    return answer;
}

bool mailSent(const std::string& answer) {
    return platform::startsWith(answer, kSent);
}

}  // namespace q::dashboards
