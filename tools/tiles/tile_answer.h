#pragma once
// What a tile makes of its sensor's answer: the channels with their raw numbers, and the state
// and colours its rules give them.
#include <string>
#include <vector>

#include "dashboards/tile_lines.h"

namespace q::tiles {

enum class TileState { Ok, Warning, Alert, Failure };

struct Channel {
    std::string name;
    std::string value;  // as the sensor wrote it
    std::string unit;
    std::string colour;   // a colour named by a rule, else empty
    bool traced = false;    // a "<Trace>" rule held for it
    bool mailed = false;    // a "<Mail>" rule held for it
    bool executed = false;  // an "<Exec>" rule held for it
};

struct Reading {
    std::vector<Channel> channels;
    std::string text;   // the answer's "<Text>"
    std::string error;  // why the answer is unusable, empty when it is usable
};

// Reads the PRTG answer lines: one channel per "<Result>" ... "</Result>" block.
Reading readAnswer(const std::vector<std::string>& lines);

// Applies every rule to every channel it names, in rule order (a later colour wins), and returns
// the tile's state: the worst reaction that held. Numbers may be written with "," or ".";
// texts that are not numbers compare as texts for "=" and "<>" only.
//   "<All Items>" and "*"  each channel
//   "<No of Items>"        the number of channels
//   "<Response>"           the run time in whole seconds
TileState applyRules(Reading& reading, const std::vector<dashboards::OrvRule>& rules, long responseSeconds);

}  // namespace q::tiles
