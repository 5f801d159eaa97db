/*
 * Checks how PRTG answers, nested sensor trees as well as flat tables, turn into an ObjectTree,
 * and how the functions over that tree find, filter, cut out and picture objects. Many of the
 * tests read the same tree.xml, so its ids, order and names are shared expectations and one edit
 * to it can break several tests. The others pass inline text to readTreeText, because there the
 * layout of the answer is the point. Reading yields an optional, which is asserted before anything
 * in it is compared.
 */
#include <gtest/gtest.h>

#include "prtg/object_tree.h"
#include "ui/images.h"

namespace q::prtg {
namespace {

namespace img = ui::img;

const std::filesystem::path kTree = std::filesystem::path(QUANDREL_TEST_DATA) / "prtg" / "tree.xml";

// Reduces a tree to its ids in iteration order, so that one vector comparison checks membership,
// order and the absence of duplicates together.
std::vector<std::string> ids(const ObjectTree& tree) {
    std::vector<std::string> out;
    for (const PrtgObject& object : tree) out.push_back(object.id);
    return out;
}

TEST(PrtgTree, ReadsTheSensorTreeInOrderWithParents) {
    const auto tree = readTreeFile(kTree);
    ASSERT_TRUE(tree);
    // Objects come in document order with parents ahead of their children: device 12 and its
    // sensors 123 and 124 are listed before the nested group 51, and group 70 follows only when
    // all of group 50 is done.
    EXPECT_EQ(ids(*tree),
              (std::vector<std::string>{"0", "1", "50", "12", "123", "124", "51", "60", "601", "70", "71", "711"}));
    const PrtgObject& device = *findObject(*tree, "12");
    EXPECT_EQ(device.type, ObjectType::Device);
    EXPECT_EQ(device.parentId, "50");
    EXPECT_EQ(device.hostOrSensorType, "tape01.lan");
    EXPECT_EQ(device.status, "Up");
    EXPECT_EQ(findObject(*tree, "601")->parentId, "60");
    // The outermost object has an empty parent id, not a missing object or an id of its own.
    EXPECT_EQ(findObject(*tree, "0")->parentId, "");
}

TEST(PrtgTree, DecodesEntitiesAndKeepsWindows1252Text) {
    const auto tree = readTreeFile(kTree);
    ASSERT_TRUE(tree);
    EXPECT_EQ(findObject(*tree, "50")->name, "BACKUP & ARCHIVE");
    EXPECT_EQ(findObject(*tree, "124")->name, "Laufwerk <A> \"Haupt\" '1'");
    // The literal is split because a hex escape takes every hex digit that follows: "\xFCd" would
    // be read as one escape, swallowing the d.
    EXPECT_EQ(findObject(*tree, "51")->name, "Regal S\xFC" "d");
}

TEST(PrtgTree, ReadsNodeTextsInEveryXmlForm) {
    struct Case {
        const char* element;
        const char* name;
    };
    // Expected names are single-byte Windows-1252: &#233; becomes E9, &#x20AC; becomes 80 and the
    // UTF-8 pair C3 A4 becomes E4. Outer blanks are trimmed, CDATA is taken literally, an empty
    // element gives an empty name, and name_raw replaces name when both are present.
    const Case cases[] = {
        {"<name>  Web &lt;1&gt; &amp; &quot;2&quot; &apos;3&apos;  </name>", "Web <1> & \"2\" '3'"},
        {"<name><![CDATA[A & <B>]]></name>", "A & <B>"},
        {"<name>Caf&#233; &#x20AC;</name>", "Caf\xE9 \x80"},
        {"<name>\xC3\xA4rger</name>", "\xE4rger"},
        {"<name/>", ""},
        {"<name>Old</name><name_raw>Raw</name_raw>", "Raw"},
    };
    const std::string before = "<prtg><sensortree><nodes><group id=\"5\">";
    const std::string after = "<device id=\"6\"><name>D</name></device></group></nodes></sensortree></prtg>";
    for (const Case& c : cases) {
        const auto tree = readTreeText(before + c.element + after);
        ASSERT_TRUE(tree) << c.element;
        // Must stop the test on a mismatch, since front() and back() need a filled tree. It also
        // shows that group 5 is kept when its name is empty.
        ASSERT_EQ(ids(*tree), (std::vector<std::string>{"5", "6"})) << c.element;
        EXPECT_EQ(tree->front().name, c.name) << c.element;
        // Device 6 lies inside the group, so it has to carry the group's final decoded name, "Raw"
        // and not "Old" in the last case.
        EXPECT_EQ(tree->back().group, c.name) << c.element;
    }
}

TEST(PrtgTree, StatusIsWhicheverOfStatusAndActiveComesFirst) {
    const auto tree = readTreeFile(kTree);
    ASSERT_TRUE(tree);
    EXPECT_EQ(findObject(*tree, "123")->status, "Up");
    EXPECT_EQ(findObject(*tree, "124")->status, "true");
    EXPECT_EQ(findObject(*tree, "1")->status, "Up");
}

TEST(PrtgTree, CarriesTheEnclosingProbeGroupAndDevice) {
    const auto tree = readTreeFile(kTree);
    ASSERT_TRUE(tree);
    const PrtgObject& sensor = *findObject(*tree, "601");
    EXPECT_EQ(sensor.probe, "Lokale Sonde");
    // The nearest group counts: 601 lies below group 51, which itself lies in group 50, and the
    // name is that of 51.
    EXPECT_EQ(sensor.group, "Regal S\xFC" "d");
    EXPECT_EQ(sensor.device, "MAIN-SERVER");
    const PrtgObject& probe = *findObject(*tree, "1");
    EXPECT_EQ(probe.group, "");  // a probe starts afresh
    // Group 70 comes right after sensor 601 in the tree, so an empty device shows that MAIN-SERVER
    // is not carried past the end of its own element.
    EXPECT_EQ(findObject(*tree, "70")->device, "");
}

TEST(PrtgTree, PicturesByTypeKindAndName) {
    struct Case {
        ObjectType type;
        const char* name;
        const char* kind;
        int picture;
    };
    // A name starting with SAP, in either case, wins over both type and kind: "sap cpu" of kind
    // ping gets the SAP picture. Kinds are matched without regard to case, HTTPADVANCED counts as
    // HTTP, and a kind without a picture of its own, such as snmp, falls back to the general
    // sensor picture.
    const Case cases[] = {
        {ObjectType::Probe, "Sonde", "", img::PrtgProbe},   {ObjectType::Group, "Web", "", img::PrtgGroup},
        {ObjectType::Device, "Host", "", img::PrtgDevice},  {ObjectType::Sensor, "Disk", "snmp", img::PrtgSensor},
        {ObjectType::Sensor, "P", "ping", img::PrtgPing},   {ObjectType::Sensor, "P", "HTTPADVANCED", img::PrtgHttp},
        {ObjectType::Sensor, "M", "smtp", img::PrtgSmtp},   {ObjectType::Sensor, "M", "pop3", img::PrtgPop3},
        {ObjectType::Sensor, "sap cpu", "ping", img::PrtgSap}, {ObjectType::Device, "SAPPRD", "", img::PrtgSap},
    };
    for (const Case& c : cases) EXPECT_EQ(objectPicture(c.type, c.name, c.kind), c.picture) << c.name << c.kind;
    const auto tree = readTreeFile(kTree);
    ASSERT_TRUE(tree);
    EXPECT_EQ(findObject(*tree, "601")->picture, img::PrtgSap);
    EXPECT_EQ(findObject(*tree, "711")->picture, img::PrtgHttp);
}

TEST(PrtgTree, FiltersByType) {
    const auto tree = readTreeFile(kTree);
    ASSERT_TRUE(tree);
    EXPECT_EQ(ids(objectsOfType(*tree, ObjectType::Probe)), (std::vector<std::string>{"1"}));
    EXPECT_EQ(ids(objectsOfType(*tree, ObjectType::Group)), (std::vector<std::string>{"0", "50", "51", "70"}));
    EXPECT_EQ(ids(objectsOfType(*tree, ObjectType::Sensor)), (std::vector<std::string>{"123", "124", "601", "711"}));
}

TEST(PrtgTree, SubtreeIsTheObjectAndEverythingBelowIt) {
    const auto tree = readTreeFile(kTree);
    ASSERT_TRUE(tree);
    // A group with devices and a nested group: all of them, and nothing of the next group.
    EXPECT_EQ(ids(subtree(*tree, "50")), (std::vector<std::string>{"50", "12", "123", "124", "51", "60", "601"}));
    EXPECT_EQ(ids(subtree(*tree, "12")), (std::vector<std::string>{"12", "123", "124"}));
    EXPECT_EQ(ids(subtree(*tree, "711")), (std::vector<std::string>{"711"}));
    // An unknown id gives an empty tree, not the whole one.
    EXPECT_TRUE(subtree(*tree, "999").empty());
    EXPECT_EQ(subtree(*tree, "0").size(), tree->size());
}

TEST(PrtgTree, ReadsTablesOfOneType) {
    // In a table the root element decides the type of its items. The name may stand in the column
    // called after that type, as in the first item, or in name, as in the second.
    const auto tree = readTreeText(R"(<?xml version="1.0"?>
<sensors totalcount="2">
 <item><objid>2001</objid><parentid>40</parentid><probe>Sonde</probe><group>Netz</group><device>gw</device>
  <sensor>Ping &amp; Echo</sensor><type>Ping</type><type_raw>ping</type_raw><status>Up</status></item>
 <item><objid>2002</objid><parentid>40</parentid><name>SAP Queue</name><status>Down</status></item>
</sensors>)");
    ASSERT_TRUE(tree);
    ASSERT_EQ(ids(*tree), (std::vector<std::string>{"2001", "2002"}));
    const PrtgObject& first = tree->front();
    EXPECT_EQ(first.type, ObjectType::Sensor);
    EXPECT_EQ(first.name, "Ping & Echo");
    EXPECT_EQ(first.parentId, "40");
    EXPECT_EQ(first.device, "gw");
    EXPECT_EQ(first.hostOrSensorType, "Ping");
    EXPECT_EQ(first.picture, img::PrtgPing);
    EXPECT_EQ(tree->back().picture, img::PrtgSap);

    const auto devices = readTreeText("<devices><item><objid>40</objid><device>gw</device><host>10.0.0.1</host></item></devices>");
    ASSERT_TRUE(devices);
    EXPECT_EQ(devices->front().type, ObjectType::Device);
    // The same field holds the host for a device and the sensor type for a sensor.
    EXPECT_EQ(devices->front().hostOrSensorType, "10.0.0.1");
}

TEST(PrtgTree, OtherAnswersGiveNoTree) {
    EXPECT_FALSE(readTreeText("<prtg><sensortree><nodes><group id=\"0\">"));
    EXPECT_FALSE(readTreeText("Unauthorized"));
    // Well-formed XML without objects is a tree with nothing in it, whereas broken XML or plain
    // text gives no tree at all.
    const auto other = readTreeText("<prtg><error>No access</error></prtg>");
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->empty());
}

TEST(PrtgTree, StatusAnswerLines) {
    const auto lines = readStatusFile(std::filesystem::path(QUANDREL_TEST_DATA) / "prtg" / "status.xml");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{" NewMessages: 4", " Alarms: 1", " Version: 22.3.79.2108",
                                                " Clock: 15.12.2026 10:30:45"}));
    EXPECT_FALSE(readStatusFile(kTree.parent_path() / "missing.xml"));
}

TEST(PrtgTree, TileIdsMatchWholeIdsOnly) {
    struct Case {
        const char* parameters;
        const char* id;
        bool chosen;
    };
    // Ids after "id=" are separated by # and compared whole. A plain substring search would find
    // 12 in 123, 123 in 1234 and 23 in 1234. An empty id matches nothing.
    const Case cases[] = {
        {"/sensor.htm?id=123", "12", false}, {"/sensor.htm?id=123", "123", true},
        {"/sensor.htm?id=12#123", "12", true}, {"/sensor.htm?id=12#123", "123", true},
        {"/sensor.htm?id=1234#5", "123", false}, {"/sensor.htm?id=5#1234", "23", false},
        {"/sensor.htm?", "12", false},        {"/sensor.htm?id=12", "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(tileHasObject(c.parameters, c.id), c.chosen) << c.parameters << " " << c.id;
}

}  // namespace
}  // namespace q::prtg
