#pragma once

#include "engine/task/task.h"

namespace tandrel {

class StarHuntOps;

// Puts the current step and the ladder's progress on the card.
void PrepareGiftUI();
void UpdatePrimeTimeUI(const StarHuntOps& ops);

// Spends the pending stars one by one, and grants and shows the gifts of each step that they fill. An event
// whose time ran out meanwhile starts its next period at the end.
Task<> ProgressSpendStar(Ref<StarHuntOps> ops);

}  // namespace tandrel
