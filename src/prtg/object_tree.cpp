#include "prtg/object_tree.h"

#include <pugixml.hpp>

#include <set>

#include "platform/text.h"
#include "prtg/prtg_request.h"
#include "ui/images.h"

namespace q::prtg {

namespace {

namespace img = ui::img;

// Element names of the sensor tree and of the type tables.
struct TypeNames {
    ObjectType type;
    std::string_view treeNode;  // <probenode id="..">
    std::string_view table;     // <probes><item>..
    const char* column;         // the name column of a table row
};
constexpr TypeNames kTypes[] = {
    {ObjectType::Probe, "probenode", "probes", "probe"},
    {ObjectType::Group, "group", "groups", "group"},
    {ObjectType::Device, "device", "devices", "device"},
    {ObjectType::Sensor, "sensor", "sensors", "sensor"},
};

std::string text(const pugi::xml_node& node) {
    return platform::utf8ToCp1252(platform::trimView(node.child_value()));
}

std::string childText(const pugi::xml_node& node, const char* name) {
    return text(node.child(name));
}

void setPicture(PrtgObject& object) {
    object.picture = objectPicture(object.type, object.name, object.sensorKind);
}

// The enclosing probe, nearest group and device while the tree is walked down, as positions in
// the tree (names are copied once, into each object).
struct Enclosing {
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t probe = kNone, group = kNone, device = kNone;

    Enclosing around(ObjectType type, std::size_t at) const {
        switch (type) {
            case ObjectType::Probe:
                return {at, kNone, kNone};
            case ObjectType::Group:
                return {probe, at, kNone};
            case ObjectType::Device:
                return {probe, group, at};
            case ObjectType::Sensor:
                break;
        }
        return *this;
    }
};

const std::string& nameAt(const ObjectTree& tree, std::size_t at) {
    static const std::string kNoName;
    return at == Enclosing::kNone ? kNoName : tree[at].name;
}

// The fields of a tree node are its child elements; the later of <name> and <name_raw> wins, and
// the status is whichever of <status> and <active> comes first.
void readTreeFields(const pugi::xml_node& node, PrtgObject& object) {
    for (const pugi::xml_node& field : node.children()) {
        const std::string_view tag = field.name();
        if (tag == "name" || tag == "name_raw")
            object.name = text(field);
        else if (tag == "host" || tag == "sensortype")
            object.hostOrSensorType = text(field);
        else if (tag == "sensorkind")
            object.sensorKind = text(field);
        else if ((tag == "status" || tag == "active") && object.status.empty())
            object.status = text(field);
    }
}

const TypeNames* treeNodeType(const pugi::xml_node& node) {
    const std::string_view name = node.name();
    for (const TypeNames& names : kTypes)
        if (name == names.treeNode) return node.attribute("id") ? &names : nullptr;
    return nullptr;
}

// How many objects the tree below `parent` holds, so that the tree is allocated once.
std::size_t countTreeNodes(const pugi::xml_node& parent) {
    std::size_t count = 0;
    for (const pugi::xml_node& node : parent.children())
        if (node.type() == pugi::node_element) count += (treeNodeType(node) ? 1 : 0) + countTreeNodes(node);
    return count;
}

void walkTree(const pugi::xml_node& parent, std::size_t parentAt, const Enclosing& enclosing,
              ObjectTree& tree) {
    for (const pugi::xml_node& node : parent.children()) {
        const TypeNames* names = treeNodeType(node);
        if (!names) {
            if (node.type() == pugi::node_element) walkTree(node, parentAt, enclosing, tree);
            continue;
        }
        const std::size_t at = tree.size();
        PrtgObject& object = tree.emplace_back();
        object.type = names->type;
        object.id = node.attribute("id").value();
        if (parentAt != Enclosing::kNone) object.parentId = tree[parentAt].id;
        readTreeFields(node, object);
        const Enclosing inner = enclosing.around(object.type, at);
        object.probe = nameAt(tree, inner.probe);
        object.group = nameAt(tree, inner.group);
        object.device = nameAt(tree, inner.device);
        setPicture(object);
        walkTree(node, at, inner, tree);
    }
}

// A table of one type: one <item> per object with the columns PRTG was asked for.
void readTable(const pugi::xml_node& table, const TypeNames& names, ObjectTree& tree) {
    for (const pugi::xml_node& item : table.children("item")) {
        PrtgObject object;
        object.type = names.type;
        object.id = childText(item, "objid");
        object.parentId = childText(item, "parentid");
        object.name = item.child("name") ? childText(item, "name") : childText(item, names.column);
        object.hostOrSensorType = item.child("host") ? childText(item, "host") : childText(item, "type");
        object.sensorKind = childText(item, "type_raw");
        object.status = childText(item, "status");
        object.probe = childText(item, "probe");
        object.group = childText(item, "group");
        object.device = childText(item, "device");
        setPicture(object);
        tree.push_back(std::move(object));
    }
}

// Element texts are kept in the elements themselves rather than in child nodes of their own: the
// document of a large tree then takes about half the memory and is read that much faster.
constexpr unsigned kTreeParseOptions = pugi::parse_default | pugi::parse_embed_pcdata;

std::optional<ObjectTree> readTree(const pugi::xml_document& doc) {
    ObjectTree tree;
    const pugi::xml_node root = doc.document_element();
    for (const TypeNames& names : kTypes)
        if (std::string_view(root.name()) == names.table) {
            readTable(root, names, tree);
            return tree;
        }
    tree.reserve(countTreeNodes(doc));
    walkTree(doc, Enclosing::kNone, {}, tree);
    return tree;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return platform::equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

const char* typeName(ObjectType type) {
    switch (type) {
        case ObjectType::Probe:
            return "Probe";
        case ObjectType::Group:
            return "Group";
        case ObjectType::Device:
            return "Device";
        case ObjectType::Sensor:
            break;
    }
    return "Sensor";
}

std::optional<ObjectTree> readTreeText(std::string_view xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size(), kTreeParseOptions)) return std::nullopt;
    return readTree(doc);
}

std::optional<ObjectTree> readTreeFile(const std::filesystem::path& file) {
    pugi::xml_document doc;
    if (!doc.load_file(file.c_str(), kTreeParseOptions)) return std::nullopt;
    return readTree(doc);
}

int objectPicture(ObjectType type, std::string_view name, std::string_view sensorKind) {
    // Later rules win: the kind of sensor, then a name of an SAP object.
    static constexpr std::pair<const char*, int> kKinds[] = {
        {"PING", img::PrtgPing}, {"HTTP", img::PrtgHttp}, {"SMTP", img::PrtgSmtp}, {"POP3", img::PrtgPop3}};
    int picture = img::PrtgProbe + static_cast<int>(type);
    for (const auto& [prefix, number] : kKinds)
        if (startsWithIgnoringCase(sensorKind, prefix)) picture = number;
    if (startsWithIgnoringCase(name, "SAP")) picture = img::PrtgSap;
    return picture;
}

ObjectTree objectsOfType(const ObjectTree& tree, ObjectType type) {
    ObjectTree out;
    for (const PrtgObject& object : tree)
        if (object.type == type) out.push_back(object);
    return out;
}

// Children follow their parent in tree order, so the subtree is the object and the run of
// objects after it whose parent is already in it.
ObjectTree subtree(const ObjectTree& tree, std::string_view id) {
    ObjectTree out;
    std::set<std::string> inside;
    for (const PrtgObject& object : tree) {
        if (out.empty() && object.id != id) continue;
        if (!out.empty() && !inside.count(object.parentId)) break;
        inside.insert(object.id);
        out.push_back(object);
    }
    return out;
}

const PrtgObject* findObject(const ObjectTree& tree, std::string_view id) {
    for (const PrtgObject& object : tree)
        if (object.id == id) return &object;
    return nullptr;
}

std::optional<std::vector<std::string>> readStatusFile(const std::filesystem::path& file) {
    pugi::xml_document doc;
    if (!doc.load_file(file.c_str())) return std::nullopt;
    pugi::xml_node status = doc.child("status");
    if (!status) status = doc.document_element().child("status");
    std::vector<std::string> lines;
    for (const pugi::xml_node& field : status.children())
        if (field.type() == pugi::node_element) lines.push_back(" " + std::string(field.name()) + ": " + text(field));
    return lines;
}

bool tileHasObject(std::string_view parameters, std::string_view id) {
    const auto ids = parameters.find("id=");
    if (ids == std::string_view::npos || !isObjectId(id)) return false;
    std::string_view rest = parameters.substr(ids + 3);
    while (!rest.empty()) {
        const auto hash = rest.find('#');
        if (platform::trim(rest.substr(0, hash)) == id) return true;
        if (hash == std::string_view::npos) break;
        rest.remove_prefix(hash + 1);
    }
    return false;
}

}  // namespace q::prtg
