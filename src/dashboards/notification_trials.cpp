/*
 * Runs the two trials behind command 151: a test mail on Panel64 and a test program start on
 * Panel65. Both take the shown set straight from the page, do their work behind the processing
 * panel and then show an answer. The mail trial first fills the subject's placeholders and picks
 * the library by the current mode.
 */
#include "dashboards/notification_trials.h"

#include "app/app.h"
#include "app/screens.h"
#include "dashboards/captions.h"
#include "dashboards/family_mail_call.h"
#include "dashboards/program_start.h"
#include "platform/files.h"
#include "platform/text.h"

namespace q::dashboards {

namespace {

namespace fs = std::filesystem;
using platform::trim;

// The processing panel with its text while `work` runs; its label is the sensor runner's again after.
template <typename Work>
void whileProcessing(app::App& app, const std::string& text, Work work) {
    // The panel and its label are shared, so the old text is kept and put back once the work is
    // done.
    ui::Control& panel = app::control(app, "PnlEx");
    ui::Control& label = app::control(app, "Label50");
    const std::string before = label.caption;
    label.setCaption(text);
    panel.setVisible(true);
    // The work runs in this same call, so the panel has to be painted before it starts.
    app.win.repaint();
    work();
    panel.setVisible(false);
    label.setCaption(before);
}

void trySendTestMail(app::App& app) {
    // A copy, so the filled-in subject goes into this mail only and the field on the page keeps
    // its placeholders.
    MailFields mail = mailFields(app, shownMailSet(app));
    mail.subject = testMailSubject(mail.subject, trim(app::control(app, "Edit61").caption),
                                   trim(app::control(app, "Edit71").caption));
    const std::string word = familyLibraryWord(app.ctx.modeTag, app.ctx.dashboardMode);
    // Leaves before the library is touched or the work file is named.
    if (app.developerMachine()) return app.message("Smtp not called on a developer machine: no mail sent.");
    std::string answer;
    whileProcessing(app, "Processing Mail", [&] {
        answer = sendTestMail(app.ctx.baseDir, word, mail, app.ctx.currentDir / (word + ".Wrk"));
    });
    app.message(answer);
}

void tryStartTestExec(app::App& app) {
    const OrvExecSet set = execFields(app, shownExecSet(app));
    std::string answer;
    whileProcessing(app, "Processing Exec",
                    [&] { answer = startProgram(app.svc.processes, set, kProgramWaitLimit).text; });
    // An empty answer means there is nothing to tell, so no message appears.
    if (!answer.empty()) app.message(answer);
}

}  // namespace

std::string familyLibraryWord(const std::string& modeTag, bool dashboardMode) {
    return dashboardMode ? modeTag : std::string("SapOrvs");
}

std::string testMailSubject(const std::string& subject, const std::string& header, const std::string& state) {
    // With header "Disk" and state "Red", the subject "%Sensor is %State" becomes "Disk is Red".
    return fillPlaceholders(subject, {{"%Sensor", header}, {"%State", state}});
}

std::string sendTestMail(const fs::path& libraryDir, const std::string& word, const MailFields& mail,
                         const fs::path& workFile) {
    return sendFamilyMail(libraryDir, word, mail, {"Data-Lines..."}, workFile);
}

void wireNotificationTrials(app::App& app) {
    // Both commands are number 151 and are told apart by their panel. The captions must be those
    // that offerTestCommands offers.
    app.addPanelCommand("Panel64", 151, caption::SMail, [&app](int) { trySendTestMail(app); });
    app.addPanelCommand("Panel65", 151, caption::SExec, [&app](int) { tryStartTestExec(app); });
}

}  // namespace q::dashboards
