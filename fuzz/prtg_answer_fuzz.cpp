// The PRTG server's API answers as the program stores and reads them: the object tree (sensor
// tree or table), the status answer and the channel answer of a sensor.
#include "fuzz_input.h"
#include "prtg/object_tree.h"
#include "sensors/result_answers.h"

using namespace q;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::inputFile(fuzz::bytesOf(data, size), "PrtgServer.Wxx");
    if (const auto tree = prtg::readTreeFile(file)) {
        for (prtg::ObjectType type : {prtg::ObjectType::Probe, prtg::ObjectType::Group, prtg::ObjectType::Device,
                                      prtg::ObjectType::Sensor})
            prtg::objectsOfType(*tree, type);
        if (!tree->empty()) {
            prtg::subtree(*tree, tree->front().id);
            prtg::subtree(*tree, tree->back().id);
            prtg::tileHasObject("/sensor.htm?id=" + tree->back().id, tree->back().id);
        }
    }
    prtg::readStatusFile(file);
    sensors::readServerChannels(platform::readTextLines(file).value_or(std::vector<std::string>{}));
    return 0;
}
