// The sensor definitions handed to PRTG, Orion and WhatsUp Gold: the four rows, the copies and the
// filled VBS templates.
#include <gtest/gtest.h>

#include "app/bars.h"
#include "monitoring/captions.h"
#include "monitoring/export.h"
#include "sensors/answered_run.h"

namespace q::monitoring::test {

namespace {

using sensors::test::bar;
using sensors::test::clickBar;
using sensors::test::Headless;
using sensors::test::TempDir;
using Lines = std::vector<std::string>;
using Fields = std::vector<std::pair<std::string, std::string>>;

// The values are given by position, so they depend on the order of the members in ExportInputs.
// Tests that need an access kind, a data line or another program set that member on the returned
// copy.
ExportInputs cpuUsage(const std::string& box, const std::string& commandRow = "SAP CpuUsage") {
    return {"CPU usage", "SAP CpuUsage.Exe", "PRD.P00", commandRow, box, "", "SapTarn", ""};
}

// "label=value" of every field.
Lines fieldsOf(const Definition& definition) {
    Lines out;
    for (const auto& [label, value] : definition.fields) out.push_back(label + "=" + value);
    return out;
}

// Joins caption, image number and subitems with bars, so one string comparison covers a whole row,
// including the number of its columns.
Lines resultRows(Headless& program) {
    Lines out;
    for (const auto& row : program.control("View07").rows) {
        std::string text = row.caption + "|" + std::to_string(row.image);
        for (const auto& item : row.subItems) text += "|" + item;
        out.push_back(text);
    }
    return out;
}

// The row comes from the tag of View02, not from its selection. A negative tag would become a huge
// index after the cast, and at() then throws instead of reading outside the list.
std::string description(Headless& program) {
    const auto& rows = program.control("View02").rows;
    const int row = program.control("View02").tag;
    return rows.at(static_cast<std::size_t>(row)).subItems.at(0);
}

}  // namespace

TEST(ExportForms, ModesChooseTheirMonitor) {
    // Modes are matched by their full names: SapTarn and SapQuan share their first three letters
    // but lead to different forms. The last three cases show the neutral form for modes without a
    // monitor of their own.
    const std::pair<const char*, MonitorForm> cases[] = {
        {"SapTarn", MonitorForm::Prtg},     {"SnmClnt", MonitorForm::Prtg},  {"IteTarn", MonitorForm::Prtg},
        {"SpsHalvo", MonitorForm::Orion},   {"SapMirt", MonitorForm::WhatsUp}, {"SapQuan", MonitorForm::Neutral},
        {"SapDemo", MonitorForm::Neutral},  {"SapOrvs", MonitorForm::Neutral}};
    for (const auto& [mode, form] : cases) EXPECT_EQ(monitorFormOf(mode), form) << mode;
}

TEST(ExportForms, FieldsOfEveryForm) {
    struct Case {
        MonitorForm form;
        ExportInputs in;
        std::string target;
        Lines fields;
    };
    // For an access program the command row supplies the first argument without its kind: "Ctrl
    // GetAlerts" and the box " Show AlertTree /All" give "GetAlerts,Show,AlertTree,/All;". The
    // blanks turn into commas and a semicolon closes the list.
    ExportInputs access = cpuUsage(" Show AlertTree /All", "Ctrl GetAlerts");
    access.program = "SAP SapCtrl.Exe";
    access.accessKind = "Ctrl";
    // This form shows the chosen data line in its second row and has no row for the parameters,
    // which reach the monitor through the script.
    ExportInputs whatsUp = cpuUsage(" Total");
    whatsUp.dataLine = "CPU Total / %";
    // The mark <Gbl> in the box is not passed on. It is turned into the word Global in front of
    // the name, giving "Global CPU01".
    ExportInputs orionGlobal = cpuUsage(" CPU01 <Gbl>", "Gbl CPU01");
    orionGlobal.program = "SAP Monitoring.Exe";
    // The box text starts with a blank, which is not doubled behind the profile name. Outside the
    // PRTG form a plain parameter ends at its first inner blank, so "10 Minutes" becomes 10 and
    // "Total Usage" becomes Total. The note in parentheses stands for no parameter, and then the
    // blank after PRD.P00 remains.
    const Case cases[] = {
        {MonitorForm::Prtg, cpuUsage(" Total "), "PRTG",
         {"Sensor......:=CPU usage", "Exec.........:=\"SAP CpuUsage.Exe\"", "Param(s)...:=PRD.P00 Total",
          "Mutex.......:=SapTarn (Recommended)"}},
        // A parameter beginning with a digit keeps its blanks in the PRTG form only.
        {MonitorForm::Prtg, cpuUsage(" 10 Minutes"), "PRTG",
         {"Sensor......:=CPU usage", "Exec.........:=\"SAP CpuUsage.Exe\"", "Param(s)...:=PRD.P00 10 Minutes",
          "Mutex.......:=SapTarn (Recommended)"}},
        {MonitorForm::Prtg, cpuUsage(" (No Parameters available)"), "PRTG",
         {"Sensor......:=CPU usage", "Exec.........:=\"SAP CpuUsage.Exe\"", "Param(s)...:=PRD.P00 ",
          "Mutex.......:=SapTarn (Recommended)"}},
        {MonitorForm::Prtg, access, "PRTG",
         {"Sensor......:=CPU usage", "Exec.........:=\"SAP SapCtrl.Exe\"",
          "Param(s)...:=PRD.P00 GetAlerts,Show,AlertTree,/All;", "Mutex.......:=SapTarn (Recommended)"}},
        {MonitorForm::Orion, cpuUsage(" 10 Minutes"), "Orion",
         {"Sensor....:=CPU usage", "Exec.......:=\"SAP CpuUsage.Exe\"", "Params..:=PRD.P00 10",
          "--------------=Press Copy/Script for ClipBoard"}},
        {MonitorForm::Orion, orionGlobal, "Orion",
         {"Sensor....:=CPU usage", "Exec.......:=\"SAP Monitoring.Exe\"", "Params..:=PRD.P00 Global CPU01",
          "--------------=Press Copy/Script for ClipBoard"}},
        {MonitorForm::WhatsUp, whatsUp, "WUG",
         {"Sensor...:=CPU usage", "Monitor..:=--> \"CPU Total / %\"",
          "--------------=Define an Active Script Monitor", "--------------=Press Script for the VBS-Coding"}},
        {MonitorForm::Neutral, cpuUsage(" Total Usage"), "Monitr",
         {"Sensor......:=CPU usage", "Exec/Scr..:=\"SAP CpuUsage.Exe\"", "Param.(1)..:=PRD.P00",
          "Param.(x)..:=Total"}},
    };
    for (const Case& c : cases) {
        const Definition definition = definitionFor(c.form, c.in);
        EXPECT_EQ(definition.targetWord, c.target);
        EXPECT_EQ(fieldsOf(definition), c.fields) << c.in.parameterBox;
    }
    // Labels and values alternate with a semicolon between them and none at the end.
    EXPECT_EQ(joinedFields(definitionFor(MonitorForm::Neutral, cpuUsage(" Total"))),
              "Sensor......:;CPU usage;Exec/Scr..:;\"SAP CpuUsage.Exe\";Param.(1)..:;PRD.P00;Param.(x)..:;Total");
}

TEST(ExportScripts, TemplateReplacesTheFirstPlaceholderOfEachLine) {
    // The limit of one replacement holds per placeholder, not per line: the second line has both
    // %Param and %Channel filled. A placeholder without a value, here %Path, stays as written.
    const Lines filled = fillTemplate({"Run \"%Sensor\" then %Sensor", "Args = \"%Param\" ' %Channel", "%Path\\x"},
                                      {{"%Sensor", "/opt/q/SAP A.Exe"}, {"%Param", "P"}, {"%Channel", "C"}});
    EXPECT_EQ(filled, (Lines{"Run \"/opt/q/SAP A.Exe\" then %Sensor", "Args = \"P\" ' C", "%Path\\x"}));
}

TEST(ExportScripts, ValuesInScriptCodeAreQuotedOrRefused) {
    // Inside a VBScript string a quote is written twice, so the value cannot end the literal
    // early.
    EXPECT_EQ(vbsLiteral("a \"b\" c"), "a \"\"b\"\" c");
    EXPECT_EQ(vbsLiteral("plain"), "plain");
    // A VBScript string cannot span lines, so text after a line break would run as a statement of
    // its own. Such a value gives no literal at all, with or without the carriage return.
    EXPECT_EQ(vbsLiteral("x\r\nWScript.Quit"), std::nullopt);
    EXPECT_EQ(vbsLiteral("x\nWScript.Quit"), std::nullopt);
}

TEST(ExportScripts, WhatsUpCallCutsOptionsOfTheParameterOnly) {
    struct Case {
        std::string box;
        std::string param;
    };
    // The base directory contains both a slash and a blank, so cutting options from the finished
    // path would damage it. The cut has to happen on the box text before the parts are joined. If
    // nothing is left of the box, the path ends without a trailing blank.
    const Case cases[] = {
        {" Total", "/base dir/PRD.P00 Total"},
        {" Total /Trace", "/base dir/PRD.P00 Total"},
        {" Total <Monitoring>", "/base dir/PRD.P00 Total"},
        {" /Trace", "/base dir/PRD.P00"},
        {"<Gbl>", "/base dir/PRD.P00"},
        {" (No Parameters available)", "/base dir/PRD.P00"},
    };
    for (const Case& c : cases) {
        // The channel is taken from the shown monitor text: the arrow, the quotes and the unit
        // behind the slash are dropped, which leaves CPU Total.
        const ScriptCall call = whatsUpCall(cpuUsage(c.box), "/base dir", "--> \"CPU Total / %\"");
        EXPECT_EQ(call.param, c.param) << c.box;
        EXPECT_EQ(call.sensor, "/base dir/SAP CpuUsage.Exe");
        EXPECT_EQ(call.channel, "CPU Total");
    }
    // With an access kind, /Scan=Red is an argument and must survive the option cut. The profile
    // then stands without the base directory, and the list has no closing semicolon, unlike the
    // PRTG row.
    ExportInputs access = cpuUsage(" /Scan=Red", "Ctrl GetAlerts");
    access.program = "SAP SapCtrl.Exe";
    access.accessKind = "Ctrl";
    const ScriptCall call = whatsUpCall(access, "/base", "--> \"Red Alerts / #\"");
    EXPECT_EQ(call.sensor, "/base/SAP SapCtrl.Exe");
    EXPECT_EQ(call.param, "PRD.P00 GetAlerts,/Scan=Red");
    EXPECT_EQ(call.channel, "Red Alerts");
}

TEST(ExportScreen, PrtgApplyShowsTheRowsAndCopiesTheParameters) {
    TempDir dir;
    Headless program(dir.path(), sensors::test::kRfcSwitches);
    ASSERT_TRUE(sensors::test::runWithAnswer(
        dir, program, sensors::test::prtgAnswer({sensors::test::channel("Total", "12", "Percent")})));
    // Apply is offered by the finished run, so the run must succeed before the steps below mean
    // anything.
    ASSERT_EQ(bar(program, 221), "Apply maroon");
    ASSERT_TRUE(q::test::typed(program, "Combo01", " Total"));
    ASSERT_TRUE(clickBar(program, 221));
    // Read from the sensor list, so the expected first row follows the list's own text and does
    // not repeat it here.
    const std::string sensor = description(program);
    EXPECT_EQ(resultRows(program),
              (Lines{"Sensor......:|68|" + sensor + "|within|PRTG", "Exec.........:|68|\"SAP CpuUsage.Exe\"|within|PRTG",
                     "Param(s)...:|68|PRD.P00 Total|within|PRTG",
                     "Mutex.......:|68|SapTarn (Recommended)|within|PRTG"}));
    EXPECT_EQ(program.control("MessagePane").lines,
              Lines{" Sensor-Definition within PRTG, User-Defined Sensor, Exec/Scripts..."});
    EXPECT_EQ(program.control("View07").columns.at(1).width, 176);
    EXPECT_EQ(bar(program, 221), " Copy maroon");
    // The bar text ends with its colour, so the last four characters are compared and the caption
    // does not matter.
    EXPECT_EQ(bar(program, 251).substr(bar(program, 251).size() - 4), "gray");
    // Takes out the messages collected so far, so that the next check sees the copy message alone.
    program.shown();
    // The same bar has changed its task from Apply to Copy, and this second click fills the
    // clipboard with the value of the parameter row.
    ASSERT_TRUE(clickBar(program, 221));
    EXPECT_EQ(program.clipboard.text(), "PRD.P00 Total");
    EXPECT_EQ(program.shown(), Lines{"message: Parameters now copied to ClipBoard..."});
    EXPECT_EQ(bar(program, 221), " Copy gray");
}

TEST(ExportScreen, OrionCopiesArgumentsAndTheTemplateForTheParameters) {
    TempDir dir;
    Headless program(dir.path(), {"/SapHalvo", "/NoDll"});
    ASSERT_TRUE(sensors::test::runWithAnswer(dir, program,
                                             {"Message.Total: CPU Total (PerCent)", "Statistic.Total: 12"}));
    ASSERT_TRUE(q::test::typed(program, "Combo01", " Total"));
    ASSERT_TRUE(clickBar(program, 221));
    EXPECT_EQ(bar(program, 221), " Copy maroon");
    EXPECT_EQ(bar(program, 231), "Script maroon");
    program.shown();
    // The arguments start with the program name, quoted because it contains a blank, followed by
    // the profile and the parameter.
    ASSERT_TRUE(clickBar(program, 221));
    EXPECT_EQ(program.clipboard.text(), "\"SAP CpuUsage.Exe\" PRD.P00 Total");
    EXPECT_EQ(program.shown(), Lines{"message: Arguments now copied to ClipBoard..."});

    // Without the installation's template nothing but the notice is copied.
    ASSERT_TRUE(clickBar(program, 231));
    // The arguments copied before do not stay behind: a missing template empties the clipboard.
    EXPECT_EQ(program.clipboard.text(), "");
    EXPECT_EQ(program.shown(), Lines{"message: No Data now copied to ClipBoard..."});

    // The parameter Total is set, so the template ending in 2 is used. The other one holds
    // different text, so a wrong choice would show up in the clipboard.
    dir.writeLines("SapHalvo2.Vbs", {"Const Base = \"%Path\" ' %Path", "WScript.Echo Base"});
    dir.writeLines("SapHalvo1.Vbs", {"one argument only"});
    // Puts the script bar back on offer for a second try, now that the templates exist.
    app::offer(*program.app, 231, caption::Script, "Copies the VBS-Script to Clipboard...");
    ASSERT_TRUE(clickBar(program, 231));
    const std::string base = program.app->ctx.baseDir.string();
    // The second %Path on the line stays, and the last line also ends with a carriage return and
    // line feed.
    EXPECT_EQ(program.clipboard.text(), "Const Base = \"" + base + "\" ' %Path\r\nWScript.Echo Base\r\n");
    EXPECT_EQ(program.shown(), Lines{"message: VBS-Script now copied to ClipBoard..."});
    EXPECT_EQ(bar(program, 231), "Script gray");
}

TEST(ExportScreen, WhatsUpNeedsADataLineAndFillsTheScript) {
    TempDir dir;
    Headless program(dir.path(), {"/SapMirt", "/NoDll"});
    ASSERT_TRUE(sensors::test::runWithAnswer(dir, program, {"> CPU Total: 12 %", "> CPU User: 5 %"}));
    // The result bar leaves Apply gray in this mode; choosing a data line offers it.
    EXPECT_EQ(bar(program, 221), "Apply gray");
    // One parameter with quotes and an option, so the script checked at the end shows both the
    // doubling and the cut.
    ASSERT_TRUE(q::test::typed(program, "Combo01", " Total \"x\" /Trace"));
    ASSERT_TRUE(q::test::selected(program, "View07", {0}));
    EXPECT_EQ(bar(program, 221), "Apply maroon");
    // Takes the selection away while Apply is still on offer. The click is then answered with a
    // message, and the bar stays maroon so the user can choose a line and try again.
    program.control("View07").selectRow(-1);
    ASSERT_TRUE(clickBar(program, 221));
    EXPECT_EQ(program.shown(), Lines{"message: Please select a Dataline"});
    EXPECT_EQ(bar(program, 221), "Apply maroon");

    ASSERT_TRUE(q::test::selected(program, "View07", {0}));
    ASSERT_TRUE(clickBar(program, 221));
    ASSERT_EQ(program.control("View07").rows.size(), 4u);
    // The measured value is left out of the data line "> CPU Total: 12 %"; name and unit remain,
    // with a slash between them.
    EXPECT_EQ(program.control("View07").rows[1].subItems[0], "--> \"CPU Total / %\"");
    // In this form the bar goes straight from Apply to Script, without a Copy step.
    EXPECT_EQ(bar(program, 221), "Script maroon");

    // No template: the parameters row is copied.
    ASSERT_TRUE(clickBar(program, 221));
    // The text comes from the third row, where the PRTG and Orion forms keep their parameters.
    // Here that row holds an instruction, so the instruction is what gets copied.
    EXPECT_EQ(program.clipboard.text(), "Define an Active Script Monitor");
    program.shown();

    dir.writeLines("SapMirt.VBS", {"Sensor = \"%Sensor\" ' not %Sensor", "Param = \"%Param\"",
                                   "Channel = \"%Channel\""});
    app::offer(*program.app, 221, caption::Script, "Copies the VBS-Script to Clipboard...");
    ASSERT_TRUE(clickBar(program, 221));
    const std::string base = program.app->ctx.baseDir.string();
    // The parameter ends with a doubled quote and the template adds its closing one, which makes
    // three in a row. /Trace is gone, and the second %Sensor on the first line stays.
    EXPECT_EQ(program.clipboard.text(), "Sensor = \"" + base + "/SAP CpuUsage.Exe\" ' not %Sensor\r\nParam = \"" +
                                            base + "/PRD.P00 Total \"\"x\"\"\"\r\nChannel = \"CPU Total\"\r\n");
    EXPECT_EQ(program.shown(), Lines{"message: VBS-Script now copied to ClipBoard..."});
}

}  // namespace q::monitoring::test
