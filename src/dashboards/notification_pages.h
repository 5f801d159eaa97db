#pragma once
// The notification pages of the tile editor: "Mail's", "Exec's", "States" and "Traces". Each
// Activate switch is usable exactly when its set is complete.
#include <optional>
#include <string>
#include <vector>

#include "dashboards/family_mail_call.h"
#include "dashboards/tile_lines.h"
#include "ui/control.h"

namespace q::app {
class App;
}

namespace q::dashboards {

// A mail address as the tile programs can use it: one or more characters, "@", a domain with a
// "." after its first character, not ending in "."; no blank (the addresses are handed on
// blank-separated).
bool isMailAddress(const std::string& text);
// A trace file: a path not ending in a separator whose directory exists.
bool isTraceFileName(const std::string& text);

void appendNotificationControls(std::vector<ui::ControlSpec>& form);

void fillNotificationPages(app::App& app, const TileDefinition& definition);
// Takes the pages into the definition; the reason when a password cannot be stored.
std::optional<std::string> gatherNotificationPages(app::App& app, TileDefinition& definition);
// Makes each Activate and trace switch usable or not from the fields shown, and offers 151
// "SMail" or "SExec" for a complete set shown on its page.
void checkNotificationPages(app::App& app);

// The set a page shows: 0 the state set, 1 the value set.
std::size_t shownMailSet(app::App& app);
std::size_t shownExecSet(app::App& app);

// A mail set's fields as the page holds them, the password in clear.
MailFields mailFields(app::App& app, std::size_t set);
// A program-start set's fields as the page holds them.
OrvExecSet execFields(app::App& app, std::size_t set);

void wireNotificationPages(app::App& app);

}  // namespace q::dashboards
