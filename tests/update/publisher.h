#pragma once
// A publisher with an Ed25519 key pair and a download server (python's http.server) on 127.0.0.1
// serving its directory, for the tests of downloads and of the screens that start them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/http.h"
#include "support/local_server.h"
#include "update/download.h"

namespace q::update {

namespace fs = std::filesystem;
using test::LocalServer;
using test::runProgram;
using test::ScratchDir;

inline void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string readFile(const fs::path& path) {
    return platform::readBytes(path).value_or("<missing>");
}

inline void requireTool(const char* path, const char* package) {
    ASSERT_TRUE(fs::exists(path)) << path << " is missing: install the Debian package " << package;
}

// A publisher with its key pair and download server; the program's directory is `base`.
class Publisher : public ::testing::Test {
  public:
    void SetUp() override {
        requireTool("/usr/bin/openssl", "openssl");
        requireTool("/usr/bin/sha256sum", "coreutils");
        requireTool("/usr/bin/python3", "python3");
        fs::create_directories(published);
        fs::create_directories(base);
        publicKey = makeKeyPair("publisher.pem");
        const int port = test::freeLoopbackPort();
        address = "http://127.0.0.1:" + std::to_string(port) + "/downloads";
        fs::create_directories(published / "downloads");
        server = std::make_unique<LocalServer>(
            std::vector<std::string>{"/usr/bin/python3", "-m", "http.server", "--bind", "127.0.0.1", "--directory",
                                     published.string(), std::to_string(port)},
            published, port);
    }

    // A new key pair in the scratch directory; returns the public key as the setting wants it.
    std::string makeKeyPair(const std::string& name) {
        const fs::path key = scratch / name;
        EXPECT_TRUE(runProgram({"/usr/bin/openssl", "genpkey", "-algorithm", "ed25519", "-out", key.string()},
                               scratch.path()));
        const fs::path der = scratch / (name + ".der");
        EXPECT_TRUE(runProgram({"/usr/bin/openssl", "pkey", "-in", key.string(), "-pubout", "-outform", "DER",
                                "-out", der.string()},
                               scratch.path()));
        const std::string bytes = readFile(der);
        writeFile(scratch / (name + ".raw"), bytes.substr(bytes.size() - 32));
        const fs::path text = scratch / (name + ".b64");
        EXPECT_TRUE(runProgram({"/usr/bin/base64", "-w0", (scratch / (name + ".raw")).string()}, scratch.path(), text));
        return readFile(text);
    }

    fs::path served(const std::string& name) const { return published / "downloads" / name; }

    void publish(const std::string& name, const std::string& bytes) { writeFile(served(name), bytes); }

    // The hash list over the given files, signed with the key `keyName`.
    void sign(const std::vector<std::string>& names, const std::string& keyName = "publisher.pem") {
        std::vector<std::string> argv{"/usr/bin/sha256sum"};
        argv.insert(argv.end(), names.begin(), names.end());
        ASSERT_TRUE(runProgram(argv, published / "downloads", served(kHashFile)));
        ASSERT_TRUE(runProgram({"/usr/bin/openssl", "pkeyutl", "-sign", "-inkey", (scratch / keyName).string(),
                                "-rawin", "-in", served(kHashFile).string(), "-out", served(kSignatureFile).string()},
                               scratch.path()));
    }

    UpdateSource source() { return {http, {address, publicKey}, [] { return false; }}; }

    void expectFailure(const DownloadResult& result, const std::string& fileName, const std::string& reason) {
        EXPECT_FALSE(result.ok);
        ASSERT_EQ(result.messages.size(), 1u);
        EXPECT_EQ(result.messages[0], "Sorry, Download of " + fileName + " failed !\r\n\r\n" + reason +
                                          "\r\n\r\nPlease visit the Download-Center at\r\n\r\n--> " + address +
                                          "/Prtg20");
    }

    // Nothing but the expected files is left in the program directory (no working or temporary file).
    void expectOnlyFiles(const std::set<std::string>& names) {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(base)) found.insert(entry.path().filename().string());
        EXPECT_EQ(found, names);
    }

    ScratchDir scratch;
    fs::path published = scratch / "server";
    fs::path base = scratch / "base";
    std::string publicKey;
    std::string address;
    platform::CurlHttp http{5};
    std::unique_ptr<LocalServer> server;
};

}  // namespace q::update
