#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace tandrel {

// Adds up the clips that are playing.
class Mixer {
 public:
  static constexpr std::size_t kMaxVoices = 16;

  // The clip must outlive its playing. It is left out while `kMaxVoices` others play.
  void Play(const AudioClip& clip);
  // Gives the next stretch of sound.
  void Fill(std::span<std::int16_t> output);

 private:
  // What is left of each clip.
  std::vector<std::span<const std::int16_t>> voices;
};

}  // namespace tandrel
