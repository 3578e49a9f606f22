/*
 * Ties one run of the game together. The constructor prepares what needs no engine, `Start` fills
 * in the providers and builds the engine, and `RunFrame` then moves it on by a frame. `Pause` and
 * `Resume` undo each other, and `Quit` destroys the engine while the platform is still there.
 * Settings are committed at each frame's end and at each of these turns.
 */
#include "app/application.h"

#include "app/build_info.h"
#include "app/providers.h"
#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "platform/device.h"
#include "platform/notifications/notifications.h"
#include "platform/sqlite_settings_store.h"
#include "scenes/scenes.h"

namespace tandrel {

// Members are set up in the order of their declaration, so the lock on the data folder is held
// before the settings database in it is opened.
Application::Application(Options chosen)
    : options(std::move(chosen)),
      configuration(Configuration::Load(options)),
      dataFolderLock(options.dataFolder) {
  platform.dataFolder = options.dataFolder;
  platform.settings = std::make_unique<SqliteSettingsStore>(options.dataFolder + "/settings.db");
}

void Application::Start(Launch launch) {
  platform.device = std::move(launch.device);
  InstallProviders(platform, configuration, launch.awaitsLocalWork);
  if (launch.replaceProviders) launch.replaceProviders(platform);

  engine = std::make_unique<Engine>(
      EngineSettings{
          .screenSize = options.screenSize,
          .seed = launch.seed,
          .resourceFolder = options.resourceFolder.empty() ? FindResourceFolder() : options.resourceFolder},
      launch.clock);
  RegisterScenes(engine->Scenes(), configuration.supportRecipient);
  engine->Scenes().Load(kFirstScene);
}

void Application::RunFrame(Seconds frameTime, const InputFrame& input) {
  engine->BeginFrame(frameTime, input);
  // Answers from outside arrive before the engine runs, so this frame can already use them.
  RunGuarded("an outside service", [this] { PollProviders(platform); });
  engine->RunFrame();
  platform.settings->Commit();
}

void Application::Pause() {
  // A second `Pause` without a `Resume` between does nothing.
  if (std::exchange(isPaused, true)) return;
  engine->SetFocused(false);
  engine->SetPaused(true);
  platform.settings->Commit();
}

bool Application::DeliverReminders() {
  bool wasTapped = false;
  RunGuarded("the notification service", [&] { wasTapped = platform.notifications->Poll(); });
  return wasTapped;
}

void Application::Resume() {
  if (!std::exchange(isPaused, false)) return;
  engine->SetPaused(false);
  engine->SetFocused(true);
  platform.settings->Commit();
}

void Application::Quit() {
  // There is no engine if `Start` was never reached, but the settings store exists from the
  // constructor on.
  if (engine) engine->Quit();
  platform.settings->Commit();
  // What components save as they are destroyed counts too.
  engine.reset();
  platform.settings->Commit();
}

}  // namespace tandrel
