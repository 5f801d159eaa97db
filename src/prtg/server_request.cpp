#include "prtg/server_request.h"

#include <optional>

#include "app/app.h"
#include "platform/files.h"
#include "profiles/profile_file.h"
#include "prtg/prtg_request.h"

namespace q::prtg {

namespace {

// Profile names come from the catalogue and from dashboard files: only a file of BaseDir itself
// is read, so that no name reaches (or leaves an answer file) elsewhere.
bool plainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// The account as the profile file holds it (the editor may show unsaved changes).
std::optional<PrtgAccount> readAccount(app::App& app, const std::string& name) {
    const auto file = plainFileName(name) ? platform::findIgnoringCase(app.ctx.baseDir, name) : std::nullopt;
    const auto lines = file ? platform::readTextLines(*file) : std::nullopt;
    if (!lines) {
        app.message("Sorry, Profile >" + name + "< not available !");
        return std::nullopt;
    }
    profiles::ServerProfile profile;
    profiles::readProfileLines(*lines, app.scrambler(), profile);
    return PrtgAccount{profile.host, profile.user, profile.password, profile.port, profile.https};
}

}  // namespace

std::filesystem::path serverAnswerFile(const app::App& app, const std::string& profileFile) {
    return app.ctx.inBaseDir(answerFileName(profileFile));
}

// With "/Test!" the request is shown for editing first, without the account's name and password.
Asked requestFromServer(app::App& app, const std::string& profileFile, const std::string& path) {
    const std::optional<PrtgAccount> account = readAccount(app, profileFile);
    if (!account) return Asked::Failed;
    std::string text = requestWithoutCredentials(*account, path);
    if (app.ctx.testSwitch() && !text.empty()) {
        const auto edited = app.svc.dialogs.input(" Enter Command", "API-Command", text);
        if (!edited) return Asked::Cancelled;
        text = *edited;
    }
    app.win.setBusy(true);
    platform::HttpOptions options;
    options.caFile = caFileSetting(app.ctx.baseDir);
    const std::string url = text.empty() ? std::string() : withCredentials(text, *account);
    const bool fetched = fetchAnswer(app.svc.http, url, serverAnswerFile(app, profileFile), options);
    app.win.setBusy(false);
    if (!fetched) app.message(kGetUrlFailed);
    return fetched ? Asked::Fetched : Asked::Failed;
}

}  // namespace q::prtg
