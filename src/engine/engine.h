#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"

namespace tandrel {

class Scheduler;
class SceneTree;
class Tweener;
class UiDispatcher;
class WallClock;

struct EngineSettings {
  Vec2i screenSize{1080, 2340};
  float unsafeTop = 0;
  float unsafeBottom = 0;
  std::uint64_t seed = 0;
  std::string resourceFolder;
};

// One run of the application: its time, chance, input, scene, tasks and tweens. Only one exists at a time.
class Engine {
 public:
  Engine(EngineSettings settings, const WallClock& clock);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Current();

  // A frame is `BeginFrame`, the answers of the outside services, `RunFrame`, the store's commit, drawing.
  void BeginFrame(Seconds frameTime, const InputFrame& input);
  void RunFrame();

  // These tell every active component. Leaving is: focus lost, then paused; returning is the reverse.
  void SetFocused(bool isFocused);
  void SetPaused(bool isPaused);
  void Quit();

  SceneTree& Scenes() { return *scenes; }
  Scheduler& Tasks() { return *tasks; }
  Tweener& Tweens() { return *tweens; }
  UiDispatcher& Ui() { return *ui; }
  Random& Chance() { return random; }
  const WallClock& Clock() const { return clock; }
  const std::string& ResourceFolder() const { return settings.resourceFolder; }
  const Resources::ReadAhead& FilesReadAhead() const { return firstFiles; }
  const EngineSettings& Settings() const { return settings; }

  struct FrameState {
    std::int64_t number = 0;
    Seconds now{0};
    Seconds delta{0};
    Vec2 pointer{0};
    bool isPointerHeld = false;
    bool wasPointerHeld = false;
    bool isAnyKeyHeld = false;
  };
  const FrameState& Frame() const { return frame; }

 private:
  EngineSettings settings;
  const WallClock& clock;
  Random random;
  FrameState frame;
  std::unique_ptr<Scheduler> tasks;
  std::unique_ptr<Tweener> tweens;
  std::unique_ptr<UiDispatcher> ui;
  std::unique_ptr<SceneTree> scenes;
  // The pictures, the sounds and the small tables that the first screens need.
  Resources::ReadAhead firstFiles;
};

}  // namespace tandrel
