/*
 * Runs real requests against a local PRTG test server and checks what they leave on disk. Each
 * fetch builds the address without the account, adds the account and has the answer written to a
 * file. A success must leave the complete answer, and a failure must leave neither a partial file
 * nor the answer of an earlier request. The servers keep their port file and log in one temporary
 * directory and the answers go to another, so that leftovers can be counted.
 */
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/http.h"
#include "prtg/prtg_request.h"
#include "prtg/prtg_test_server.h"
#include "support/test_support.h"

namespace q::prtg {
namespace {

using test::PrtgTestServer;
using test::TempDir;

const std::filesystem::path kAnswers = std::filesystem::path(QUANDREL_TEST_DATA) / "prtg";
const std::string kUser = "J\xFCrgen";          // Windows-1252, as the profile holds it
// The characters &, =, # and the blank would break up a query if they were sent as they are. The
// last byte is the euro sign in Windows-1252, which takes three bytes in UTF-8.
const std::string kPassword = "a&b=c d#\x80";  // the server expects these as UTF-8
const std::string kUserUtf8 = "J\xC3\xBCrgen";
const std::string kPasswordUtf8 = "a&b=c d#\xE2\x82\xAC";

PrtgAccount account(int port, bool https = false, std::string password = kPassword) {
    return {"127.0.0.1", kUser, std::move(password), std::to_string(port), https};
}

// Follows the two steps of the program: the address is made first without the account, and the
// account joins it just before sending.
bool fetch(const PrtgAccount& to, const std::string& path, const std::filesystem::path& file,
           platform::HttpOptions options = {}) {
    platform::CurlHttp http(5);
    return fetchAnswer(http, withCredentials(requestWithoutCredentials(to, path), to), file, options);
}

// Counts whatever is in the directory, so a temporary file under an unexpected name is noticed
// too. The empty braces give the end iterator.
std::size_t entries(const std::filesystem::path& dir) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

TEST(PrtgFetch, TreeArrivesInTheAnswerFileWithEncodedAccountAndCount) {
    TempDir work, dir;
    PrtgTestServer server(kAnswers, work.path(), kUserUtf8, kPasswordUtf8);
    ASSERT_TRUE(fetch(account(server.port()), kTreePath, dir / "My.Srv.Wxx"));
    // If the sample file cannot be read, the comparison is made with a question mark, so an empty
    // answer cannot pass as equal.
    EXPECT_EQ(dir.read("My.Srv.Wxx"), platform::readBytes(kAnswers / "tree.xml").value_or("?"));
    ASSERT_EQ(server.requestLines().size(), 1u);
    EXPECT_EQ(server.requestLines()[0],
              "GET /api/table.xml?content=sensortree&count=*&username=J%C3%BCrgen&password=a%26b%3Dc%20d%23%E2%82%AC "
              "HTTP/1.1");
}

TEST(PrtgFetch, RefusedAccountLeavesNoAnswerFile) {
    TempDir work, dir;
    PrtgTestServer server(kAnswers, work.path(), kUserUtf8, kPasswordUtf8);
    // An answer from before is put there first, so the test also shows that a refused request
    // removes it.
    dir.write("My.Wxx", "old answer");
    EXPECT_FALSE(fetch(account(server.port(), false, "wrong"), kStatusPath, dir / "My.Wxx"));
    EXPECT_FALSE(dir.exists("My.Wxx"));
    EXPECT_EQ(entries(dir.path()), 0u);
}

TEST(PrtgFetch, ServerDownLeavesNoAnswerFile) {
    TempDir work, dir;
    int port = 0;
    {
        // The server lives only in this inner block. Its destructor ends the process, so the port
        // kept in the outer variable has nobody listening when the fetch runs.
        PrtgTestServer server(kAnswers, work.path(), kUserUtf8, kPasswordUtf8);
        port = server.port();
    }
    dir.write("My.Wxx", "old answer");
    EXPECT_FALSE(fetch(account(port), kStatusPath, dir / "My.Wxx"));
    EXPECT_EQ(entries(dir.path()), 0u);
}

TEST(PrtgFetch, AnswerOverTheCapFailsWithoutLeavingParts) {
    TempDir work, dir;
    PrtgTestServer server(kAnswers, work.path(), kUserUtf8, kPasswordUtf8);
    platform::HttpOptions options;
    // Far below the size of the tree, so the transfer has to stop on the way.
    options.maxBytes = 100;
    EXPECT_FALSE(fetch(account(server.port()), kTreePath, dir / "My.Wxx", options));
    EXPECT_EQ(entries(dir.path()), 0u);
    // A limit of exactly the answer's size must still pass, so the cap counts as allowed.
    options.maxBytes = platform::readBytes(kAnswers / "tree.xml")->size();
    EXPECT_TRUE(fetch(account(server.port()), kTreePath, dir / "My.Wxx", options));
}

TEST(PrtgFetch, HttpsTrustsTheConfiguredCaAndNothingElse) {
    TempDir work, dir;
    const test::TestCertificates certificates = test::makeTestCertificates(work.path());
    const PrtgTestServer::Tls tls{certificates.certificate, certificates.key};
    PrtgTestServer server(kAnswers, work.path(), kUserUtf8, kPasswordUtf8, &tls);

    // The test CA is freshly made and no CA file is given, so the server's certificate cannot be
    // verified.
    EXPECT_FALSE(fetch(account(server.port(), true), kStatusPath, dir / "My.Wxx"));
    EXPECT_FALSE(dir.exists("My.Wxx"));

    dir.writeLines("Quandrel.Set", {"CaFile=" + certificates.caCertificate.string()});
    platform::HttpOptions options;
    // Takes the path through the settings file, so the test also covers the way the program gets
    // its CA.
    options.caFile = caFileSetting(dir.path());
    ASSERT_TRUE(fetch(account(server.port(), true), kStatusPath, dir / "My.Wxx", options));
    EXPECT_NE(dir.read("My.Wxx").find("<NewMessages>4</NewMessages>"), std::string::npos);
    // Plain HTTP to the TLS port does not pass for an answer.
    EXPECT_FALSE(fetch(account(server.port(), false), kStatusPath, dir / "My.Wxx", options));
}

}  // namespace
}  // namespace q::prtg
