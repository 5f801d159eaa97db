// Definition lines: the name field, the enabling rule and the payload rules.
#include "monitoring/definition_lines.h"

#include <gtest/gtest.h>

namespace q::monitoring::test {

TEST(DefinitionLines, NameFieldIsTenCharacters) {
    // The result has ten characters whatever goes in, so text behind it starts at a fixed column:
    // CPU01 gains five blanks, ResponseTime loses its last two letters and an empty name becomes
    // ten blanks.
    EXPECT_EQ(nameFieldOf("CPU01"), "CPU01     ");
    EXPECT_EQ(nameFieldOf("ResponseTime"), "ResponseTi");
    EXPECT_EQ(nameFieldOf(""), "          ");
}

TEST(DefinitionLines, EnablingRule) {
    struct Case {
        const char* name;
        const char* description;
        bool accepted;
    };
    // Checker passes while Check is refused, so a reserved word counts as a whole name and not as
    // a beginning. Small letters do not get round the rule, as sysinfo shows, and a blank
    // description is enough to refuse a good name.
    const Case cases[] = {
        {"CPU01", "Dialog", true},    {"Checker", "Dialog", true},  {"Check", "Dialog", false},
        {"Info", "Dialog", false},    {"SysInfo", "Dialog", false}, {"Sys", "Dialog", false},
        {"sysinfo", "Dialog", false}, {"a_b", "Dialog", false},     {"my name", "Dialog", false},
        {"a#b", "Dialog", false},     {"  ", "Dialog", false},      {"CPU01", "  ", false},
    };
    for (const Case& c : cases) EXPECT_EQ(definitionAcceptable(c.name, c.description), c.accepted) << c.name;
}

TEST(DefinitionLines, UserHeadLineIsCutBeforeTheFirstParenthesis) {
    // The ten-character name field is followed by one more blank. The cut also drops the blank in
    // front of the parenthesis, so no trailing blank is stored.
    EXPECT_EQ(userHeadLine("# Mon2: ", nameFieldOf("CPU01"), "Dialog response (avg)"),
              "# Mon2: CPU01      Dialog response");
    EXPECT_EQ(userHeadLine("# Mon2: ", nameFieldOf("CPU01"), "Plain  "), "# Mon2: CPU01      Plain");
}

TEST(DefinitionLines, PayloadRules) {
    EXPECT_EQ(userParameter("100 Show"), "Usr=100 Show");
    EXPECT_EQ(userParameter("Show 100"), "Show 100");
    // The blank inside the Item value becomes a colon, while the one before Item stays because it
    // separates two parts.
    EXPECT_EQ(globalParameter("Space Item=PSAP USR", "SAP FreeSpace", 14),
              "Space Item=PSAP:USR,Sensor=\"SAP FreeSpace\",Image=14");
}

TEST(DefinitionLines, AllocationTextJoinsTheLinesOfOneSensor) {
    // ALPHAX begins with ALPHA and the last line has another prefix, so both must be left out. The
    // trailing blank of the third line must not end up in the joined text.
    const std::vector<std::string> lines = {"# Gblg: ALPHA      #PRD.P00#", "# Gblg: ALPHAX     #QAS.P10#",
                                            "# Gblg: ALPHA      #QAS.P10# ", "# Gsng: ALPHA      #DEV.P20#"};
    EXPECT_EQ(allocationText(lines, "# Gblg: ", nameFieldOf("ALPHA")), "#PRD.P00##QAS.P10#");
}

}  // namespace q::monitoring::test
