// Trying a tile's notifications from the editor: the test mail through the family library to a
// real SMTP sink on 127.0.0.1, the test program start as a real child process, and the trace
// statistics read from a trace fixture with a fixed clock.
#include "dashboards/notification_trials.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "app/screens.h"
#include "dashboards/dashboard_file.h"
#include "dashboards/family.h"
#include "dashboards/trace_statistics.h"
#include "platform/files.h"
#include "support/local_server.h"
#include "support/steps.h"
#include "support/test_support.h"

namespace q::dashboards {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::bar;
using test::clicked;
using test::Headless;
using test::selected;
using test::TempDir;
using test::typed;

// The sink is started with this login and the page is filled with the same one. The password
// contains a blank and an exclamation mark, so it also shows that such characters reach the server
// unchanged.
constexpr const char* kUser = "mailer";
constexpr const char* kPassword = "Se cret!42";

fs::path traceFixture() {
    return fs::path(QUANDREL_TEST_DATA) / "dashboards" / "Stats.Trc";
}

// A minimal tile whose name and header derive from the key, so "0102" gives "Tile0102" and "Header
// 0102". The statistics look for that name and the mail test for that header. The subject mixes
// upper and lower case placeholders on purpose.
TileDefinition tileAt(const std::string& key) {
    TileDefinition d;
    d.tile.key = key;
    d.tile.name = "Tile" + key;
    d.tile.profile = "PRD.P00";
    d.tile.sensor = "SAP Probe.Exe";
    d.tile.header = "Header " + key;
    d.stateMail.recipient = "ops@example.org";
    d.stateMail.subject = "state of %SENSOR is %state";
    return d;
}

// Writes a dashboard with this one tile to the file named after the family's base, replacing what
// was there. The ASSERTs leave only this helper: a caller goes on after a failure, though the test
// is marked as failed.
void writeTile(const fs::path& dir, const TileDefinition& tile, const Family& family = families()[0]) {
    GridSettings settings;
    settings.columns = 7;
    settings.rows = 6;
    Dashboard dashboard{{headerLine(settings, family)}};
    ASSERT_EQ(putTile(dashboard, family, tile, ""), std::nullopt);
    ASSERT_EQ(writeDashboard(dir / (family.base + ".Prf"), dashboard), "");
}

// Walks the screens as a user would: profile list, dashboard, first tile, editor, then the wanted
// page. The first step that fails is returned with its own message. The page is found by caption,
// so a change in the order of the tabs does not break the tests.
[[nodiscard]] testing::AssertionResult onPage(Headless& program, const std::string& caption) {
    app::showProfileList(*program.app);
    if (auto done = clicked(program, "Label111"); !done) return done;
    if (auto done = selected(program, "View50", {0}); !done) return done;
    if (auto done = clicked(program, "Label121"); !done) return done;
    const auto& pages = program.control("Tab01").items;
    const auto it = std::find(pages.begin(), pages.end(), caption);
    if (it == pages.end()) return testing::AssertionFailure() << "no page " << caption;
    return selected(program, "Tab01", {static_cast<int>(it - pages.begin())});
}

std::string fileText(const fs::path& path) {
    return platform::readBytes(path).value_or("(missing)");
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A program in `dir` that writes each argument on a line of args.txt.
void writeRecorder(const fs::path& dir) {
    // The quoted "$@" keeps an argument with blanks on one line, so the file shows exactly how the
    // parameters were split. The relative args.txt also proves the start directory. The temporary
    // stream closes at the end of this statement, before the mode is set.
    std::ofstream(dir / "record") << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > args.txt\n";
    ::chmod((dir / "record").c_str(), 0755);
}

// Waits about five seconds at most, in steps of 50 ms. True means only that the file exists, not
// that its writer has finished.
bool appears(const fs::path& file) {
    for (int i = 0; i < 100 && !fs::exists(file); ++i) std::this_thread::sleep_for(50ms);
    return fs::exists(file);
}

// Only the first occurrence of each placeholder is replaced: "%Sensor %Sensor" becomes "SAP Dev
// %Sensor". Placeholders other than these two stay as they are.
TEST(NotificationTrials, SubjectPlaceholdersAreReplacedOnceInAnyCase) {
    struct Case {
        const char *subject, *expected;
    };
    const Case cases[] = {
        {"State of %Sensor changed to %State", "State of SAP Dev changed to Running"},
        {"state of %sensor changed to %state", "state of SAP Dev changed to Running"},
        {"STATE OF %SENSOR CHANGED TO %STATE", "STATE OF SAP Dev CHANGED TO Running"},
        {"%Sensor %Sensor %State %State", "SAP Dev %Sensor Running %State"},
        {"%Sensor: %Channel: %Value %Unit", "SAP Dev: %Channel: %Value %Unit"},
        {"no placeholder", "no placeholder"},
    };
    for (const Case& c : cases) EXPECT_EQ(testMailSubject(c.subject, "SAP Dev", "Running"), c.expected) << c.subject;
}

// Text brought in by a value is not treated as a template: the "%State" inside the sensor name
// stays. Each placeholder is filled once, in any case, and a shorter word such as "%Val" does not
// match "%Value".
TEST(NotificationTrials, ValuePlaceholdersAreFilledInOnePass) {
    const std::vector<Placeholder> values = {
        {"%Sensor", "Disk %State"}, {"%Channel", "DM-1"}, {"%Value", "81"}, {"%Unit", "PerCent"}};
    struct Case {
        const char *text, *expected;
    };
    const Case cases[] = {
        {"%Sensor: %Channel: %Value %Unit", "Disk %State: DM-1: 81 PerCent"},
        {"%VALUE%unit", "81PerCent"},
        {"%Value and %Value", "81 and %Value"},
        {"%Val", "%Val"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(fillPlaceholders(c.text, values), c.expected) << c.text;
}

// With true the given word comes back unchanged; with false both words tried here lead to
// "SapOrvs".
TEST(NotificationTrials, LibraryWordFollowsTheDashboardMode) {
    EXPECT_EQ(familyLibraryWord("SnmOrvs", true), "SnmOrvs");
    EXPECT_EQ(familyLibraryWord("PrtgOrvs", true), "PrtgOrvs");
    EXPECT_EQ(familyLibraryWord("SapQuan", false), "SapOrvs");
    EXPECT_EQ(familyLibraryWord("SnmTarn", false), "SapOrvs");
}

// Quotes group words and are dropped, also in the middle of a word: d'e f'g gives "de fg". A
// semicolon is an ordinary character. An empty pair of quotes is one empty argument, while empty
// text gives none.
TEST(NotificationTrials, ParametersSplitIntoArguments) {
    struct Case {
        const char* text;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"'State of %Sensor changed to %State'", {"State of %Sensor changed to %State"}},
        {"  a   \"b c\" d'e f'g ", {"a", "b c", "de fg"}},
        {"x; rm -rf y", {"x;", "rm", "-rf", "y"}},
        {"''", {""}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitParameters(c.text), c.words) << c.text;
}

// Uses the real process layer, so the tests see actual exit codes, files and timeouts.
struct ExecTrial : testing::Test {
    TempDir dir;
    platform::SystemProcesses processes;

    // The start directory is the test's own directory, so whatever a started program writes under
    // a relative name can be checked there.
    OrvExecSet set(const std::string& program, const std::string& parameters, bool wait, bool shell) const {
        OrvExecSet s;
        s.program = program;
        s.parameters = parameters;
        s.directory = dir.path().string();
        s.waitUntilDone = wait;
        s.useShell = shell;
        return s;
    }
};

TEST_F(ExecTrial, WaitedStartPassesTheParametersAsArgumentsWithoutAShell) {
    writeRecorder(dir.path());
    // The quoted part and the semicolon touch, so they form the single argument "State of X;". A
    // shell would have ended the command there and run touch, which the missing file "hacked"
    // rules out.
    const std::string answer =
        startProgram(processes, set("record", "'State of X'; touch hacked", true, false), 10s).text;
    EXPECT_EQ(answer, "record ended with exit code 0.");
    EXPECT_EQ(fileText(dir / "args.txt"), "State of X;\ntouch\nhacked\n");
    EXPECT_FALSE(fs::exists(dir / "hacked"));
}

TEST_F(ExecTrial, UseShellRunsTheLineThroughTheShell) {
    // The set does not ask to wait, yet the answer reports an exit code: a start through the shell
    // is waited for here all the same. The redirection into out.txt works only because a shell
    // reads the line.
    const std::string answer =
        startProgram(processes, set("echo", "shell line > out.txt", false, true), 10s).text;
    EXPECT_EQ(answer, "echo ended with exit code 0.");
    EXPECT_EQ(fileText(dir / "out.txt"), "shell line\n");
}

TEST_F(ExecTrial, StartWithoutWaitingReturnsAtOnce) {
    writeRecorder(dir.path());
    // The empty text means there is no result to report yet, so the test has to watch for the file
    // itself.
    EXPECT_EQ(startProgram(processes, set("record", "one two", false, false), 10s).text, "");
    ASSERT_TRUE(appears(dir / "args.txt"));
    // The shell creates args.txt before the loop has written both lines, so its existence is not
    // enough. The short pause gives the script time to finish.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(fileText(dir / "args.txt"), "one\ntwo\n");
}

TEST_F(ExecTrial, WaitIsBounded) {
    // A steady clock is used so that a change of the system time cannot distort the measurement.
    // The limit of 15 s leaves room for a slow machine and is still well below the 30 s that sleep
    // would take.
    const auto started = std::chrono::steady_clock::now();
    const std::string answer = startProgram(processes, set("sleep", "30", true, false), 1s).text;
    EXPECT_LT(std::chrono::steady_clock::now() - started, 15s);
    EXPECT_EQ(answer, "sleep still ran after 1 seconds: stopped.");
}

TEST_F(ExecTrial, MissingProgramIsAProcessingError) {
    // The failure must be noticed in both modes, even when the caller does not wait for an exit
    // code.
    for (bool wait : {false, true}) {
        const ProgramRun run = startProgram(processes, set("no-such-program", "", wait, false), 5s);
        EXPECT_TRUE(run.failed);
        EXPECT_TRUE(run.text.starts_with("Error - Processing Error occured...")) << run.text;
    }
}

// Values come from the sensor: they fill single arguments, and reach a shell line only as
// harmless characters.
TEST_F(ExecTrial, ValuesNeverChangeWhatIsRun) {
    writeRecorder(dir.path());
    // Both values carry shell syntax that would create the file "hacked" if a shell ever
    // interpreted it.
    const std::vector<Placeholder> values = {{"%Channel", "C1; touch hacked"}, {"%Value", "$(touch hacked)"}};
    struct Case {
        const char *program, *parameters;
        bool shell;
        const char* recorded;
    };
    // Without a shell the parameters are split first and filled afterwards, so the blanks in a
    // value do not make new arguments. In the shell line ";", "$", "(" and ")" each become "_",
    // while blanks stay: the unquoted "$(touch hacked)" turns into the two arguments "__touch" and
    // "hacked_".
    const Case cases[] = {
        {"record", "'%Channel: %Value' x", false, "C1; touch hacked: $(touch hacked)\nx\n"},
        {"./record", "'%Channel' %Value", true, "C1_ touch hacked\n__touch\nhacked_\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = startProgram(processes, set(c.program, c.parameters, true, c.shell), 10s, values);
        EXPECT_FALSE(run.failed) << run.text;
        EXPECT_EQ(fileText(dir / "args.txt"), c.recorded) << c.parameters;
        EXPECT_FALSE(fs::exists(dir / "hacked")) << c.parameters;
    }
}

// Drives the trial through the page: the button becomes active once the set is complete, and the
// start uses the text typed in the fields, not what is stored in the dashboard file.
TEST(ExecTrialOnPage, SExecStartsTheShownSet) {
    TempDir dir;
    writeRecorder(dir.path());
    writeTile(dir.path(), tileAt("0102"));
    Headless program(dir.path(), {"/SapOrvs"});
    ASSERT_TRUE(onPage(program, "Exec's"));
    ASSERT_TRUE(typed(program, "Edit0611", "record"));
    ASSERT_TRUE(typed(program, "Edit0621", "'State of %Sensor' now"));
    EXPECT_NE(bar(program, 151), "SExec maroon");  // no start directory yet
    ASSERT_TRUE(typed(program, "Edit0631", dir.path().string()));
    ASSERT_TRUE(clicked(program, "Check0611"));  // wait until done
    EXPECT_EQ(bar(program, 151), "SExec maroon");
    EXPECT_EQ(program.control("Label151").hint, "Starts the Execution for State...");
    // Reads off the messages gathered so far, so that the exact comparison after the click sees
    // only what the click brought.
    program.shown();
    ASSERT_TRUE(clicked(program, "Label151"));
    EXPECT_EQ(program.shown(), (std::vector<std::string>{"message: record ended with exit code 0."}));
    // The page's trial hands the parameters over as typed: "%Sensor" arrives unfilled, in contrast
    // to the test mail, whose subject is filled.
    EXPECT_EQ(fileText(dir / "args.txt"), "State of %Sensor\nnow\n");
    EXPECT_FALSE(program.control("PnlEx").visible);

    ASSERT_TRUE(clicked(program, "Radio062x"));  // the value set is empty
    EXPECT_EQ(bar(program, 151), "SExec gray");
    // Leaving for another page must not bring the button back to life.
    ASSERT_TRUE(selected(program, "Tab01", {0}));
    EXPECT_EQ(bar(program, 151), "SExec gray");
}

#ifdef QUANDREL_MAIL_LIBRARY_DIR

// The program's directory with the family library beside it, and an SMTP sink that takes the
// login mailer / kPassword.
struct MailTrial : testing::Test {
    // A fatal failure in SetUp keeps the test body from running, so a missing interpreter gives
    // one clear message rather than a series of failed mails.
    void SetUp() override {
        ASSERT_TRUE(fs::exists("/usr/bin/python3")) << "install the Debian package python3";
        fs::copy_file(fs::path(QUANDREL_MAIL_LIBRARY_DIR) / "libSapOrvs.so", dir / "libSapOrvs.so");
        // The port is picked before the sink starts, because the sink gets it on its command line
        // and the page later needs the same number.
        port = test::freeLoopbackPort();
        fs::create_directories(sinkDir / "sink");
        sink = std::make_unique<test::LocalServer>(
            std::vector<std::string>{"/usr/bin/python3", fs::path(QUANDREL_TEST_DATA) / "smtp_sink.py",
                                     std::to_string(port), (sinkDir / "sink").string(), kUser, kPassword},
            sinkDir.path(), port);
        writeTile(dir.path(), tileAt("0102"));
    }

    // Fills in sender, login and server, checks that the button is active and presses it. The
    // recipient and subject come from the tile written in SetUp. Messages are read off just before
    // the click, so a test afterwards finds only the result of the sending.
    [[nodiscard]] testing::AssertionResult filledIn(Headless& program, const std::string& password,
                                                    int serverPort) {
        if (auto done = onPage(program, "Mail's"); !done) return done;
        const std::pair<const char*, std::string> fields[] = {
            {"Edit0321", "quan@example.org"},
            {"Edit0341", kUser},
            {"Edit0351", password},
            {"Edit0361", "127.0.0.1:" + std::to_string(serverPort)}};
        for (const auto& [name, text] : fields)
            if (auto done = typed(program, name, text); !done) return done;
        if (bar(program, 151) != "SMail maroon") return testing::AssertionFailure() << "151 shows " << bar(program, 151);
        program.shown();
        return clicked(program, "Label151");
    }

    // The sink's files are numbered from 0, so mail(0) is the first mail it took. If none arrived,
    // the text is "(missing)".
    std::string mail(int number) { return fileText(sinkDir / "sink" / ("mail" + std::to_string(number) + ".json")); }

    TempDir dir;
    test::ScratchDir sinkDir;
    int port = 0;
    // Declared last and so destroyed first: the server goes away before the directory it writes
    // to.
    std::unique_ptr<test::LocalServer> sink;
};

TEST_F(MailTrial, SMailSendsTheShownSetWithItsPlaceholdersReplaced) {
    Headless program(dir.path(), {"/SapOrvs"});
    // The click covers the whole sending, so the message and the stored mail can be checked right
    // after it without polling.
    ASSERT_TRUE(filledIn(program, kPassword, port));
    EXPECT_EQ(program.control("Label151").hint, "Sending a Test-Mail for State...");
    EXPECT_EQ(program.shown(), (std::vector<std::string>{"message: Smtp sent to ops@example.org"}));
    const std::string stored = mail(0);
    EXPECT_TRUE(has(stored, "\"from\": \"quan@example.org\"")) << stored;
    EXPECT_TRUE(has(stored, "\"to\": [\"ops@example.org\"]")) << stored;
    EXPECT_TRUE(has(stored, "\"authenticated\": true")) << stored;
    // "%SENSOR" is filled with the tile's header, not with its sensor program, and "%state" with
    // the fixed word "Stopped". The doubled backslashes match the escaped line ends in the JSON
    // text.
    EXPECT_TRUE(has(stored, "Subject: state of Header 0102 is Stopped\\r\\n")) << stored;
    // The empty line in front separates the mail headers from the body, so this text has to be the
    // start of the body.
    EXPECT_TRUE(has(stored, "\\r\\n\\r\\nData-Lines...\\r\\n")) << stored;
    EXPECT_FALSE(has(stored, kPassword));
    // The work file must be gone after the sending, whatever the case of its name.
    EXPECT_FALSE(platform::fileExistsIgnoringCase(dir.path(), "SapOrvs.Wrk"));
    EXPECT_FALSE(program.control("PnlEx").visible);
    EXPECT_NE(program.control("Label50").caption, "Processing Mail");
}

TEST_F(MailTrial, RefusedLoginAndServerDownAreFailures) {
    struct Case {
        std::string password;
        int port;
        std::string reason;
    };
    // The first case sends a wrong password to the running sink. The second has the right password
    // but a port picked as free, where no server was started. "onnect" matches the word with a
    // capital or a small c.
    const Case cases[] = {{"wrong", port, "Login denied"}, {kPassword, test::freeLoopbackPort(), "onnect"}};
    for (const Case& c : cases) {
        Headless program(dir.path(), {"/SapOrvs"});
        ASSERT_TRUE(filledIn(program, c.password, c.port));
        const auto shown = program.shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].starts_with("message: Smtp failed... ! ")) << shown[0];
        EXPECT_TRUE(has(shown[0], c.reason)) << shown[0];
        // The failure text is shown to the user, so it must not repeat the password that was
        // typed.
        EXPECT_FALSE(has(shown[0], c.password)) << shown[0];
        EXPECT_FALSE(platform::fileExistsIgnoringCase(dir.path(), "SapOrvs.Wrk"));
    }
    // Checked once after both cases: neither attempt may have left a mail in the sink.
    EXPECT_FALSE(fs::exists(sinkDir / "sink" / "mail0.json"));
}

// The SNMP dashboards load their own library, which is not beside the program here (a library
// loaded once stays in the process, so another family's is taken).
TEST_F(MailTrial, MissingLibraryIsNamed) {
    // SetUp has already written a tile for the first family. This adds a dashboard file for the
    // family at index 3, and the program is then started with that family's switch.
    writeTile(dir.path(), tileAt("0102"), families()[3]);
    Headless program(dir.path(), {"/SnmpOrvs"});
    ASSERT_TRUE(filledIn(program, kPassword, port));
    // The message carries the library's Dll name, although the file that SetUp copies for the
    // first family is a .so.
    EXPECT_EQ(program.shown(), (std::vector<std::string>{"message: Sorry, File SnmOrvs.Dll is needed !"}));
    EXPECT_FALSE(platform::fileExistsIgnoringCase(dir.path(), "SnmOrvs.Wrk"));
}

#endif

// ---- Trace statistics ----

std::vector<std::string> countsText(const TraceCounts& counts) {
    std::vector<std::string> text;
    for (const TraceCount& c : counts) {
        char average[32];
        // Three fixed decimals make the averages comparable as text, for example "5 2.000 Mail". A
        // count of zero has to give an average of 0 here, not a division error.
        std::snprintf(average, sizeof average, "%.3f", c.average());
        text.push_back(std::to_string(c.count) + " " + average + " " + c.unit);
    }
    return text;
}

TEST(TraceStatistics, CountsByTraceTileProfileAndDay) {
    // The day is passed in rather than taken from the clock, so the fixture's entries stay "today"
    // and "yesterday" whenever the test runs.
    const platform::DateTime today{2026, 12, 15, 10, 30, 45};
    struct Case {
        TraceIndex trace;
        std::string profile;
        platform::DateTime today;
        std::vector<std::string> expected;  // all, today, yesterday, this month
    };
    // An empty profile counts the tile under every profile. For mails the sum rises from 5 x 2.000
    // = 10 to 6 x 3.333 = 20, so one entry of value 10 belongs to another profile. For values, 7.5
    // today and 2.5 earlier give the average 5.000.
    const Case cases[] = {
        // The value "abc" counts as 0.
        {MailTrace, "PRD.P00", today, {"5 2.000 Mail", "2 2.000 #", "1 2.000 Mail", "4 1.500 Mail"}},
        {MailTrace, "", today, {"6 3.333 Mail", "3 4.667 Mail", "1 2.000 Mail", "5 3.200 Mail"}},
        {ValueTrace, "PRD.P00", today, {"2 5.000 %", "1 7.500 %", "0 0.000 ", "2 5.000 %"}},
        // Yesterday across the turn of the year; "2,5" reads as 2.5.
        {ValueTrace, "PRD.P00", {2027, 1, 1}, {"2 5.000 %", "0 0.000 ", "1 2.500 %", "0 0.000 "}},
        {ExecTrace, "PRD.P00", today, {"0 0.000 ", "0 0.000 ", "0 0.000 ", "0 0.000 "}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(countsText(countTraces(traceFixture(), c.trace, "Tile0102", c.profile, c.today)), c.expected)
            << c.trace << " " << c.profile;
    // A trace file that does not exist counts as an empty one: four zero counts without a unit,
    // and no error.
    EXPECT_EQ(countsText(countTraces("/no/such.Trc", MailTrace, "Tile0102", "", today)),
              (std::vector<std::string>(4, "0 0.000 ")));
}

// Joins each row with bars, caption first, so that a whole row can be compared as one string.
std::vector<std::string> statisticsRows(Headless& program) {
    std::vector<std::string> rows;
    for (const ui::ListRow& row : program.control("View080").rows) {
        std::string text = row.caption;
        for (const std::string& item : row.subItems) text += "|" + item;
        rows.push_back(text);
    }
    return rows;
}

// Puts caption and state of the four buttons into one string: "+" stands for enabled, "-" for
// disabled. The buttons change their meaning with the view, so both have to be checked together.
std::string buttons(Headless& program) {
    std::string text;
    for (const char* name : {"Butt081", "Butt082", "Butt083", "Butt084"}) {
        const ui::Control& b = program.control(name);
        text += b.caption + (b.enabled ? "+ " : "- ");
    }
    return text;
}

TEST(TraceStatisticsOnPage, ButtonsSwitchBetweenProfileAndTotal) {
    TempDir dir;
    fs::copy_file(traceFixture(), dir / "Stats.Trc");
    TileDefinition tile = tileAt("0102");
    // Only the mail trace gets a file, which is why just the first of the four buttons is enabled
    // when the page opens.
    tile.traces.traces[MailTrace].file = (dir / "Stats.Trc").string();
    writeTile(dir.path(), tile);
    Headless program(dir.path(), {"/SapOrvs"});
    ASSERT_TRUE(onPage(program, "Traces"));
    EXPECT_EQ(buttons(program), "Mails+ Exc's- Val's- Rfc's- ");
    EXPECT_FALSE(program.control("View080").visible);

    // The click opens the statistics for the tile's own profile and gives the four buttons new
    // roles. The button for the view already shown is disabled, so "Profle" is off and "Total" is
    // on.
    ASSERT_TRUE(clicked(program, "Butt081"));
    EXPECT_EQ(buttons(program), "Profle- Total+ Erase- Done+ ");
    EXPECT_TRUE(program.control("View080").visible);
    EXPECT_EQ(program.control("View080").columns.front().caption, "Tile0102/PRD.P00");
    EXPECT_EQ(statisticsRows(program), (std::vector<std::string>{
                                           "Mails Total / Sensor|5|2.000|Mail",
                                           "Mails from ToDay|2|2.000|#",
                                           "Mails YesterDay|1|2.000|Mail",
                                           "Mails this Month|4|1.500|Mail",
                                       }));
    // The total drops the profile from the column heading and from the filter, which raises the
    // mail count from 5 to 6.
    ASSERT_TRUE(clicked(program, "Butt082"));
    EXPECT_EQ(buttons(program), "Profle+ Total- Erase- Done+ ");
    EXPECT_EQ(program.control("View080").columns.front().caption, "Tile0102 / Total...");
    EXPECT_EQ(statisticsRows(program).front(), "Mails Total / Sensor|6|3.333|Mail");
    // The same button that opened the statistics now leads back to the profile's counts, since its
    // role depends on the view.
    ASSERT_TRUE(clicked(program, "Butt081"));
    EXPECT_EQ(statisticsRows(program).front(), "Mails Total / Sensor|5|2.000|Mail");
    // Done restores the first set of buttons and hides the list, so another trace can be chosen
    // next.
    ASSERT_TRUE(clicked(program, "Butt084"));
    EXPECT_EQ(buttons(program), "Mails+ Exc's- Val's- Rfc's- ");
    EXPECT_FALSE(program.control("View080").visible);

    // Statistics of a trace whose file is set on the page, with the row captions of that trace.
    ASSERT_TRUE(typed(program, "Edit083", (dir / "Stats.Trc").string()));
    // The typed file name is enough to enable this button; the dashboard need not be saved first.
    ASSERT_TRUE(clicked(program, "Butt083"));
    EXPECT_EQ(statisticsRows(program).back(), "Value's this Month|2|5.000|%");
    // A row without entries shows "..." as its unit on the page, while countTraces() itself
    // returns an empty unit for it.
    EXPECT_EQ(statisticsRows(program)[2], "Value's YesterDay|0|0.000|...");
}

}  // namespace
}  // namespace q::dashboards
