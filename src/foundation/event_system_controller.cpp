/*
 * Keeps a counter that each held block lowers by one and raises again on release. The UI is
 * enabled only at zero, so two overlapping blocks take it through 0, -1, -2, -1, 0 and only the
 * last release reopens it.
 */
#include "foundation/event_system_controller.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/ui/ui_dispatcher.h"

namespace tandrel {

void EventSystemController::Awake() {
  live = *this;
}

void EventSystemController::OnDestroy() {
  live = nullptr;
  // A block that is still held must not leave the UI disabled for a scene that has no gate.
  Engine::Current().Ui().SetEnabled(true);
}

void EventSystemController::SetCounter(int value) {
  counter = value;
  Engine::Current().Ui().SetEnabled(IsEnabled());
  Log::Info("Event system counter: {}", counter);
}

InputBlock::InputBlock() : gate(EventSystemController::live) {
  if (gate) gate->DisableInput();
}

InputBlock::InputBlock(InputBlock&& other) noexcept : gate(std::exchange(other.gate, nullptr)) {}

InputBlock& InputBlock::operator=(InputBlock&& other) noexcept {
  if (this != &other) {
    // The block held so far is given back first, or its count would never return.
    Release();
    gate = std::exchange(other.gate, nullptr);
  }
  return *this;
}

void InputBlock::Release() {
  // Emptying the gate first makes a second call, or the destructor after an early release, do
  // nothing.
  if (const auto held = std::exchange(gate, nullptr)) held->EnableInput();
}

}  // namespace tandrel
