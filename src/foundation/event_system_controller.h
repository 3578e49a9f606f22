#pragma once

#include "engine/scene/component.h"

namespace tandrel {

// The scene's input gate: the UI takes input only while no flow holds an `InputBlock`.
class EventSystemController : public Component {
 public:
  static bool IsEnabled() { return !live || live->counter == 0; }

 private:
  friend class InputBlock;

  void Awake() override;
  void OnDestroy() override;

  void DisableInput() { SetCounter(counter - 1); }
  void EnableInput() { SetCounter(counter + 1); }
  void SetCounter(int value);

  static inline Ref<EventSystemController> live;
  int counter = 0;
};

// Keeps the gate shut for as long as it lives. One that outlives its scene leaves the next scene's gate
// alone, and in a scene without a gate it does nothing.
class [[nodiscard]] InputBlock {
 public:
  InputBlock();
  InputBlock(InputBlock&& other) noexcept;
  InputBlock& operator=(InputBlock&& other) noexcept;
  ~InputBlock() { Release(); }

  // Lets go ahead of the end of the scope.
  void Release();

 private:
  Ref<EventSystemController> gate;
};

}  // namespace tandrel
