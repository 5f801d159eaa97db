/*
 * Fills, reads back and checks the controls for two mail sets, two program-start sets, their event
 * boxes and four traces. The constant tables tie control names to array positions, so set 0 is the
 * state set and set 1 the value set everywhere, and the field order in a table must match the
 * value lists in the functions. Filling goes from the tile definition to the controls and ends
 * with a check; gathering checks first, because it stores each switch's enabled state as
 * "available". After wiring, each edit marks the tile changed and checks again, while the radios
 * only swap the set on show.
 */
#include "dashboards/notification_pages.h"

#include "app/app.h"
#include "app/bars.h"
#include "app/screens.h"
#include "dashboards/captions.h"
#include "dashboards/dashboard_file.h"
#include "dashboards/tile_editor.h"
#include "dashboards/trace_statistics.h"
#include "platform/files.h"
#include "platform/text.h"

namespace q::dashboards {

namespace {

using platform::trim;
using ui::Kind;

// The height of one grid row in form units; controls are 2 lower than this, which leaves a gap
// between rows.
constexpr int kRow = 20;

// The controls of one mail set: recipient, sender, subject, SMTP user, password, server, Activate.
struct MailControls {
    // The order is that of kMailCaptions and of MailFields: recipient, sender, subject, user,
    // password, server. Several loops pair these by index alone, so a change here has to be made
    // in each of them.
    const char* fields[6];
    const char* activate;
};
// clang-format off
constexpr MailControls kMail[] = {
    {{"Edit0311", "Edit0321", "Edit0331", "Edit0341", "Edit0351", "Edit0361"}, "Check0301"},  // on state
    {{"Edit0312", "Edit0322", "Edit0332", "Edit0342", "Edit0352", "Edit0362"}, "Check0302"},  // on value
};
constexpr const char* kMailCaptions[] = {"To:", "From:", "Subject:", "User:", "Password:", "Server:"};
// The password's place in MailControls::fields. It is singled out because it is masked on the
// page, read untrimmed and stored through the scrambler.
constexpr std::size_t kPassword = 4;

// Program, parameters, directory; Activate, wait until done, hide screen, use shell.
struct ExecControls {
    const char* fields[3];
    const char* switches[4];
};
constexpr ExecControls kExec[] = {
    {{"Edit0611", "Edit0621", "Edit0631"}, {"Check0601", "Check0611", "Check0621", "Check0631"}},
    {{"Edit0612", "Edit0622", "Edit0632"}, {"Check0602", "Check0612", "Check0622", "Check0632"}},
};
constexpr const char* kExecCaptions[] = {"Program:", "Parms:", "Directory:"};
constexpr const char* kExecSwitchCaptions[] = {"Activate", "Wait until done", "Hide Screen", "UseShell"};
// Places in ExecControls::switches. The two are linked: while the shell switch is on, the wait
// switch cannot be used.
constexpr std::size_t kUseShell = 3, kWait = 1;

// Eight boxes, matched by index with kExecEvents, kEventCaptions and the events array of a set, so
// all four must keep the same order.
constexpr const char* kMailEvents[] = {"Check041", "Check042", "Check043", "Check044",
                                       "Check045", "Check046", "Check047", "Check048"};
constexpr const char* kExecEvents[] = {"Check051", "Check052", "Check053", "Check054",
                                       "Check055", "Check056", "Check057", "Check058"};
constexpr const char* kEventCaptions[] = {"Green", "Yellow", "Red", "Failure", "Start", "Stop", "Susp", "Rsume"};

// Trace switches and file names, in the order mail, program start, values, RFC.
struct TraceControls {
    const char* check;
    const char* caption;
    const char* file;
    const char* hint;
};
// The index of a row is also the index into the definition's traces, and MailTrace and ExecTrace
// are compared with it, so rows cannot be reordered on their own.
constexpr TraceControls kTraces[] = {
    {"Check081", "Sended Mail(s)....:", "Edit081", "Name of Mail Trace-File"},
    {"Check082", "Done Executions.:", "Edit082", "Name of Exec Trace-File"},
    {"Check083", "Received Values.:", "Edit083", "Name of Value Trace-File"},
    {"Check084", "Released RFC's...:", "Edit084", "Name of RFC Trace-File"},
};
// clang-format on

// The radios choosing the shown set on the mail and program-start pages.
constexpr const char* kMailRadios[] = {"Radio031x", "Radio032x"};
constexpr const char* kExecRadios[] = {"Radio061x", "Radio062x"};

ui::Control& field(app::App& app, const char* name) {
    return app::control(app, name);
}

// For values where surrounding blanks mean nothing. The password is read from the caption directly
// instead, as blanks may belong to it.
std::string text(app::App& app, const char* name) {
    return trim(field(app, name).caption);
}

// Turns a grid place into form coordinates with a margin of 4. Row 3 at left 64, for example,
// becomes left 68, top 64 and height 18.
ui::ControlSpec at(const char* name, Kind kind, const char* parent, int left, int row, int width,
                   const std::string& caption = "", const std::string& hint = "") {
    return ui::formControl(name, kind, parent, 4 + left, 4 + row * kRow, width, kRow - 2, caption, hint);
}

std::size_t shownSet(app::App& app, const char* const radios[2]) {
    // Only the second radio is read, so the state set is the answer also when neither is checked.
    // The result is always 0 or 1 and can index the set tables.
    return field(app, radios[1]).checked ? 1 : 0;
}

bool mailComplete(app::App& app, const MailControls& c) {
    // The two addresses are tested for their form; the loop below asks of the other four fields
    // only that they are not empty.
    if (!isMailAddress(text(app, c.fields[0])) || !isMailAddress(text(app, c.fields[1]))) return false;
    for (std::size_t i = 2; i < 6; ++i)
        if (field(app, c.fields[i]).caption.empty()) return false;
    return true;
}

bool execComplete(app::App& app, const ExecControls& c) {
    // The directory has to exist at the time of the check, so a set can become usable or unusable
    // without an edit. Parameters are optional and the program itself is not looked up.
    const std::string directory = text(app, c.fields[2]);
    return !text(app, c.fields[0]).empty() && !directory.empty() && platform::folderExists(directory);
}

void showSets(app::App& app) {
    for (std::size_t set = 0; set < 2; ++set) {
        // Both sets lie at the same coordinates, so exactly one of them may be visible at a time.
        // The mail and the program-start page choose independently of each other.
        const bool mailShown = shownSet(app, kMailRadios) == set;
        for (const char* name : kMail[set].fields) field(app, name).setVisible(mailShown);
        field(app, kMail[set].activate).setVisible(mailShown);
        const bool execShown = shownSet(app, kExecRadios) == set;
        for (const char* name : kExec[set].fields) field(app, name).setVisible(execShown);
        for (const char* name : kExec[set].switches) field(app, name).setVisible(execShown);
    }
}

// 151 tries the shown set on its own page: a mail on "Mail's", a program start on "Exec's".
void offerTestCommands(app::App& app, bool mailUsable, bool execUsable) {
    // Indexed by the shown set: 0 is the state set, 1 the value set.
    constexpr const char* kSetWords[] = {"State", "Value"};
    ui::Control& bar = field(app, "Label151");
    // Whether 151 carries one of the two test captions now. Only then is it greyed at the end, so
    // that a 151 standing for another command is left alone.
    const bool offered = bar.caption == caption::SMail || bar.caption == caption::SExec;
    if (field(app, "Panel64").visible && mailUsable)
        return app::offer(app, 151, caption::SMail,
                          std::string("Sending a Test-Mail for ") + kSetWords[shownMailSet(app)] + "...");
    if (field(app, "Panel65").visible && execUsable)
        return app::offer(app, 151, caption::SExec,
                          std::string("Starts the Execution for ") + kSetWords[shownExecSet(app)] + "...");
    if (offered) app::grey(app, {151});
}

EventFlags readEvents(app::App& app, const char* const names[8]) {
    EventFlags events{};
    // The result takes its order from the names: the flag at i belongs to kEventCaptions[i].
    for (std::size_t i = 0; i < events.size(); ++i) events[i] = field(app, names[i]).checked;
    return events;
}

}  // namespace

bool isMailAddress(const std::string& text) {
    if (text.empty() || text.back() == '.' || text.find(' ') != std::string::npos) return false;
    // At least one character must stand before the "@", so "@b.c" is refused.
    const std::size_t at = text.find('@');
    if (at == std::string::npos || at < 1) return false;
    const std::size_t dot = text.find('.', at);
    return dot != std::string::npos && dot >= at + 2;
}

bool isTraceFileName(const std::string& text) {
    // Either kind of slash counts as separator. A bare name such as "trace.txt" has none and is
    // refused, since there is no directory to look up.
    const std::size_t separator = text.find_last_of("/\\");
    if (separator == std::string::npos || separator + 1 == text.size()) return false;
    // For a file directly under the root, such as "/trace.txt", the part before the separator is
    // empty, so the root itself is looked up.
    return platform::folderExists(separator == 0 ? std::string("/") : text.substr(0, separator));
}

void appendNotificationControls(std::vector<ui::ControlSpec>& f) {
    f.push_back(
        at(kMailRadios[0], Kind::RadioButton, "Panel64", 0, 0, 80, "On State", "Mail on changed States"));
    f.push_back(
        at(kMailRadios[1], Kind::RadioButton, "Panel64", 84, 0, 80, "On Value", "Mail released by Value(s)"));
    // Captions go in rows 1 to 6, beside the edit fields of the same index; row 0 is taken by the
    // radios and Activate.
    for (std::size_t i = 0; i < 6; ++i)
        f.push_back(at(("Label064" + std::to_string(i)).c_str(), Kind::Label, "Panel64", 0,
                       1 + static_cast<int>(i), 60, kMailCaptions[i]));
    // The controls of both sets are created on top of each other, and showSets later hides one of
    // the two.
    for (const MailControls& set : kMail) {
        for (std::size_t i = 0; i < 6; ++i)
            f.push_back(at(set.fields[i], Kind::Edit, "Panel64", 64, 1 + static_cast<int>(i), 280));
        f.push_back(at(set.activate, Kind::CheckBox, "Panel64", 180, 0, 80, "Activate"));
    }
    f.push_back(
        at(kExecRadios[0], Kind::RadioButton, "Panel65", 0, 0, 80, "On State", "Exec on changed States"));
    f.push_back(
        at(kExecRadios[1], Kind::RadioButton, "Panel65", 84, 0, 80, "On Value", "Exec released by Value(s)"));
    for (std::size_t i = 0; i < 3; ++i)
        f.push_back(at(("Label065" + std::to_string(i)).c_str(), Kind::Label, "Panel65", 0,
                       1 + static_cast<int>(i), 60, kExecCaptions[i]));
    for (const ExecControls& set : kExec) {
        for (std::size_t i = 0; i < 3; ++i)
            f.push_back(at(set.fields[i], Kind::Edit, "Panel65", 64, 1 + static_cast<int>(i), 280));
        // The four switches share row 4, below the three fields, and start at 0, 88, 176 and 264.
        for (std::size_t i = 0; i < 4; ++i)
            f.push_back(at(set.switches[i], Kind::CheckBox, "Panel65", static_cast<int>(i) * 88, 4, 86,
                           kExecSwitchCaptions[i]));
    }
    f.push_back(at("Label0661", Kind::Label, "Panel66", 0, 0, 100, "Mail's on..."));
    f.push_back(at("Label0662", Kind::Label, "Panel66", 0, 3, 100, "Execs on..."));
    for (std::size_t i = 0; i < 8; ++i) {
        const int left = static_cast<int>(i % 4) * 88, row = static_cast<int>(i / 4);
        f.push_back(at(kMailEvents[i], Kind::CheckBox, "Panel66", left, 1 + row, 86, kEventCaptions[i]));
        f.push_back(at(kExecEvents[i], Kind::CheckBox, "Panel66", left, 4 + row, 86, kEventCaptions[i]));
    }
    for (std::size_t i = 0; i < 4; ++i) {
        f.push_back(
            at(kTraces[i].check, Kind::CheckBox, "Panel67", 0, static_cast<int>(i), 120, kTraces[i].caption));
        f.push_back(
            at(kTraces[i].file, Kind::Edit, "Panel67", 124, static_cast<int>(i), 230, "", kTraces[i].hint));
    }
}

void fillNotificationPages(app::App& app, const TileDefinition& d) {
    // The same order as kMail and kExec, so one index serves for the definition and the controls.
    const OrvMailSet* mails[] = {&d.stateMail, &d.valueMail};
    const OrvExecSet* execs[] = {&d.stateExec, &d.valueExec};
    const app::Scrambler scrambler = app.scrambler();
    for (std::size_t set = 0; set < 2; ++set) {
        const OrvMailSet& m = *mails[set];
        // Must follow the order of MailControls::fields. The password is unscrambled here and
        // shown masked.
        const std::string values[] = {
            m.recipient, m.sender, m.subject, m.smtpUser, mailPassword(m, scrambler), m.smtpServer};
        for (std::size_t i = 0; i < 6; ++i) field(app, kMail[set].fields[i]).setCaption(values[i]);
        field(app, kMail[set].fields[kPassword]).setPasswordMask(true);
        field(app, kMail[set].activate).setChecked(m.activated);
        const OrvExecSet& e = *execs[set];
        const std::string texts[] = {e.program, e.parameters, e.directory};
        for (std::size_t i = 0; i < 3; ++i) field(app, kExec[set].fields[i]).setCaption(texts[i]);
        const bool switches[] = {e.activated, e.waitUntilDone, e.hideWindow, e.useShell};
        for (std::size_t i = 0; i < 4; ++i) field(app, kExec[set].switches[i]).setChecked(switches[i]);
    }
    for (std::size_t i = 0; i < 8; ++i) {
        // Only the state sets have event boxes; the value sets are not touched by this loop.
        field(app, kMailEvents[i]).setChecked(d.stateMail.events[i]);
        field(app, kExecEvents[i]).setChecked(d.stateExec.events[i]);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        field(app, kTraces[i].check).setChecked(d.traces.traces[i].on);
        field(app, kTraces[i].file).setCaption(d.traces.traces[i].file);
    }
    // Each page starts on its state set, whatever was shown for the tile before.
    for (const char* radio : {kMailRadios[0], kExecRadios[0]}) field(app, radio).setChecked(true);
    for (const char* radio : {kMailRadios[1], kExecRadios[1]}) field(app, radio).setChecked(false);
    // The radios must be set before this call, which reads them. The check comes last because it
    // judges the captions and switches filled in above.
    showSets(app);
    checkNotificationPages(app);
}

std::optional<std::string> gatherNotificationPages(app::App& app, TileDefinition& d) {
    // Brings the enabled states up to date with the fields first, as they are stored below as
    // "available".
    checkNotificationPages(app);
    OrvMailSet* mails[] = {&d.stateMail, &d.valueMail};
    OrvExecSet* execs[] = {&d.stateExec, &d.valueExec};
    for (std::size_t set = 0; set < 2; ++set) {
        OrvMailSet& m = *mails[set];
        // The null entry keeps the indexes in step with the fields while the loop passes over the
        // password, which goes through setMailPassword instead.
        std::string* texts[] = {&m.recipient, &m.sender, &m.subject, &m.smtpUser, nullptr, &m.smtpServer};
        for (std::size_t i = 0; i < 6; ++i)
            if (texts[i]) *texts[i] = text(app, kMail[set].fields[i]);
        // A failure ends the gathering at once, with the definition partly written: if the value
        // set's password is refused, the state set has already been taken. The caller must not use
        // the definition as complete after a returned reason.
        if (auto problem =
                setMailPassword(m, field(app, kMail[set].fields[kPassword]).caption, app.scrambler()))
            return problem;
        // Checked and enabled are kept apart, so a switch that is on while its set is incomplete
        // is stored as activated but not available.
        m.activated = field(app, kMail[set].activate).checked;
        m.available = field(app, kMail[set].activate).enabled;
        *execs[set] = execFields(app, set);
    }
    // Has to follow the loop, since the loop replaces each program-start set as a whole and would
    // overwrite events read earlier.
    d.stateMail.events = readEvents(app, kMailEvents);
    d.stateExec.events = readEvents(app, kExecEvents);
    for (std::size_t i = 0; i < 4; ++i) {
        d.traces.traces[i].on = field(app, kTraces[i].check).checked;
        d.traces.traces[i].available = field(app, kTraces[i].check).enabled;
        d.traces.traces[i].file = text(app, kTraces[i].file);
    }
    return std::nullopt;
}

std::size_t shownMailSet(app::App& app) {
    return shownSet(app, kMailRadios);
}

std::size_t shownExecSet(app::App& app) {
    return shownSet(app, kExecRadios);
}

MailFields mailFields(app::App& app, std::size_t set) {
    // The braces fill MailFields by position, so this order must stay that of the struct. The
    // values come from the page and not from the definition, so a test mail uses edits that are
    // not stored yet.
    const auto& f = kMail[set].fields;
    return {text(app, f[0]), text(app, f[1]),         text(app, f[2]),
            text(app, f[3]), field(app, f[kPassword]).caption, text(app, f[5])};
}

OrvExecSet execFields(app::App& app, std::size_t set) {
    const ExecControls& c = kExec[set];
    // Starts from a fresh set, so whatever is not assigned below, the events among it, keeps its
    // default. A caller that needs the events has to add them afterwards.
    OrvExecSet e;
    e.program = text(app, c.fields[0]);
    e.parameters = text(app, c.fields[1]);
    e.directory = text(app, c.fields[2]);
    e.activated = field(app, c.switches[0]).checked;
    // Reads the result of the last check, so it is only as current as the latest
    // checkNotificationPages.
    e.available = field(app, c.switches[0]).enabled;
    e.waitUntilDone = field(app, c.switches[kWait]).checked;
    e.hideWindow = field(app, c.switches[2]).checked;
    e.useShell = field(app, c.switches[kUseShell]).checked;
    return e;
}

void checkNotificationPages(app::App& app) {
    bool anyMail = false, anyExec = false;
    bool mailUsable[2] = {}, execUsable[2] = {};
    for (std::size_t set = 0; set < 2; ++set) {
        // Kept for each set because the test command at the end needs the state of the shown set,
        // while the event boxes need only one complete set of either kind.
        const bool mail = mailUsable[set] = mailComplete(app, kMail[set]);
        field(app, kMail[set].activate).setEnabled(mail);
        const bool exec = execUsable[set] = execComplete(app, kExec[set]);
        field(app, kExec[set].switches[0]).setEnabled(exec);
        // Waiting and starting through the shell exclude each other. The rule does not depend on
        // whether the set is complete.
        field(app, kExec[set].switches[kWait])
            .setEnabled(!field(app, kExec[set].switches[kUseShell]).checked);
        anyMail = anyMail || mail;
        anyExec = anyExec || exec;
    }
    // The boxes open as soon as one of the two sets is complete.
    for (std::size_t i = 0; i < 8; ++i) {
        field(app, kMailEvents[i]).setEnabled(anyMail);
        field(app, kExecEvents[i]).setEnabled(anyExec);
    }
    // Either set being switched on is enough for the trace of its kind.
    const bool mailActive = field(app, kMail[0].activate).checked || field(app, kMail[1].activate).checked;
    const bool execActive =
        field(app, kExec[0].switches[0]).checked || field(app, kExec[1].switches[0]).checked;
    for (std::size_t i = 0; i < 4; ++i) {
        bool usable = isTraceFileName(text(app, kTraces[i].file));
        // Mail and program-start traces need an active set besides a usable file name; the value
        // and RFC traces need the file name alone.
        if (i == MailTrace) usable = usable && mailActive;
        if (i == ExecTrace) usable = usable && execActive;
        field(app, kTraces[i].check).setEnabled(usable);
    }
    resetTraceStatistics(app);
    offerTestCommands(app, mailUsable[shownMailSet(app)], execUsable[shownExecSet(app)]);
}

void wireNotificationPages(app::App& app) {
    // Marked first: a changed tile greys 151, which a complete set then offers for its test.
    const auto changed = [&app] {
        markTileChanged(app);
        checkNotificationPages(app);
    };
    // Collects the names of all controls whose content belongs to the tile, so that they share one
    // handler. The pointers lead to string literals and stay valid.
    std::vector<const char*> inputs;
    for (const MailControls& set : kMail) {
        inputs.insert(inputs.end(), std::begin(set.fields), std::end(set.fields));
        inputs.push_back(set.activate);
    }
    for (const ExecControls& set : kExec) {
        inputs.insert(inputs.end(), std::begin(set.fields), std::end(set.fields));
        inputs.insert(inputs.end(), std::begin(set.switches), std::end(set.switches));
    }
    inputs.insert(inputs.end(), std::begin(kMailEvents), std::end(kMailEvents));
    inputs.insert(inputs.end(), std::begin(kExecEvents), std::end(kExecEvents));
    for (const TraceControls& trace : kTraces) {
        inputs.push_back(trace.check);
        inputs.push_back(trace.file);
    }
    for (const char* input : inputs) app.win.onChange(input, changed);
    // The radios get a handler of their own that does not mark the tile as changed, as the set on
    // show is not part of the definition. The check follows because 151 depends on the shown set.
    for (const char* radio : {kMailRadios[0], kMailRadios[1], kExecRadios[0], kExecRadios[1]})
        app.win.onChange(radio, [&app] {
            showSets(app);
            checkNotificationPages(app);
        });
}

}  // namespace q::dashboards
