#pragma once

#include <string>

#include "engine/core/geometry.h"

namespace tandrel {

struct Options {
  std::string dataFolder;
  // Empty for "config.json" in the data folder, which need not exist.
  std::string configFile;
  Vec2i screenSize{1080, 2340};
  // Empty for the resources that came with the program.
  std::string resourceFolder = {};
};

}  // namespace tandrel
