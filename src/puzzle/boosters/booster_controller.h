#pragma once

#include "engine/scene/component.h"

namespace tandrel {

enum class BoosterFailedState;
enum class BoosterType;

// The hint and the shuffle. Each is locked below its level, free once at that level, and paid from its
// stored count after that.
class BoosterController : public Component {
 public:
  // Sets both buttons for the stored level. It uses up the free offer, so it belongs to a level's start.
  void Refresh();

  void OnBoosterHintButtonClicked();
  void OnBoosterShuffleButtonClicked();

  // Stores the count and shows it on the booster's button.
  void SetBoosterCount(BoosterType type, int count);

 private:
  void OnClicked(BoosterType type);
  // Tells whether the booster had anything to do.
  bool UseBooster(BoosterType type);
  void TryPurchaseBooster(BoosterType type);
};

}  // namespace tandrel
