#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace tandrel {

// Renders a recipe, and throws when it is not a valid one. A recipe is a JSON object:
//
//   {"peak": 0.3, "voices": [{"timbre": "marimba", "notes": ["C5", "F#5"], "step": 0.08, "length": 0.4}]}
//
// The sum of the voices is scaled so that its loudest sample is `peak` of full scale. A voice plays its
// `notes`, the first at `start` and each next one `step` later. A note swells for `attack` and dies away
// within `length`, while its pitch slides by `glide` semitones; times are in seconds. `gain` weighs a voice
// against the others. The timbres are "sine", "marimba", "bell", "chime", "mellow" and "air", which is noise
// around the note's pitch.
std::vector<std::int16_t> Synthesise(std::string_view recipe);

struct MadeSound {
  AudioClip clip;
  // Why it has no samples.
  std::string error;
};

// From a sound's recipe, as read from its file, or from none when there is no file. It touches nothing
// else, so it may run on any thread.
MadeSound MakeSound(const std::optional<std::string>& recipe);

}  // namespace tandrel
