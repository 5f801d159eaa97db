// The upgrade of the program itself as a user meets it: the information screen's "UpGr" shows the
// installed and the published program side by side, "DnLd" fetches the signed file beside the
// program and ends the program. Run through the headless program against a real download server.
#include <gtest/gtest.h>

#include "update/publisher.h"

namespace q::update {

namespace {

std::string drive(const Publisher& publisher, const std::string& script) {
    writeFile(publisher.scratch / "script.txt", script);
    const fs::path out = publisher.scratch / "driver.out";
    EXPECT_TRUE(runProgram({"/usr/bin/env", "QUANDREL_LOCK_DIR=" + publisher.scratch.path().string(), QUANDREL_DRIVE,
                            "--dir", publisher.base.string(), (publisher.scratch / "script.txt").string()},
                           publisher.base, out));
    return readFile(out);
}

// A program folder set to download from the publisher, and a signed newer program published there.
void publishSignedProgram(Publisher& publisher) {
    writeFile(publisher.base / "Quandrel.Set",
              "DownloadBase=" + publisher.address + "\r\nUpdateKey=" + publisher.publicKey + "\r\n");
    writeFile(publisher.base / "quandrel", "running program");
    publisher.publish("Sensors.Txt", "15.12.2026  09:30  11  Quandrel.Exe\r\n");
    publisher.publish("Quandrel.Exe", "new program");
    publisher.sign({"Quandrel.Exe"});
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST_F(Publisher, InformationScreenComparesThenDownloadsTheProgram) {
    publishSignedProgram(*this);

    const std::string out = drive(*this,
                                  "start /SapTarn\nclick Impressum\nget 121\nclick 121\nget Edit041\nget Edit048\n"
                                  "get 251\nclick 251\n");
    EXPECT_TRUE(has(out, "caption=\"UpGr\"")) << out;
    EXPECT_TRUE(has(out, "Edit041 kind=Edit visible=1 enabled=1 caption=\"Quandrel\"")) << out;
    EXPECT_TRUE(has(out, "caption=\"DnLd\" hint=\"Download the Quandrel via WEB...\" colour=maroon")) << out;
    EXPECT_TRUE(has(out, "closed")) << out;  // the download ends this program: the user starts the new one
    EXPECT_EQ(readFile(base / "Quandrel.Exe"), "new program");
    EXPECT_EQ(readFile(base / "quandrel"), "running program");
}

TEST_F(Publisher, InformationScreenKeepsTheProgramWhenTheDownloadIsTampered) {
    publishSignedProgram(*this);
    publish("Quandrel.Exe", "bad program");  // changed after signing

    const std::string out = drive(*this, "start /SapTarn\nclick Impressum\nclick 121\nclick 251\nmessages\nclose\n");
    EXPECT_TRUE(has(out, "Sorry, Download of Quandrel.Exe failed !")) << out;
    EXPECT_FALSE(fs::exists(base / "Quandrel.Exe"));
    EXPECT_EQ(readFile(base / "quandrel"), "running program");
}

}  // namespace q::update
