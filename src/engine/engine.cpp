/*
 * Owns the parts of one run and drives them frame by frame. `BeginFrame` records time and input
 * and lets the interface react, then `RunFrame` runs hooks, tasks and tweens in a fixed order. The
 * static functions of `Time`, `Screen` and `Input` read the state of the current engine, so they
 * throw when none is running.
 */
#include "engine/engine.h"

#include <stdexcept>

#include "engine/core/per_run.h"
#include "engine/core/screen.h"
#include "engine/scene/scene_tree.h"
#include "engine/task/scheduler.h"
#include "engine/text/font.h"
#include "engine/tween/tweener.h"
#include "engine/ui/ui_dispatcher.h"

namespace tandrel {
namespace {

Engine* currentEngine = nullptr;

}  // namespace

Engine::Engine(EngineSettings settings, const WallClock& clock)
    : settings(std::move(settings)),
      clock(clock),
      random(this->settings.seed),
      firstFiles(this->settings.resourceFolder, {"", "Art", "Sounds"}) {
  // Throwing here skips the destructor, so the engine that is already running stays current.
  if (currentEngine) throw std::logic_error("An engine is already running.");
  // Set before the parts are made, so that their constructors can already find the engine.
  currentEngine = this;
  ++detail::runNumber;
  tasks = std::make_unique<Scheduler>();
  tweens = std::make_unique<Tweener>();
  ui = std::make_unique<UiDispatcher>();
  scenes = std::make_unique<SceneTree>();
  // The loading screen's first words come a frame or two from now.
  StartReadingFonts();
}

Engine::~Engine() {
  // Hooks and the locals of unwinding tasks still call the engine, so nothing is freed before they have run.
  tasks->StopAll();
  scenes->DestroyEverything();
  // Hooks that ran during the destruction may have started new tasks.
  tasks->StopAll();
  // From here on `Current` throws, so the members' destructors, which run next, can't use it.
  currentEngine = nullptr;
}

Engine& Engine::Current() {
  if (!currentEngine) throw std::logic_error("No engine is running.");
  return *currentEngine;
}

void Engine::BeginFrame(Seconds frameTime, const InputFrame& input) {
  ++frame.number;
  frame.now += frameTime;
  frame.delta = frameTime;
  frame.pointer = input.pointer;
  // Handlers called from here see the new pointer position but last frame's held state. The
  // dispatch has to come before the question below, which is about this frame's touch.
  ui->Dispatch(input);
  frame.wasPointerHeld = frame.isPointerHeld;
  frame.isPointerHeld = input.isPointerDown && !ui->IsTouchOnSystemCanvas();
  frame.isAnyKeyHeld = input.isAnyKeyHeld;
}

void Engine::RunFrame() {
  scenes->RunStartHooks();
  scenes->RunUpdates();
  tasks->ResumeDueTasks();
  tweens->Advance(frame.delta);
  // Gives components that were added by updates, tasks or tweens their start hook before their
  // first late update.
  scenes->RunStartHooks();
  scenes->RunLateUpdates();
  scenes->FinishFrame();
}

void Engine::SetFocused(bool isFocused) {
  if (!isFocused) ui->CancelPress();
  scenes->NotifyFocus(isFocused);
}

void Engine::SetPaused(bool isPaused) {
  scenes->NotifyPause(isPaused);
}

void Engine::Quit() {
  scenes->NotifyQuit();
}

// The sum of the frame times so far, so it doesn't change within a frame.
Seconds Time::Now() {
  return Engine::Current().Frame().now;
}

Seconds Time::Delta() {
  return Engine::Current().Frame().delta;
}

std::int64_t Time::Frame() {
  return Engine::Current().Frame().number;
}

int Screen::Width() {
  return Engine::Current().Settings().screenSize.x;
}

int Screen::Height() {
  return Engine::Current().Settings().screenSize.y;
}

Vec2 Screen::Size() {
  return Engine::Current().Settings().screenSize;
}

Rect Screen::SafeArea() {
  const EngineSettings& settings = Engine::Current().Settings();
  // Given as two corners, with y upwards: 60 unsafe at the bottom and 100 at the top of 1080 by
  // 2340 leave (0, 60) to (1080, 2240).
  return {{0, settings.unsafeBottom}, Size() - Vec2{0, settings.unsafeTop}};
}

Vec2 Input::PointerPosition() {
  return Engine::Current().Frame().pointer;
}

bool Input::IsPointerHeld() {
  return Engine::Current().Frame().isPointerHeld;
}

bool Input::IsAnyKeyHeld() {
  return Engine::Current().Frame().isAnyKeyHeld;
}

// True for a single frame. Touches on a system canvas count as not held, so they never show up
// here.
bool Input::WasPointerPressed() {
  return IsPointerHeld() && !Engine::Current().Frame().wasPointerHeld;
}

bool Input::WasPointerReleased() {
  return !IsPointerHeld() && Engine::Current().Frame().wasPointerHeld;
}

}  // namespace tandrel
