#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tandrel {

// A short mono sound.
struct AudioClip {
  static constexpr int kSampleRate = 44'100;

  std::vector<std::int16_t> samples;
};

// Names the recipe "Sounds/" + name + ".json", from which the sound is synthesised when it is first needed.
struct Sound {
  std::string name;
};

}  // namespace tandrel
