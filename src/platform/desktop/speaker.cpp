#include "platform/desktop/speaker.h"

#include <SDL_mixer.h>

#include "engine/audio/synthesiser.h"
#include "platform/desktop/sdl_subsystem.h"

namespace tandrel {
namespace {

constexpr int kBufferSamples = 512;
constexpr int kSimultaneousSounds = 16;

}  // namespace

class Speaker::Output {
 public:
  Output()
      : isOpen(audio.IsRunning() && Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1,
                                                        kBufferSamples, nullptr, 0) == 0) {
    if (isOpen) Mix_AllocateChannels(kSimultaneousSounds);
  }
  ~Output() {
    if (isOpen) Mix_CloseAudio();
  }

  bool IsOpen() const { return isOpen; }

 private:
  SdlSubsystem audio{SDL_INIT_AUDIO};
  bool isOpen;
};

struct Speaker::Chunk {
  explicit Chunk(const Sound& sound) : clip(LoadSound(sound)) {}

  AudioClip clip;
  Mix_Chunk forMixer{.allocated = 0,
                     .abuf = reinterpret_cast<Uint8*>(clip.samples.data()),
                     .alen = static_cast<Uint32>(clip.samples.size() * sizeof(std::int16_t)),
                     .volume = MIX_MAX_VOLUME};
};

Speaker::Speaker() {
  SetSuspended(false);
}

Speaker::~Speaker() = default;

void Speaker::Play(const Sound& sound) {
  const bool isReady =
      output.valid() && output.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  if (!isReady || !output.get()->IsOpen()) return;
  auto& chunk = chunks[sound.name];
  if (!chunk) chunk = std::make_unique<Chunk>(sound);
  Mix_PlayChannel(-1, &chunk->forMixer, 0);
}

void Speaker::SetSuspended(bool isSuspended) {
  if (!isSuspended && !output.valid()) {
    output = std::async(std::launch::async, [] { return std::make_unique<Output>(); });
  } else if (isSuspended && output.valid() && output.get()->IsOpen()) {
    output = {};
  }
}

}  // namespace tandrel
