#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace tandrel {

// Plays sounds, or stays silent where there is no audio device. The device is opened in the background,
// because a sound server can take long to answer.
class Speaker {
 public:
  Speaker();
  ~Speaker();

  void Play(const Sound& sound);
  // A suspended speaker gives up the device, which would otherwise be kept busy with silence.
  void SetSuspended(bool isSuspended);

 private:
  class Output;

  std::map<std::string, AudioClip> clips;
  std::shared_future<std::unique_ptr<Output>> output;
};

}  // namespace tandrel
