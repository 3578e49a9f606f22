#include "platform/desktop/speaker.h"

#include "engine/audio/mixer.h"
#include "engine/audio/synthesiser.h"
#include "platform/desktop/sdl_subsystem.h"

namespace tandrel {
namespace {

constexpr int kBufferSamples = 1024;

}  // namespace

class Speaker::Output {
 public:
  Output() {
    SDL_AudioSpec format{};
    format.freq = AudioClip::kSampleRate;
    format.format = AUDIO_S16SYS;
    format.channels = 1;
    format.samples = kBufferSamples;
    format.callback = Fill;
    format.userdata = &mixer;
    if (audio.IsRunning()) device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (IsOpen()) SDL_PauseAudioDevice(device, 0);
  }
  ~Output() {
    if (IsOpen()) SDL_CloseAudioDevice(device);
  }

  bool IsOpen() const { return device != 0; }

  void Play(const AudioClip& clip) {
    SDL_LockAudioDevice(device);
    mixer.Play(clip);
    SDL_UnlockAudioDevice(device);
  }

 private:
  // Runs on SDL's audio thread, with the device locked.
  static void Fill(void* mixer, Uint8* bytes, int byteCount) {
    static_cast<Mixer*>(mixer)->Fill(
        {reinterpret_cast<std::int16_t*>(bytes), byteCount / sizeof(std::int16_t)});
  }

  SdlSubsystem audio{SDL_INIT_AUDIO};
  Mixer mixer;
  SDL_AudioDeviceID device = 0;
};

Speaker::Speaker() {
  SetSuspended(false);
}

Speaker::~Speaker() = default;

void Speaker::Play(const Sound& sound) {
  const bool isReady =
      output.valid() && output.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  if (!isReady || !output.get()->IsOpen()) return;
  const auto [entry, isNew] = clips.try_emplace(sound.name);
  if (isNew) entry->second = LoadSound(sound);
  output.get()->Play(entry->second);
}

void Speaker::SetSuspended(bool isSuspended) {
  if (!isSuspended && !output.valid()) {
    output = std::async(std::launch::async, [] { return std::make_unique<Output>(); });
  } else if (isSuspended && output.valid() && output.get()->IsOpen()) {
    output = {};
  }
}

}  // namespace tandrel
