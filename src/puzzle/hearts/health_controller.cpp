/*
 * Keeps the heart count between 0 and kMaxHealth and passes the heart bar the index of the heart
 * that changes.
 */
#include "puzzle/hearts/health_controller.h"

#include <algorithm>

#include "foundation/reference_holder.h"
#include "puzzle/hearts/heart_ui.h"
#include "puzzle/level/game_manager.h"

namespace tandrel {

void HealthController::RefillHealth() {
  ResetHealth();
  ReferenceHolder::HeartUI->InitHearts();
}

void HealthController::IncreaseHealth() {
  currentHealth = std::min(kMaxHealth, currentHealth + 1);
  ReferenceHolder::HeartUI->AddHeart(currentHealth - 1);
}

void HealthController::EarnHeart(const TileController& stack) {
  // With 2 hearts left, index 2 is sent flying and the count is already 3 before the heart lands.
  if (currentHealth < kMaxHealth)
    ReferenceHolder::HeartUI->GetCategoryCompletedFloatingText(stack, currentHealth++);
}

void HealthController::DecreaseHealth() {
  currentHealth = std::max(0, currentHealth - 1);
  ReferenceHolder::HeartUI->RemoveHeart(currentHealth);
  if (currentHealth == 0) ReferenceHolder::GameManager->FailedOutOfLives();
}

}  // namespace tandrel
