// The family mail library as the program uses it: loaded by name with dlopen, "Dopen", "Smtp" and
// "Dclos" looked up and called with texts, against an SMTP sink on 127.0.0.1.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/files.h"
#include "platform/library.h"
#include "support/local_server.h"

namespace q::test {

namespace fs = std::filesystem;

namespace {

using TextCall2 = const char* (*)(const char*, const char*);
using SmtpCall = const char* (*)(const char*, const char*, const char*, const char*, const char*);

// The sink is started with the same two constants the tests log in with. The blank in the password
// shows that it travels as one value and is not split as the server and address fields are.
constexpr const char* kUser = "mailer";
constexpr const char* kPassword = "Se cret!42";
// The reason follows directly after this prefix, so tests compare with kFailed plus the start of
// the reason.
constexpr const char* kFailed = "Smtp failed... ! ";

// Holds one dlopen handle for its lifetime. A failed load does not throw, so loaded() has to be
// asked before function(), and the pointers function() returns are good only until the object is
// destroyed.
class FamilyLibrary {
  public:
    // "SapOrvs" becomes "libSapOrvs.so" in the library directory. RTLD_NOW resolves all symbols at
    // once, so a missing one shows up as a failed load and not in the middle of a call.
    explicit FamilyLibrary(const std::string& family)
        : handle_(dlopen((fs::path(QUANDREL_MAIL_LIBRARY_DIR) / ("lib" + family + ".so")).c_str(), RTLD_NOW)) {}
    ~FamilyLibrary() {
        if (handle_) dlclose(handle_);
    }
    bool loaded() const { return handle_ != nullptr; }
    template <typename Function>
    Function function(const char* name) const {
        // dlsym returns an untyped address, so the type the caller names is not checked against
        // the exported function. An unknown name gives null.
        return reinterpret_cast<Function>(dlsym(handle_, name));
    }

  private:
    void* handle_;
};

std::string readFile(const fs::path& path) {
    // A file that is missing or unreadable reads as "", so a mail that never arrived fails the
    // text checks instead of throwing.
    return platform::readBytes(path).value_or("");
}

// An aiosmtpd sink with the login mailer / kPassword, its mails in a scratch directory.
class MailSink : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists("/usr/bin/python3")) << "install the Debian package python3";
        // The library was opened when the fixture was constructed; dlerror() tells why that
        // failed.
        ASSERT_TRUE(library.loaded()) << dlerror();
        port = freeLoopbackPort();
        // The directory must exist before the sink starts, which gets it, the port and the login
        // as arguments.
        fs::create_directories(dir / "sink");
        sink = std::make_unique<LocalServer>(std::vector<std::string>{"/usr/bin/python3", QUANDREL_SMTP_SINK,
                                                                      std::to_string(port), (dir / "sink").string(),
                                                                      kUser, kPassword},
                                             dir.path(), port);
    }

    // The work file the program writes: the mail text, then "Data-Lines...".
    std::string workFile(const std::string& text) {
        const fs::path file = dir / "SapOrvs.Wrk";
        // The temporary stream is closed at the end of this statement, so the text is complete on
        // disk before the path is handed out.
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }

    std::string send(const std::string& server, const std::string& addresses, const std::string& user,
                     const std::string& password, const std::string& file) {
        const auto smtp = library.function<SmtpCall>("Smtp");
        // The returned text is copied into a std::string at once, so an answer can still be read
        // after "Dclos" has been called.
        return smtp(server.c_str(), addresses.c_str(), user.c_str(), password.c_str(), file.c_str());
    }

    // The port after the colon has to win over the leading 25, as the sink listens on that port.
    std::string server() const { return "25 127.0.0.1:" + std::to_string(port); }
    std::string mail(int number) { return readFile(dir / "sink" / ("mail" + std::to_string(number) + ".json")); }
    bool anyMail() { return fs::exists(dir / "sink" / "mail0.json"); }

    ScratchDir dir;
    FamilyLibrary library{"SapOrvs"};
    int port = 0;
    // Declared last and so destroyed first: the server object is gone before the directory it
    // writes to.
    std::unique_ptr<LocalServer> sink;
};

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

TEST(FamilyMailLibrary, EveryFamilyIsFoundByTheProgramsLookupAndExportsItsFunctions) {
    for (const char* family : {"SapOrvs", "SpsOrvs", "SnmOrvs", "PrtgOrvs"}) {
        // The lookup is given the ".Dll" name and has to find the ".so" that FamilyLibrary opens
        // by its own name.
        EXPECT_TRUE(platform::canLoadLibrary(QUANDREL_MAIL_LIBRARY_DIR, std::string(family) + ".Dll")) << family;
        FamilyLibrary library(family);
        ASSERT_TRUE(library.loaded()) << family;
        const auto open = library.function<TextCall2>("Dopen");
        const auto close = library.function<TextCall2>("Dclos");
        ASSERT_TRUE(open && close && library.function<SmtpCall>("Smtp")) << family;
        const std::string name = std::string(family) + ".Dll";
        // Both calls answer with their two arguments and "done", as in "Loading SapOrvs.Dll done".
        EXPECT_EQ(std::string(open("Loading", name.c_str())), "Loading " + name + " done");
        EXPECT_EQ(std::string(close("Unloading", name.c_str())), "Unloading " + name + " done");
    }
}

TEST_F(MailSink, SendsTheWorkFileWithLogin) {
    // The last line begins with a dot on purpose. SMTP ends a mail with a lone dot, so a sender
    // doubles a leading one (".a" goes out as "..a") and the receiver removes it again; the stored
    // mail must show a single dot.
    const std::string text = "State of SAP Dev changed to Running\r\nData-Lines...\r\n.a line with a dot\r\n";
    const std::string file = workFile(text);
    const auto open = library.function<TextCall2>("Dopen");
    open("Loading", "SapOrvs.Dll");
    // The recipient comes first, the sender second, separated by one blank.
    const std::string answer = send(server(), "ops@example.com tiles@example.org", kUser, kPassword, file);
    library.function<TextCall2>("Dclos")("Unloading", "SapOrvs.Dll");
    EXPECT_EQ(answer, "Smtp sent to ops@example.com");
    const std::string stored = mail(0);
    EXPECT_TRUE(has(stored, "\"from\": \"tiles@example.org\"")) << stored;
    EXPECT_TRUE(has(stored, "\"to\": [\"ops@example.com\"]")) << stored;
    EXPECT_TRUE(has(stored, "\"authenticated\": true")) << stored;
    // The sink stores JSON, where CR LF stands as the written escapes, hence the doubled
    // backslashes. The first line of the work file becomes the subject, and the body begins with
    // the second.
    EXPECT_TRUE(has(stored, "Subject: State of SAP Dev changed to Running\\r\\n")) << stored;
    EXPECT_TRUE(has(stored, "\\r\\n\\r\\nData-Lines...\\r\\n.a line with a dot\\r\\n")) << stored;
    // Compared whole, so a second login attempt would fail the test as well.
    EXPECT_EQ(readFile(dir / "sink" / "logins.txt"), "mailer ok\n");
    // The password goes to the server only: not into the answer, and the work file is as written.
    EXPECT_FALSE(has(answer, kPassword));
    EXPECT_EQ(readFile(file), text);
}

TEST_F(MailSink, ServerFieldForms) {
    const std::string file = workFile("Subject only\r\n");
    const std::string host = "127.0.0.1";
    // Port and host, a leading 25 overruled by the port after the colon, and host with port alone:
    // all three must reach the same sink.
    const std::string forms[] = {std::to_string(port) + " " + host, "25 " + host + ":" + std::to_string(port),
                                 host + ":" + std::to_string(port)};
    int number = 0;
    for (const std::string& form : forms) {
        EXPECT_EQ(send(form, "a@b.cd e@f.gh", "", "", file), "Smtp sent to a@b.cd") << form;
        // The sink numbers its mails from 0, so the n-th form must have produced mail n.
        const std::string stored = mail(number++);
        EXPECT_TRUE(has(stored, "\"authenticated\": false")) << form;
        EXPECT_TRUE(has(stored, "Subject: Subject only\\r\\n")) << form;
    }
}

TEST_F(MailSink, RefusedLoginGivesTheFailureText) {
    const std::string answer = send(server(), "ops@example.com tiles@example.org", kUser, "wrong", workFile("x\r\n"));
    EXPECT_TRUE(answer.starts_with(kFailed)) << answer;
    EXPECT_TRUE(has(answer, "Login denied")) << answer;
    EXPECT_FALSE(has(answer, "wrong"));
    // One refused attempt and no second try.
    EXPECT_EQ(readFile(dir / "sink" / "logins.txt"), "mailer refused\n");
    EXPECT_FALSE(anyMail());
}

TEST_F(MailSink, BadInputIsRefusedBeforeAnyConnection) {
    const std::string file = workFile("x\r\n");
    struct Case {
        std::string server, addresses, file, reason;
    };
    // Each row spoils one field and leaves the others usable, so the reason must come from that
    // field. The login is valid throughout.
    const Case cases[] = {
        {server(), "ops @example.com tiles@example.org", file, "recipient and sender must be two mail addresses"},
        {server(), "ops@example.com", file, "recipient and sender must be two mail addresses"},
        {server(), "ops@example.com <x>@example.org", file, "recipient and sender must be two mail addresses"},
        {"25", "ops@example.com tiles@example.org", file, "no usable SMTP server"},
        {"25 host:port", "ops@example.com tiles@example.org", file, "no usable SMTP server"},
        {"25 a b", "ops@example.com tiles@example.org", file, "no usable SMTP server"},
        {server(), "ops@example.com tiles@example.org", (dir / "none.Wrk").string(), "cannot read the mail text"},
    };
    for (const Case& c : cases) {
        const std::string answer = send(c.server, c.addresses, kUser, kPassword, c.file);
        EXPECT_TRUE(answer.starts_with(kFailed + c.reason)) << c.addresses << " | " << answer;
    }
    // The sink notes refused logins too, so the missing file shows that no login was tried at all.
    EXPECT_FALSE(fs::exists(dir / "sink" / "logins.txt"));
    EXPECT_FALSE(anyMail());
}

// Does without the MailSink fixture, as no server may be listening here.
TEST(FamilyMailServerDown, GivesTheFailureText) {
    ScratchDir dir;
    const fs::path file = dir / "SapOrvs.Wrk";
    std::ofstream(file, std::ios::binary) << "x\r\n";
    FamilyLibrary library("SapOrvs");
    ASSERT_TRUE(library.loaded());
    const std::string server = "25 127.0.0.1:" + std::to_string(freeLoopbackPort());
    const std::string answer = library.function<SmtpCall>("Smtp")(server.c_str(), "a@b.cd e@f.gh", kUser, kPassword,
                                                                  file.c_str());
    EXPECT_TRUE(answer.starts_with(kFailed)) << answer;
    // The first letter is left out so that "Connect" and "connect" both match.
    EXPECT_TRUE(has(answer, "onnect")) << answer;
}

}  // namespace q::test
