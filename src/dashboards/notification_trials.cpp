#include "dashboards/notification_trials.h"

#include "app/app.h"
#include "app/screens.h"
#include "dashboards/captions.h"
#include "dashboards/family_mail_call.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/words.h"

namespace q::dashboards {

namespace {

namespace fs = std::filesystem;
using platform::trim;

constexpr char kProcessingError[] = "Error - Processing Error occured...";
constexpr char kShell[] = "/bin/sh";
// A test start that is waited for blocks the window: it ends after this time.
constexpr std::chrono::seconds kExecLimit{60};

std::string replaceFirstIgnoringCase(const std::string& text, const std::string& placeholder,
                                     const std::string& value) {
    const std::size_t at = platform::toLower(text).find(platform::toLower(placeholder));
    if (at == std::string::npos) return text;
    return text.substr(0, at) + value + text.substr(at + placeholder.size());
}

fs::path programPath(const std::string& program, const fs::path& directory) {
    if (program.find('/') != std::string::npos) return fs::path(program).is_absolute() ? fs::path(program) : directory / program;
    const fs::path here = platform::findProgram(directory, program, {});
    if (platform::fileExists(here)) return here;
    const fs::path onPath = platform::findOnSearchPath(program);
    return onPath.empty() ? here : onPath;
}

std::string processingError(const platform::RunResult& run) {
    return run.error.empty() ? kProcessingError : std::string(kProcessingError) + "\r\n" + run.error;
}

std::string endText(const std::string& program, const platform::RunResult& run) {
    if (run.signal != 0) return program + " ended by signal " + std::to_string(run.signal) + ".";
    return program + " ended with exit code " + std::to_string(run.exitCode) + ".";
}

// The processing panel with its text while `work` runs; its label is the sensor runner's again after.
template <typename Work>
void whileProcessing(app::App& app, const std::string& text, Work work) {
    ui::Control& panel = app::control(app, "PnlEx");
    ui::Control& label = app::control(app, "Label50");
    const std::string before = label.caption;
    label.setCaption(text);
    panel.setVisible(true);
    app.win.repaint();
    work();
    panel.setVisible(false);
    label.setCaption(before);
}

void trySendTestMail(app::App& app) {
    MailFields mail = mailFields(app, shownMailSet(app));
    mail.subject = testMailSubject(mail.subject, trim(app::control(app, "Edit61").caption),
                                   trim(app::control(app, "Edit71").caption));
    const std::string word = familyLibraryWord(app.ctx.modeTag, app.ctx.dashboardMode);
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
    whileProcessing(app, "Processing Exec", [&] { answer = runTestExec(app.svc.processes, set, kExecLimit); });
    if (!answer.empty()) app.message(answer);
}

}  // namespace

std::string familyLibraryWord(const std::string& modeTag, bool dashboardMode) {
    return dashboardMode ? modeTag : std::string("SapOrvs");
}

std::string testMailSubject(const std::string& subject, const std::string& header, const std::string& state) {
    return replaceFirstIgnoringCase(replaceFirstIgnoringCase(subject, "%Sensor", header), "%State", state);
}

std::string sendTestMail(const fs::path& libraryDir, const std::string& word, const MailFields& mail,
                         const fs::path& workFile) {
    return sendFamilyMail(libraryDir, word, mail, {"Data-Lines..."}, workFile);
}

std::vector<std::string> splitParameters(const std::string& text) {
    return platform::splitQuotedWords(text, "'\"");
}

std::string runTestExec(platform::Processes& processes, const OrvExecSet& set, std::chrono::milliseconds limit) {
    const fs::path directory = set.directory;
    // "UseShell" asks for the command shell: the set's own program and parameters as one line.
    const fs::path program = set.useShell ? fs::path(kShell) : programPath(set.program, directory);
    const std::vector<std::string> args =
        set.useShell ? std::vector<std::string>{"-c", trim(set.program + " " + set.parameters)}
                     : splitParameters(set.parameters);
    if (!set.useShell && !set.waitUntilDone) {
        const platform::RunResult run = processes.startDetached(program, args, directory);
        return run.started ? std::string() : processingError(run);
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    const platform::RunResult run = processes.runAndWait(
        program, args, directory, {}, {}, [deadline] { return std::chrono::steady_clock::now() < deadline; });
    if (!run.started || !run.error.empty()) return processingError(run);
    if (run.stopped)
        return set.program + " still ran after " + std::to_string(limit.count() / 1000) + " seconds: stopped.";
    return endText(set.program, run);
}

void wireNotificationTrials(app::App& app) {
    app.addPanelCommand("Panel64", 151, caption::SMail, [&app](int) { trySendTestMail(app); });
    app.addPanelCommand("Panel65", 151, caption::SExec, [&app](int) { tryStartTestExec(app); });
}

}  // namespace q::dashboards
