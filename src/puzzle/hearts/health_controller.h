#pragma once

#include "foundation/singleton.h"

namespace tandrel {

class TileController;

inline constexpr int kMaxHealth = 3;

// The hearts that the player has left in a normal level.
class HealthController : public StaticInstance<HealthController, Registration::LastWins> {
 public:
  int CurrentHealth() const { return currentHealth; }

  // Without a show in the heart bar.
  void ResetHealth() { currentHealth = kMaxHealth; }
  void RefillHealth();
  void IncreaseHealth();
  // A heart that flies up from a completed stack, if there is room for one.
  void EarnHeart(const TileController& stack);
  // Losing the last heart fails the level.
  void DecreaseHealth();

 private:
  int currentHealth = kMaxHealth;
};

}  // namespace tandrel
