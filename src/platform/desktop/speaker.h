#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synthesiser.h"
#include "engine/task/task.h"

namespace tandrel {

// Plays sounds, or stays silent where there is no audio device. The device is opened in the background,
// because a sound server can take long to answer. A sound is synthesised in the background the first time
// it is asked for, and heard as soon as it is ready, so that no frame waits for it.
class Speaker {
 public:
  Speaker();
  ~Speaker();

  void Play(const Sound& sound);
  // A suspended speaker gives up the device, which would otherwise be kept busy with silence.
  void SetSuspended(bool isSuspended);
  // Once the first search for a device has ended: says why there is no sound, if there is none.
  Task<> ReportSilence();

 private:
  class Output;
  using Clip = std::shared_future<MadeSound>;

  Clip Synthesise(const Sound& sound);
  // Logs the failures of the syntheses that have ended.
  void ReportFailures();

  std::map<std::string, Clip> clips;
  std::vector<std::pair<std::string, Clip>> unreported;
  std::shared_future<std::unique_ptr<Output>> output;
};

}  // namespace tandrel
