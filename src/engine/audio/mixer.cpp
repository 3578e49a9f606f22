/*
 * Keeps the unplayed rest of each clip as a span; each fill adds the fronts of these into silence
 * and drops the spans that are used up.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

namespace tandrel {

void Mixer::Play(const AudioClip& clip) {
  if (voices.size() < kMaxVoices) voices.emplace_back(clip.samples);
}

void Mixer::Fill(std::span<std::int16_t> output) {
  std::ranges::fill(output, 0);
  for (auto& voice : voices) {
    const std::size_t count = std::min(voice.size(), output.size());
    for (std::size_t i = 0; i < count; ++i) {
      // The sum is an int, so 30000 + 10000 is held at 32767 instead of wrapping round.
      output[i] = static_cast<std::int16_t>(std::clamp(output[i] + voice[i], INT16_MIN, INT16_MAX));
    }
    voice = voice.subspan(count);
  }
  std::erase_if(voices, [](const auto& voice) { return voice.empty(); });
}

}  // namespace tandrel
