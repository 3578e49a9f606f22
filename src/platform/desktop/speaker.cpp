#include "platform/desktop/speaker.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include <dlfcn.h>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/task/waits.h"
#include "platform/desktop/sdl_subsystem.h"

namespace tandrel {
namespace {

constexpr int kBufferSamples = 1024;

// Where there is no sound card, ALSA tells the terminal so in many lines of its own as SDL looks for a
// device. While SDL looks, they are left out: the speaker says in one line why it is silent. The library is
// kept loaded, or its handler would be forgotten the next time that SDL loads it.
class QuietAlsa {
 public:
  QuietAlsa() { SetHandler(&Ignore); }
  QuietAlsa(const QuietAlsa&) = delete;
  QuietAlsa& operator=(const QuietAlsa&) = delete;
  ~QuietAlsa() { SetHandler(nullptr); }

 private:
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetErrorHandler = int (*)(Handler);

  static void Ignore(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

  static void SetHandler(Handler handler) {
    static void* const library = dlopen("libasound.so.2", RTLD_NOW);
    if (!library) return;
    if (const auto set = reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
      set(handler);
    }
  }
};

template <typename T>
bool IsReady(const std::shared_future<T>& future) {
  return future.valid() && future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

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
    format.userdata = this;
    const QuietAlsa quiet;
    audio.emplace(SDL_INIT_AUDIO);
    if (audio->IsRunning()) device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (IsOpen()) {
      SDL_PauseAudioDevice(device, 0);
    } else {
      problem = SDL_GetError();
    }
  }
  ~Output() {
    if (IsOpen()) SDL_CloseAudioDevice(device);
  }

  bool IsOpen() const { return device != 0; }
  // Why it isn't.
  const std::string& Problem() const { return problem; }

  // The clip must outlive its playing.
  void Play(const Clip& clip) {
    SDL_LockAudioDevice(device);
    arriving.push_back(clip);
    StartArrived();
    SDL_UnlockAudioDevice(device);
  }

 private:
  // Runs on SDL's audio thread, with the device locked.
  static void Fill(void* userdata, Uint8* bytes, int byteCount) {
    auto& output = *static_cast<Output*>(userdata);
    output.StartArrived();
    output.mixer.Fill({reinterpret_cast<std::int16_t*>(bytes), byteCount / sizeof(std::int16_t)});
  }

  void StartArrived() {
    std::erase_if(arriving, [this](const Clip& clip) {
      if (!IsReady(clip)) return false;
      mixer.Play(clip.get().clip);
      return true;
    });
  }

  std::optional<SdlSubsystem> audio;
  Mixer mixer;
  // Sounds that were asked for while they were still being synthesised.
  std::vector<Clip> arriving;
  SDL_AudioDeviceID device = 0;
  std::string problem;
};

Speaker::Speaker() {
  SetSuspended(false);
}

Speaker::~Speaker() = default;

void Speaker::Play(const Sound& sound) {
  ReportFailures();
  if (!IsReady(output) || !output.get()->IsOpen()) return;
  const auto [entry, isNew] = clips.try_emplace(sound.name);
  if (isNew) entry->second = Synthesise(sound);
  output.get()->Play(entry->second);
}

// The recipe is read here, as only the thread that runs the game may ask for resources.
Speaker::Clip Speaker::Synthesise(const Sound& sound) {
  Clip clip = std::async(std::launch::async, MakeSound, Resources::LoadText("Sounds/" + sound.name));
  unreported.emplace_back(sound.name, clip);
  return clip;
}

Task<> Speaker::ReportSilence() {
  co_await WaitUntil([this] { return IsReady(output); });
  const Output& opened = *output.get();
  if (!opened.IsOpen())
    Log::Error("The game plays without sound, as no audio device can be opened: {}", opened.Problem());
}

void Speaker::ReportFailures() {
  std::erase_if(unreported, [](const std::pair<std::string, Clip>& entry) {
    const auto& [name, clip] = entry;
    if (!IsReady(clip)) return false;
    if (!clip.get().error.empty()) Log::Error("The sound \"{}\" cannot be made: {}", name, clip.get().error);
    return true;
  });
}

void Speaker::SetSuspended(bool isSuspended) {
  if (!isSuspended && !output.valid()) {
    output = std::async(std::launch::async, [] {
      auto opened = std::make_unique<Output>();
      // SDL keeps its error text for each thread, and frees it by itself only for threads of its own.
      SDL_TLSCleanup();
      return opened;
    });
  } else if (isSuspended && output.valid() && output.get()->IsOpen()) {
    output = {};
  }
}

}  // namespace tandrel
