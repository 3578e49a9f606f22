#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "app/configuration.h"
#include "app/options.h"
#include "engine/engine.h"
#include "platform/folder_lock.h"
#include "platform/platform.h"

namespace tandrel {

// One run of the game, without the window and the passing of time, which its owner supplies.
class Application {
 public:
  struct Launch {
    const WallClock& clock;
    std::unique_ptr<Device> device;
    std::uint64_t seed = 0;
    // Whether the game waits, at the first frame that may see it, for work done beside it: so that a run
    // repeats exactly. The window does not wait.
    bool awaitsLocalWork = true;
    // Runs when the configured providers are in place and the game has not yet seen them.
    std::function<void(Platform&)> replaceProviders = {};
  };

  // Reads the configuration, claims the data folder and opens the settings store. Throws
  // `std::runtime_error` with one line for the player when the game cannot run.
  explicit Application(Options chosen);

  // The first frame after it builds the loading scene.
  void Start(Launch launch);
  bool IsRunning() const { return engine != nullptr; }

  // All of a frame but the drawing.
  void RunFrame(Seconds frameTime, const InputFrame& input);

  void Pause();
  // To be called now and then during a pause. Tells whether the player has tapped a reminder.
  bool DeliverReminders();
  void Resume();
  void Quit();

 private:
  Options options;
  Configuration configuration;
  FolderLock dataFolderLock;
  Platform platform;
  std::unique_ptr<Engine> engine;
  bool isPaused = false;
};

}  // namespace tandrel
