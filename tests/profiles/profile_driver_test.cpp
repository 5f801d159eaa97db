// The profile catalogue and editor through the script driver, run as a real process.
#include <gtest/gtest.h>

#include "app/scramble.h"
#include "app/settings.h"
#include "support/test_support.h"

namespace q::test {

namespace {

// The lines of `out` that contain `part`.
std::vector<std::string> linesWith(const std::string& out, const std::string& part) {
    std::vector<std::string> found;
    std::size_t start = 0;
    while (start < out.size()) {
        // If the last line has no line feed, end is npos and substr simply runs to the end of the
        // text. That line is still tested before the loop breaks. A text that ends in a line feed
        // adds no empty line, because start then equals the size.
        const std::size_t end = out.find('\n', start);
        const std::string line = out.substr(start, end - start);
        if (line.find(part) != std::string::npos) found.push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return found;
}

// Takes the last matching line, so after several "get" commands for one control it reports the
// newest state. A single line picked out by linesWith can be passed as well, which is how earlier
// states are checked.
std::string captionOf(const std::string& out, const std::string& name) {
    const auto lines = linesWith(out, name + " kind=");
    // The marker text makes the comparison fail with the control's name in the message, where
    // back() on an empty vector would be undefined.
    if (lines.empty()) return "<missing " + name + ">";
    const std::string& line = lines.back();
    // Nine is the length of caption=" including the quote. The end is searched as the quote
    // together with the hint that follows, so a quote inside the caption does not cut it short.
    // Line breaks in a caption are printed as a backslash and an n, which keeps a control on one
    // line.
    const auto from = line.find("caption=\"") + 9;
    return line.substr(from, line.find("\" hint=") - from);
}

// Built from the default settings, which lets the test read a password that the driver process
// wrote to disk.
app::Scrambler scrambler() {
    return {app::Settings::defaultScrambleKey(), app::Settings().byteKey};
}

}  // namespace

TEST(ProfileDriver, NewProfileWithAHostThenCreated) {
    TempDir dir;
    // The "get" commands are placed between the inputs on purpose: they record how the file name
    // and the button change as fields are filled. The clock is fixed through the environment
    // because the driver is a separate process.
    const std::string out = runDriver(dir.path(),
                                      "start /SapTarn\n"
                                      "click menu1\n"
                                      "click 141\n"
                                      "get Label005\n"
                                      "type Edit00 sap01\n"
                                      "get Label005\n"
                                      "get 211\n"
                                      "type Edit01 PRD\n"
                                      "type Edit06 /H/10.1.1.1/S/3299/H/\n"
                                      "type Edit05 5\n"
                                      "type Edit04 3\n"
                                      "type Combo51 en\n"
                                      "type Edit02 basis\n"
                                      "type Edit03 Secret1\n"
                                      "click RadioRfc\n"
                                      "get Label005\n"
                                      "get 211\n"
                                      "click 211\n"
                                      "messages\n"
                                      "rows View01\n"
                                      "ctx KnownProfiles\n",
                                      {"QUANDREL_NOW=2024-03-05 09:07:33"});
    // Three snapshots of the same label. Before any input there is no name; the host alone gives
    // sap01 with .P00; once Edit01 holds PRD and Edit04 holds 3, the name becomes PRD with .P03.
    // The size is asserted first because the indexing below would otherwise run past the end.
    const auto names = linesWith(out, "Label005 kind=");
    ASSERT_EQ(names.size(), 3u) << out;
    EXPECT_EQ(captionOf(names[0], "Label005"), "New\\n(Profile)");
    EXPECT_EQ(captionOf(names[1], "Label005"), "sap01\\n(.P00)");
    EXPECT_EQ(captionOf(names[2], "Label005"), "PRD\\n(.P03)");
    // The script asks for 211, but the driver prints the control as Label211. The caption stays
    // "Create" in both snapshots, as the file does not exist until the button is clicked.
    const auto bar = linesWith(out, "Label211 kind=");
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_NE(bar[0].find("caption=\"Create\""), std::string::npos);
    EXPECT_NE(bar[1].find("caption=\"Create\""), std::string::npos);
    EXPECT_NE(bar[1].find("colour=maroon"), std::string::npos);
    EXPECT_EQ(linesWith(out, "message:"), std::vector<std::string>{"message: Profile PRD.P03 created..."});
    // Names in this value are enclosed in # signs, so a single entry has one on either side.
    EXPECT_EQ(linesWith(out, "KnownProfiles="), std::vector<std::string>{"KnownProfiles=#PRD.P03#"});
    // The list shows edited forms of the input: 3 as 03, 5 as 005 and basis as Basis. The file
    // checked below keeps the user as typed, so the capital letter belongs to the display alone.
    EXPECT_EQ(linesWith(out, "\tPRD.P03\\n...\tsap01\txxx\t03\t.\t005\tBasis\t").size(), 1u);

    // Read from the directory after the driver has ended, so this is what really reached the disk.
    const auto lines = dir.lines("PRD.P03");
    ASSERT_EQ(lines.size(), 30u);
    // Typed values are normalised on the way to the file: client 5 becomes 005, en becomes EN, and
    // 3 becomes 03 and also the end of sapgw03. The alias keeps the short form, PRD.P3. Gwhost is
    // the router string with the host appended, and the X at Cntrl/Rfcx comes from clicking
    // RadioRfc. Fields without input are still written, with dots or nothing as their value, so
    // the file has its full 30 lines.
    const std::vector<std::string> expected = {"File-Type..: SapTarn-Profile",
                                               "File-Line..: ---------------",
                                               "Extcompany.: Quandrel Software",
                                               "Extproduct.: SapTarn",
                                               "WEB-Access.: www.quandrel-software.com",
                                               "Alias-Name.: PRD.P3",
                                               "Destination: xxx",
                                               "Client.....: 005",
                                               "xUser......: ",
                                               "yUser......: ",
                                               "User.......: basis",
                                               "<password>",
                                               "Language...: EN",
                                               "Mode.......: R/3",
                                               "Hostname...: sap01",
                                               "Sysnr......: 03",
                                               "Gwhost.....: /H/10.1.1.1/S/3299/H/sap01",
                                               "Gwservice..: sapgw03",
                                               "Description: ...",
                                               "Release....: .",
                                               "OP-System..: ",
                                               "DB-System..: .",
                                               "IP-Addr....: .",
                                               "ABAP-Flag..: .",
                                               "ICMx-Flag..: .",
                                               "Cntrl/Wins.: .",
                                               "Cntrl/Rfcx.: X",
                                               "Cntrl/Java.: .",
                                               "Cntrl/Hana.: .",
                                               "Cntrl/Odbc.: ."};
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (i != 11) {
            EXPECT_EQ(lines[i], expected[i]);
        }
    bool invalid = true;
    // Thirteen characters are skipped, the length of "Password...: ". What remains must unscramble
    // to the text typed into Edit03.
    EXPECT_EQ(scrambler().unscramblePassword(lines[11].substr(13), invalid), "Secret1");
    // The first CR LF sits exactly where the first line ends, which holds only if that line ends
    // in both characters and lines() strips them.
    EXPECT_EQ(dir.read("PRD.P03").find("\r\n"), lines[0].size());  // CR LF line ends
}

TEST(ProfileDriver, ShowFillsTheEditor) {
    TempDir dir;
    // Just five of the profile's fields are present, so loading also has to cope with the absent
    // ones.
    dir.writeLines("sap01.P00", {"Hostname...: sap01", "Sysnr......: 00", "Client.....: 100",
                                 "User.......: basis", "Description: Dev box"});
    const std::string out = runDriver(dir.path(),
                                      "start /SapTarn\n"
                                      "click menu1\n"
                                      "select View01 0\n"
                                      "click 121\n"
                                      "get Edit00\nget Edit01\nget Edit02\nget Edit05\n"
                                      "get Label001\nget Label002\nget Label004\nget Label005\n"
                                      "get 211\nget Panel034\nget RadioRfc\n"
                                      "ctx AccessKind\n");
    // An input field and the label summarising it are both checked, since one could be filled
    // without the other: the client appears as 100 in Edit05 and inside the text of Label002.
    EXPECT_EQ(captionOf(out, "Edit00"), "sap01");
    EXPECT_EQ(captionOf(out, "Edit01"), "");  // the host equals the file stem
    EXPECT_EQ(captionOf(out, "Edit02"), "basis");
    EXPECT_EQ(captionOf(out, "Edit05"), "100");
    EXPECT_EQ(captionOf(out, "Label001"), "sap01");
    EXPECT_EQ(captionOf(out, "Label002"), "basis / Client=100");
    EXPECT_EQ(captionOf(out, "Label004"), "Dev box");
    EXPECT_EQ(captionOf(out, "Label005"), "sap01\\n(.P00)");
    // An existing profile offers "Save" where a new one offers "Create", and the button is gray
    // because nothing has been edited since loading.
    EXPECT_EQ(captionOf(out, "Label211"), "Save");
    EXPECT_NE(linesWith(out, "Label211 kind=").at(0).find("colour=gray"), std::string::npos);
    EXPECT_NE(linesWith(out, "Panel034 kind=").at(0).find("visible=1"), std::string::npos);
    EXPECT_NE(linesWith(out, "RadioRfc kind=").at(0).find("checked=1"), std::string::npos);
    EXPECT_EQ(linesWith(out, "AccessKind="), std::vector<std::string>{"AccessKind="});
}

TEST(ProfileDriver, PasswordOfTwentyOneCharactersComesBackAsTwenty) {
    TempDir dir;
    dir.writeLines("PRD.P00", {"Hostname...: sap01", "User.......: basis"});
    // The profile is saved and opened again before Edit03 is read, so the result has passed
    // through the file and is not just what the field still held. The 21 letters run from a to u,
    // and the u is lost.
    const std::string out = runDriver(dir.path(),
                                      "start /SapTarn\n"
                                      "click menu1\nselect View01 0\nclick 121\n"
                                      "type Edit03 abcdefghijklmnopqrstu\n"
                                      "click 211\n"
                                      "click menu1\nselect View01 0\nclick 121\n"
                                      "get Edit03\nmessages\n");
    EXPECT_EQ(captionOf(out, "Edit03"), "abcdefghijklmnopqrst");
    EXPECT_EQ(linesWith(out, "message:"), std::vector<std::string>{"message: Profile PRD.P00 saved..."});
}

TEST(ProfileDriver, HiddenRouterIsMaskedAndKept) {
    TempDir dir;
    // Both values that /Hide conceals are in the file from the start, along with a description
    // that the script changes to give the save something to write.
    dir.writeLines("PRD.P00", {"Hostname...: sap01", "Gwhost.....: /H/10.1.1.1/S/3299/H/sap01",
                               "IP-Addr....: 10.1.1.5", "Description: old"});
    const std::string out = runDriver(dir.path(),
                                      "start /Hide /SapTarn\n"
                                      "click menu1\nselect View01 0\nclick 121\n"
                                      "get Edit06\nget Label003\n"
                                      "type Edit09 new\n"
                                      "click 211\nmessages\n");
    // The editor shows a mask in place of the router and the address. The danger is in saving: if
    // the fields were written back as shown, the mask would replace the real values.
    EXPECT_EQ(captionOf(out, "Edit06"), "/H/***.***.eu/W/***/H/");
    EXPECT_EQ(captionOf(out, "Label003"), " / 00 / IP=* * *");
    EXPECT_EQ(linesWith(out, "message:"), std::vector<std::string>{"message: Profile PRD.P00 saved..."});
    const auto lines = dir.lines("PRD.P00");
    // Counting to exactly one catches a lost line and a doubled one alike. The router and the
    // address must survive unchanged while the description next to them takes its new value.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Gwhost.....: /H/10.1.1.1/S/3299/H/sap01"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "IP-Addr....: 10.1.1.5"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Description: new"), 1);
}

TEST(ProfileDriver, OnlyProfileFilesAreListed) {
    TempDir dir;
    // Only PRD.P00 qualifies. X.P5 has a single digit after the P, and the two .Prf names do not
    // belong to the list that /SapTarn shows.
    for (const char* name : {"PRD.P00", "X.P5", "Quandrel.Prf", "SapOrvs.Prf"})
        dir.writeLines(name, {"Hostname...: h"});
    const std::string out = runDriver(dir.path(), "start /SapTarn\nclick menu1\nrows View01\n");
    // The complete output is compared, so one additional row for a rejected file would fail the
    // test.
    EXPECT_EQ(out, "0\t3\tPRD.P00\th" + std::string(10, '\t') + "\n");
}

TEST(ProfileDriver, EraseRemovesFileAndRow) {
    TempDir dir;
    dir.writeLines("PRD.P00", {"Hostname...: sap01"});
    // The question comes up during the click, so a reply has to be given before it. The first
    // click has none and counts as a refusal; the second follows "answer yes" and erases.
    const std::string out =
        runDriver(dir.path(),
                  "start /SapTarn\nclick menu1\nselect View01 0\n"
                  "click 131\nmessages\nrows View01\n"
                  "answer yes\nclick 131\nmessages\nrows View01\nctx KnownProfiles\nget 141\n");
    EXPECT_EQ(linesWith(out, "ask:"), (std::vector<std::string>{"ask: Really Erase the Profile PRD.P00 ?",
                                                                "ask: Really Erase the Profile PRD.P00 ?"}));
    // The tab after the name restricts the match to list rows, because in the questions a blank
    // follows the name.
    EXPECT_EQ(linesWith(out, "PRD.P00\t").size(), 1u);  // listed after "No", gone after "Yes"
    // With the last name removed, one # remains as the form of the empty list.
    EXPECT_EQ(linesWith(out, "KnownProfiles="), std::vector<std::string>{"KnownProfiles=#"});
    EXPECT_NE(linesWith(out, "Label141 kind=").at(0).find("caption=\"New\""), std::string::npos);
    EXPECT_FALSE(dir.exists("PRD.P00"));
}

TEST(ProfileDriver, S7SpinsStopAtTheirLimits) {
    TempDir dir;
    // Each spin is driven above its upper limit, below zero and exactly onto the limit, with the
    // linked field read after each step. Edit04 is typed into directly only at the end, where no
    // further value is read.
    const std::string out = runDriver(dir.path(),
                                      "start /SpsTarn\nclick menu1\nclick 141\n"
                                      "type Spin041 9\nget Edit04\n"
                                      "type Spin041 -1\nget Edit04\n"
                                      "type Spin041 7\nget Edit04\n"
                                      "type Spin051 40\nget Edit05\n"
                                      "type Spin051 31\nget Edit05\n"
                                      "type Spin051 -3\nget Edit05\n"
                                      "type Edit04 5\n");
    const auto racks = linesWith(out, "Edit04 kind=");
    const auto slots = linesWith(out, "Edit05 kind=");
    ASSERT_EQ(racks.size(), 3u);
    ASSERT_EQ(slots.size(), 3u);
    // 9 is cut to 7, -1 is raised to 0 and 7 is accepted as it is. The fields show two digits,
    // hence 07 and 00.
    EXPECT_EQ(captionOf(racks[0], "Edit04"), "07");
    EXPECT_EQ(captionOf(racks[1], "Edit04"), "00");
    EXPECT_EQ(captionOf(racks[2], "Edit04"), "07");
    // The same for the second spin, whose range is 0 to 31: 40 becomes 31, 31 stays and -3 becomes
    // 00.
    EXPECT_EQ(captionOf(slots[0], "Edit05"), "31");
    EXPECT_EQ(captionOf(slots[1], "Edit05"), "31");
    EXPECT_EQ(captionOf(slots[2], "Edit05"), "00");
    EXPECT_EQ(linesWith(out, "error:"),
              std::vector<std::string>{"error: cannot type into Edit04"});  // read-only
}

TEST(ProfileDriver, PrtgServerWithHttps) {
    TempDir dir;
    // The file starts with the setting at True, which the editor must show as an unchecked box.
    // The box and the stored value are opposites.
    dir.writeLines("Main.Prf", {"* Host/IP.........: prtg.local", "* Setting Parm01..: True"});
    const std::string out = runDriver(dir.path(),
                                      "start /PrtgOrvs\nclick menu1\nselect View01 0\nclick 121\n"
                                      "get Check91\n"
                                      "check Check91 on\nget Edit93\n"
                                      "get 211\nclick 211\nmessages\n"
                                      "click menu1\nselect View01 0\nclick 121\nget Check91\nget Label005\n");
    // The first snapshot is taken before the box is set, the second after saving and reopening.
    // The second one therefore proves that the state was read back from the file.
    const auto https = linesWith(out, "Check91 kind=");
    ASSERT_EQ(https.size(), 2u);
    EXPECT_NE(https[0].find("checked=0"), std::string::npos);
    EXPECT_NE(https[1].find("checked=1"), std::string::npos);
    // Read right after checking the box, with no port typed: switching to HTTPS fills in its
    // standard port by itself.
    EXPECT_EQ(captionOf(out, "Edit93"), "443");
    EXPECT_EQ(linesWith(out, "message:"), std::vector<std::string>{"message: Profile Main now saved"});
    EXPECT_EQ(captionOf(out, "Label005"), "PRTG\\nMain");
    const auto lines = dir.lines("Main.Prf");
    // Two lines went in and thirteen come out, because saving writes the complete set of fields
    // and not only those that were present.
    ASSERT_EQ(lines.size(), 13u);
    // Checking the box turned True into False, the inverse storage seen from the other side.
    EXPECT_EQ(lines[12], "* Setting Parm01..: False");
    EXPECT_EQ(lines[5], "* PRTG-Port.......: 443");
}

TEST(ProfileDriver, DamagedPasswordIsReportedOnShow) {
    TempDir dir;
    // The password text is 24 plain digits, which do not unscramble to a valid password.
    dir.writeLines("PRD.P00",
                   {"Hostname...: sap01", "User.......: basis", "Password...: 123456789012345678901234"});
    const std::string out = runDriver(dir.path(),
                                      "start /SapTarn\nclick menu1\nselect View01 0\nclick 121\nmessages\n"
                                      "get Edit03\n");
    // The message must appear on opening the profile, before the user touches the password field,
    // and just once.
    EXPECT_EQ(linesWith(out, "message:"),
              std::vector<std::string>{"message: Invalid Password found, Reset..."});
    // The field is left empty, so neither the raw digits nor a half-decoded text reaches the
    // editor.
    EXPECT_EQ(captionOf(out, "Edit03"), "");
}

}  // namespace q::test
