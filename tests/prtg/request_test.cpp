/*
 * Checks the text side of PRTG requests, with no server involved: how an account and a path become
 * an address, which hosts, ports and object ids are refused, and how the answer file and the CA
 * path are found. The address is built in two steps, first a form that may be shown and then the
 * same with the account added. A refusal is an empty string, not an exception.
 */
#include <gtest/gtest.h>

#include "prtg/prtg_request.h"
#include "support/test_support.h"

namespace q::prtg {
namespace {

struct UrlCase {
    PrtgAccount account;
    std::string path;
    std::string expected;
};

TEST(PrtgRequest, BuildsTheUrlFromTheAccount) {
    // A port of 0 or an empty one leaves the port out, while 80 is written even for http. Blanks
    // around the host are dropped. The plus sign goes out as %2B, since a server may read a bare
    // plus in a query as a blank.
    const UrlCase cases[] = {
        {{"prtg.lan", "admin", "secret", "8443", true}, kStatusPath,
         "https://prtg.lan:8443/api/getstatus.xml?username=admin&password=secret"},
        {{"prtg.lan", "admin", "secret", "0", false}, kTreePath,
         "http://prtg.lan/api/table.xml?content=sensortree&count=*&username=admin&password=secret"},
        {{" 10.1.2.3 ", "admin", "secret", "", false}, channelsPath("123"),
         "http://10.1.2.3/api/table.xml?content=channels&output=xml&columns=name,lastvalue&id=123&count=*"
         "&username=admin&password=secret"},
        // Windows-1252 account texts go out as percent-encoded UTF-8.
        {{"[::1]", "J\xFCrgen", "a&b=c d#\x80+", "80", false}, kStatusPath,
         "http://[::1]:80/api/getstatus.xml?username=J%C3%BCrgen&password=a%26b%3Dc%20d%23%E2%82%AC%2B"},
    };
    for (const UrlCase& c : cases) {
        const std::string shown = requestWithoutCredentials(c.account, c.path);
        EXPECT_EQ(withCredentials(shown, c.account), c.expected);
        // The first form is the one offered in dialogs, so it must hold neither the parameter
        // names nor the password.
        EXPECT_EQ(shown.find("username"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("secret"), std::string::npos) << shown;
    }
}

TEST(PrtgRequest, RefusesHostsAndPortsThatWouldChangeTheTarget) {
    for (const char* host : {"", "prtg.lan/other", "user@prtg.lan", "prtg.lan?x=1", "prtg lan", "prtg.lan#x",
                             "[::1", "prtg.lan:81"})
        EXPECT_EQ(requestWithoutCredentials({host, "u", "p", "80", false}, kStatusPath), "") << host;
    // 65536 is one above the highest port number. A blank inside the number is refused, although
    // blanks around a host are accepted.
    for (const char* port : {"80a", "-1", "65536", " 8 0"})
        EXPECT_EQ(requestWithoutCredentials({"prtg.lan", "u", "p", port, false}, kStatusPath), "") << port;
}

TEST(PrtgRequest, ObjectIdsAreDigitsOnly) {
    for (const char* id : {"0", "12", "123456"}) {
        EXPECT_TRUE(isObjectId(id)) << id;
        EXPECT_EQ(channelsPath(id), std::string(kChannelsPath) + id);
    }
    // The id goes into the query unencoded, so 12&id=13 would add a second parameter. The last
    // value is all digits, but with 19 of them it is too long.
    for (const char* id : {"", "12a", "12&id=13", " 12", "-1", "1234567890123456789"}) {
        EXPECT_FALSE(isObjectId(id)) << id;
        EXPECT_EQ(channelsPath(id), "") << id;
    }
}

TEST(PrtgRequest, AnswerFileReplacesTheLastExtension) {
    // Only the part after the last dot is replaced, so My.Srv.Prf keeps its inner dot; a name
    // without a dot gets the extension added.
    EXPECT_EQ(answerFileName("Main.Prf"), "Main.Wxx");
    EXPECT_EQ(answerFileName("My.Srv.Prf"), "My.Srv.Wxx");
    EXPECT_EQ(answerFileName("Plain"), "Plain.Wxx");
}

TEST(PrtgRequest, CaFileComesFromTheSettingsFile) {
    test::TempDir dir;
    EXPECT_EQ(caFileSetting(dir.path()), "");
    // Blanks around the value are dropped, and a relative path counts from the directory of the
    // settings file.
    dir.writeLines("Quandrel.Set", {"ByteKey=9D", "CaFile= certs/ca.pem "});
    EXPECT_EQ(caFileSetting(dir.path()), dir / "certs/ca.pem");
    // The settings file is also found under its lower-case name, and an absolute path is taken
    // unchanged.
    dir.writeLines("quandrel.set", {"CaFile=/etc/ssl/own.pem"});
    std::filesystem::remove(dir / "Quandrel.Set");
    EXPECT_EQ(caFileSetting(dir.path()), "/etc/ssl/own.pem");
}

}  // namespace
}  // namespace q::prtg
