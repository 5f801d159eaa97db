#pragma once
// Trying a tile's notifications from the editor: 151 "SMail" sends a test mail of the shown mail
// set through the family library, 151 "SExec" starts the shown program-start set.
#include <filesystem>
#include <string>
#include <vector>

#include "dashboards/notification_pages.h"
#include "dashboards/program_start.h"
#include "dashboards/tile_lines.h"

namespace q::app {
class App;
}

namespace q::dashboards {

// The family library's word: the dashboard mode's tag, "SapOrvs" in every other mode.
std::string familyLibraryWord(const std::string& modeTag, bool dashboardMode);

// The first "%Sensor" (in any case) becomes the tile's header, then the first "%State" its state.
std::string testMailSubject(const std::string& subject, const std::string& header, const std::string& state);

// Sends the mail through word + ".Dll" ("lib" + word + ".so") found in `libraryDir` or the helper
// folder. The work file holds the subject and "Data-Lines..." during the call only. Returns the
// text to show: the library's answer, or "Smtp failed... ! " and the reason.
std::string sendTestMail(const std::filesystem::path& libraryDir, const std::string& word,
                         const MailFields& mail, const std::filesystem::path& workFile);

void wireNotificationTrials(app::App& app);

}  // namespace q::dashboards
