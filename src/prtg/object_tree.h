#pragma once
// The object tree of a PRTG server (probes, groups, devices, sensors) read from its API answers,
// and the views the object list offers: all objects, one type, one object with its subtree.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q::prtg {

enum class ObjectType { Probe, Group, Device, Sensor };

// "Probe", "Group", "Device", "Sensor".
const char* typeName(ObjectType type);

struct PrtgObject {
    ObjectType type = ObjectType::Sensor;
    std::string id;
    std::string parentId;          // empty at the top
    std::string name;              // texts are Windows-1252, XML entities decoded
    std::string hostOrSensorType;  // a device's host, a sensor's type
    std::string sensorKind;
    std::string status;            // the status, or the active flag when it came first
    std::string probe, group, device;  // names of the enclosing probe, nearest group and device
    int picture = 0;
};

using ObjectTree = std::vector<PrtgObject>;  // in the order of the answer: parents before children

// Reads a tree answer: PRTG's sensor tree (nested probenode/group/device/sensor elements) or a
// table of probes, groups, devices or sensors (item rows with objid and parentid). Nothing when
// the file is not XML; an XML answer of another kind gives an empty tree.
std::optional<ObjectTree> readTreeFile(const std::filesystem::path& file);
std::optional<ObjectTree> readTreeText(std::string_view xml);

// The picture of an object in SmMain.
int objectPicture(ObjectType type, std::string_view name, std::string_view sensorKind);

// Every object of one type.
ObjectTree objectsOfType(const ObjectTree& tree, ObjectType type);

// The object with this id and everything below it, in tree order; empty for an unknown id.
ObjectTree subtree(const ObjectTree& tree, std::string_view id);

const PrtgObject* findObject(const ObjectTree& tree, std::string_view id);

// The status answer: " " + name + ": " + value for every element inside <status>.
std::optional<std::vector<std::string>> readStatusFile(const std::filesystem::path& file);

// Whether `id` is one of the "#"-separated ids of a tile's parameter text ("/sensor.htm?id=12#123").
bool tileHasObject(std::string_view parameters, std::string_view id);

}  // namespace q::prtg
