/*
 * Redraws the card when it is enabled and on every beat of the time manager, reading the date and
 * the win afresh, so no change has to be announced to it.
 */
#include "liveops/daily_challenges/daily_challenge_card.h"

#include <string>

#include "engine/ui/text.h"
#include "foundation/reference_holder.h"
#include "foundation/time_manager.h"
#include "puzzle/level/level_manager.h"

namespace tandrel {

void DailyChallengeCard::OnEnable() {
  TimeManager::Instance()->RegisterListener({*this, &DailyChallengeCard::OnTick});
  Refresh();
}

void DailyChallengeCard::OnDisable() {
  // Uses Find and not Instance, as the time manager may already be gone when the card is disabled.
  if (auto time = TimeManager::Find()) time->RemoveListener({*this, &DailyChallengeCard::OnTick});
}

void DailyChallengeCard::Refresh() {
  const DateTime today = DateTime::Today();
  const bool isWon = ReferenceHolder::LevelManager->dailyChallengesProgress.IsCompleted(today);
  view.homeDailyDate.SetText(today.ToString("MMMM dd"));
  view.dayNo.SetText(std::to_string(today.Day()));
  view.dayNo.SetEnabled(!isWon);
  view.stamp.SetActive(isWon);
}

}  // namespace tandrel
