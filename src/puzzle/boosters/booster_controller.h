#pragma once

#include "engine/scene/component.h"
#include "puzzle/boosters/booster_type.h"

namespace tandrel {

// The hint and the shuffle. Each is locked below its level, free once at that level, and paid from its
// stored count after that.
class BoosterController : public Component {
 public:
  // Sets both buttons for the stored level. It uses up the free offer, so it belongs to a level's start.
  void Refresh();

  void OnBoosterHintButtonClicked() { OnClicked(BoosterType::hint); }
  void OnBoosterShuffleButtonClicked() { OnClicked(BoosterType::shuffle); }

  // Stores the count and shows it on the booster's button.
  void SetBoosterCount(BoosterType type, int count);
  // After a grant from outside the level. A booster that is still free stays so.
  void ShowStoredCounts();

 private:
  void OnClicked(BoosterType type);
  void TryPurchaseBooster(BoosterType type);
};

}  // namespace tandrel
