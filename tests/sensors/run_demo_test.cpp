// The demo data source: records of the scrambled demo data answer the runs of a demo profile.
#include <gtest/gtest.h>

#include "run_support.h"
#include "sensors/demo_source.h"
#include "sensors/selection.h"
#include "sensors/run_state.h"
#include "profiles/profile_state.h"

namespace q::sensors::test {

namespace {

using Lines = std::vector<std::string>;

// The demo data as the conversion writes it: each line with its end mark, scrambled.
void writeDemoData(const TempDir& dir, Headless& program, const std::string& name, const Lines& lines) {
    // The end mark is added before scrambling, so it is part of the scrambled bytes and not
    // readable in the stored file.
    Lines stored;
    for (const std::string& line : lines)
        stored.push_back(program.app->scrambler().scrambleBytes(line + " || VEXO "));
    dir.writeLines(name, stored);
}

// A minimal answer with one channel. The tests give each record a different channel name, so the
// row in View07 tells which record was found.
Lines answer(const std::string& text, const std::string& channel, const std::string& value) {
    return {"<Prtg>", "<Text>" + text + "</Text>",
            "<Result><Channel>" + channel + "</Channel><Value>" + value + "</Value></Result>", "</Prtg>"};
}

// Writes each key directly before its body. No end line is needed, since a record stops at the
// next key or at the end of the data; an empty body leaves just the key.
Lines records(std::vector<std::pair<std::string, Lines>> keyed) {
    Lines lines;
    for (auto& [key, body] : keyed) {
        lines.push_back(key);
        lines.insert(lines.end(), body.begin(), body.end());
    }
    return lines;
}

[[nodiscard]] testing::AssertionResult clickExec(Headless& program) {
    return clicked(program, "Label211");
}

}  // namespace

TEST(DemoSource, ClientUsageWordsChooseTheirRecord) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    // The file name makes this a demo profile; the check after opening it makes sure that the run
    // will take its answer from the demo data and not from a probe.
    dir.writeLines("SapDemo.P09", rfcProfile("Oracle"));
    // The keys use shortened words such as "ClntDialg" for the parameter "Dialog". The other two
    // records are decoys: a wrong key would bring up "All Steps" or "Batch Steps".
    writeDemoData(dir, program, "SapDemo.Dat",
                  records({{"# SAP ClntUsage", answer("SAP ClientUsage (All)", "All Steps", "1")},
                           {"# SAP ClntDialg", answer("SAP ClientUsage (Dialog)", "Dialog Steps", "1500")},
                           {"$ SAP ClntBatch", answer("SAP ClientUsage (Batch)", "Batch Steps", "3")}}));
    ASSERT_TRUE(openProfile(program, "SapDemo.P09"));
    ASSERT_TRUE(program.app->ctx.demoActive);
    ASSERT_TRUE(clickRange(program, 3));
    ASSERT_TRUE(selectRow(program, "SAP ClientUsage", 1));
    // Guards the premise: the key is derived from this parameter, so another one would select
    // another record.
    ASSERT_EQ(parameterText(*program.app), " Dialog");
    ASSERT_TRUE(clickExec(program));
    ASSERT_EQ(program.control("View07").rows.size(), 1u);
    EXPECT_EQ(program.control("View07").rows[0].subItems[0], "Dialog Steps");
    EXPECT_EQ(program.control("View07").rows[0].subItems[1], "1.500");
    // The title is the name of the sensor, without the "(Dialog)" from the text of the answer.
    EXPECT_EQ(sensors::runState(*program.app).resultTitle, "SAP ClientUsage");
    EXPECT_EQ(program.control("MessagePane").colour, ui::Colour::Maroon);  // demo results without "/Demo"
    EXPECT_EQ(bar(program, 221), "Apply maroon");
    EXPECT_TRUE(dir.exists("Quandrel.Prf"));  // demo mode keeps the run profile
    EXPECT_FALSE(dir.exists("Dev_Rfc.Trc"));
}

TEST(DemoSource, MissingDemoDataIsReportedWithoutPanel) {
    TempDir dir;
    Headless program(dir.path(), {"/SnmpTarn"});
    dir.writeLines("SnmpDemo.N00", {"Hostname...: demo", "Sysnr......: 00", "Device.....: Unix"});
    ASSERT_TRUE(openProfile(program, "SnmpDemo.N00"));
    // The mode tag is spelled without the "p", but the data file in the message below is
    // SnmpDemo.Dat.
    ASSERT_EQ(program.app->ctx.modeTag, "SnmDemo");
    ASSERT_TRUE(clickRange(program, 1));
    ASSERT_TRUE(selectRow(program, "Snmp SysInfo"));
    // The result is dropped on purpose: the call takes out what was reported during the setup, so
    // that the comparison below sees just the message of the run.
    program.shown();
    ASSERT_TRUE(clickExec(program));
    EXPECT_EQ(program.shown(), Lines{"message: File SnmpDemo.Dat missing..."});
    // The run ends before the panel opens, and it must not leave the window busy on this early way
    // out.
    EXPECT_FALSE(program.control("PnlEx").visible);
    EXPECT_FALSE(program.app->win.busy());
}

TEST(DemoSource, SnmpKeysCarryTheParameterAndGetATrace) {
    TempDir dir;
    Headless program(dir.path(), {"/SnmpTarn"});
    dir.writeLines("SnmpDemo.N00", {"Hostname...: demo", "Sysnr......: 00", "Device.....: Unix"});
    // The parameter is part of both keys, so answer and trace belong to the same request. The
    // "SysInfo" record behind them checks that the trace stops at the next key.
    writeDemoData(
        dir, program, "SnmpDemo.Dat",
        records({{"# Snmp SysEntries Mib=ObjId.1.1.0", answer("Snmp SysEntries (Entries)", "Entries", "7")},
                 {"# TRC SysEntries Mib=ObjId.1.1.0",
                  {"10:15:00 TRC start", "10:15:01 RSP answer one", "10:15:02 RSP answer two",
                   "10:15:03 LNE line", "10:15:04 CAP THE_CAPTURED block", "10:15:05 D   data"}},
                 {"# Snmp SysInfo", answer("Snmp SysInfo (Info)", "Info", "1")}}));
    ASSERT_TRUE(openProfile(program, "SnmpDemo.N00"));
    ASSERT_TRUE(clickRange(program, 1));
    ASSERT_TRUE(selectRow(program, "Snmp SysEntries"));
    // This choice supplies the "Mib=ObjId.1.1.0" that the keys end with; without it the record
    // would not be found.
    ASSERT_TRUE(program.app->win.pickItem("Combo01", 1));
    ASSERT_TRUE(clickExec(program));
    ASSERT_EQ(program.control("View07").rows.size(), 1u);
    EXPECT_EQ(program.control("View07").rows[0].subItems[0], "Entries");
    // The lines are copied unchanged except for the "CAP" line, where words are capitalised and
    // the tag itself becomes "Cap".
    EXPECT_EQ(dir.lines("Quandrel.Trc"),
              (Lines{"10:15:00 TRC start", "10:15:01 RSP answer one", "10:15:02 RSP answer two",
                     "10:15:03 LNE line", "10:15:04 Cap The_Captured Block", "10:15:05 D   data"}));
    // The raw data leaves out the "TRC" line and cuts 12 characters, time and tag, from the
    // others: "10:15:01 RSP answer one" becomes " answer one". The blank behind the tag stays as
    // the indent.
    EXPECT_EQ(dir.lines("Quandrel.Xrf"),
              (Lines{" answer one", " answer two", " line", " The_Captured Block", " data"}));
}

TEST(DemoSource, ControlWordsKeyTheRecordAfterTheProfileName) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    dir.writeLines("SapDemo.P09", controlProfile(program.app->scrambler(), {"Cntrl/Wins.: X"}));
    // The key must match as spelled here, with "ystemLog" lacking its first letter and the chosen
    // options behind it. The trace key may start with "$" instead of "#", and "# end" closes the
    // trace record.
    writeDemoData(
        dir, program, "SapDemo.Dat",
        records({{"# SAP SapCtrl ystemLog /Now-10 /Scan=Basis", answer("SAP SapCtrl (Log)", "Entries", "4")},
                 {"$ TRC SapCtrl ystemLog /Now-10 /Scan=Basis", {"10:00:00 RSP logged"}},
                 {"# end", {}}}));
    ASSERT_TRUE(openProfile(program, "SapDemo.P09"));
    // The file name is the same as in the RFC test, so it is the content of the profile that makes
    // this a control run.
    ASSERT_EQ(profiles::profileState(*program.app).accessKind, "Ctrl");
    ASSERT_TRUE(clickRange(program, 2));
    ASSERT_TRUE(selectRow(program, "Ctrl SystemLog"));
    ASSERT_TRUE(program.app->win.pickItem("Combo01", 1));
    ASSERT_TRUE(clickExec(program));
    ASSERT_EQ(program.control("View07").rows.size(), 1u);
    EXPECT_EQ(program.control("View07").rows[0].subItems[0], "Entries");
    EXPECT_EQ(dir.lines("Quandrel.Trc"), Lines{"10:00:00 RSP logged"});
    // No raw data is written in this run, although the trace has a response line; the SNMP run
    // above does write it.
    EXPECT_FALSE(dir.exists("Quandrel.Xrf"));
    EXPECT_EQ(bar(program, 251), "Trace maroon");
}

TEST(DemoSource, UserRowsOfAControlProfileUseTheirCommandLine) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    // Both lines belong to the same row through the name ALERTS: "Ctl1" describes it and "Ctlx"
    // holds the command line, which the key repeats after "# SAP SapCtrl".
    dir.writeLines("SapDemo.P09", controlProfile(program.app->scrambler(), {"Cntrl/Wins.: X"},
                                                 {"# Ctl1: ALERTS     Alert summary <SapCtrl>",
                                                  "# Ctlx: ALERTS     GetAlertTree,/Red"}));
    writeDemoData(
        dir, program, "SapDemo.Dat",
        records({{"# SAP SapCtrl GetAlertTree,/Red", answer("SAP SapCtrl (Alerts)", "Red alerts", "2")}}));
    ASSERT_TRUE(openProfile(program, "SapDemo.P09"));
    ASSERT_TRUE(clickRange(program, 1));
    ASSERT_TRUE(selectRow(program, "User ALERTS"));
    ASSERT_TRUE(clickExec(program));
    ASSERT_EQ(program.control("View07").rows.size(), 1u);
    EXPECT_EQ(program.control("View07").rows[0].subItems[0], "Red alerts");
}

TEST(DemoSource, RecordsEndAtTheNextKeyLine) {
    const Lines lines = {"# A", "a1", "a2", "$ B", "b1", "#C", "c1"};
    // The last argument lists the characters that open a key line. With "#$" the record ends at "$
    // B"; with "#" alone it ends at "#C", which needs no blank behind the sign.
    EXPECT_EQ(demoRecord(lines, "# A", "#$"), (Lines{"a1", "a2"}));
    EXPECT_EQ(demoRecord(lines, "$ B", "#"), Lines{"b1"});
    // An unknown key gives an empty record, not an error.
    EXPECT_TRUE(demoRecord(lines, "# Z", "#").empty());
    // A letter behind a blank, sign or digit becomes a capital and the rest small, hence "2Nd".
    EXPECT_EQ(capitaliseTraceLine("10:15:04 CAP the_CAPTURED block,x-y+z=w 2nd"),
              "10:15:04 Cap The_Captured Block,X-Y+Z=W 2Nd");
}

}  // namespace q::sensors::test
